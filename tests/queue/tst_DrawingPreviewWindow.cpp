/*
 * Checks the drawing preview window and the thumbnail viewer inside it, from picture bytes to the
 * window's place on screen. The decoding tests hand files or altered bytes to the viewer or the
 * decoder and look at the size, colours and error that come back. The window tests drive a
 * Fixture, whose window keeps its place in twips in a temporary settings store, and compare that
 * store with the window's pixels. Tests that need the shared sample drawings skip when
 * samplesDir() gives no folder.
 */
#include "queue/DrawingPreviewWindow.h"
#include "queue/DwgFile.h"

#include "DwgFixtures.h"
#include "TestAppDir.h"
#include "platform/IniSettingsStore.h"
#include "ui/DwgThumbnail.h"
#include "ui/Twips.h"
#include "ui/WindowOrder.h"

#include <QApplication>
#include <QCloseEvent>
#include <QRandomGenerator>
#include <QSet>
#include <QSpontaneKeyEvent>
#include <QTemporaryDir>
#include <QTest>

using queue::DrawingPreviewWindow;
using ui::DwgThumbnail;

namespace {

// An empty result means there is no samples folder, and callers skip on it; whether the named file
// exists is not checked here.
QString sample(const char* name) {
    const QString dir = samplesDir();
    return dir.isEmpty() ? QString() : dir + QStringLiteral("/dwg/") + QLatin1String(name);
}

// Looks at every second pixel of every second row, which is enough to tell a picture from a blank
// area. A null image gives 0.
int distinctColours(const QImage& img) {
    QSet<QRgb> seen;
    for (int y = 0; y < img.height(); y += 2)
        for (int x = 0; x < img.width(); x += 2)
            seen.insert(img.pixel(x, y));
    return int(seen.size());
}

// The order of the members matters: the store needs the directory's path, and the window needs
// both store and owner. Destruction runs backwards, so the window goes before its parent and is
// not deleted twice.
struct Fixture {
    QTemporaryDir dir;
    platform::IniSettingsStore store{dir.filePath(QStringLiteral("s.ini"))};
    QWidget owner;
    DrawingPreviewWindow w{store, &owner};

    QString stored(const char* key) const {
        return store.readSetting(platform::kAppName, QStringLiteral("Startup"), QLatin1String(key),
                                 QStringLiteral("-"));
    }
    void storePosition(int left, int top) {
        store.writeSetting(platform::kAppName, QStringLiteral("Startup"), QStringLiteral("DWGPreviewLeft"),
                           QString::number(left));
        store.writeSetting(platform::kAppName, QStringLiteral("Startup"), QStringLiteral("DWGPreviewTop"),
                           QString::number(top));
    }
    // Converts with the window under test, so the expected pixels follow the scale of the screen
    // the test runs on.
    int px(int twips) const { return ui::twipsToPixels(twips, &w); }
};

} // namespace

class tst_DrawingPreviewWindow : public QObject {
    Q_OBJECT

private slots:
    // The first picture of each sample, as decoded: its size, and not a blank area.
    void samplesDecodeToTheirSize_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size");
        // The file name serves as the row's tag as well. Without samples the rows are still made,
        // with an empty path, and each one skips.
        const auto row = [](const char* f, QSize s) { QTest::newRow(f) << sample(f) << s; };
        row("example_r13.dwg", {216, 140});
        row("sample_R14.dwg", {184, 61});
        row("v.dwg", {180, 116});
        row("sample_2000.dwg", {180, 88});
        row("HatchG.dwg", {184, 113});
        row("ATMOS-DC22S.dwg", {256, 160}); // the first of its two, 32 bits deep
        row("Spline.dwg", {256, 102});
        row("gh209_1.dwg", {224, 140});
        row("Constraints.dwg", {591, 448});
        row("geoloc.dwg", {256, 113});
        row("sample_2018.dwg", {597, 448});
    }
    void samplesDecodeToTheirSize() {
        QFETCH(QString, file);
        QFETCH(QSize, size);
        if (file.isEmpty())
            QSKIP("the shared sample drawings are not here");
        DwgThumbnail view;
        QCOMPARE(view.setFileName(file), DwgThumbnail::Error::None);
        QCOMPARE(view.fileName(), file);
        QCOMPARE(view.image().size(), size);
        QVERIFY(distinctColours(view.image()) > 1);
        // An empty name is the way to clear the view: both picture and name must go.
        view.setFileName(QString());
        QVERIFY(view.image().isNull());
        QVERIFY(view.fileName().isEmpty());
    }

    void viewerRefusesWhatItCannotShow() {
        TestAppDir app;
        DwgThumbnail view;
        const QString text = app.write("notes.dwg", "just some text, no drawing");
        QCOMPARE(view.setFileName(text), DwgThumbnail::Error::NotADrawing);
        QVERIFY(view.fileName().isEmpty());
        QCOMPARE(view.setFileName(app.path("gone.dwg")), DwgThumbnail::Error::Unreadable);
        QCOMPARE(view.setFileName(app.path("DATA")), DwgThumbnail::Error::Unreadable);
        QByteArray damaged = dwgfixture::drawing("AC1015", {{2, dwgfixture::dib8(4, 4)}});
        // The release code stays valid but the seeker now points far past the end of the file, so
        // the answer is Unreadable and not NotADrawing.
        dwgfixture::putLe32(damaged, 0x0D, 0xFFFFFF00u);
        QCOMPARE(view.setFileName(app.write("damaged.dwg", damaged)), DwgThumbnail::Error::Unreadable);
        // A drawing without a picture is no error: the view is simply empty.
        const QString r12 = app.write("old.dwg", dwgfixture::drawing("AC1009", {}));
        QCOMPARE(view.setFileName(r12), DwgThumbnail::Error::None);
        QCOMPARE(view.fileName(), r12);
        QVERIFY(view.image().isNull());
        // A made 8-bit picture decodes to its own size and colours.
        const QString made = app.write("made.dwg", dwgfixture::drawing("AC1018", {{2, dwgfixture::dib8(6, 3)}}));
        QCOMPARE(view.setFileName(made), DwgThumbnail::Error::None);
        QCOMPARE(view.image().size(), QSize(6, 3));
        // Image row 2 is stored row 0, so the index is 1 * 40 + 0 * 10 = 40, and the grey table
        // maps it to grey 40. Read upside down, it would be stored row 2 and give 60.
        QCOMPARE(qGray(view.image().pixel(1, 2)), 40); // the first row stored is the bottom one
    }

    // Damaged pictures that pass the reader's checks still only fail to decode.
    void decodingMutatedPicturesIsSafe_data() {
        QTest::addColumn<QString>("file");
        for (const char* f : {"sample_2000.dwg", "ATMOS-DC22S.dwg", "sample_2018.dwg", "Constraints.dwg"})
            QTest::newRow(f) << sample(f);
    }
    void decodingMutatedPicturesIsSafe() {
        QFETCH(QString, file);
        if (file.isEmpty())
            QSKIP("the shared sample drawings are not here");
        const QByteArray bytes = dwgfixture::readFile(file);
        const queue::DwgPreview good = queue::readDwgPreviewFromBytes(bytes);
        QCOMPARE(good.status, queue::PreviewStatus::Ok);
        // Entry 0 is the header, so entry 1 is the first picture. Adding 1 steps over the entry's
        // code byte to the four bytes that hold the picture's start.
        const qsizetype start = qsizetype(dwgfixture::le32(bytes, dwgfixture::entryOffset(bytes, 1) + 1));
        // The fixed seed gives the same damage on each run, so a failure can be repeated.
        QRandomGenerator rng(7);
        int decoded = 0;
        for (int round = 0; round < 150; ++round) {
            QByteArray m = bytes;
            // The limit is drawn anew at each check: the first write always happens, and there are
            // at most six.
            for (int e = 0; e < 1 + rng.bounded(6); ++e) {
                // Damage stays within the first 600 bytes of the picture, where its header lies. A
                // file added to the rows must reach that far, as the index is not checked.
                const qsizetype at = start + rng.bounded(600);
                m[at] = char(rng.bounded(256));
            }
            const QImage img = ui::decodeDwgPreview(queue::readDwgPreviewFromBytes(m));
            if (!img.isNull()) {
                ++decoded;
                // Damaged header fields can claim huge sizes; whatever still decodes must keep to
                // 4096 a side.
                QVERIFY(img.width() <= 4096 && img.height() <= 4096);
            }
        }
        // A bitmap has no checksum, so most damage still decodes; a PNG refuses nearly all of it.
        if (good.images.first().kind == queue::PreviewKind::Bmp)
            QVERIFY(decoded > 0);
    }

    void opensWhereItWasClosed() {
        Fixture f;
        QVERIFY(!f.w.isVisible());
        QCOMPARE(f.w.windowTitle(), QStringLiteral(" Preview"));
        QVERIFY(f.w.windowFlags() & Qt::Tool);
        QVERIFY(!(f.w.windowFlags() & Qt::WindowStaysOnTopHint));
        QCOMPARE(f.w.parentWidget(), &f.owner);

        // Nothing stored yet: 1000 twips from the corner.
        f.w.toggle();
        QVERIFY(f.w.isVisible());
        QCOMPARE(f.w.pos(), QPoint(f.px(1000), f.px(1000)));
        f.w.move(200, 120);
        f.w.toggle();
        QVERIFY(!f.w.isVisible());
        // The place is stored in twips: at 15 twips to the pixel, 200 becomes 3000.
        QCOMPARE(f.stored("DWGPreviewLeft"), QString::number(ui::pixelsToTwips(200, &f.w)));
        QCOMPARE(f.stored("DWGPreviewTop"), QString::number(ui::pixelsToTwips(120, &f.w)));

        // Written while the window is closed, to show that opening reads the store again and does
        // not reuse the last place.
        f.storePosition(3000, 1500);
        f.w.openPreview();
        QCOMPARE(f.w.pos(), QPoint(f.px(3000), f.px(1500)));
        QVERIFY(!(f.w.windowFlags() & Qt::WindowStaysOnTopHint));
        f.w.closePreview();

        // Text that is no number counts as nothing stored, so the left edge falls back to 1000
        // twips.
        f.store.writeSetting(platform::kAppName, QStringLiteral("Startup"), QStringLiteral("DWGPreviewLeft"), "wide");
        f.w.openPreview();
        QCOMPARE(f.w.pos().x(), f.px(1000));
    }

    void closeBoxStoresThePlaceButTheProgramsEndDoesNot() {
        Fixture f;
        f.w.openPreview();
        f.w.move(300, 90);
        QCloseEvent byUser;
        // A close event made by hand is not spontaneous; this marks it as coming from the window
        // system.
        QSpontaneKeyEvent::setSpontaneous(&byUser);
        // QCoreApplication::sendEvent would clear the spontaneous mark, so notify is called
        // directly. It only delivers the event, without the hiding that QWidget::close() does, so
        // the window has to hide itself.
        qApp->notify(&f.w, &byUser); // as the window system delivers it
        QVERIFY(!f.w.isVisible());
        QCOMPARE(f.stored("DWGPreviewLeft"), QString::number(ui::pixelsToTwips(300, &f.w)));

        f.storePosition(1000, 1000);
        f.w.openPreview();
        f.w.move(40, 40);
        f.w.close(); // as when the main window ends the program
        // The 1000 planted above must survive, though the window stood at 40, 40 when it closed.
        QCOMPARE(f.stored("DWGPreviewLeft"), QStringLiteral("1000"));
    }

    void narrowedWindowSpringsBack() {
        Fixture f;
        f.w.openPreview();
        f.w.resize(20, 20);
        // The outer size keeps at least 3640 by 2551 twips; the viewer fills the rest.
        QCOMPARE(f.w.width(), f.px(3640 - 150));
        QCOMPARE(f.w.height(), f.px(2551 - 375));
        f.w.resize(f.px(6000), f.px(4000));
        QCOMPARE(f.w.thumbnailView->size(), f.w.size());
    }

    void showsTheClickedDrawingOnlyWhileOpen() {
        const QString r13 = sample("example_r13.dwg");
        if (r13.isEmpty())
            QSKIP("the shared sample drawings are not here");
        Fixture f;
        f.w.showDrawing(r13);
        QVERIFY(!f.w.isVisible()); // a closed window stays closed
        QVERIFY(f.w.thumbnailView->image().isNull());

        f.w.openPreview();
        // The call made while closed was dropped, so the drawing has to be given again after
        // opening.
        f.w.showDrawing(r13);
        QCOMPARE(f.w.thumbnailView->fileName(), r13);
        QCOMPARE(f.w.thumbnailView->image().size(), QSize(216, 140));
        // A file the viewer refuses empties the view, without a message.
        TestAppDir app;
        f.w.showDrawing(app.write("x.dwg", "text"));
        QVERIFY(f.w.thumbnailView->fileName().isEmpty());
        QVERIFY(f.w.thumbnailView->image().isNull());
        f.w.showDrawing(sample("sample_2018.dwg"));
        QCOMPARE(f.w.thumbnailView->image().size(), QSize(597, 448));
        // The view holds a picture at this point, so a null image proves that a missing file
        // clears it.
        f.w.showDrawing(app.path("missing.dwg"));
        QVERIFY(f.w.thumbnailView->image().isNull());
    }
};

// Widgets need a QApplication, which this macro sets up. The moc file is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(tst_DrawingPreviewWindow)
#include "tst_DrawingPreviewWindow.moc"
