#include "batch/OutputChecks.h"

#include "RecordingShell.h"
#include "ScriptedDialogs.h"
#include "TestHelper.h"
#include "platform/FileSystem.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

class tst_OutputChecks : public QObject {
    Q_OBJECT

    // A path in dir with the platform's own separators, as a user would have typed it.
    static QString native(const QTemporaryDir& dir, const QString& relative) {
        return QDir::toNativeSeparators(dir.filePath(relative));
    }

private slots:
    void selectsTheNormalOrAlternatePath() {
        QCOMPARE(batch::selectOutputPath(1, QStringLiteral("/n.scr"), QStringLiteral("/a.scr")),
                 QStringLiteral("/n.scr"));
        QCOMPARE(batch::selectOutputPath(0, QStringLiteral("/n.scr"), QStringLiteral("/a.scr")),
                 QStringLiteral("/a.scr"));
    }

    void writeFailures_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("showsOptions");
        QTest::addColumn<QString>("text");
        const QString notFound = QStringLiteral("Brixondel script output path not found, please confirm this location."
                                                "\r\n(Please use AutoCAD SUPPORT directory)");
        QTest::newRow("folder missing") << "missing-folder"
                                        << "Brixondel Setup Alert" << true << notFound;
        QTest::newRow("empty path names no folder") << "empty"
                                                    << "Brixondel Setup Alert" << true << notFound;
        QTest::newRow("read-only target")
            << "read-only"
            << "Brixondel Alert" << true
            << "Please confirm your Brixondel Batch Script OUTPUT Path and file are NOT READ-ONLY.\r\n\r\n(i.e. %1 "
               "should NOT be READ-ONLY).\r";
        QTest::newRow("target held by AutoCAD")
            << "locked"
            << "Brixondel Alert" << false
            << "The Output Script file is Read-Only.\rPlease wait for AutoCAD to finish using the Script,\rbefore you "
               "try overwriting it with anoth another.";
    }
    void writeFailures() {
        QFETCH(QString, setup);
        QFETCH(QString, title);
        QFETCH(bool, showsOptions);
        QFETCH(QString, text);
        QTemporaryDir dir;
        QString path = native(dir, QStringLiteral("brixondel.scr"));
        std::unique_ptr<LockHolder> lock;
        if (setup == QLatin1String("missing-folder"))
            path = native(dir, QStringLiteral("no-such-folder/brixondel.scr"));
        else if (setup == QLatin1String("empty"))
            path.clear();
        if (setup == QLatin1String("read-only") || setup == QLatin1String("locked"))
            QCOMPARE(platform::textfile::writeAll(path, QStringLiteral("old\r\n")), platform::FileError::None);
        if (setup == QLatin1String("read-only"))
            QCOMPARE(platform::fs::setReadOnly(path, true), platform::FileError::None);
        if (setup == QLatin1String("locked")) {
            lock = std::make_unique<LockHolder>(path);
            if (!lock->held())
                QSKIP("no way here to hold a file locked from another process");
        }

        const platform::FileError e = platform::textfile::writeAll(path, QStringLiteral("new\r\n"));
        QVERIFY(e != platform::FileError::None);
        ScriptedDialogs dialogs;
        dialogs.expect(title, platform::Answer::Ok, text.contains(QLatin1String("%1")) ? text.arg(path) : text);
        bool optionsFirst = false;
        int optionsShown = 0;
        const bool needsOptions = batch::reportWriteFailure(e, path, dialogs, [&] {
            ++optionsShown;
            optionsFirst = dialogs.shown().isEmpty();
        });
        QCOMPARE(needsOptions, showsOptions);
        QCOMPARE(optionsShown, showsOptions ? 1 : 0);
        QCOMPARE(optionsFirst, showsOptions);
        QCOMPARE(dialogs.pending(), 0);
        QCOMPARE(dialogs.shown().first().buttons, platform::Buttons::Ok);
        QCOMPARE(dialogs.shown().first().icon, platform::Icon::None);
        if (setup == QLatin1String("read-only")) {
            QCOMPARE(platform::textfile::readAll(path).text, QStringLiteral("old\r\n")); // nothing overwritten
            platform::fs::setReadOnly(path, false);
        }
    }

    void scriptLineFolder_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("folder");
#ifdef Q_OS_WIN
        QTest::newRow("quoted drawing") << "\"C:\\Jobs\\A-101.dwg\" Y"
                                        << "C:\\Jobs\\";
        QTest::newRow("lisp load") << "(load \"D:\\Lisp\\x.lsp\")"
                                   << "D:\\Lisp\\";
        QTest::newRow("save-as target") << "_SAVEAS 2000 \"D:\\Out\\New\\A-101.dwg\" Y"
                                        << "D:\\Out\\New\\";
        QTest::newRow("blank in the folder") << "\"C:\\My Jobs\\A-101.dwg\""
                                             << "C:\\My Jobs\\";
        QTest::newRow("lisp open form") << "(if (/= (getvar \"DBMOD\") 0)(command \"_.OPEN\" \"_Y\"))"
                                        << "";
        QTest::newRow("date in the header") << ";  BRIXONDEL 1.0.0 - SCRIPT CREATED 12/21/2003 : 10:15:32 PM"
                                            << "";
        QTest::newRow("no drive") << "ZOOM E"
                                  << "";
        QTest::newRow("colon without a backslash") << "-TEXT 0,0 2.5 0 Note: see a\\b.txt"
                                                   << "";
        QTest::newRow("no drive letter before the colon") << ":\\Jobs\\A-101.dwg"
                                                          << "";
#else
        QTest::newRow("quoted drawing") << "\"/jobs/A-101.dwg\" Y"
                                        << "/jobs/";
        QTest::newRow("bare path of the gateway open") << "/jobs/x/A-101.dwg"
                                                       << "/jobs/x/";
        QTest::newRow("save-as target") << "_SAVEAS 2000 \"/out/new/A-101.dwg\" Y"
                                        << "/out/new/";
        QTest::newRow("blank in the folder") << "\"/my jobs/A-101.dwg\""
                                             << "/my jobs/";
        QTest::newRow("lisp open form") << "(if (/= (getvar \"DBMOD\") 0)(command \"_.OPEN\" \"_Y\"))"
                                        << "";
        QTest::newRow("date in the header") << ";  BRIXONDEL 1.0.0 - SCRIPT CREATED 12/21/2003 : 10:15:32 PM"
                                            << "";
        QTest::newRow("no path") << "ZOOM E"
                                 << "";
        QTest::newRow("colon in a folder name") << "\"/jobs/10:30/A-101.dwg\" Y"
                                                << "/jobs/10:30/";
        // A drive path names no folder this system could have.
        QTest::newRow("drive path") << "\"C:\\Jobs\\A-101.dwg\""
                                    << "";
#endif
    }
    void scriptLineFolder() {
        QFETCH(QString, line);
        QFETCH(QString, folder);
        QCOMPARE(batch::scriptLineFolder(line), folder);
    }

    void folderScanNamesTheFirstMissingFolderAndCreatesAll() {
        QTemporaryDir dir;
        QDir(dir.path()).mkpath(QStringLiteral("Jobs"));
        const QString jobs = native(dir, QStringLiteral("Jobs/"));
        const QString lisp = native(dir, QStringLiteral("Lisp/Tools/"));
        const QString out = native(dir, QStringLiteral("Out/"));
        const QString script = native(dir, QStringLiteral("brixondel.scr"));
        const QStringList lines{
            QStringLiteral("; ***************************************************************"),
            QStringLiteral("(if (/= (getvar \"DBMOD\") 0)(command \"_.OPEN\" \"_Y\")(command \"_.OPEN\"))"),
            QLatin1Char('"') + jobs + QStringLiteral("A-101.dwg\""),
            QStringLiteral("(load \"") + lisp + QStringLiteral("x.lsp\")"),
            QStringLiteral("_SAVEAS 2000 \"") + out + QStringLiteral("A-101.dwg\" Y"),
        };
        QCOMPARE(platform::textfile::writeLines(script, lines), platform::FileError::None);

        ScriptedDialogs dialogs;
        dialogs.expect(QStringLiteral("Brixondel Directory Scan"), platform::Answer::No,
                       QStringLiteral("There ONE OR MORE directories referenced in your output script, that do not "
                                      "exist.\r\n(This is the FIRST one found)\r\n") +
                           lisp + QStringLiteral("\r\nWould you like to create them ALL?"));
        batch::scanForMissingFolders(script, dialogs);
        QCOMPARE(dialogs.pending(), 0);
        QCOMPARE(dialogs.shown().first().icon, platform::Icon::Warning);
        QVERIFY(!platform::fs::isDirectory(lisp) && !platform::fs::isDirectory(out));

        dialogs.expect(QStringLiteral("Brixondel Directory Scan"), platform::Answer::Yes);
        batch::scanForMissingFolders(script, dialogs);
        QVERIFY(platform::fs::isDirectory(lisp));
        QVERIFY(platform::fs::isDirectory(out));
        QCOMPARE(platform::textfile::readLines(script).lines, lines); // the script itself stays as written

        batch::scanForMissingFolders(script, dialogs); // nothing missing any more: no question
        QCOMPARE(dialogs.shown().size(), 2);
    }

    void folderThatCannotBeCreatedIsReportedAndTheScanGoesOn() {
        QTemporaryDir dir;
        QCOMPARE(platform::textfile::writeAll(native(dir, QStringLiteral("plain-file")), QStringLiteral("x")),
                 platform::FileError::None);
        const QString blocked = native(dir, QStringLiteral("plain-file/sub/")); // a file stands in the way
        const QString fine = native(dir, QStringLiteral("later/"));
        const QString script = native(dir, QStringLiteral("brixondel.scr"));
        platform::textfile::writeLines(script, {QLatin1Char('"') + blocked + QStringLiteral("a.dwg\""),
                                                QLatin1Char('"') + fine + QStringLiteral("a.dwg\"")});
        QVERIFY(!batch::makeFolders(native(dir, QStringLiteral("plain-file/sub"))));

        ScriptedDialogs dialogs;
        dialogs.expect(QStringLiteral("Brixondel Directory Scan"), platform::Answer::Yes);
        dialogs.expect(QStringLiteral("Error"), platform::Answer::Ok,
                       QStringLiteral("Directory could not be created.\r\n(Possibly due to bad characters)...\r\n\r\n"
                                      "Please do not use reserved characters such as\r\n/ : * ? \" < > |"));
        batch::scanForMissingFolders(script, dialogs);
        QCOMPARE(dialogs.pending(), 0);
        QCOMPARE(dialogs.shown().last().icon, platform::Icon::Error);
        QVERIFY(platform::fs::isDirectory(fine));
    }

    void projectTagScanNamesTheFirstLine() {
        QTemporaryDir dir;
        const QString script = native(dir, QStringLiteral("brixondel.scr"));
        platform::textfile::writeLines(
            script, {QStringLiteral("; header"), QStringLiteral("_OPEN"), QStringLiteral("PROJECTTAG1$ is no tag"),
                     QStringLiteral("$PROJECTTAG without end"), QStringLiteral("-ATTEDIT $projecttag41$ done"),
                     QStringLiteral("$PROJECTTAG2$")});
        ScriptedDialogs dialogs;
        dialogs.expect(QStringLiteral("Warning"), platform::Answer::Ok,
                       QStringLiteral("The output script contains Project Tags that were not substituted.\r\n"
                                      "The first occurence is on line 5 of the output file"));
        batch::scanForUnreplacedProjectTags(script, dialogs);
        QCOMPARE(dialogs.pending(), 0);
        QCOMPARE(dialogs.shown().first().icon, platform::Icon::Error);

        platform::textfile::writeLines(script, {QStringLiteral("ZOOM E"), QStringLiteral("$PROJECTTAG")});
        batch::scanForUnreplacedProjectTags(script, dialogs); // no box
        QCOMPARE(dialogs.shown().size(), 1);
    }

    void openInTextEditor() {
        ScriptedDialogs dialogs;
        RecordingShell shell;
        dialogs.expect(QStringLiteral("Brixondel"), platform::Answer::Ok,
                       QStringLiteral("Please select menu 'Tools -> Options' and setup a text editor"));
        QVERIFY(batch::openInTextEditor(QStringLiteral("/s/brixondel.scr"), QString(), shell, dialogs, QString()));
        QVERIFY(shell.calls.isEmpty());

        const QString path = QStringLiteral("/my scripts/brixon\"del.scr");
        QVERIFY(!batch::openInTextEditor(path, QStringLiteral("gedit"), shell, dialogs, QString()));
        QCOMPARE(shell.calls.size(), 1);
        QCOMPARE(shell.calls[0].kind, QStringLiteral("start"));
        QCOMPARE(shell.calls[0].target, QStringLiteral("gedit"));
        QCOMPARE(shell.calls[0].mode, platform::WindowMode::Normal);
        // A path with blanks (or a quote) reaches the editor as one argument.
        QCOMPARE(QProcess::splitCommand(shell.calls[0].parameters), QStringList{path});
    }

    void editorThatCannotStartGivesTheLauncherMessage() {
        ScriptedDialogs dialogs;
        RecordingShell shell;
        shell.startResult = shell.directResult = false;
        dialogs.expect(QStringLiteral("Oops"));
        batch::openInTextEditor(QStringLiteral("/s/brixondel.scr"), QStringLiteral("/opt/my editor/ed"), shell, dialogs,
                                QStringLiteral("help@example"));
        QCOMPARE(shell.calls.first().target, QStringLiteral("/opt/my"));
        QCOMPARE(shell.calls.last().kind, QStringLiteral("direct"));
        QVERIFY(dialogs.shown().first().text.contains(QLatin1String("string is incorrect")));
    }

    void targetInAnotherLocation_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::newRow("bare name") << "job1"
                                   << "job1.SCR";
        QTest::newRow("ending kept") << "job1.scr"
                                     << "job1.scr";
        QTest::newRow("any letter case") << "Job1.Scr"
                                         << "Job1.Scr";
        QTest::newRow("other ending") << "job1.txt"
                                      << "job1.txt.SCR";
    }
    void targetInAnotherLocation() {
        QFETCH(QString, name);
        QFETCH(QString, file);
        const QString folder = QDir::toNativeSeparators(QStringLiteral("/out/"));
        QCOMPARE(batch::scriptTargetPath(folder, name), folder + file);
        QCOMPARE(batch::scriptTargetPath(QDir::toNativeSeparators(QStringLiteral("/out")), name), folder + file);
    }

    void anotherLocationRestoresTheOutputPath() {
        QString SCROutputPath = QStringLiteral("/acad/support/brixondel.scr");
        QString seen;
        QVERIFY(batch::composeInAnotherLocation(SCROutputPath, QStringLiteral("/out/job1.SCR"), [&] {
            seen = SCROutputPath;
            return true;
        }));
        QCOMPARE(seen, QStringLiteral("/out/job1.SCR"));
        QCOMPARE(SCROutputPath, QStringLiteral("/acad/support/brixondel.scr"));
        QVERIFY(!batch::composeInAnotherLocation(SCROutputPath, QStringLiteral("/out/job2.SCR"), [] { return false; }));
        QCOMPARE(SCROutputPath, QStringLiteral("/acad/support/brixondel.scr"));

        // The options window confirmed during the run (from the completion window, or after a
        // write failure) sets the path the user chose; that choice stays.
        QVERIFY(batch::composeInAnotherLocation(SCROutputPath, QStringLiteral("/out/job3.SCR"), [&] {
            SCROutputPath = QStringLiteral("/new/support/brixondel.scr");
            return true;
        }));
        QCOMPARE(SCROutputPath, QStringLiteral("/new/support/brixondel.scr"));
    }
};

QTEST_GUILESS_MAIN(tst_OutputChecks)
#include "tst_OutputChecks.moc"
