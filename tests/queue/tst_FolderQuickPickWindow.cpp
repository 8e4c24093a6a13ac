/*
 * Drives the Quick Pick window through its widgets, against a fake host that records what the
 * window asks of it. Each test builds a Fixture, which writes the folder's files, presets the host
 * and creates the window, then calls openQuickPick before it touches the controls. Results are
 * read from two sides: the window's own widgets, and the host's records of previews, opened files,
 * stored place and filters given back. Closing has two paths that must stay apart: the user's
 * close runs the closing steps, while a plain close() drops the window without them.
 */
#include "queue/FolderQuickPickWindow.h"

#include "FakeQuickPickHost.h"
#include "QueuePaths.h"
#include "TestAppDir.h"
#include "WidgetHelpers.h"
#include "ui/FileList.h"
#include "ui/Twips.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using queue::FolderQuickPickWindow;

namespace {

QStringList names(const ui::FileList* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out.append(list->fileName(i));
    return out;
}

// A folder of drawings and a note, the selector showing it with the filter *.dwg, and a QuickPick
// over it.
struct Fixture {
    TestAppDir dir;
    FakeQuickPickHost host;
    // A QPointer, because the window can delete itself after closing. The pointer then turns null,
    // which the closing tests wait for and which makes the destructor's delete do nothing.
    QPointer<FolderQuickPickWindow> w;

    Fixture() {
        // Five drawings and one text file. S-110.DWG is in capitals so that the *.dwg filter has
        // to ignore case, and C-200.dwg is the one name without "10" in it, for the filter test.
        for (const char* f : {"A-101.dwg", "A-102.dwg", "B-10.dwg", "C-200.dwg", "S-110.DWG", "notes10.txt"})
            dir.write(QStringLiteral("Jobs/") + QLatin1String(f), "x");
        host.folder = dir.path("Jobs");
        host.filterText = QStringLiteral("*.dwg");
        host.pattern = QStringLiteral("*.dwg");
        w = new FolderQuickPickWindow(host, &host.mainWindow);
    }
    // Runs before the members are destroyed, so the window goes while the host it works with and
    // its parent, the host's main window, still exist.
    ~Fixture() { delete w; }
    // The conversion takes the window as an argument, so call this only while w is alive. At 96
    // dpi one pixel is 15 twips: 1500 twips give 100 pixels.
    int px(int twips) const { return ui::twipsToPixels(twips, w); }
    // What the selector's own list shows with its folder and pattern.
    QStringList selectorNames() const {
        ui::FileList selector;
        selector.setPattern(host.pattern);
        selector.setPath(host.folder);
        return names(&selector);
    }
    // Replaces the selection with exactly the wanted names. They are looked up by their full text,
    // so a name the current filter hides is a failure.
    void select(const QStringList& wanted) {
        w->fileList->clearSelection();
        for (const QString& n : wanted) {
            const QList<QListWidgetItem*> found = w->fileList->findItems(n, Qt::MatchExactly);
            // In a helper a failing QVERIFY returns from the helper only: the test is marked as
            // failed but goes on with its next line.
            QVERIFY(!found.isEmpty());
            found.first()->setSelected(true);
            // NoUpdate moves the current item without touching the selection. Without it, each
            // call would select its own item alone and drop those selected before it.
            w->fileList->setCurrentItem(found.first(), QItemSelectionModel::NoUpdate);
        }
    }
};

} // namespace

class tst_FolderQuickPickWindow : public QObject {
    Q_OBJECT

private slots:
    void opensAtItsPlaceWithTheSelectorsFiles() {
        Fixture f;
        // Has to come before openQuickPick, which reads the place. The numbers are left, top,
        // width and height in twips.
        f.host.storePlace("QP", 1500, 600, 3000, 6000);
        f.w->openQuickPick();
        QVERIFY(f.w->isVisible());
        QCOMPARE(f.w->windowTitle(), QStringLiteral(" Quick Pick"));
        QVERIFY(f.w->windowFlags() & Qt::Tool);
        QVERIFY(f.w->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(f.host.mainHidden);
        // The stored outer size, less the frame.
        QCOMPARE(f.w->pos(), QPoint(f.px(1500), f.px(600)));
        // 150 twips of width and 375 of height are the frame's share: 3000 by 6000 outside leaves
        // 2850 by 5625 inside, which is 190 by 375 pixels at 96 dpi.
        QCOMPARE(f.w->size(), QSize(f.px(3000 - 150), f.px(6000 - 375)));

        QCOMPARE(f.w->filterEdit->text(), QStringLiteral("*.dwg"));
        QCOMPARE(f.w->filterEdit->toolTip(), QStringLiteral("Filter"));
        QCOMPARE(f.w->fileList->path(), f.host.folder);
        QCOMPARE(names(f.w->fileList), f.selectorNames());
        QCOMPARE(names(f.w->fileList), (QStringList{"A-101.dwg", "A-102.dwg", "B-10.dwg", "C-200.dwg", "S-110.DWG"}));
        QCOMPARE(f.w->fileList->selectionMode(), QAbstractItemView::ExtendedSelection);
        QCOMPARE(f.w->refreshButton->text(), QStringLiteral("&Refresh"));
        QCOMPARE(f.w->previewButton->text(), QStringLiteral("&Preview"));
    }

    void nothingStoredOpensAtTheDefaults() {
        Fixture f;
        f.w->openQuickPick();
        // The default place is 1000, 1000 with an outer size of 1890 by 4110 twips, so 1740 by
        // 3735 remain inside the frame.
        QCOMPARE(f.w->pos(), QPoint(f.px(1000), f.px(1000)));
        QCOMPARE(f.w->size(), QSize(f.px(1890 - 150), f.px(4110 - 375)));
    }

    void filterShowsNamesContainingItsText() {
        Fixture f;
        f.w->openQuickPick();
        // Emptied first, since typed keys would otherwise be added to the "*.dwg" that opening put
        // there.
        f.w->filterEdit->clear();
        QTest::keyClicks(f.w->filterEdit, "10");
        QCOMPARE(f.w->fileList->pattern(), QStringLiteral("*10*"));
        // Plain text is wrapped in stars, so it matches anywhere in the name and with every
        // extension: the note appears and C-200.dwg goes. The order ignores case, with notes10.txt
        // before S-110.DWG.
        QCOMPARE(names(f.w->fileList), (QStringList{"A-101.dwg", "A-102.dwg", "B-10.dwg", "notes10.txt", "S-110.DWG"}));

        // A file made meanwhile shows after "&Refresh", or after a click on the window's background.
        f.dir.write("Jobs/X-10.dwg", "x");
        QTest::mouseClick(f.w->refreshButton, Qt::LeftButton);
        QVERIFY(names(f.w->fileList).contains("X-10.dwg"));
        f.dir.write("Jobs/Y-10.dwg", "x");
        // The point 1, 1 lies in the corner that no control covers, so the click reaches the
        // window itself.
        QTest::mouseClick(f.w, Qt::LeftButton, {}, QPoint(1, 1));
        QVERIFY(names(f.w->fileList).contains("Y-10.dwg"));
    }

    void clickShowsTheDrawingAndPreviewButtonTogglesThePreview() {
        Fixture f;
        f.w->openQuickPick();
        const QListWidgetItem* second = f.w->fileList->item(1);
        // visualItemRect gives viewport coordinates, so the click is sent to the viewport and not
        // to the list widget around it.
        QTest::mouseClick(f.w->fileList->viewport(), Qt::LeftButton, {},
                          f.w->fileList->visualItemRect(second).center());
        QCOMPARE(f.host.previewed, QStringList{queuepath::under(f.host.folder, "A-102.dwg")});

        // A folder that ends in a separator gets none added.
        f.host.folder += platform::path::separator();
        // No mouse here: a change of the current row is enough to show the drawing.
        f.w->fileList->setCurrentRow(0);
        QCOMPARE(f.host.previewed.last(), f.host.folder + "A-101.dwg");

        QTest::mouseClick(f.w->previewButton, Qt::LeftButton);
        QCOMPARE(f.host.previewToggles, QList<QWidget*>{f.w.data()});
    }

    void everyClickShowsTheDrawingOnce() {
        Fixture f;
        f.w->openQuickPick();
        const auto clickRow = [&](int row) {
            QTest::mouseClick(f.w->fileList->viewport(), Qt::LeftButton, {},
                              f.w->fileList->visualItemRect(f.w->fileList->item(row)).center());
        };
        clickRow(1);
        const auto file = [&](const char* name) { return queuepath::under(f.host.folder, name); };
        QCOMPARE(f.host.previewed, QStringList{file("A-102.dwg")});
        // Again on the file already selected: the selection stays, the drawing is shown again.
        clickRow(1);
        // Two equal entries, one for each click. A preview tied to selection changes alone would
        // give just one, as the second click changes nothing.
        QCOMPARE(f.host.previewed, QStringList(2, file("A-102.dwg")));
        // Picked by the keyboard, then clicked.
        f.w->fileList->setCurrentRow(2);
        clickRow(2);
        // The first two entries belong to A-102.dwg, so mid(2) holds what row 2 added: one preview
        // from the keyboard move and one from the click.
        QCOMPARE(f.host.previewed.mid(2), QStringList(2, file("B-10.dwg")));
        clickRow(3);
        // One entry only: this click both changes the selection and hits the file, and the two
        // must not add up to two previews.
        QCOMPARE(f.host.previewed.mid(4), QStringList{file("C-200.dwg")});
    }

    void doubleClickEnterAndPopupOpenTheSelectedFiles() {
        Fixture f;
        f.w->openQuickPick();
        f.w->filterEdit->setText(QString()); // every file: seven with the note and two more
        f.dir.write("Jobs/D-1.dwg", "x");
        f.dir.write("Jobs/D-2.dwg", "x");
        f.w->refreshButton->click();
        // The fixture's six files and the two just written, as an empty filter lets every name
        // through.
        QCOMPARE(f.w->fileList->count(), 8);

        // The popup's one item is its default; seven selected files open five at a time.
        QCOMPARE(f.w->fileContextMenu->actions(), QList<QAction*>{f.w->actionOpenSelected});
        QCOMPARE(f.w->actionOpenSelected->text(), QStringLiteral("Open Selected Files(s)"));
        QCOMPARE(f.w->fileContextMenu->defaultAction(), f.w->actionOpenSelected);
        f.select({"A-101.dwg", "A-102.dwg", "B-10.dwg", "C-200.dwg", "D-1.dwg", "D-2.dwg", "S-110.DWG"});
        // The question comes after the fifth file. No stops there, so D-1.dwg is the last one
        // opened while D-2.dwg and S-110.DWG stay closed.
        f.host.scripted.expect("Continue?", platform::Answer::No);
        f.w->actionOpenSelected->trigger();
        QCOMPARE(f.host.scripted.pending(), 0);
        QCOMPARE(f.host.recording.calls.size(), 5);
        const auto file = [&](const char* name) { return queuepath::under(f.host.folder, name); };
        QCOMPARE(f.host.recording.calls.first().target, file("A-101.dwg"));
        QCOMPARE(f.host.recording.calls.last().target, file("D-1.dwg"));
#ifdef Q_OS_WIN
        QCOMPARE(f.host.recording.calls.first().workingDir, f.host.folder.left(3)); // the folder's drive
#else
        QCOMPARE(f.host.recording.calls.first().workingDir, QStringLiteral("/"));
#endif
        // overrideCursor is null when none is set, so no busy cursor may remain, even after a run
        // that was stopped halfway.
        QVERIFY(!QGuiApplication::overrideCursor());

        // Enter opens the selection as it stands.
        f.host.recording.calls.clear();
        f.select({"B-10.dwg", "notes10.txt"});
        QTest::keyClick(f.w->fileList, Qt::Key_Return);
        QCOMPARE(f.host.recording.calls.size(), 2);
        QCOMPARE(f.host.recording.calls[1].target, file("notes10.txt"));

        // A double-click opens the file it is on, which its first click selected.
        f.host.recording.calls.clear();
        // Row 3 of the eight files is C-200.dwg: A-101, A-102 and B-10 come before it.
        const QPoint at = f.w->fileList->visualItemRect(f.w->fileList->item(3)).center();
        QTest::mouseClick(f.w->fileList->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(f.w->fileList->viewport(), Qt::LeftButton, {}, at);
        // One call shows two things: the plain click replaced the earlier selection of two files,
        // and the double-click opened its file once.
        QCOMPARE(f.host.recording.calls.size(), 1);
        QCOMPARE(f.host.recording.calls[0].target, file("C-200.dwg"));
    }

    void controlsFollowTheSizeOfALargeEnoughWindow() {
        Fixture f;
        f.w->openQuickPick();
        const int before = f.w->fileList->width();
        f.w->resize(f.w->width() + 60, f.w->height() + 80);
        // The list takes up the whole 60 pixels the window gained, and the filter box keeps the
        // same width as the list.
        QCOMPARE(f.w->fileList->width(), before + 60);
        QCOMPARE(f.w->filterEdit->width(), f.w->fileList->width());
        QVERIFY(f.w->previewButton->geometry().right() <= f.w->width());
        QVERIFY(f.w->refreshButton->geometry().top() > f.w->fileList->geometry().bottom());

        // 900 twips high or less: everything stays as it was.
        const QRect list = f.w->fileList->geometry();
        // Exactly 900 twips of outer height, the upper end of the range in which the layout is
        // left alone.
        f.w->resize(f.px(2500 - 150), f.px(900 - 375));
        QCOMPARE(f.w->fileList->geometry(), list);
        // Large enough again, the controls follow at once.
        f.w->resize(f.px(2500 - 150), f.px(5000 - 375));
        QCOMPARE(f.w->fileList->width(), f.w->filterEdit->width());
        QVERIFY(f.w->fileList->geometry() != list);
    }

    void closeBoxStoresThePlaceAndGivesTheFilterBack() {
        Fixture f;
        f.w->openQuickPick();
        f.w->filterEdit->setText("10");
        f.w->move(f.px(2400), f.px(300));
        // The inner size is set here, and the outer one is expected in the store: 2100 plus 150
        // gives 2250, and 4725 plus 375 gives 5100. All the values are multiples of 15 twips, so
        // at 96 dpi the way to pixels and back loses nothing.
        f.w->resize(f.px(2250 - 150), f.px(5100 - 375));
        closeByUser(f.w);
        // The window object still exists at this point, hidden, so its flags can be read.
        QVERIFY(!f.w->isVisible());
        QVERIFY(!(f.w->windowFlags() & Qt::WindowStaysOnTopHint));
        QCOMPARE(f.host.stored("QPLeft"), QStringLiteral("2400"));
        QCOMPARE(f.host.stored("QPTop"), QStringLiteral("300"));
        QCOMPARE(f.host.stored("QPWidth"), QStringLiteral("2250"));
        QCOMPARE(f.host.stored("QPHeight"), QStringLiteral("5100"));
        QCOMPARE(f.host.filtersGivenBack, QStringList{"10"});
        QCOMPARE(f.host.selectorRefreshes, 1);
        QCOMPARE(f.host.previewReleases, QList<QWidget*>{f.w.data()});
        QVERIFY(!f.host.mainHidden);
        QCOMPARE(f.host.mainShown, 1);

        // The next one opens where this one was closed, with its size.
        delete f.w;
        // The host is the same one, so the place stored by the first window is what this one
        // reads.
        f.w = new FolderQuickPickWindow(f.host, &f.host.mainWindow);
        f.w->openQuickPick();
        QCOMPARE(f.w->pos(), QPoint(f.px(2400), f.px(300)));
        QCOMPARE(f.w->size(), QSize(f.px(2250 - 150), f.px(5100 - 375)));
        QCOMPARE(f.w->filterEdit->text(), QStringLiteral("*.dwg")); // afresh: the selector's text again

        // closeQuickPick runs the steps once and the window goes.
        f.w->closeQuickPick();
        // One showing from the first window's close and one from this call; a third would mean
        // that the closing steps ran twice.
        QCOMPARE(f.host.mainShown, 2);
        // The window need not be deleted at once, so the event loop runs until the QPointer turns
        // null.
        QTRY_VERIFY(f.w.isNull());
    }

    void programsEndDropsItWithoutItsClosingSteps() {
        Fixture f;
        f.w->openQuickPick();
        f.w->filterEdit->setText("10");
        f.w->move(f.px(3000), f.px(3000));
        f.w->close(); // as the main window's end closes every window
        // Neither the move to 3000 nor the filter text reaches the host: the store still reads
        // "-", where the close box test finds a number.
        QCOMPARE(f.host.stored("QPLeft"), QStringLiteral("-"));
        QVERIFY(f.host.filtersGivenBack.isEmpty());
        QCOMPARE(f.host.mainShown, 0);
        // The preview window it may own goes back to the main window all the same.
        QCOMPARE(f.host.previewReleases.size(), 1);
        QTRY_VERIFY(f.w.isNull());
    }
};

// Sets up a QApplication, which widgets require.
QTEST_MAIN(tst_FolderQuickPickWindow)
#include "tst_FolderQuickPickWindow.moc"
