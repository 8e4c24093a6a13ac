/*
 * Checks how MainWindow handles drawing versions and previews: the report and its menu items, the
 * preview window, and the scan that finds drawings by version. A test fills the queue or points
 * the selector at a folder, triggers an action or click, and reads the result from the report
 * file, the recorded shell calls, the viewer or the queue. Start settings count only if they are
 * in the store before the window is built, so the fixture writes them first. Message boxes are
 * queued before the step that raises them, and one left over fails the test.
 */
#include "AppFixture.h"
#include "MainWindowControls.h"
#include "RecordingShell.h"
#include "app/MainWindow.h"
#include "platform/Clock.h"
#include "queue/DrawingPreviewWindow.h"
#include "queue/FindByDwgVersionDialog.h"
#include "ui/DwgThumbnail.h"
#include "ui/FileList.h"
#include "ui/FolderList.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>

using app::MainWindow;

namespace {

// As w is declared last, it is destroyed first, while the store, shell and clock behind its
// services still exist.
struct Window {
    AppFixture fx;
    RecordingShell shell;
    platform::FixedClock clock{QDateTime(QDate(2004, 3, 1), QTime(9, 0))};
    std::unique_ptr<MainWindow> w;

    // previewAtStart: the stored "DWGPreviewShow".
    explicit Window(const char* previewAtStart = "1") {
        fx.store->writeSetting(platform::kAppName, "Startup", "DWGPreviewShow", previewAtStart);
        // Names the program the report is opened with; the recording shell only notes the call,
        // which the report test reads back.
        fx.store->writeSetting(platform::kAppName, "Programs", "TextEditor", "editor");
        base::Services s = fx.services();
        s.shell = &shell;
        s.clock = &clock;
        w = std::make_unique<MainWindow>(s);
        QVERIFY(w->loadAtStart());
    }
    ~Window() {
        if (fx.dialogs.pending())
            QTest::qFail("an expected message box was never shown", __FILE__, __LINE__);
    }
    QAction* action(const char* name) { return w->findChild<QAction*>(QLatin1String(name)); }
    // Null as long as there is no preview window. The view belongs to that window, so ask again
    // instead of keeping the pointer.
    ui::DwgThumbnail* viewer() { return w->previewWindow() ? w->previewWindow()->thumbnailView : nullptr; }
};

// Gives an empty string when there is no samples directory; callers test for that and skip.
QString sample(const char* name) {
    const QString dir = samplesDir();
    return dir.isEmpty() ? QString() : dir + QStringLiteral("/dwg/") + QLatin1String(name);
}

// Separators are listed as "-" so that they take up an index: two captions one index apart then
// have nothing between them. The texts keep their "&" marks.
QStringList captions(const QMenu* m) {
    QStringList out;
    for (const QAction* a : m->actions())
        out.append(a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

} // namespace

class tst_MainWindowDwgVersions : public QObject {
    Q_OBJECT

private slots:
    void menuItemsSitInTheirPlacesAndFollowTheQueue() {
        Window win;
        const QStringList queueMenu = captions(menuQueue(win.w));
        // A missing caption has index -1. Should both be missing, -1 is compared with 0 and the
        // check still fails.
        QCOMPARE(queueMenu.indexOf("R&eport DWG files AutoCAD Version"), queueMenu.indexOf("&Verify Files") + 1);
        const QStringList popup = captions(queueContextMenu(win.w));
        QCOMPARE(popup.indexOf("Report DWG Versions"), popup.indexOf("&Remove") + 1);
        QVERIFY(captions(menuTools(win.w)).contains("&Find DWGs by Version"));
        QCOMPARE(win.action("actionReportDwgVersions"), actionReportDwgVersions(win.w));
        QCOMPARE(win.action("actionPopupReportDwgVersions"), actionPopupReportDwgVersions(win.w));

        QVERIFY(!actionReportDwgVersions(win.w)->isEnabled());
        QVERIFY(!actionPopupReportDwgVersions(win.w)->isEnabled());
        win.w->setQueueEntries({"C:\\A\\1.dwg"});
        win.w->refreshQueueControls();
        QVERIFY(actionReportDwgVersions(win.w)->isEnabled());
        QVERIFY(actionPopupReportDwgVersions(win.w)->isEnabled());
        QVERIFY(previewButton(win.w)->isEnabled());
    }

    void reportIsWrittenAndOpenedInTheEditor() {
        Window win;
        // The version tag at the start and some filler are enough for the report; AC1014 has to
        // come out as R14.
        const QString r14 = win.fx.app.write("J/A-101.DWG", QByteArray("AC1014") + QByteArray(30, '\0'));
        const QString gone = win.fx.app.path("J/gone.dwg");
        win.w->setQueueEntries({r14, gone});
        win.w->refreshQueueControls();
        win.action("actionPopupReportDwgVersions")->trigger();
        QCOMPARE(win.fx.dataBytes("alice-DWGVersion.csv"),
                 ("R14, " + r14 + "\r\nFile Doesn't Exist, " + gone + "\r\n").toLocal8Bit());
        QCOMPARE(win.shell.calls.size(), 1);
        // Target and parameters are joined so that the check holds whichever of them carries the
        // report's path.
        QVERIFY(
            (win.shell.calls[0].target + win.shell.calls[0].parameters).contains(win.fx.data("alice-DWGVersion.csv")));
        // The main menu's twin runs the same report.
        win.w->setQueueEntries({gone});
        win.action("actionReportDwgVersions")->trigger();
        // One line only: the new report replaces the old one and is not added to it.
        QCOMPARE(win.fx.dataBytes("alice-DWGVersion.csv"), ("File Doesn't Exist, " + gone + "\r\n").toLocal8Bit());
        QCOMPARE(win.shell.calls.size(), 2);
    }

    void previewOpensAtStartAndTogglesWithItsButton() {
        {
            Window win("0");
            // Gives an opening queued at start the chance to happen; without it the next check
            // could pass merely by being too early.
            QCoreApplication::processEvents();
            QVERIFY(!win.w->previewVisible());
            QTest::mouseClick(previewButton(win.w), Qt::LeftButton);
            QVERIFY(win.w->previewVisible());
            QCOMPARE(win.w->previewWindow()->parentWidget(), win.w.get());
        }
        Window win;
        QTRY_VERIFY(win.w->previewVisible()); // as soon as the window has been shown
        QTest::mouseClick(previewButton(win.w), Qt::LeftButton);
        QVERIFY(!win.w->previewVisible());
        // Closing with the button stores the window's position.
        QVERIFY(win.fx.store->readSetting(platform::kAppName, "Startup", "DWGPreviewLeft").size() > 0);
        // The options window's reset hides it without storing its place.
        QTest::mouseClick(previewButton(win.w), Qt::LeftButton);
        // 77 is a marker, written while the preview is open: if hidePreview() stored the position,
        // it would be overwritten.
        win.fx.store->writeSetting(platform::kAppName, "Startup", "DWGPreviewLeft", "77");
        win.w->hidePreview();
        QVERIFY(!win.w->previewVisible());
        QCOMPARE(win.fx.store->readSetting(platform::kAppName, "Startup", "DWGPreviewLeft"), QStringLiteral("77"));
    }

    void clicksInTheQueueAndTheFileListShowTheDrawing() {
        const QString r13 = sample("example_r13.dwg");
        if (r13.isEmpty())
            QSKIP("the shared sample drawings are not here");
        Window win;
        // The clicks below need rows that are laid out, so the window is really shown.
        win.w->show();
        QTRY_VERIFY(win.w->previewVisible());
        win.w->setQueueEntries({sample("sample_2018.dwg"), r13});
        const QRect second = queueView(win.w)->visualRect(queueView(win.w)->model()->index(1, 0));
        // Item views receive the mouse on their viewport, and visualRect() is given in the
        // viewport's coordinates.
        QTest::mouseClick(queueView(win.w)->viewport(), Qt::LeftButton, {}, second.center());
        QCOMPARE(win.viewer()->fileName(), r13);
        QCOMPARE(win.viewer()->image().size(), QSize(216, 140));

        win.w->setSelectorFolder(samplesDir() + "/dwg");
        const QList<QListWidgetItem*> found = drawingFileList(win.w)->findItems("sample_2018.dwg", Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        // No click here: making the file current is enough to show it. The differing image sizes
        // prove that the picture changed.
        drawingFileList(win.w)->setCurrentItem(found.first());
        QCOMPARE(win.viewer()->image().size(), QSize(597, 448));

        // A click on the file already selected shows it again, as it is now on the disk.
        win.viewer()->setFileName(QString());
        const QRect row = drawingFileList(win.w)->visualItemRect(found.first());
        QTest::mouseClick(drawingFileList(win.w)->viewport(), Qt::LeftButton, {}, row.center());
        // The two paths may be spelled differently, for instance in their separators, so their
        // canonical forms are compared.
        QCOMPARE(QFileInfo(win.viewer()->fileName()).canonicalFilePath(),
                 QFileInfo(sample("sample_2018.dwg")).canonicalFilePath());

        // A closed preview window is not brought back by a click.
        QTest::mouseClick(previewButton(win.w), Qt::LeftButton);
        QTest::mouseClick(queueView(win.w)->viewport(), Qt::LeftButton, {}, second.center());
        QVERIFY(!win.w->previewVisible());
    }

    void scanWindowStartsAtTheSelectorAndCopiesIntoTheQueue() {
        Window win;
        const QString folder = win.fx.folder("Tree");
        win.fx.app.write("Tree/x.dwg", QByteArray("AC1009") + QByteArray(30, '\0'));
        win.w->setSelectorFolder(folder);
        queue::FindByDwgVersionDialog* scan = win.w->findByDwgVersion();
        QCOMPARE(scan->parentWidget(), win.w.get());
        QCOMPARE(scan->folderList->path(), folder);
        win.fx.dialogs.expect("Scan Complete", platform::Answer::Ok, "1 Files Added to Queue.");
        // The whole scan has run when this returns, so the found list can be used at once.
        scan->startScan();
        QCOMPARE(win.w->versionScanStopRequested(), false);
        win.fx.dialogs.expect("File Names Copied!");
        scan->copyToQueue();
        // The queue entry is the text of the found item, unchanged.
        QCOMPARE(win.w->queueEntries(), QStringList{scan->foundList->item(0)->text()});
        // The queue refresh ran: the report is offered now.
        QVERIFY(actionReportDwgVersions(win.w)->isEnabled());
        QCOMPARE(queueCountLabel(win.w)->text(), QStringLiteral("Queue = 1"));
        QCOMPARE(win.w->findByDwgVersion(), scan); // made once
    }
};

QTEST_MAIN(tst_MainWindowDwgVersions)
#include "tst_MainWindowDwgVersions.moc"
