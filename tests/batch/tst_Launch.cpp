/*
 * Tests the way from a composed batch script to a started AutoCAD: createAndRun switches the form,
 * composes, checks the program and has a command line started, which the launcher cuts into
 * program, parameters and working folder. Run supplies the settings and notes the order of the
 * steps; the shell double notes the calls, so nothing is really started. The temporary folder, the
 * program in it and the script path are set up once and shared, so a test must not change them.
 */
#include "batch/Launch.h"

#include "RecordingShell.h"
#include "ScriptedDialogs.h"
#include "base/Settings.h"
#include "platform/CommandLine.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class tst_Launch : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_acad; // a stand-in for the CAD program
    // Has a blank in its folder name to test the quoting. The file itself is never written, as the
    // compose step here only takes notes.
    QString m_script;

    const QString m_setupIssue = QStringLiteral("You don't have a valid AutoCAD Executable specified...\r\n\r\n"
                                                "Please select it now, and then press 'CREATE' again...");

    QString makeFile(const QString& name, bool executable) {
        const QString p = QDir::toNativeSeparators(m_dir.filePath(name));
        QFile f(p);
        if (!f.open(QIODevice::WriteOnly))
            return QString();
        f.write("#!/bin/sh\nexit 0\n");
        f.close();
        // Outside Windows the execute bit is what makes acad a program and notes.txt not one.
        if (executable)
            f.setPermissions(f.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
        return p;
    }

    // A run as the main window would drive it, recording the order of its steps.
    struct Run {
        base::Settings m;
        QStringList steps;
        // Copied into runAbandoned by the compose step: 0 lets the run go on, and the abandoned
        // case uses -1.
        qint16 stopBatchAfterCompose = 0;
        QString outputPathAfterCompose; // set: the options window was confirmed during the run
        // The steps capture this, so the Run must stay alive and in place for as long as they are
        // used.
        batch::CreateAndRunSteps wiring() {
            batch::CreateAndRunSteps s;
            s.setRunForm = [this](bool on) {
                steps.append(on ? QStringLiteral("run form") : QStringLiteral("plain form"));
            };
            s.compose = [this] {
                steps.append(QStringLiteral("compose"));
                // Set during compose, so createAndRun can see it only by looking after composing.
                m.runAbandoned = stopBatchAfterCompose;
                if (!outputPathAfterCompose.isEmpty())
                    m.batchScriptPath = outputPathAfterCompose;
            };
            s.showOptions = [this] { steps.append(QStringLiteral("options")); };
            return s;
        }
    };

private slots:
    // Runs once, before the data functions too, which is why their rows can already use m_script
    // and m_dir.
    void initTestCase() {
        QVERIFY(m_dir.isValid());
#ifdef Q_OS_WIN
        m_acad = makeFile(QStringLiteral("acad.exe"), true);
#else
        m_acad = makeFile(QStringLiteral("acad"), true);
#endif
        m_script = QDir::toNativeSeparators(m_dir.filePath(QStringLiteral("Support Files/brixondel.scr")));
    }

    void commandLine_data() {
        QTest::addColumn<QString>("switches");
        QTest::addColumn<QString>("line");
        // Without switches a single blank stands between the program and /b, not two.
        QTest::newRow("no switches") << ""
                                     << R"("C:\Acad\acad.exe" /b "C:\Acad\Support\brixondel.scr")";
        QTest::newRow("profile switch")
            << R"(/p "f:\extra\acad_set\ed-map.arg")"
            << R"("C:\Acad\acad.exe" /p "f:\extra\acad_set\ed-map.arg" /b "C:\Acad\Support\brixondel.scr")";
    }
    void commandLine() {
        QFETCH(QString, switches);
        QFETCH(QString, line);
        QCOMPARE(batch::createAndRunCommandLine(QStringLiteral(R"(C:\Acad\acad.exe)"), switches,
                                                QStringLiteral(R"(C:\Acad\Support\brixondel.scr)")),
                 line);
    }

    void startsTheProgramOnTheScriptJustWritten_data() {
        QTest::addColumn<QString>("switches");
        QTest::addColumn<QString>("pathChosenMeanwhile");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no switches") << ""
                                     << "" << QStringList{"/b", m_script};
        // The quotes keep the blank inside the path from splitting it: four arguments in all, not
        // five.
        QTest::newRow("profile switch") << "/p \"/cad/ed map.arg\""
                                        << "" << QStringList{"/p", "/cad/ed map.arg", "/b", m_script};
        // The completion window's "&Options" may pick another output path before OK starts
        // AutoCAD; nothing was written there by this run.
        QTest::newRow("output path changed in the options meanwhile")
            << "" << QDir::toNativeSeparators(m_dir.filePath(QStringLiteral("Alt/brixondel.scr")))
            << QStringList{"/b", m_script};
    }
    void startsTheProgramOnTheScriptJustWritten() {
        QFETCH(QString, switches);
        QFETCH(QString, pathChosenMeanwhile);
        QFETCH(QStringList, arguments);
        Run run;
        run.m.autoCadProgram = m_acad;
        run.m.autoCadSwitches = switches;
        run.m.batchScriptPath = m_script;
        // Compose writes this over batchScriptPath when it isn't empty. The expected argument is
        // still m_script, so the path must be taken before compose runs.
        run.outputPathAfterCompose = pathChosenMeanwhile;
        RecordingShell shell;
        ScriptedDialogs dialogs;
        QCOMPARE(batch::createAndRun(run.m, run.wiring(), shell, dialogs, QString()),
                 batch::CreateAndRunResult::Started);
        // The run form is on only around compose, and the options stay closed when the start
        // works.
        QCOMPARE(run.steps, (QStringList{"run form", "compose", "plain form"}));
        QCOMPARE(shell.calls.size(), 1);
        QCOMPARE(shell.calls[0].kind, QStringLiteral("start"));
        QCOMPARE(shell.calls[0].target, m_acad);
        QCOMPARE(shell.calls[0].mode, platform::WindowMode::Normal);
        // The working folder is the program's own, not the script's, which lies in "Support Files"
        // below it.
        QCOMPARE(shell.calls[0].workingDir, QDir::toNativeSeparators(m_dir.path()));
        // The batch script's path, blank and all, is one argument after /b.
        QCOMPARE(QProcess::splitCommand(shell.calls[0].parameters), arguments);
    }

    // The launcher every start goes through: how it cuts a command line, and what it does when
    // neither the program nor the whole line can be started.
    void launcherSplitsTheCommandLine_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("parameters");
        QTest::addColumn<QString>("workingDir");
        // The program loses its quotes, and its folder loses the last backslash.
        QTest::newRow("quoted program") << "\"C:\\Program Files\\Acad\\acad.exe\" /b \"C:\\s\\brixondel.scr\""
                                        << "C:\\Program Files\\Acad\\acad.exe"
                                        << "/b \"C:\\s\\brixondel.scr\""
                                        << "C:\\Program Files\\Acad";
        QTest::newRow("no blank") << "notepad.exe"
                                  << "notepad.exe"
                                  << ""
                                  << "";
        // Both blanks after the program are dropped. A drive root keeps its backslash, since C:
        // alone would mean the current folder on that drive.
        QTest::newRow("program in a drive root") << "C:\\ed.exe  C:\\a.scr"
                                                 << "C:\\ed.exe"
                                                 << "C:\\a.scr"
                                                 << "C:\\";
        QTest::newRow("blanks, no quotes: cut at the first blank") << "C:\\Program Files\\ed.exe C:\\a.scr"
                                                                   << "C:\\Program"
                                                                   << "Files\\ed.exe C:\\a.scr"
                                                                   << "C:\\";
        // With no second quote the whole line, first quote included, counts as the program. Its
        // folder is the text up to the last backslash, the one before a.scr, which stays because
        // it follows a colon as in a drive root.
        QTest::newRow("no closing quote") << "\"C:\\ed.exe C:\\a.scr"
                                          << "\"C:\\ed.exe C:\\a.scr"
                                          << ""
                                          << "\"C:\\ed.exe C:\\";
    }
    void launcherSplitsTheCommandLine() {
        QFETCH(QString, line);
        QFETCH(QString, program);
        QFETCH(QString, parameters);
        QFETCH(QString, workingDir);
        RecordingShell shell;
        ScriptedDialogs dialogs;
        platform::runCommandLine(shell, dialogs, line, platform::WindowMode::Normal, QString());
        QCOMPARE(shell.calls.size(), 1);
        QCOMPARE(shell.calls[0].target, program);
        QCOMPARE(shell.calls[0].parameters, parameters);
        QCOMPARE(shell.calls[0].workingDir, workingDir);
    }

    void launcherFallsBackAndThenSaysSo() {
        RecordingShell shell;
        // Both ways of starting fail: first the program cut from the line, then the whole line as
        // it stands.
        shell.startResult = shell.directResult = false;
        ScriptedDialogs dialogs;
        // The blank in "Program Files" makes the first try go for C:\Program; the second gets the
        // line uncut.
        const QString line = QStringLiteral("C:\\Program Files\\ed.exe C:\\a.scr");
        // The message shows the line in capitals, and its contact is the last argument given to
        // runCommandLine.
        dialogs.expect(QStringLiteral("Oops"), platform::Answer::Ok,
                       QStringLiteral(" C:\\PROGRAM FILES\\ED.EXE C:\\A.SCR string is incorrect...") +
                           QStringLiteral("\r Please check your settings (under the 'Tools -> Options' menu) or "
                                          "contact help@example."));
        platform::runCommandLine(shell, dialogs, line, platform::WindowMode::Normal, QStringLiteral("help@example"));
        QCOMPARE(shell.calls.size(), 2);
        QCOMPARE(shell.calls[1].kind, QStringLiteral("direct"));
        QCOMPARE(shell.calls[1].target, line);
        QCOMPARE(dialogs.pending(), 0);
    }

    void abandonedRunStartsNothing() {
        Run run;
        run.m.autoCadProgram = m_acad;
        run.m.batchScriptPath = m_script;
        run.stopBatchAfterCompose = -1;
        RecordingShell shell;
        ScriptedDialogs dialogs; // and says nothing more
        QCOMPARE(batch::createAndRun(run.m, run.wiring(), shell, dialogs, QString()),
                 batch::CreateAndRunResult::Abandoned);
        QVERIFY(shell.calls.isEmpty());
        // Giving up must still put the form back, and must not open the options.
        QCOMPARE(run.steps.last(), QStringLiteral("plain form"));
    }

    void setupIssue_data() {
        QTest::addColumn<QString>("exe");
        QTest::addColumn<QStringList>("steps");
        // An empty setting is caught before composing, while a wrong path is reported only
        // afterwards, so in the next rows the script is already composed when the message comes.
        QTest::newRow("none set: nothing composed") << "" << QStringList{"options"};
        QTest::newRow("no such program: script written first")
            << QDir::toNativeSeparators(m_dir.filePath(QStringLiteral("nowhere/acad.exe")))
            << QStringList{"run form", "compose", "plain form", "options"};
        // Not one to run here, nor one ending in ".EXE" (Windows).
        QTest::newRow("a file that is no program") << makeFile(QStringLiteral("notes.txt"), false)
                                                   << QStringList{"run form", "compose", "plain form", "options"};
    }
    void setupIssue() {
        QFETCH(QString, exe);
        QFETCH(QStringList, steps);
        Run run;
        run.m.autoCadProgram = exe;
        run.m.batchScriptPath = m_script;
        RecordingShell shell;
        ScriptedDialogs dialogs;
        dialogs.expect(QStringLiteral("Setup Issue"), platform::Answer::Ok, m_setupIssue);
        QCOMPARE(batch::createAndRun(run.m, run.wiring(), shell, dialogs, QString()),
                 batch::CreateAndRunResult::SetupIssue);
        QCOMPARE(run.steps, steps);
        // The bad program is found by a check, not by a failed start: the shell is never called.
        QVERIFY(shell.calls.isEmpty());
        QCOMPARE(dialogs.pending(), 0);
    }
};

// Makes only a QCoreApplication, so nothing here may create a widget; the form and options steps
// just take notes, and the dialogs are scripted.
QTEST_GUILESS_MAIN(tst_Launch)
#include "tst_Launch.moc"
