#include "queue/FileSelector.h"

#include "RecordingShell.h"
#include "ScriptedDialogs.h"

#include <QTemporaryDir>
#include <QTest>

using namespace queue;

class tst_FileSelector : public QObject {
    Q_OBJECT

private slots:
    void openFile() {
        RecordingShell shell;
        ScriptedDialogs dialogs;
        openSelectorFile(shell, dialogs, "/jobs/", "A.dwg", "help@example.org");
        QCOMPARE(shell.calls.size(), 1);
        QCOMPARE(shell.calls[0].target, QStringLiteral("/jobs/A.dwg")); // no doubled separator
        QCOMPARE(shell.calls[0].workingDir, QStringLiteral("/"));

        shell.openResult = platform::FileError::NotFound;
        dialogs.expect("53", platform::Answer::Ok,
                       QStringLiteral(" Please contact help@example.org to report this error.\r\n/jobs/B.dwg"));
        openSelectorFile(shell, dialogs, "/jobs", "B.dwg", "help@example.org");
        QCOMPARE(dialogs.pending(), 0);
    }

    void drivesAndDrops() {
        QTemporaryDir tmp;
        ScriptedDialogs dialogs;
        QVERIFY(driveResponds(tmp.path(), dialogs));
        dialogs.expect("Brixondel Alert", platform::Answer::Ok,
                       QStringLiteral("That Drive is not responding...\rPlease select another drive!"));
        QVERIFY(!driveResponds(tmp.filePath("gone"), dialogs));

        QCOMPARE(droppedFolder({tmp.path(), "/x.dwg"}), tmp.path());
        QCOMPARE(droppedFolder({"/x.dwg", tmp.path()}), QString()); // the first item decides
        QCOMPARE(droppedFolder({}), QString());
    }
};

QTEST_GUILESS_MAIN(tst_FileSelector)
#include "tst_FileSelector.moc"
