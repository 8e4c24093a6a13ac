#include "ScriptedDialogs.h"
#include "TestAppDir.h"
#include "platform/Paths.h"
#include "platform/Progress.h"
#include "scripts/ScriptBrowsing.h"

#include <QTest>

using namespace scripts;

class tst_ScriptBrowsing : public QObject {
    Q_OBJECT

private slots:
    void preview();
    void scriptName_data();
    void scriptName();
    void scriptsBelow();
    void copy();
};

void tst_ScriptBrowsing::preview() {
    TestAppDir dir;
    QCOMPARE(previewScript(dir.write("a/PLOT-A3.scr", "-PLOT\r\nY\r\n\r\n")), QStringLiteral("-PLOT\r\nY\r\n"));
    QCOMPARE(previewScript(dir.write("a/empty.scr", "\r\n")), QString());
    // Written by another editor: only a line end that is there goes, never the last command's end.
    QCOMPARE(previewScript(dir.write("a/unix.scr", "-PLOT\nY\n")), QStringLiteral("-PLOT\nY"));
    QCOMPARE(previewScript(dir.write("a/open.scr", "ZOOM\r\nE")), QStringLiteral("ZOOM\r\nE"));
    QCOMPARE(previewScript(dir.write("a/mac.scr", "ZOOM E\r")), QStringLiteral("ZOOM E"));
    // Gone, in a folder that is gone, or too short to have lost its line end: nothing.
    QCOMPARE(previewScript(dir.path("a/gone.scr")), std::nullopt);
    QCOMPARE(previewScript(dir.path("gone/PLOT-A3.scr")), std::nullopt);
    QCOMPARE(previewScript(dir.write("a/short.scr", "Z")), std::nullopt);
}

void tst_ScriptBrowsing::scriptName_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "/jobs/PLOT-A3.scr"
                           << "PLOT-A3";
    QTest::newRow("backslashes") << "C:\\Jobs\\Purge All.SCR"
                                 << "Purge All";
    QTest::newRow("dots in the name") << "/jobs/v1.2.final.scr"
                                      << "v1.2.final";
    QTest::newRow("dotted folder") << "/jobs.old/PLOT"
                                   << "PLOT";
}

void tst_ScriptBrowsing::scriptName() {
    QFETCH(QString, path);
    QFETCH(QString, name);
    QCOMPARE(scriptNameOf(path), name);
}

// Every script of the tree, in any letter case, with its full path; other files stay out, and a
// second scan of the same folder adds every script again after what the list held.
void tst_ScriptBrowsing::scriptsBelow() {
    TestAppDir dir;
    dir.write("tree/a.scr", "x\r\n");
    dir.write("tree/B.SCR", "x\r\n");
    dir.write("tree/notes.txt", "x\r\n");
    dir.write("tree/old.scr.bak", "x\r\n");
    dir.write("tree/sub/deeper/c.Scr", "x\r\n");
    const QString tree = dir.path("tree");
    QStringList found{QStringLiteral("kept")};
    QCOMPARE(addScriptsBelow(tree, found, platform::noProgress()), 3);
    QCOMPARE(found.size(), 4);
    QCOMPARE(found.first(), QStringLiteral("kept"));
    QStringList expected{
        platform::path::join(tree, "a.scr"), platform::path::join(tree, "B.SCR"),
        platform::path::join(platform::path::join(platform::path::join(tree, "sub"), "deeper"), "c.Scr")};
    QStringList scanned = found.mid(1);
    scanned.sort();
    expected.sort();
    QCOMPARE(scanned, expected);

    QCOMPARE(addScriptsBelow(tree, found, platform::noProgress()), 3);
    QCOMPARE(found.size(), 7);
    QCOMPARE(found.mid(4), found.mid(1, 3));

    QCOMPARE(addScriptsBelow(dir.path("no such folder"), found, platform::noProgress()), 0);
    QCOMPARE(found.size(), 7);
}

void tst_ScriptBrowsing::copy() {
    const QString preview = QStringLiteral("-PLOT\r\nY");
    ScriptedDialogs dialogs;
    // Nothing to overwrite: no question.
    QCOMPARE(copyToMain(dialogs, QString(), preview, "/jobs/PLOT-A3.scr"), (ScriptCopy{preview, "PLOT-A3"}));
    QCOMPARE(dialogs.shown().size(), 0);

    const QString question = QStringLiteral("Are you sure you want to overwrite the existing script in Brixondel?");
    dialogs.expect("Overwrite?", platform::Answer::No, question);
    QCOMPARE(copyToMain(dialogs, "ZOOM E", preview, "/jobs/PLOT-A3.scr"), std::nullopt);
    const platform::Message& asked = dialogs.shown().last();
    QCOMPARE(asked.buttons, platform::Buttons::YesNo);
    QCOMPARE(asked.icon, platform::Icon::Warning);
    QCOMPARE(asked.defaultAnswer, platform::Answer::No);

    dialogs.expect("Overwrite?", platform::Answer::Yes, question);
    QCOMPARE(copyToMain(dialogs, "ZOOM E", preview, "/jobs/PLOT-A3.scr"), (ScriptCopy{preview, "PLOT-A3"}));
    // A preview typed in without a file: no name.
    QCOMPARE(copyToMain(dialogs, QString(), "typed", QString()), (ScriptCopy{"typed", QString()}));
    QCOMPARE(dialogs.pending(), 0);
}

QTEST_GUILESS_MAIN(tst_ScriptBrowsing)
#include "tst_ScriptBrowsing.moc"
