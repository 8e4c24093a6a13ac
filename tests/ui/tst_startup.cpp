/*
 * Tests the start-up checks on the program's own directory and what is then recorded in the
 * settings. ScriptedDialogs takes the place of real message boxes: a test queues the box it
 * expects together with the answer, makes the call, and then looks at what was shown.
 */
#include "ScriptedDialogs.h"
#include "TestAppDir.h"

#include "app/AppDirs.h"
#include "app/Startup.h"
#include "app/Version.h"
#include "ui/IniSettingsStore.h"

#include <QTemporaryDir>
#include <QTest>

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void refusesARoot_data();
    void refusesARoot();
    void acceptsAFolder();
    void recordsOneTrailingSeparator();
};

void TestStartup::refusesARoot_data() {
    QTest::addColumn<QString>("appDir");
    QTest::newRow("file-system root") << "/";
#ifdef Q_OS_WIN
    // A drive letter names a root only on Windows, so the row exists only there.
    QTest::newRow("drive root") << "C:\\";
#endif
}

void TestStartup::refusesARoot() {
    QFETCH(QString, appDir);
    ScriptedDialogs dialogs;
    // Has to be queued before the call, which needs its answer at once.
    dialogs.expect(QStringLiteral("Ooops"), ui::Answer::Ok,
                   QStringLiteral("You have attempted to launch Brixondel from the ROOT directory on a drive.\r\n"
                                  "\r\n"
                                  "Please place the Brixondel files into a directory, then relaunch Brixondel\r\n"
                                  "\r\n"
                                  "Thanks."));
    QVERIFY(!app::acceptApplicationDirectory(appDir, dialogs));
    // Nothing left pending means that the box did come up; a silent refusal would otherwise pass.
    QCOMPARE(dialogs.pending(), 0);
    QCOMPARE(dialogs.shown().first().icon, ui::Icon::Error);
    QCOMPARE(dialogs.shown().first().buttons, ui::Buttons::Ok);
}

void TestStartup::acceptsAFolder() {
    ScriptedDialogs dialogs; // no box
    QVERIFY(app::acceptApplicationDirectory(QStringLiteral("/opt/Brixondel"), dialogs));
    // A drive letter with folders behind it is no root, whatever platform the test runs on.
    QVERIFY(app::acceptApplicationDirectory(QStringLiteral("D:\\Tools\\Brixondel"), dialogs));
    TestAppDir dir;
    QVERIFY(app::acceptApplicationDirectory(dir.root(), dialogs));
    QVERIFY(dialogs.shown().isEmpty());
}

void TestStartup::recordsOneTrailingSeparator() {
    QTemporaryDir settings;
    ui::IniSettingsStore store(settings.filePath(QStringLiteral("s.ini")));
    TestAppDir dir;
    const app::AppDirs dirs = dir.dirs();
    // root() has no separator at its end and programPath has exactly one; the recorded path must
    // not gain a second.
    QCOMPARE(dirs.programPath, dir.root() + QLatin1Char('/'));
    app::recordApplicationPath(store, dirs);
    app::recordVersion(store);
    QCOMPARE(store.ReadSetting(ui::kAppName, "Paths", "Application Path"), dir.root() + QLatin1Char('/'));
    QCOMPARE(store.ReadSetting(ui::kAppName, "Startup", "Version"), app::programVersion());
    // Three numbers without leading zeros: 1.10.0 passes, 1.02.0 and 1.2 do not.
    QVERIFY(QRegularExpression(QStringLiteral("^(0|[1-9][0-9]*)\\.(0|[1-9][0-9]*)\\.(0|[1-9][0-9]*)$"))
                .match(app::programVersion())
                .hasMatch());
}

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
