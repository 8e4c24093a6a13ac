/*
 * Checks what happens at program start: the folder the program runs from is judged first, and the
 * path and version are then written to the settings store. A folder at the top of a drive is
 * refused with one error box, and others pass silently. The folder is handed in as plain text, so
 * most cases need no real directory.
 */
#include "ScriptedDialogs.h"
#include "TestAppDir.h"

#include "base/AppDirs.h"
#include "base/Startup.h"
#include "base/Version.h"
#include "platform/IniSettingsStore.h"
#include "platform/Paths.h"

#include <QTemporaryDir>
#include <QTest>

class tst_Startup : public QObject {
    Q_OBJECT

private slots:
    void refusesARoot_data();
    void refusesARoot();
    void acceptsAFolder();
    void recordsOneTrailingSeparator();
};

void tst_Startup::refusesARoot_data() {
    QTest::addColumn<QString>("appDir");
    QTest::newRow("file-system root") << "/";
#ifdef Q_OS_WIN
    // These rows exist only on Windows, where such paths are roots; elsewhere "/" is the only row.
    QTest::newRow("drive root") << "C:\\";
    QTest::newRow("drive root, slash") << "D:/";
    // A program started from the top of a network share: the share is the drive there, and the
    // system names the folder of the program without a final separator.
    QTest::newRow("share root") << "\\\\server\\cad\\";
    QTest::newRow("share root without separator") << "\\\\server\\cad";
#endif
}

void tst_Startup::refusesARoot() {
    QFETCH(QString, appDir);
    ScriptedDialogs dialogs;
    dialogs.expect(QStringLiteral("Ooops"), platform::Answer::Ok,
                   QStringLiteral("You have attempted to launch Brixondel from the ROOT directory on a drive.\r\n"
                                  "\r\n"
                                  "Please place the Brixondel files into a directory, then relaunch Brixondel\r\n"
                                  "\r\n"
                                  "Thanks."));
    // A refusal is a false result plus exactly this box, which offers nothing but OK.
    QVERIFY(!base::acceptApplicationDirectory(appDir, dialogs));
    QCOMPARE(dialogs.pending(), 0);
    QCOMPARE(dialogs.shown().first().icon, platform::Icon::Error);
    QCOMPARE(dialogs.shown().first().buttons, platform::Buttons::Ok);
}

void tst_Startup::acceptsAFolder() {
    // One object serves all the calls, so the single check at the end covers every path. The
    // Windows paths are tried on all platforms.
    ScriptedDialogs dialogs; // no box
    QVERIFY(base::acceptApplicationDirectory(QStringLiteral("/opt/Brixondel"), dialogs));
    QVERIFY(base::acceptApplicationDirectory(QStringLiteral("D:\\Tools\\Brixondel"), dialogs));
    QVERIFY(base::acceptApplicationDirectory(QStringLiteral("\\\\server\\cad\\Brixondel"), dialogs));
    TestAppDir dir;
    QVERIFY(base::acceptApplicationDirectory(dir.root(), dialogs));
    QVERIFY(dialogs.shown().isEmpty());
}

// Declared before the store, the temporary folder outlives it, as locals are destroyed in reverse
// order.
void tst_Startup::recordsOneTrailingSeparator() {
    QTemporaryDir settings;
    platform::IniSettingsStore store(settings.filePath(QStringLiteral("s.ini")));
    TestAppDir dir;
    const base::AppDirs dirs = dir.dirs();
    QCOMPARE(dirs.programPath, dir.root() + platform::path::separator());
    base::recordApplicationPath(store, dirs);
    base::recordVersion(store);
    QCOMPARE(store.readSetting(platform::kAppName, "Paths", "Application Path"),
             dir.root() + platform::path::separator());
    QCOMPARE(store.readSetting(platform::kAppName, "Startup", "Version"), base::programVersion());
    // Three numbers joined by dots, without leading zeros: 1.0.12 matches, 1.02.3 and 1.2 do not.
    QVERIFY(QRegularExpression(QStringLiteral("^(0|[1-9][0-9]*)\\.(0|[1-9][0-9]*)\\.(0|[1-9][0-9]*)$"))
                .match(base::programVersion())
                .hasMatch());
}

QTEST_GUILESS_MAIN(tst_Startup)
#include "tst_Startup.moc"
