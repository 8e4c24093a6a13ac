/*
 * Checks the two QuickPick windows, one listing the selector's folder and one the queue, which
 * take the main window's place while they are open. Each test builds a fresh main window over a
 * temporary folder of drawings, opens a QuickPick through its button, and closes it through the
 * native window or the main window. The tests follow what passes between the windows: the filter
 * text, the stored positions in twips and the one shared preview window. Queue changes are
 * followed by a refresh of the controls, on which the queue button's state depends.
 */
#include "../queue/DwgFixtures.h"
#include "AppFixture.h"
#include "MainWindowControls.h"
#include "RecordingShell.h"
#include "app/MainWindow.h"
#include "options/OptionsDialog.h"
#include "platform/Clock.h"
#include "platform/Paths.h"
#include "queue/DrawingPreviewWindow.h"
#include "queue/FolderQuickPickWindow.h"
#include "queue/QueueQuickPickWindow.h"
#include "ui/DwgThumbnail.h"
#include "ui/FileList.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QWindow>

using app::MainWindow;

namespace {

QStringList names(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out.append(list->item(i)->text());
    return out;
}

// The close box, as the window system delivers it: to the native window, which closes the widget.
void closeByUser(QWidget* w) {
    // A close event made in code is not spontaneous, whereas one from the window system is. The
    // flag is set by hand so that code telling the two apart takes the user's path, with the place
    // saved and the main window shown again.
    QCloseEvent byUser;
    QSpontaneKeyEvent::setSpontaneous(&byUser);
    qApp->notify(w->windowHandle(), &byUser);
}

// A main window, shown, its selector on a folder of drawings.
struct Window {
    AppFixture fx;
    RecordingShell shell;
    platform::FixedClock clock{QDateTime(QDate(2004, 3, 1), QTime(9, 0))};
    // Declared after the store, shell and clock it works with: members are destroyed in reverse
    // order, so the window goes before them.
    std::unique_ptr<MainWindow> w;
    QString jobs;

    Window() {
        // Stored before the window is built and loaded, so that the tests start with the preview
        // closed.
        fx.store->writeSetting(platform::kAppName, "Startup", "DWGPreviewShow", "0");
        const QByteArray drawing = dwgfixture::drawing("AC1018", {{2, dwgfixture::dib8(6, 3)}});
        for (const char* f : {"A-101.dwg", "A-102.dwg", "B-10.dwg", "C-200.dwg"})
            fx.app.write(QStringLiteral("Jobs/") + QLatin1String(f), drawing);
        // Must stay out of the lists: the expected names hold the four drawings only.
        fx.app.write("Jobs/notes.txt", "x");
        jobs = fx.app.path("Jobs");
        base::Services s = fx.services();
        s.shell = &shell;
        s.clock = &clock;
        w = std::make_unique<MainWindow>(s);
        QVERIFY(w->loadAtStart());
        w->setSelectorFolder(jobs);
        drawingFilterEdit(w)->setText("*.dwg");
        w->show();
    }
    ~Window() {
        // An expected box that did not come up would otherwise pass unnoticed, since nothing else
        // looks at the remaining expectations.
        if (fx.dialogs.pending())
            QTest::qFail("an expected message box was never shown", __FILE__, __LINE__);
    }
    QString stored(const char* key) const {
        // The "-" marks a key that was never written, which no stored number can be mistaken for.
        return fx.store->readSetting(platform::kAppName, "Startup", QLatin1String(key), QStringLiteral("-"));
    }
    void store(const char* key, int value) {
        fx.store->writeSetting(platform::kAppName, "Startup", QLatin1String(key), QString::number(value));
    }
    int px(int twips) const { return ui::twipsToPixels(twips, w.get()); }
    // The place a window should take for stored twips. The stored width and height exceed the
    // widget's own by 150 and 375, so 1890 by 4110 becomes 1740 by 3735 twips. The subtraction is
    // done before the conversion to pixels, so each side is rounded once.
    QRect placeOf(int left, int top, int width, int height) const {
        return QRect(px(left), px(top), px(width - 150), px(height - 375));
    }
    // Pairs the position with the frame and the size without it, as QWidget's move() and resize()
    // take them; geometry() would leave the frame out of the position too.
    static QRect placeOf(const QWidget* q) { return QRect(q->pos(), q->size()); }
    // A drawing of the folder, as a queue entry or a file the window opens names it.
    QString drawing(const char* name) const { return platform::path::join(jobs, QLatin1String(name)); }
};

} // namespace

class tst_MainWindowQuickPick : public QObject {
    Q_OBJECT

private slots:
    void buttonsFollowTheQueue() {
        Window win;
        // The queue is still empty here, which disables only the queue's button; the folder's does
        // not depend on it.
        QVERIFY(quickPickButton(win.w)->isEnabled());
        QCOMPARE(queueQuickPickButton(win.w)->text(), QStringLiteral("Quic&kQueue"));
        QVERIFY(!queueQuickPickButton(win.w)->isEnabled());
        win.w->setQueueEntries({win.drawing("A-101.dwg")});
        win.w->refreshQueueControls();
        QVERIFY(queueQuickPickButton(win.w)->isEnabled());
        win.w->setQueueEntries({});
        win.w->refreshQueueControls();
        QVERIFY(!queueQuickPickButton(win.w)->isEnabled());
    }

    void fileQuickPickStandsInForTheMainWindow() {
        Window win;
        QTest::mouseClick(quickPickButton(win.w), Qt::LeftButton);
        // A QPointer turns null when the window is deleted, which lets the end of the test see the
        // deletion without touching a dead object.
        QPointer<queue::FolderQuickPickWindow> qp = win.w->folderQuickPick();
        QVERIFY(qp && qp->isVisible());
        QVERIFY(!win.w->isVisible());
        QCOMPARE(qp->parentWidget(), win.w.get());
        QCOMPARE(names(qp->fileList), names(drawingFileList(win.w)));
        QCOMPARE(names(qp->fileList), (QStringList{"A-101.dwg", "A-102.dwg", "B-10.dwg", "C-200.dwg"}));

        qp->filterEdit->clear();
        // The text matches anywhere in the name: "10" is found in A-101, A-102 and B-10 but not in
        // C-200. That leaves B-10 in row 2, the row clicked below.
        QTest::keyClicks(qp->filterEdit, "10");
        QCOMPARE(names(qp->fileList), (QStringList{"A-101.dwg", "A-102.dwg", "B-10.dwg"}));
        // A double-click opens the file in the selector's folder.
        const QPoint at = qp->fileList->visualItemRect(qp->fileList->item(2)).center();
        // Both visualItemRect() and the mouse events use the viewport's coordinates, so the events
        // go to the viewport and not to the list itself.
        QTest::mouseClick(qp->fileList->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(qp->fileList->viewport(), Qt::LeftButton, {}, at);
        // Exactly one call for a click followed by a double-click: the single click must not open
        // the file as well.
        QCOMPARE(win.shell.calls.size(), 1);
        QCOMPARE(win.shell.calls[0].target, win.drawing("B-10.dwg"));

        closeByUser(qp);
        QVERIFY(win.w->isVisible());
        // The selector takes the QuickPick's filter text as its own.
        QCOMPARE(drawingFilterEdit(win.w)->text(), QStringLiteral("10"));
        QCOMPARE(drawingFileList(win.w)->pattern(), QStringLiteral("10"));
        QCOMPARE(win.w->settings().drawingFilter, QStringLiteral("10"));
        // Reads the position from the closed window, so this has to come before the wait below,
        // which runs the event loop until the window is deleted.
        QCOMPARE(win.stored("QPLeft"), QString::number(ui::pixelsToTwips(qp->pos().x(), qp)));
        QTRY_VERIFY(qp.isNull());
        QVERIFY(!win.w->folderQuickPick());
    }

    void queueQuickPickListsTheQueueAsItWas() {
        Window win;
        // Two entries share a file name but not a folder. Both must be listed, in queue order,
        // with the same row in either list meaning the same entry.
        const QStringList q{win.drawing("A-101.dwg"), QDir::toNativeSeparators("/elsewhere/A-101.dwg"),
                            win.drawing("C-200.dwg")};
        win.w->setQueueEntries(q);
        win.w->refreshQueueControls();
        // Only left and width are stored; top and height then fall back to their defaults, 1000
        // and 4110.
        win.store("QPQueueLeft", 1500);
        win.store("QPQueueWidth", 2400);
        QTest::mouseClick(queueQuickPickButton(win.w), Qt::LeftButton);
        QPointer<queue::QueueQuickPickWindow> qp = win.w->queueQuickPick();
        QVERIFY(qp && qp->isVisible());
        QVERIFY(!win.w->isVisible());
        QCOMPARE(Window::placeOf(qp), win.placeOf(1500, 1000, 2400, 4110));
        QCOMPARE(names(qp->fileNamesList), (QStringList{"A-101.dwg", "A-101.dwg", "C-200.dwg"}));
        QCOMPARE(names(qp->pathsList), q);

        qp->move(win.px(600), win.px(750));
        // Sized 150 and 375 twips short, so that the closing window should store 3000 by 5000 and
        // the next one open from those values.
        qp->resize(win.px(3000 - 150), win.px(5000 - 375));
        closeByUser(qp);
        QVERIFY(win.w->isVisible());
        // Waits for the old window to go, so the next place checked belongs to a new window that
        // read the store.
        QTRY_VERIFY(qp.isNull());
        QTest::mouseClick(queueQuickPickButton(win.w), Qt::LeftButton);
        QCOMPARE(Window::placeOf(win.w->queueQuickPick()), win.placeOf(600, 750, 3000, 5000));
    }

    void optionsResetPutsBothBackAtTheirDefaults() {
        Window win;
        win.w->setQueueEntries({win.drawing("A-101.dwg")});
        win.w->refreshQueueControls();
        // Some keys of each QuickPick are moved off their defaults and the rest stay unset; after
        // the reset both must open at the same full set of defaults.
        for (const char* key : {"QPLeft", "QPTop", "QPQueueLeft", "QPQueueHeight"})
            win.store(key, 2800);
        options::OptionsDialog* options = win.w->findChild<options::OptionsDialog*>();
        QVERIFY(options);
        options->resetQuickPicksButton->click();

        QTest::mouseClick(quickPickButton(win.w), Qt::LeftButton);
        QCOMPARE(Window::placeOf(win.w->folderQuickPick()), win.placeOf(1000, 1000, 1890, 4110));
        // The main window is hidden while a QuickPick is open, so this one is closed before the
        // other button is clicked.
        win.w->folderQuickPick()->closeQuickPick();
        QTest::mouseClick(queueQuickPickButton(win.w), Qt::LeftButton);
        QCOMPARE(Window::placeOf(win.w->queueQuickPick()), win.placeOf(1000, 1000, 1890, 4110));
    }

    void previewWindowIsKeptAboveTheFileQuickPickWhileItIsOpen() {
        Window win;
        win.w->setQueueEntries({win.drawing("C-200.dwg")});
        win.w->refreshQueueControls();
        QTest::mouseClick(quickPickButton(win.w), Qt::LeftButton);
        queue::FolderQuickPickWindow* qp = win.w->folderQuickPick();
        // A click while the preview is closed shows nothing.
        qp->fileList->setCurrentRow(0);
        QVERIFY(!win.w->previewVisible());

        QTest::mouseClick(qp->previewButton, Qt::LeftButton);
        queue::DrawingPreviewWindow* preview = win.w->previewWindow();
        QVERIFY(preview && preview->isVisible());
        QCOMPARE(preview->parentWidget(), win.w.get());
        // The parent widget stays the main window; only the native window's transient parent
        // changes. That keeps the preview above the QuickPick without a stay-on-top flag, which
        // would put it above other programs too.
        QCOMPARE(preview->windowHandle()->transientParent(), qp->windowHandle());
        QVERIFY(!(preview->windowFlags() & Qt::WindowStaysOnTopHint));
        qp->fileList->setCurrentRow(1);
        QCOMPARE(preview->thumbnailView->fileName(), win.drawing("A-102.dwg"));
        QVERIFY(!win.w->isVisible()); // the main window stays out of the way
        // "&Preview" again closes it and stores its place, as the main window's button does.
        preview->move(win.px(4500), win.px(1500));
        QTest::mouseClick(qp->previewButton, Qt::LeftButton);
        QVERIFY(!preview->isVisible());
        QCOMPARE(win.stored("DWGPreviewLeft"), QStringLiteral("4500"));
        QTest::mouseClick(qp->previewButton, Qt::LeftButton);
        QCOMPARE(preview->pos(), QPoint(win.px(4500), win.px(1500)));

        // The closing QuickPick gives it back to the main window, open where it was.
        closeByUser(qp);
        QCOMPARE(preview->windowHandle()->transientParent(), win.w->windowHandle());
        QVERIFY(preview->isVisible());
        QCOMPARE(preview->pos(), QPoint(win.px(4500), win.px(1500)));

        // The queue QuickPick shows its drawings in it too.
        QTest::mouseClick(queueQuickPickButton(win.w), Qt::LeftButton);
        queue::QueueQuickPickWindow* queuePick = win.w->queueQuickPick();
        const QPoint first = queuePick->fileNamesList->visualItemRect(queuePick->fileNamesList->item(0)).center();
        QTest::mouseClick(queuePick->fileNamesList->viewport(), Qt::LeftButton, {}, first);
        QCOMPARE(preview->thumbnailView->fileName(), win.drawing("C-200.dwg"));
        QVERIFY(!win.w->isVisible());
    }

    void mainWindowsEndDropsAnOpenQuickPick() {
        Window win;
        QTest::mouseClick(quickPickButton(win.w), Qt::LeftButton);
        QPointer<queue::FolderQuickPickWindow> qp = win.w->folderQuickPick();
        QTest::mouseClick(qp->previewButton, Qt::LeftButton); // the preview inside it
        qp->move(win.px(5000), win.px(5000));
        win.w->close();
        // Closing the main window must not store the open QuickPick's place, although it was moved
        // just before.
        QCOMPARE(win.stored("QPLeft"), QStringLiteral("-"));
        QVERIFY(win.stored("Left") != QStringLiteral("-")); // the main window's own save ran
        // The QuickPick is a child of the main window, so destroying the parent must take it
        // along.
        win.w.reset();
        QVERIFY(qp.isNull());
    }
};

QTEST_MAIN(tst_MainWindowQuickPick)
#include "tst_MainWindowQuickPick.moc"
