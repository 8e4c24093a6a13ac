/*
 * Starts the command-line program as a separate process and checks its exit code, its error output
 * and the script it writes. Before each test init() resets the settings file and creates two
 * drawings; run() then points the process at the test's own application folder and settings, and
 * lines() reads the script back in a form that can be compared. Exit code 0 stands for a script
 * written, 1 for a run that was abandoned and 2 for arguments that were not accepted.
 */
#include "base/Version.h"
#include "platform/IniSettingsStore.h"
#include "platform/Paths.h"
#include "platform/System.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// brixondel-cli compose as a user runs it: the workspace files, the settings store, --set, the
// stored output path, and the runs that are abandoned.
class tst_ComposeCli : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    QString m_app;
    // Handed to the process in BRIXONDEL_SETTINGS, so a test can fill the same file before the
    // run.
    QString m_settings;

    // A code of -1 means the process did not start, did not finish in time or crashed; no test
    // expects it, so such a run fails the comparison.
    struct Run {
        int code;
        QByteArray err;
    };

    Run run(const QStringList& args) const {
        QProcess p;
        // setProcessEnvironment replaces the whole environment, so the variable is added to a copy
        // of the current one.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("BRIXONDEL_SETTINGS"), m_settings);
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(BRIXONDEL_CLI), QStringList{"compose", "--appdir", m_app} + args);
        if (!p.waitForStarted() || !p.waitForFinished())
            return {-1, "not run"};
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardError()};
    }
    // Native separators are needed because these paths are compared with the text of the script.
    QString path(const QString& name) const {
        return platform::path::join(QDir::toNativeSeparators(m_tmp.path()), name);
    }
    // QVERIFY returns from this helper only: the test is marked as failed, but its caller carries
    // on.
    static void write(const QString& file, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    // Problems come back as a marker line, because QVERIFY cannot be used in a function that
    // returns a value. The marker then shows up in the failed comparison.
    static QStringList lines(const QString& file) {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            return {"<not written>"};
        QStringList l = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"));
        // A file that ends in a line break leaves an empty last piece. Three pieces are the
        // minimum, so that l[1] still exists once that piece is removed.
        if (l.size() < 3 || !l.last().isEmpty())
            return {"<malformed>"};
        l.removeLast();
        // The moment of writing is the one thing that differs from run to run.
        if (l[1].startsWith(";  BRIXONDEL " + base::programVersion() + " - SCRIPT CREATED "))
            l[1] = QStringLiteral("<header>");
        return l;
    }

private slots:
    // Qt Test calls this before each test function. The temporary folder is shared by all of them,
    // so files of earlier tests stay; only the settings are removed, and the drawings are written
    // anew.
    void init() {
        QVERIFY(m_tmp.isValid());
        m_app = path(QStringLiteral("app"));
        m_settings = path(QStringLiteral("settings.ini"));
        QDir().mkpath(m_app + QStringLiteral("/DATA"));
        QFile::remove(m_settings);
        write(path("A-101.dwg"), {});
        write(path("A-102.dwg"), {});
    }

    // The worked example from the workspace files and the stored settings at their defaults.
    void workspaceAndDefaults() {
        // Without --queue and --script the queue and the user script come from these two files,
        // whose names begin with the current user name.
        const QString data = m_app + QStringLiteral("/DATA/") + platform::currentUserName();
        write(data + "-list.tmp", (path("A-101.dwg") + "\r\n" + path("A-102.dwg") + "\r\n").toUtf8());
        write(data + "-scr.tmp", "REGEN\r\n");
        const Run r = run({"--out", path("brixondel.scr")});
        QCOMPARE(r.code, 0);
        QCOMPARE(r.err, QByteArray());
        const QString q1 = '"' + path("A-101.dwg") + '"', q2 = '"' + path("A-102.dwg") + '"';
        QCOMPARE(lines(path("brixondel.scr")),
                 (QStringList{"; ***************************************************************",
                              "<header>",
                              "; ***************************************************************",
                              "; << START OF PRE-BATCH COMMANDS >>",
                              "_SDI 1",
                              "; << END OF PRE-BATCH COMMANDS >>",
                              "_OPEN",
                              q1,
                              "; << START OF PRE-USERSCRIPT COMMANDS >>",
                              "ZOOM E",
                              "; << START OF USER SCRIPT >>",
                              "REGEN",
                              "_QSAVE",
                              "_OPEN",
                              q2,
                              "; << START OF PRE-USERSCRIPT COMMANDS >>",
                              "ZOOM E",
                              "; << START OF USER SCRIPT >>",
                              "REGEN",
                              "_QSAVE",
                              "_SDI 0"}));
    }

    // Stored settings, overridden by --set; the stored output path when there is no --out.
    void storeAndOverrides() {
        {
            // The block ends this store before the process opens the same file.
            platform::IniSettingsStore store(m_settings);
            QVERIFY(store.writeSetting(platform::kAppName, "Startup", "DebugComments", "0"));
            // An empty stored value is not the same as none: it switches the default command off,
            // where a setting never stored would bring _SDI 1 back.
            QVERIFY(store.writeSetting(platform::kAppName, "Startup", "Initialize", ""));
            QVERIFY(store.writeSetting(platform::kAppName, "Startup", "Uninitialize", ""));
            QVERIFY(store.writeSetting(platform::kAppName, "Startup", "PreUserScript", "ZOOM E"));
            QVERIFY(store.writeSetting(platform::kAppName, "Paths", "OutputNorm", path("stored.scr")));
        }
        write(path("q.lst"), (path("A-101.dwg") + "\r\n").toUtf8());
        write(path("s.scr"), "$TAG3$ $FILENAME$\r\n");
        // The lower-case "preuserscript=" shows that names match whatever their case, and that an
        // empty value overrides the stored ZOOM E.
        const Run r = run({"--queue", path("q.lst"), "--script", path("s.scr"), "--set", "LoadMethod_Open=3", "--set",
                           "SAVEAS=1", "--set", "TAG3=REV-C", "--set", "preuserscript="});
        QCOMPARE(r.code, 0);
        // No output name parts are set, so the target is the drawing itself. It exists, which is
        // why the line ends in Y.
        QCOMPARE(lines(path("stored.scr")).mid(3),
                 (QStringList{";NORMAL FILE LOAD",
                              R"((if (/= (getvar "DBMOD") 0)(command "_TSOPEN" "_Y")(command "_TSOPEN")))",
                              path("A-101.dwg"), "REV-C A-101", "_SAVEAS  \"" + path("A-101.dwg") + "\" Y"}));
    }

    // A list written by a Windows tool in a UTF-8 world: one line in Windows-1252, the others in
    // UTF-8. Each line is read in its own encoding, so both drawings are found and saved.
    void listWithOneForeignLine() {
#ifdef Q_OS_WIN
        QSKIP("on Windows the ANSI code page is the list's own encoding; the mixed case is the Linux one");
#else
        const QString plaene = path(QStringLiteral("Pl\u00e4ne/A-101.dwg"));
        const QString cafe = path(QStringLiteral("Caf\u00e9/B-201.dwg"));
        write(plaene, {});
        write(cafe, {});
        // The two UTF-8 bytes of the accented e become the single byte E9. Followed by a slash it
        // is not valid UTF-8, so this line has to be read as Windows-1252.
        write(path("q.lst"), plaene.toUtf8() + "\r\n" + QByteArray(cafe.toUtf8()).replace("\xc3\xa9", "\xe9") + "\r\n");
        write(path("s.scr"), "REGEN\r\n");
        const Run r =
            run({"--queue", path("q.lst"), "--script", path("s.scr"), "--set", "DebugComments=0", "--set",
                 "Initialize=", "--set", "Uninitialize=", "--set", "PreUserScript=", "--out", path("brixondel.scr")});
        QCOMPARE(r.code, 0);
        const QStringList l = lines(path("brixondel.scr"));
        for (const QString& drawing : {plaene, cafe}) {
            const qsizetype at = l.indexOf('"' + drawing + '"');
            // indexOf gives -1 for a name that was decoded wrongly.
            QVERIFY2(at > 0, qPrintable(drawing));
            QCOMPARE(l.value(at + 1), QStringLiteral("REGEN"));
            // The save line proves that the drawing was found on disk, since a drawing that does
            // not exist gets none. value() returns an empty string past the end instead of
            // asserting.
            QCOMPARE(l.value(at + 2), QStringLiteral("_QSAVE"));
        }
#endif
    }

    void abandoned() {
        write(path("q.lst"), (path("A-101.dwg") + "\r\n").toUtf8());
        const Run r = run({"--queue", path("q.lst"), "--out", path("no such folder/brixondel.scr")});
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.contains("Brixondel Setup Alert: Brixondel script output path not found"), r.err);

        // One bad name refuses the whole run, although the first drawing in the list is fine.
        write(path("bad.lst"), (path("A-101.dwg") + "\r\n" + path("x\".dwg") + "\r\n").toUtf8());
        const Run unsafe = run({"--queue", path("bad.lst"), "--out", path("refused.scr")});
        QCOMPARE(unsafe.code, 1);
        QVERIFY2(unsafe.err.contains("Brixondel Alert: The batch script was not created."), unsafe.err);
        QVERIFY(!QFile::exists(path("refused.scr")));

        // An unknown key, a value outside the allowed range and an option without its value all
        // end with 2, before anything is composed.
        QCOMPARE(run({"--set", "NoSuchKey=1"}).code, 2);
        QCOMPARE(run({"--set", "LoadMethod_Open=7"}).code, 2);
        QCOMPARE(run({"--queue"}).code, 2);
    }
};

QTEST_GUILESS_MAIN(tst_ComposeCli)
#include "tst_ComposeCli.moc"
