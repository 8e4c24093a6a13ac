/*
 * Drives a real queue quick-pick window against a fake host and checks both what the user sees and
 * what the host is told. Fixture fills the host before it builds the window; a test then calls
 * openQuickPick, sends mouse events or closes the window, and reads the outcome from the window
 * and the host's records. Places are stored in twips but compared in pixels, so expected values
 * are converted with the window itself. Closing by the user or through closeQuickPick stores the
 * place and refreshes the selector, while a plain close() does neither.
 */
#include "queue/QueueQuickPickWindow.h"

#include "FakeQuickPickHost.h"
#include "QueuePaths.h"
#include "WidgetHelpers.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>

using queue::QueueQuickPickWindow;

namespace {

// A settings store that refuses to write the keys named.
class RefusingStore : public platform::IniSettingsStore {
public:
    using platform::IniSettingsStore::IniSettingsStore;
    QStringList refuse;
    // The refusal is tested first, so a refused key doesn't reach the ini file and keeps the value
    // it had. Other keys report whatever the real write returns.
    bool writeSetting(const QString& app, const QString& section, const QString& key, const QString& value) override {
        return !refuse.contains(key) && platform::IniSettingsStore::writeSetting(app, section, key, value);
    }
};

class RefusingHost : public FakeQuickPickHost {
public:
    // storeDir belongs to the base class, which is built before this member, so the path is ready
    // when this initialiser runs.
    RefusingStore refusing{storeDir.filePath(QStringLiteral("r.ini"))};
    platform::SettingsStore& store() override { return refusing; }
};

// The same drawing name in two folders, and a third drawing.
const QStringList kQueue{queuepath::absolute("/jobs/north/A-101.dwg"), queuepath::absolute("/jobs/south/A-101.dwg"),
                         queuepath::absolute("/jobs/B-200.dwg")};

struct Fixture {
    FakeQuickPickHost host;
    // A QPointer, because the window deletes itself after some closings. It then turns null, and
    // the delete in the destructor does nothing.
    QPointer<QueueQuickPickWindow> w;

    explicit Fixture() {
        host.queue = kQueue;
        host.folder = queuepath::absolute("/srv/drawings");
        w = new QueueQuickPickWindow(host, &host.mainWindow);
    }
    ~Fixture() { delete w; }
    // At 96 dpi a pixel is 15 twips, so 600 twips come to 40 pixels.
    int px(int twips) const { return ui::twipsToPixels(twips, w); }
    // visualItemRect answers in viewport coordinates, which is why the tests send their events to
    // the viewport and not to the list. The row must exist.
    QPoint centreOf(int row) const { return w->fileNamesList->visualItemRect(w->fileNamesList->item(row)).center(); }
    // The pointer moving over the list.
    QString toolTipAt(const QPoint& at, Qt::MouseButtons buttons = Qt::NoButton) {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), w->fileNamesList->viewport()->mapToGlobal(QPointF(at)),
                         Qt::NoButton, buttons, Qt::NoModifier);
        // sendEvent returns only after the handlers have run, so the tip read next already belongs
        // to this move.
        QApplication::sendEvent(w->fileNamesList->viewport(), &move);
        return w->fileNamesList->toolTip();
    }
};

} // namespace

class tst_QueueQuickPickWindow : public QObject {
    Q_OBJECT

private slots:
    void opensAtItsPlaceWithTheQueuesNames() {
        Fixture f;
        f.host.storePlace("QPQueue", 600, 2100, 2600, 4800);
        f.host.storePlace("QP", 9000, 9000, 9000, 9000); // the file QuickPick's, not read here
        f.w->openQuickPick();
        QVERIFY(f.w->isVisible());
        QCOMPARE(f.w->windowTitle(), QStringLiteral(" Quick Pick - Queue"));
        QVERIFY(f.w->windowFlags() & Qt::Tool);
        QVERIFY(f.w->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(f.host.mainHidden);
        QCOMPARE(f.w->pos(), QPoint(f.px(600), f.px(2100)));
        // The stored width and height are 150 and 375 twips more than size() reports: 2600 by 4800
        // stored opens as 2450 by 4425.
        QCOMPARE(f.w->size(), QSize(f.px(2600 - 150), f.px(4800 - 375)));

        // Both A-101.dwg rows must stay. A row number is what ties a name to its full path in the
        // hidden pathsList, so dropping a duplicate would shift the later rows.
        QCOMPARE(listTexts(f.w->fileNamesList), (QStringList{"A-101.dwg", "A-101.dwg", "B-200.dwg"}));
        QCOMPARE(listTexts(f.w->pathsList), kQueue);
        QVERIFY(!f.w->pathsList->isVisible());
        // The list fills the window.
        QCOMPARE(f.w->fileNamesList->geometry(), f.w->rect());
        // A visible window gets its resize event at once, so the list can be compared without
        // waiting.
        f.w->resize(f.w->width() + 40, f.w->height() + 30);
        QCOMPARE(f.w->fileNamesList->geometry(), f.w->rect());

        // It shows the queue as it was when it opened.
        f.host.queue.clear();
        QCOMPARE(f.w->fileNamesList->count(), 3);
    }

    void toolTipNamesTheEntryUnderThePointer() {
        Fixture f;
        f.w->openQuickPick();
        // Rows 0 and 1 show the same text; only the tip tells the north drawing from the south
        // one.
        QCOMPARE(f.toolTipAt(f.centreOf(0)), kQueue[0]);
        QCOMPARE(f.toolTipAt(f.centreOf(1)), kQueue[1]);
        // A button held down leaves the tip as it was.
        QCOMPARE(f.toolTipAt(f.centreOf(2), Qt::LeftButton), kQueue[1]);
        // The same point without the button now changes the tip, so it was the button that held
        // the old one.
        QCOMPARE(f.toolTipAt(f.centreOf(2)), kQueue[2]);
        // Below the last entry: nothing.
        const QPoint below(f.centreOf(2).x(),
                           f.w->fileNamesList->visualItemRect(f.w->fileNamesList->item(2)).bottom() + 5);
        // Makes sure the point lies inside the viewport; outside it, an empty tip would prove
        // nothing.
        QVERIFY(below.y() < f.w->fileNamesList->viewport()->height());
        QCOMPARE(f.toolTipAt(below), QString());
    }

    void clickPreviewsAndDoubleClickOpensTheEntry() {
        Fixture f;
        f.w->openQuickPick();
        QTest::mouseClick(f.w->fileNamesList->viewport(), Qt::LeftButton, {}, f.centreOf(1));
        QCOMPARE(f.host.previewed, QStringList{kQueue[1]});

        QTest::mouseDClick(f.w->fileNamesList->viewport(), Qt::LeftButton, {}, f.centreOf(1));
        // One call in total: the single click before it previewed the entry but opened nothing.
        QCOMPARE(f.host.recording.calls.size(), 1);
        QCOMPARE(f.host.recording.calls[0].kind, QStringLiteral("open"));
        QCOMPARE(f.host.recording.calls[0].target, kQueue[1]);
        QCOMPARE(f.host.recording.calls[0].workingDir, queuepath::absolute("/")); // the selector's drive

        f.host.recording.openResult = platform::FileError::NotFound;
        // Queued before the clicks, because the dialog is answered while the double click is still
        // being handled.
        f.host.scripted.expect("53", platform::Answer::Ok,
                               " Please contact help@example.org to report this error.\r\n" + kQueue[2]);
        QTest::mouseClick(f.w->fileNamesList->viewport(), Qt::LeftButton, {}, f.centreOf(2));
        QTest::mouseDClick(f.w->fileNamesList->viewport(), Qt::LeftButton, {}, f.centreOf(2));
        QCOMPARE(f.host.scripted.pending(), 0);
    }

    void closeBoxStoresThePlaceAndBringsBackTheMainWindow() {
        Fixture f;
        f.w->openQuickPick();
        // The sizes and positions are multiples of 15 twips, so at 96 dpi they survive the trip
        // through pixels: 45 twips are 3 pixels and come back as 45, and 2850 are 190 pixels,
        // stored as 3000 once the 150 are added.
        f.w->move(f.px(1200), f.px(45));
        f.w->resize(f.px(3000 - 150), f.px(6000 - 375));
        closeByUser(f.w);
        QVERIFY(!f.w->isVisible());
        QVERIFY(!(f.w->windowFlags() & Qt::WindowStaysOnTopHint));
        QCOMPARE(f.host.stored("QPQueueLeft"), QStringLiteral("1200"));
        QCOMPARE(f.host.stored("QPQueueTop"), QStringLiteral("45"));
        QCOMPARE(f.host.stored("QPQueueWidth"), QStringLiteral("3000"));
        QCOMPARE(f.host.stored("QPQueueHeight"), QStringLiteral("6000"));
        QCOMPARE(f.host.stored("QPLeft"), QStringLiteral("-"));
        QCOMPARE(f.host.selectorRefreshes, 1);
        QVERIFY(f.host.filtersGivenBack.isEmpty());
        QVERIFY(!f.host.mainHidden);

        // A second window on the same host has to find its place in the store, not in anything the
        // first one kept.
        delete f.w;
        f.w = new QueueQuickPickWindow(f.host, &f.host.mainWindow);
        f.w->openQuickPick();
        QCOMPARE(f.w->pos(), QPoint(f.px(1200), f.px(45)));
        // The 150 and 375 added on storing are taken off again on opening, so the window doesn't
        // grow or shrink from one opening to the next.
        QCOMPARE(f.w->size(), QSize(f.px(3000 - 150), f.px(6000 - 375)));
        QCOMPARE(f.w->fileNamesList->count(), 3); // afresh, not twice over
        f.w->closeQuickPick();
        QTRY_VERIFY(f.w.isNull());
    }

    void refusedWritesAreToldAndTheClosingGoesOn() {
        RefusingHost host;
        host.queue = kQueue;
        host.refusing.refuse = {"QPQueueTop", "QPQueueHeight"};
        QPointer<QueueQuickPickWindow> w = new QueueQuickPickWindow(host, &host.mainWindow);
        w->openQuickPick();
        w->move(30, 30);
        const QString text =
            QStringLiteral("Path/File access error\r\nin Brixondel.frmQueueQuickPick.Form_Unload at line ");
        // The closing number is the failed write's position in the order left, top, width, height:
        // top is 2 and height is 4. Each refusal gets its own message.
        host.scripted.expect("Brixondel", platform::Answer::Ok, text + "2");
        host.scripted.expect("Brixondel", platform::Answer::Ok, text + "4");
        w->closeQuickPick();
        QCOMPARE(host.scripted.pending(), 0);
        QCOMPARE(host.refusing.readSetting(platform::kAppName, "Startup", "QPQueueLeft"),
                 QString::number(ui::pixelsToTwips(30, w)));
        QCOMPARE(host.refusing.readSetting(platform::kAppName, "Startup", "QPQueueTop", "-"), QStringLiteral("-"));
        QCOMPARE(host.selectorRefreshes, 1);
        QCOMPARE(host.mainShown, 1);
        // Deletion comes later, through the event loop, so the check keeps processing events until
        // the pointer is null.
        QTRY_VERIFY(w.isNull());
    }

    void programsEndDropsItWithoutItsClosingSteps() {
        Fixture f;
        f.w->openQuickPick();
        // Called directly, without closeByUser or closeQuickPick: no place is written and the main
        // window isn't shown, yet the window is still deleted.
        f.w->close();
        QCOMPARE(f.host.stored("QPQueueLeft"), QStringLiteral("-"));
        QCOMPARE(f.host.selectorRefreshes, 0);
        QCOMPARE(f.host.mainShown, 0);
        QTRY_VERIFY(f.w.isNull());
    }
};

// Widgets need a full QApplication, which this macro creates.
QTEST_MAIN(tst_QueueQuickPickWindow)
#include "tst_QueueQuickPickWindow.moc"
