/*
 * Runs the File Renamer and Combine Text Files from the Tools menu against real files in a
 * throw-away application directory. Each test builds a Window, fills the queue, refreshes the
 * controls and triggers an action. Message boxes are answered from a list of expected ones
 * prepared beforehand, while modal tool windows are worked by callbacks that whenModal arms before
 * the action is triggered. Afterwards the tests look at the queue, the disk, the recorded shell
 * calls and the number of expected messages still pending.
 */
#include "AppFixture.h"
#include "MainWindowControls.h"
#include "RecordingShell.h"
#include "app/MainWindow.h"
#include "platform/Clock.h"
#include "queue/FileAccessReportDialog.h"
#include "tools/CombineTextFilesDialog.h"
#include "tools/FileRenamerDialog.h"
#include "ui/FileList.h"
#include "ui/FolderList.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

using app::MainWindow;

namespace {

const QString kWarning = QStringLiteral("WARNING\r\nThe Renamer function must be used with care!!\r\n\r\n"
                                        "--Use it at Your Own Risk--\r\n\r\nPlease rename copies of your files, "
                                        "and\r\nkeep the originals in a safe place.\r\n\r\nContinue?");

// Runs act once a modal window of type W is up (other windows, such as the stop window, may come
// and go first).
template <typename W> void whenModal(QObject* context, std::function<void(W*)> act) {
    // Returns at once; the timer does its work later, inside the modal loop that the caller
    // starts. Arm it before triggering the action, and keep alive whatever act captures by
    // reference. There is no limit on tries: if no W appears, it polls until context is destroyed.
    auto* timer = new QTimer(context);
    QObject::connect(timer, &QTimer::timeout, context, [timer, act] {
        // The cast gives null for a modal window of another type, so such a window is left alone
        // and the polling goes on.
        if (W* w = qobject_cast<W*>(QApplication::activeModalWidget())) {
            // Stopped before act runs, since act may open further event loops in which another
            // tick would call it again.
            timer->stop();
            timer->deleteLater();
            act(w);
        }
    });
    timer->start(5);
}

// The order of the members matters: w comes last and is destroyed first, while the shell and clock
// it was given pointers to still exist. Those pointers also mean that a Window must stay where it
// was built.
struct Window {
    AppFixture fx;
    RecordingShell shell;
    platform::FixedClock clock{QDateTime(QDate(2003, 12, 21), QTime(10, 15, 32))};
    std::unique_ptr<MainWindow> w;

    Window() {
        // The shell and clock are replaced in this copy of the services before the window is
        // constructed from it.
        base::Services s = fx.services();
        s.shell = &shell;
        s.clock = &clock;
        w = std::make_unique<MainWindow>(s);
        QVERIFY(w->loadAtStart());
    }
    // Creates the file below the application directory and returns its full path with native
    // separators, ready to be used as a queue entry.
    QString file(const QString& rel, const QByteArray& bytes = "x") {
        fx.app.write(rel, bytes);
        return QDir::toNativeSeparators(fx.app.path(rel));
    }
};

} // namespace

class tst_MainWindowFileTools : public QObject {
    Q_OBJECT

private slots:
    void menuItemsFollowTheQueue();
    void renamerRenamesAndRebuildsTheQueue();
    void renamerStopsWhenTheCheckIsCancelled();
    void combineStartsInTheSelectorFolder();
};

void tst_MainWindowFileTools::menuItemsFollowTheQueue() {
    Window win;
    MainWindow& w = *win.w;
    QVERIFY(menuTools(w)->actions().contains(actionFileRenamer(w)));
    QVERIFY(menuTools(w)->actions().contains(actionCombineTextFiles(w)));
    QCOMPARE(actionFileRenamer(w)->text(), QStringLiteral("&File Renamer"));
    QCOMPARE(actionFileRenamer(w)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
    QCOMPARE(actionCombineTextFiles(w)->text(), QStringLiteral("Combine &Text Files"));

    // These paths need not exist: the file endings decide, whether in capitals or not. The tests
    // call refreshQueueControls themselves after each change of the queue.
    w.setQueueEntries({"C:\\X\\a.TXT", "C:\\X\\b.csv"});
    w.refreshQueueControls();
    QVERIFY(actionFileRenamer(w)->isEnabled() && actionCombineTextFiles(w)->isEnabled());
    // One drawing among the text files is enough to switch combining off, while the renamer only
    // needs a queue that is not empty.
    w.setQueueEntries({"C:\\X\\a.TXT", "C:\\X\\b.dwg"});
    w.refreshQueueControls();
    QVERIFY(actionFileRenamer(w)->isEnabled() && !actionCombineTextFiles(w)->isEnabled());
    w.setQueueEntries({});
    w.refreshQueueControls();
    QVERIFY(!actionFileRenamer(w)->isEnabled() && !actionCombineTextFiles(w)->isEnabled());
}

// Duplicates out, the warning (Cancel first, then OK), the renamer over the queue; closing it
// leaves the queue with the new names and the selector showing them.
void tst_MainWindowFileTools::renamerRenamesAndRebuildsTheQueue() {
    Window win;
    MainWindow& w = *win.w;
    const QString a = win.file(QStringLiteral("jobs/A.dwg"));
    const QString b = win.file(QStringLiteral("jobs/B.dwg"));
    w.setSelectorFolder(QDir::toNativeSeparators(win.fx.app.path(QStringLiteral("jobs"))));
    // A is queued twice, so the first run reports one duplicate removed and leaves A and B.
    w.setQueueEntries({a, a, b});
    w.refreshQueueControls();

    win.fx.dialogs.expect(QStringLiteral("Brixondel"), platform::Answer::Ok,
                          QStringLiteral("1 Duplicate Items Removed "));
    win.fx.dialogs.expect(QStringLiteral("Brixondel"), platform::Answer::Cancel, kWarning);
    actionFileRenamer(w)->trigger();
    // Cancelling the warning does not bring the duplicate back; the queue stays shortened.
    QCOMPARE(w.queueEntries(), (QStringList{a, b}));
    QCOMPARE(win.fx.dialogs.pending(), 0);
    const platform::Message warning = win.fx.dialogs.shown().last();
    QCOMPARE(warning.buttons, platform::Buttons::OkCancel);
    QCOMPARE(warning.defaultAnswer, std::optional<platform::Answer>(platform::Answer::Cancel));
    QCOMPARE(warning.icon, platform::Icon::Information);

    // The second run counts 0 because the first has already removed the duplicate.
    win.fx.dialogs.expect(QStringLiteral("Brixondel"), platform::Answer::Ok,
                          QStringLiteral("0 Duplicate Items Removed "));
    win.fx.dialogs.expect(QStringLiteral("Brixondel"), platform::Answer::Ok, kWarning);
    win.fx.dialogs.expect(QStringLiteral("Files Verified"), platform::Answer::Ok,
                          QStringLiteral("All Files in Queue are Available to be renamed."));
    bool parented = false;
    whenModal<tools::FileRenamerDialog>(&w, [&](tools::FileRenamerDialog* r) {
        parented = r->parentWidget() == &w;
        // Replacing ".dwg" with "-1.dwg" turns "A.dwg" into "A-1.dwg" and "B.dwg" into "B-1.dwg".
        r->replacerFindEdit->setText(QStringLiteral(".dwg"));
        r->replacerWithEdit->setText(QStringLiteral("-1.dwg"));
        r->replacerPreviewButton->click();
        r->finalizeButton->click();
        // Closing the renamer ends its modal loop, which lets the trigger() below return.
        r->close();
    });
    actionFileRenamer(w)->trigger();
    // Set only inside the callback, so this also fails when the renamer never came up.
    QVERIFY(parented);
    QCOMPARE(win.fx.dialogs.pending(), 0);
    const QString jobs = QDir::toNativeSeparators(win.fx.app.path(QStringLiteral("jobs"))) + QDir::separator();
    QCOMPARE(w.queueEntries(), (QStringList{jobs + "A-1.dwg", jobs + "B-1.dwg"}));
    // The files were renamed on disk, not just in the queue: the new name exists and the old one
    // is gone.
    QVERIFY(QFile::exists(jobs + "A-1.dwg") && !QFile::exists(a));
    QCOMPARE(drawingFileList(w)->count(), 2);
    QCOMPARE(drawingFileList(w)->fileName(0), QStringLiteral("A-1.dwg"));
}

// A missing drawing brings up the check's report; "C&ancel" there ends it before the warning.
void tst_MainWindowFileTools::renamerStopsWhenTheCheckIsCancelled() {
    Window win;
    MainWindow& w = *win.w;
    const QString a = win.file(QStringLiteral("jobs/A.dwg"));
    // Only the path is built and no file is written, which is what makes the check report it.
    const QString gone = QDir::toNativeSeparators(win.fx.app.path(QStringLiteral("jobs/gone.dwg")));
    w.setQueueEntries({a, gone});
    w.refreshQueueControls();
    win.fx.dialogs.expect(QStringLiteral("Brixondel"), platform::Answer::Ok,
                          QStringLiteral("0 Duplicate Items Removed "));
    whenModal<queue::FileAccessReportDialog>(
        &w, [](queue::FileAccessReportDialog* report) { report->cancelButton->click(); });
    actionFileRenamer(w)->trigger();
    // Cancelling leaves the run marked as abandoned and the queue as it was, missing drawing
    // included.
    QCOMPARE(w.settings().runAbandoned, true);
    QCOMPARE(w.queueEntries(), (QStringList{a, gone}));
    // No answer was prepared for the warning; the one expected message, about duplicates, has been
    // used up.
    QCOMPARE(win.fx.dialogs.pending(), 0);
}

void tst_MainWindowFileTools::combineStartsInTheSelectorFolder() {
    Window win;
    MainWindow& w = *win.w;
    // The first file ends in a line break and the second does not. The result, "a\r\nb\r\n", shows
    // that a missing break is added and an existing one is not doubled.
    const QStringList queue{win.file(QStringLiteral("x/1.csv"), "a\r\n"), win.file(QStringLiteral("x/2.csv"), "b")};
    const QString folder = QDir::toNativeSeparators(win.fx.app.path(QStringLiteral("x")));
    w.setSelectorFolder(folder);
    w.setQueueEntries(queue);
    w.refreshQueueControls();
    QString shownFolder;
    whenModal<tools::CombineTextFilesDialog>(&w, [&](tools::CombineTextFilesDialog* c) {
        shownFolder = c->folderList->path();
        // Prepared before the combine button is clicked, since that click brings up the question.
        win.fx.dialogs.expect(QStringLiteral("Open File?"), platform::Answer::Yes);
        c->combineButton->click();
        c->close();
    });
    actionCombineTextFiles(w)->trigger();
    QCOMPARE(shownFolder, folder);
    QCOMPARE(win.fx.app.read(QStringLiteral("x/output.csv")), QByteArray("a\r\nb\r\n"));
    // Answering Yes hands the new file to the shell exactly once; the recording shell notes the
    // call, so its target can be compared below.
    QCOMPARE(win.shell.calls.size(), 1);
    QCOMPARE(win.shell.calls.first().target, folder + QDir::separator() + QStringLiteral("output.csv"));
    QCOMPARE(win.fx.dialogs.pending(), 0);
}

QTEST_MAIN(tst_MainWindowFileTools)
#include "tst_MainWindowFileTools.moc"
