/*
 * Runs the window that searches a folder tree for drawings by DWG version, against a fake host.
 * The host supplies the starting folder, the queue, the dialogs and a stop flag that the window
 * and the tests share. Start fills the found and problem lists, copying then writes the found
 * names to the host's queue, and clearing empties both lists. The search lets window events run,
 * so the test of Stop acts from a timer while the click on Start is still in progress.
 */
#include "queue/FindByDwgVersionDialog.h"

#include "QueuePaths.h"
#include "ScriptedDialogs.h"
#include "WidgetHelpers.h"
#include "platform/Paths.h"
#include "ui/DriveList.h"
#include "ui/FolderList.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using queue::FindByDwgVersionDialog;

namespace {

// Stands in for the owner of the queue and records what the dialog does to it. Its members are
// public so that a test can set them beforehand and read them afterwards.
class FakeHost : public queue::DwgRevScanHost {
public:
    ScriptedDialogs scripted;
    QString folder;
    QStringList entries;
    int refreshes = 0;
    bool stop = false;

    platform::Dialogs& dialogs() override { return scripted; }
    QString selectorDrive() const override { return platform::path::root(folder); }
    QString selectorFolder() const override { return folder; }
    QStringList queueEntries() const override { return entries; }
    void setQueueEntries(const QStringList& e) override { entries = e; }
    void refreshQueue() override { ++refreshes; }
    // Returned by reference, so that what the dialog writes to the flag shows up in stop, and a
    // value set by a test reaches the dialog.
    bool& versionScanStop() override { return stop; }
};

// Creates the parent folders first. QVERIFY returns from this function only, so after a failed
// open the test is marked as failed but the caller runs on.
void write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The order in which a search finds files is not relied on, so results are sorted before they are
// compared.
QStringList sorted(QStringList l) {
    l.sort();
    return l;
}

} // namespace

class tst_FindByDwgVersionDialog : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    QString m_tree;
    // Builds an expected name in the form the result lists show, with displayCase applied to the
    // full path.
    QString p(const char* rel) const { return platform::path::displayCase(queuepath::under(m_tree, rel)); }

private slots:
    void initTestCase() {
        // A folder as the selector gives it, in this system's form.
        m_tree = queuepath::under(QDir::toNativeSeparators(m_tmp.path()), "jobs");
        // The version is taken from the start of the file: AC1014 belongs to the R14 box and
        // AC1009 to R12. The zero bytes make the file longer than the mark.
        write(queuepath::under(m_tree, "a.dwg"), QByteArray("AC1014") + QByteArray(20, '\0'));
        write(queuepath::under(m_tree, "sub/b.DWG"), QByteArray("AC1014") + QByteArray(20, '\0'));
        write(queuepath::under(m_tree, "c.dwg"), QByteArray("AC1009") + QByteArray(20, '\0'));
        // Two bytes are too short for a version mark, so this file belongs in the problem list.
        write(queuepath::under(m_tree, "sub/tiny.dwg"), "AC");
    }

    void firstLoadFollowsTheSelectorAndTheQueue() {
        FakeHost host;
        host.folder = m_tree;
        FindByDwgVersionDialog w(host);
        QCOMPARE(w.windowTitle(), QStringLiteral(" Find files by DWG Version"));
        QCOMPARE(w.folderList->path(), m_tree);
        QVERIFY(w.r12CheckBox->isChecked());
        for (QCheckBox* c :
             {w.r13CheckBox, w.r14CheckBox, w.r2000CheckBox, w.r2004CheckBox, w.r2007CheckBox, w.r2010CheckBox})
            QVERIFY(!c->isChecked());
        QCOMPARE(w.r2000CheckBox->text(), QStringLiteral("R2000(i)/2002"));
        QVERIFY(w.startButton->isEnabled() && w.startButton->isDefault());
        QVERIFY(!w.stopButton->isEnabled());
        QVERIFY(!w.clearButton->isEnabled());
        QVERIFY(!w.copyToQueueButton->isEnabled());
        QCOMPARE(w.statusLabel->text(), QStringLiteral("Ready"));
        QVERIFY(w.appendToQueueCheckBox->isChecked());
        QVERIFY(!w.appendToQueueCheckBox->isEnabled()); // the queue was empty

        host.entries = {"X.DWG"};
        // The first window was built while the queue was empty, so a second one is built to see
        // the box enabled.
        FindByDwgVersionDialog again(host);
        QVERIFY(again.appendToQueueCheckBox->isEnabled());
    }

    void startNeedsACheckedRelease() {
        FakeHost host;
        host.folder = m_tree;
        FindByDwgVersionDialog w(host);
        // R12 is the only box ticked at the start, so this click leaves none.
        w.r12CheckBox->click();
        QVERIFY(!w.startButton->isEnabled());
        w.r14CheckBox->click();
        QVERIFY(w.startButton->isEnabled());
    }

    void scansAddUpAndCopyReplacesTheQueue() {
        FakeHost host;
        host.folder = m_tree;
        host.entries = {"OLD.DWG"};
        FindByDwgVersionDialog w(host);
        w.r12CheckBox->setChecked(false);
        w.r14CheckBox->setChecked(true);
        host.stop = true; // left over from an earlier scan
        host.scripted.expect("Scan Complete", platform::Answer::Ok, QStringLiteral("2 Files Added to Queue."));
        QTest::mouseClick(w.startButton, Qt::LeftButton);
        QCOMPARE(host.stop, false);
        // c.dwg is absent because it is an R12 file and only R14 is ticked. The match in sub shows
        // that the search goes into subfolders.
        QCOMPARE(sorted(listTexts(w.foundList)), (QStringList{p("a.dwg"), p("sub/b.DWG")}));
        QCOMPARE(listTexts(w.problemFilesList), QStringList{p("sub/tiny.dwg")});
        QCOMPARE(w.statusLabel->text(), QStringLiteral("Ready"));
        QVERIFY(w.startButton->isEnabled() && !w.stopButton->isEnabled());
        QVERIFY(w.clearButton->isEnabled() && w.copyToQueueButton->isEnabled() && w.closeButton->isEnabled());
        QVERIFY(host.entries == QStringList{"OLD.DWG"}); // nothing enters the queue yet

        // A second scan without "C&lear" lists its matches after the first.
        host.scripted.expect("Scan Complete", platform::Answer::Ok, QStringLiteral("2 Files Added to Queue."));
        QTest::mouseClick(w.startButton, Qt::LeftButton);
        // Duplicates are kept: two matches plus two make four, while the message counts only the
        // two of the latest scan.
        QCOMPARE(w.foundList->count(), 4);
        QCOMPARE(w.problemFilesList->count(), 2);

        w.appendToQueueCheckBox->setChecked(false);
        host.scripted.expect("File Names Copied!", platform::Answer::Ok,
                             QStringLiteral("4 File Names have been copied to the File Queue.\r\n"
                                            "You may now close the DWG Version Scan Window."));
        QTest::mouseClick(w.copyToQueueButton, Qt::LeftButton);
        // With the append box cleared, the found names replace the queue, so OLD.DWG is gone.
        QCOMPARE(host.entries, listTexts(w.foundList));
        QCOMPARE(host.scripted.shown().last().icon, platform::Icon::Warning);
        // The two scans did not refresh the host; only the copy did.
        QCOMPARE(host.refreshes, 1);

        QTest::mouseClick(w.clearButton, Qt::LeftButton);
        QCOMPARE(w.foundList->count(), 0);
        QCOMPARE(w.problemFilesList->count(), 0);
        QVERIFY(!w.clearButton->isEnabled() && !w.copyToQueueButton->isEnabled());
        QCOMPARE(host.scripted.pending(), 0);
    }

    void copyAppendsToTheQueue() {
        FakeHost host;
        host.folder = m_tree;
        host.entries = {"OLD.DWG"};
        FindByDwgVersionDialog w(host);
        host.scripted.expect("Scan Complete", platform::Answer::Ok, QStringLiteral("1 Files Added to Queue."));
        QTest::mouseClick(w.startButton, Qt::LeftButton); // R12 only
        host.scripted.expect("File Names Copied!");
        QTest::mouseClick(w.copyToQueueButton, Qt::LeftButton);
        // Appending keeps the old entries in front of the new ones.
        QCOMPARE(host.entries, (QStringList{"OLD.DWG", p("c.dwg")}));
    }

    void stopEndsTheScanAndNothingElseRunsMeanwhile() {
        QTemporaryDir many;
        // Three hundred folders with one drawing each give the search enough work for Stop to
        // arrive before it ends.
        for (int i = 0; i < 300; ++i)
            write(many.filePath(QStringLiteral("d%1/f.dwg").arg(i)), QByteArray("AC1009") + QByteArray(20, '\0'));
        FakeHost host;
        host.folder = many.path();
        FindByDwgVersionDialog w(host);
        w.show();
        // Set inside the timer callback, so it proves that the checks there ran while the click on
        // Start was being handled. If the search let no events through, they would otherwise be
        // skipped unnoticed.
        bool checked = false;
        // The first time the search lets window events run, the user looks and presses "Stop".
        QTimer::singleShot(0, &w, [&] {
            QVERIFY(!w.startButton->isEnabled() && !w.closeButton->isEnabled() && !w.clearButton->isEnabled());
            QVERIFY(!w.r12CheckBox->isEnabled() && w.stopButton->isEnabled());
            QVERIFY(w.statusLabel->text().startsWith(QStringLiteral("Scanning: ")));
            w.reject(); // the close box does nothing while searching
            QVERIFY(w.isVisible());
            QTest::mouseClick(w.stopButton, Qt::LeftButton);
            checked = true;
        });
        host.scripted.expect("Scan Complete");
        QTest::mouseClick(w.startButton, Qt::LeftButton);
        QVERIFY(checked);
        // Stop leaves the flag set; the next Start clears it, as the test with the leftover flag
        // shows.
        QCOMPARE(host.stop, true);
        // A stopped scan keeps what it has found so far and still ends with the usual message,
        // which counts just those files.
        QVERIFY(w.foundList->count() < 300);
        QCOMPARE(host.scripted.shown().last().text,
                 QString::number(w.foundList->count()) + QStringLiteral(" Files Added to Queue."));
        QVERIFY(w.closeButton->isEnabled() && w.r12CheckBox->isEnabled());
    }

    void driveThatDoesNotAnswer_data() {
        QTest::addColumn<QStringList>("drives");
        // The index, within the drives column, of the entry that does not answer.
        QTest::addColumn<int>("picked");
        const QString system = platform::path::systemDrive();
        const QStringList dead = queuepath::deadDrives(m_tmp.path());
        QTest::newRow("after the system drive") << QStringList{system, dead.value(0)} << 1;
        // An empty floppy drive A: comes first on Windows: the list must not go back there.
        QTest::newRow("first listed does not answer either") << QStringList{dead.value(0), system, dead.value(1)} << 2;
    }

    // The drive list goes back to the system drive; the folder list stays where it was.
    void driveThatDoesNotAnswer() {
        QFETCH(QStringList, drives);
        QFETCH(int, picked);
        FakeHost host;
        host.folder = m_tree;
        FindByDwgVersionDialog w(host);
        // Replaces the machine's own drives, so that the indexes in the table are valid wherever
        // the test runs.
        w.driveList->setDrives(drives);
        host.scripted.expect("Brixondel Alert", platform::Answer::Ok,
                             QStringLiteral("That Drive is not responding...\rPlease select another drive!"));
        w.driveList->setCurrentIndex(picked);
        // A Qt combo box sends activated only when the user picks an entry, not when code sets the
        // index, so the test sends it itself.
        emit w.driveList->activated(picked);
        QCOMPARE(w.driveList->drive(), platform::path::systemDrive());
        QCOMPARE(w.folderList->path(), m_tree);
        QCOMPARE(host.scripted.pending(), 0);
    }

    // The window cannot be resized, so it has to fit a 1024 by 768 screen less a taskbar and its
    // title bar, or "C&lose" and "&Copy list to Queue" are out of reach.
    void fitsASmallScreen() {
        FakeHost host;
        host.folder = m_tree;
        FindByDwgVersionDialog w(host);
        w.show();
        // The layout is settled only once the window is on screen, so the test waits before
        // measuring.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY2(w.height() <= 680, qPrintable(QString::number(w.height())));
        QVERIFY(w.width() <= 1000);
        for (QWidget* c : std::initializer_list<QWidget*>{w.foundList, w.problemFilesList, w.folderList}) {
            // Without a least height, the window could meet the limit by squeezing the lists flat.
            QVERIFY(c->height() >= 80);
            // A child's position is relative to its parent, so mapTo converts it to window
            // coordinates before the whole rectangle is tested against the window.
            QVERIFY(w.rect().contains(QRect(c->mapTo(&w, QPoint(0, 0)), c->size())));
        }
        for (QPushButton* b : {w.clearButton, w.copyToQueueButton, w.closeButton, w.startButton, w.stopButton})
            QVERIFY(w.rect().contains(QRect(b->mapTo(&w, QPoint(0, 0)), b->size())));
    }
};

QTEST_MAIN(tst_FindByDwgVersionDialog)
#include "tst_FindByDwgVersionDialog.moc"
