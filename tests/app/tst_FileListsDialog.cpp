#include "MainWindowControls.h"
#include "MainWindowFixture.h"
#include "platform/Paths.h"
#include "queue/FileListsDialog.h"
#include "queue/RenameFileListDialog.h"
#include "ui/FileList.h"
#include "ui/FolderList.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <functional>

using queue::FileListsDialog;

namespace {

struct Window : MainWindowFixture {
    // Opens the file-list window from the button and runs steps while it is up; whatever the
    // steps leave open is closed so that a failed step cannot hang the test.
    void withFileLists(const std::function<void(FileListsDialog&)>& steps) {
        QTimer::singleShot(0, w.get(), [this, steps] {
            auto* f = w->findChild<FileListsDialog*>();
            QVERIFY(f && f->isVisible());
            steps(*f);
            if (f->isVisible())
                f->reject();
        });
        QVERIFY(fileListsButton(w)->isEnabled());
        fileListsButton(w)->click();
    }

    static void doubleClick(ui::FileList* list, const QString& name) {
        const QList<QListWidgetItem*> items = list->findItems(name, Qt::MatchExactly);
        QVERIFY2(!items.isEmpty(), qPrintable(name));
        const QPoint at = list->visualItemRect(items.first()).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    }
    static void select(ui::FileList* list, const QString& name) {
        const QList<QListWidgetItem*> items = list->findItems(name, Qt::MatchExactly);
        QVERIFY2(!items.isEmpty(), qPrintable(name));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items.first()).center());
    }
    static QStringList names(ui::FileList* list) {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out.append(list->fileName(i));
        return out;
    }

    // Sends a drag of these local paths over the queue and drops it; done gets the action the
    // queue told the sender it took.
    bool dropOnQueue(const QStringList& paths, Qt::DropActions offered = Qt::CopyAction,
                     Qt::KeyboardModifiers keys = Qt::NoModifier, Qt::DropAction* done = nullptr) {
        return dropOn(queueView(w)->viewport(), paths, offered, keys, done);
    }

    // The same over any widget (the selector's folder list takes dropped folders).
    static bool dropOn(QWidget* vp, const QStringList& paths, Qt::DropActions offered = Qt::CopyAction,
                       Qt::KeyboardModifiers keys = Qt::NoModifier, Qt::DropAction* done = nullptr) {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& p : paths)
            urls.append(QUrl::fromLocalFile(p));
        data.setUrls(urls);
        const QPoint at = vp->rect().center();
        QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, keys);
        QCoreApplication::sendEvent(vp, &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent drop(QPointF(at), offered, &data, Qt::LeftButton, keys);
        QCoreApplication::sendEvent(vp, &drop);
        if (done)
            *done = drop.dropAction();
        return drop.isAccepted();
    }
};

} // namespace

class tst_FileListsDialog : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void loadsAListIntoTheQueueAndMarksTheWindow();
    void savesViewsRenamesAndDeletes();
    void clickOnTheSelectedListGivesItsButtonsBack();
    void enterOnTheListClosesTheWindowWithoutLoading();
    void dropsOnTheQueue();
    void aFolderDroppedOnTheFolderListIsTakenAsACopy();
};

void tst_FileListsDialog::loadsAListIntoTheQueueAndMarksTheWindow() {
    Window win;
    QVERIFY(actionFileLists(win.w) && menuQueue(win.w)->actions().contains(actionFileLists(win.w)));
    win.fx.app.write("DATA/PLANS.LST", "C:\\B\\1.dwg\r\n\r\nC:\\B\\2.dwg\r\n");
    win.fx.app.write("DATA/notes.txt", "x\r\n");
    win.w->setQueueEntries({"C:\\A\\0.dwg"});
    win.w->refreshQueueControls();
    userScriptEdit(win.w)->setPlainText(QStringLiteral("REGEN"));

    win.withFileLists([&](FileListsDialog& f) {
        QCOMPARE(f.windowTitle(), QStringLiteral("File Lists"));
        QCOMPARE(Window::names(f.savedListsView), QStringList({"PLANS.LST"}));
        QVERIFY(f.saveNewButton->isEnabled()); // the queue is not empty
        QVERIFY(!f.viewButton->isEnabled() && !f.renameButton->isEnabled() && !f.deleteButton->isEnabled());
        Window::select(f.savedListsView, "PLANS.LST");
        QVERIFY(f.viewButton->isEnabled() && f.renameButton->isEnabled() && f.deleteButton->isEnabled());
        // The filter boxes exclude each other and leave the buttons off.
        f.showTextFilesCheckBox->click();
        QCOMPARE(Window::names(f.savedListsView), QStringList({"notes.txt"}));
        QVERIFY(!f.viewButton->isEnabled());
        f.showPersonalCheckBox->click();
        QVERIFY(!f.showTextFilesCheckBox->isChecked());
        QCOMPARE(Window::names(f.savedListsView), QStringList());
        f.showPersonalCheckBox->click();
        QCOMPARE(Window::names(f.savedListsView), QStringList({"PLANS.LST"}));
        Window::doubleClick(f.savedListsView, "PLANS.LST");
        QVERIFY(!f.isVisible()); // the load hides the window
    });
    // Not appended: the list replaced the queue, its empty line an empty entry.
    QCOMPARE(win.w->queueEntries(), QStringList({"C:\\B\\1.dwg", "", "C:\\B\\2.dwg"}));
    QCOMPARE(fileListsButton(win.w)->text(), QStringLiteral("=File&Lists="));
    QCOMPARE(queueView(win.w)->toolTip(), QStringLiteral("FileList: \"PLANS.LST\" is Loaded"));
    QCOMPARE(queueCountLabel(win.w)->text(), QStringLiteral("Queue = 3"));
    QVERIFY(createScriptButton(win.w)->isEnabled() && createAndRunButton(win.w)->isEnabled());

    // From the menu, appended this time.
    QTimer::singleShot(0, win.w.get(), [&] {
        auto* f = win.w->findChild<FileListsDialog*>();
        QVERIFY(f && f->isVisible());
        f->appendToQueueCheckBox->setChecked(true);
        Window::doubleClick(f->savedListsView, "PLANS.LST");
        if (f->isVisible())
            f->reject();
    });
    actionFileLists(win.w)->trigger();
    QCOMPARE(win.w->queueCount(), 6);

    // Any later change of the queue takes the marks away.
    win.fx.dialogs.expect("Sure?", platform::Answer::Yes);
    clearQueueButton(win.w)->click();
    QCOMPARE(fileListsButton(win.w)->text(), QStringLiteral("File&Lists"));
    QCOMPARE(queueView(win.w)->toolTip(), QString());
}

void tst_FileListsDialog::savesViewsRenamesAndDeletes() {
    Window win;
    win.w->settings().textEditorProgram = QStringLiteral("notepad.exe");
    const QStringList q{"C:\\A\\1.dwg", "C:\\A\\2.dwg"};
    win.w->setQueueEntries(q);
    const QString data = win.fx.app.dirs().data();

    win.withFileLists([&](FileListsDialog& f) {
        f.newListNameEdit->setText(QStringLiteral("Job 7"));
        f.saveNewButton->click();
        f.savePersonalButton->click();
        QCOMPARE(Window::names(f.savedListsView), QStringList({"alice-Job 7.LST", "Job 7.LST"}));
        QCOMPARE(win.fx.dataBytes("Job 7.LST"), QByteArray("C:\\A\\1.dwg\r\nC:\\A\\2.dwg\r\n"));

        win.fx.dialogs.expect("Brixondel Alert");
        f.newListNameEdit->setText(QStringLiteral("a/b"));
        f.saveNewButton->click();
        QCOMPARE(win.fx.dialogs.pending(), 0);

        // View: the text editor on the list, the path one argument.
        Window::select(f.savedListsView, "Job 7.LST");
        f.viewButton->click();
        QCOMPARE(win.shell.calls.size(), 1);
        QCOMPARE(win.shell.calls[0].target, QStringLiteral("notepad.exe"));
        QCOMPARE(win.shell.calls[0].parameters, "\"" + platform::path::join(data, "Job 7.LST") + "\"");
        QCOMPARE(win.shell.calls[0].mode, platform::WindowMode::Normal);

        // Rename to a name without an extension: asked, ".LST" added.
        win.fx.dialogs.expect("Ooops...", platform::Answer::Yes);
        QTimer::singleShot(0, &f, [&] {
            queue::RenameFileListDialog* r = f.renameDialog();
            QVERIFY(r->isVisible());
            QCOMPARE(r->oldNameEdit->text(), QStringLiteral("Job 7.LST"));
            QCOMPARE(r->newNameEdit->text(), QStringLiteral("Job 7.LST"));
            QVERIFY(r->oldNameEdit->isReadOnly());
            r->newNameEdit->setText(QStringLiteral("PLANS"));
            r->okButton->click();
            QVERIFY(!r->isVisible());
            if (r->isVisible())
                r->hide();
        });
        f.renameButton->click();
        QCOMPARE(Window::names(f.savedListsView), QStringList({"alice-Job 7.LST", "PLANS.LST"}));
        QVERIFY(!f.renameButton->isEnabled());

        Window::select(f.savedListsView, "alice-Job 7.LST");
        f.deleteButton->click();
        QCOMPARE(Window::names(f.savedListsView), QStringList({"PLANS.LST"}));
        QVERIFY(!f.deleteButton->isEnabled());
    });
    QCOMPARE(win.w->queueEntries(), q); // saving leaves the queue alone
    QCOMPARE(fileListsButton(win.w)->text(), QStringLiteral("File&Lists"));
}

void tst_FileListsDialog::clickOnTheSelectedListGivesItsButtonsBack() {
    Window win;
    win.fx.app.write("DATA/PLANS.LST", "C:\\B\\1.dwg\r\n");
    win.w->setQueueEntries({"C:\\A\\1.dwg"});
    const auto listButtonsOn = [](FileListsDialog& f) {
        return f.viewButton->isEnabled() && f.renameButton->isEnabled() && f.deleteButton->isEnabled();
    };

    win.withFileLists([&](FileListsDialog& f) {
        Window::select(f.savedListsView, "PLANS.LST");
        QVERIFY(listButtonsOn(f));
        // A save switches the buttons off and leaves the list selected.
        f.newListNameEdit->setText(QStringLiteral("OTHER"));
        f.saveNewButton->click();
        QCOMPARE(f.savedListsView->selectedFileNames(), QStringList({"PLANS.LST"}));
        QVERIFY(!f.viewButton->isEnabled());
        Window::select(f.savedListsView, "PLANS.LST");
        QVERIFY(listButtonsOn(f));
    });
    // Opened again, the list is still selected and its buttons are off until it is clicked.
    win.withFileLists([&](FileListsDialog& f) {
        QCOMPARE(f.savedListsView->selectedFileNames(), QStringList({"PLANS.LST"}));
        QVERIFY(!f.viewButton->isEnabled());
        Window::select(f.savedListsView, "PLANS.LST");
        QVERIFY(listButtonsOn(f));
    });
}

void tst_FileListsDialog::enterOnTheListClosesTheWindowWithoutLoading() {
    Window win;
    win.fx.app.write("DATA/PLANS.LST", "C:\\B\\1.dwg\r\n");
    const QStringList q{"C:\\A\\1.dwg"};
    win.w->setQueueEntries(q);
    win.withFileLists([&](FileListsDialog& f) {
        Window::select(f.savedListsView, "PLANS.LST");
        QTest::keyClick(f.savedListsView, Qt::Key_Return);
        QVERIFY(!f.isVisible());
    });
    QCOMPARE(win.w->queueEntries(), q);
    QCOMPARE(fileListsButton(win.w)->text(), QStringLiteral("File&Lists"));
}

void tst_FileListsDialog::dropsOnTheQueue() {
    Window win;
    drawingFilterEdit(win.w)->setText(QStringLiteral("*.dwg"));
    const QString tree = win.fx.folder("Tree");
    win.fx.app.write("Tree/Sub/T1.dwg", "");
    const QString list =
        win.fx.app.write("In/paths.txt", "\"C:\\A\\X.DWG\"\r\n\\\\SERVER\\SHARE\\Y.DWG\r\nC:\\A\\Z.DWG\r\n");
    const QString csv = win.fx.app.write("In/paths.csv", "C:\\A\\C.DWG\r\n");
    // A loaded list's marks go as soon as a drop changes the queue.
    fileListsButton(win.w)->setText(QStringLiteral("=File&Lists="));
    queueView(win.w)->setToolTip(QStringLiteral("FileList: \"X.LST\" is Loaded"));

    QVERIFY(win.dropOnQueue({list, csv, tree}));
    const QString sep(platform::path::separator());
    QCOMPARE(win.w->queueEntries(), QStringList({"C:\\A\\X.DWG", "C:\\A\\Z.DWG", tree + sep + "Sub" + sep + "T1.dwg"}));
    QCOMPARE(queueCountLabel(win.w)->text(), QStringLiteral("Queue = 3"));
    QCOMPARE(fileListsButton(win.w)->text(), QStringLiteral("File&Lists"));
    QCOMPARE(queueView(win.w)->toolTip(), QString());

    // Text that is not a list of files is refused.
    QMimeData text;
    text.setText(QStringLiteral("C:\\A\\Q.DWG"));
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(queueView(win.w)->viewport(), &enter);
    QVERIFY(!enter.isAccepted());
    QCOMPARE(win.w->queueCount(), 3);

    // The queue only reads the paths: a drag that proposes a move (Shift held) is taken as a copy,
    // so that the file manager keeps the files; one that can only be a move is refused.
    const QString drawing = win.fx.app.write("In/Plan.dwg", "");
    Qt::DropAction done = Qt::IgnoreAction;
    QVERIFY(win.dropOnQueue({drawing}, Qt::CopyAction | Qt::MoveAction, Qt::ShiftModifier, &done));
    QCOMPARE(done, Qt::CopyAction);
    QCOMPARE(win.w->queueEntries().last(), drawing);
    QVERIFY(!win.dropOnQueue({drawing}, Qt::MoveAction));
    QCOMPARE(win.w->queueCount(), 4);

    // The window answers clicks while a dropped tree is read; what they do to the queue stays.
    QTimer::singleShot(0, win.w.get(), [&] {
        win.fx.dialogs.expect("Sure?", platform::Answer::Yes);
        clearQueueButton(win.w)->click();
        win.w->appendToQueue({QStringLiteral("C:\\A\\added.dwg")});
    });
    QVERIFY(win.dropOnQueue({tree}));
    QCOMPARE(win.w->queueEntries(), QStringList({"C:\\A\\added.dwg", tree + sep + "Sub" + sep + "T1.dwg"}));
}

// The folder list only reads the dropped path: a drag with Shift held must not tell the file
// manager that the folder was moved, or it would remove it. The file manager's path comes with "/"
// for separators; the folder list takes it in the system's own form ("C:\Jobs\A" on Windows) and the
// drive list goes to the drive that holds it.
void tst_FileListsDialog::aFolderDroppedOnTheFolderListIsTakenAsACopy() {
    Window win;
    const QString folder = QDir::toNativeSeparators(QFileInfo(win.fx.app.write("Jobs/A/Plan.dwg", "")).absolutePath());
    const QString drive = platform::path::root(folder);
    // The drive list starts on another drive, so that only the drop can bring it to the folder's.
#ifdef Q_OS_WIN
    const QString other =
        drive.startsWith(QLatin1Char('Q'), Qt::CaseInsensitive) ? QStringLiteral("R:\\") : QStringLiteral("Q:\\");
#else
    const QString other = QStringLiteral("/media/elsewhere");
#endif
    driveList(win.w)->setDrives({drive, other});
    QVERIFY(driveList(win.w)->setDrive(other));
    QWidget* vp = folderList(win.w)->viewport();

    QVERIFY(!Window::dropOn(vp, {QDir::fromNativeSeparators(folder)}, Qt::MoveAction));
    QVERIFY(folderList(win.w)->path() != folder);
    QCOMPARE(driveList(win.w)->drive(), other);

    Qt::DropAction done = Qt::IgnoreAction;
    QVERIFY(Window::dropOn(vp, {QDir::fromNativeSeparators(folder)}, Qt::CopyAction | Qt::MoveAction, Qt::ShiftModifier,
                           &done));
    QCOMPARE(done, Qt::CopyAction);
    QCOMPARE(folderList(win.w)->path(), folder);
    QCOMPARE(driveList(win.w)->drive(), drive);
}

QTEST_MAIN(tst_FileListsDialog)
#include "tst_FileListsDialog.moc"
