/*
 * Tests how the file selector opens a file, checks that a drive answers and picks a folder out of
 * dropped items. openSelectorFile joins folder and name, passes the result to the shell with the
 * folder's root as working directory, and shows a message if the shell reports an error.
 * RecordingShell keeps the calls for inspection and returns the result set in openResult.
 */
#include "queue/FileSelector.h"

#include "QueuePaths.h"
#include "RecordingShell.h"
#include "ScriptedDialogs.h"

#include <QTemporaryDir>
#include <QTest>

using namespace queue;

class tst_FileSelector : public QObject {
    Q_OBJECT

private slots:
    void openFile_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("path");       // what is opened
        QTest::addColumn<QString>("workingDir"); // the folder's root
        const QString root = queuepath::absolute("/");
        QTest::newRow("folder ending in a separator: none doubled")
            << queuepath::absolute("/jobs/") << queuepath::absolute("/jobs/A.dwg") << root;
        QTest::newRow("folder without one")
            << queuepath::absolute("/jobs") << queuepath::absolute("/jobs/A.dwg") << root;
#ifdef Q_OS_WIN
        // For a network path the root is the server plus the share, not the server alone.
        QTest::newRow("share") << "\\\\srv\\plans\\jobs"
                               << "\\\\srv\\plans\\jobs\\A.dwg"
                               << "\\\\srv\\plans\\";
        // Forward slashes are kept as given, and none is added after the one that ends the folder.
        QTest::newRow("slashes") << "D:/jobs/"
                                 << "D:/jobs/A.dwg"
                                 << "D:/";
#endif
    }

    void openFile() {
        QFETCH(QString, folder);
        QFETCH(QString, path);
        QFETCH(QString, workingDir);
        RecordingShell shell;
        ScriptedDialogs dialogs;
        openSelectorFile(shell, dialogs, folder, "A.dwg", "help@example.org");
        QCOMPARE(shell.calls.size(), 1);
        QCOMPARE(shell.calls[0].target, path);
        QCOMPARE(shell.calls[0].workingDir, workingDir);

        // Now the shell fails. NotFound becomes the title 53, and the text names the full joined
        // path, not only A.dwg.
        shell.openResult = platform::FileError::NotFound;
        dialogs.expect("53", platform::Answer::Ok,
                       QStringLiteral(" Please contact help@example.org to report this error.\r\n") + path);
        openSelectorFile(shell, dialogs, folder, "A.dwg", "help@example.org");
        QCOMPARE(dialogs.pending(), 0);
    }

    void drivesAndDrops() {
        QTemporaryDir tmp;
        ScriptedDialogs dialogs;
        // An existing folder passes as a drive; a path that does not exist brings the alert and
        // false.
        QVERIFY(driveResponds(tmp.path(), dialogs));
        dialogs.expect("Brixondel Alert", platform::Answer::Ok,
                       QStringLiteral("That Drive is not responding...\rPlease select another drive!"));
        QVERIFY(!driveResponds(tmp.filePath("gone"), dialogs));
#ifdef Q_OS_WIN
        // A drive letter no drive has.
        const QString none = queuepath::deadDrives(tmp.path()).value(0);
        // value(0) gives an empty string if the helper found no dead drive; the test then stops
        // here instead of checking an empty name.
        QVERIFY(!none.isEmpty());
        dialogs.expect("Brixondel Alert", platform::Answer::Ok,
                       QStringLiteral("That Drive is not responding...\rPlease select another drive!"));
        QVERIFY(!driveResponds(none, dialogs));
#endif

        // The file dropped along with the folder is ignored.
        QCOMPARE(droppedFolder({tmp.path(), "/x.dwg"}), tmp.path());
        QCOMPARE(droppedFolder({"/x.dwg", tmp.path()}), QString()); // the first item decides
        QCOMPARE(droppedFolder({}), QString());
    }
};

QTEST_GUILESS_MAIN(tst_FileSelector)
#include "tst_FileSelector.moc"
