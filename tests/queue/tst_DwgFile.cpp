/*
 * Tests the reader that takes preview pictures out of drawing files, using shared samples, small
 * drawings built in memory and damaged copies of both. The sample, damage and fuzz tests all pass
 * their results to checkConsistent, which holds them to rules that good and bad input share, and
 * most add an exact status. Damage is placed by offset: the number at 0x0D points to a section
 * made of a 16-byte sentinel, a 4-byte size, a count byte and 9-byte entries of code, start and
 * size. Tests that need the samples skip when their folder is absent.
 */
#include "queue/DwgFile.h"

#include "DwgFixtures.h"
#include "TestAppDir.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace queue;
using namespace dwgfixture;

Q_DECLARE_METATYPE(queue::PreviewStatus)
Q_DECLARE_METATYPE(queue::PreviewKind)

namespace {

// An empty path tells the sample tests that the folder is absent, and they skip. Without the check
// the path would begin at "/dwg/" and they would fail instead.
QString sample(const char* name) {
    const QString dir = samplesDir();
    return dir.isEmpty() ? QString() : dir + QStringLiteral("/dwg/") + QLatin1String(name);
}

// What every reading of any bytes must give: pictures that lie within what was read and whose
// headers agree with their sizes.
void checkConsistent(const DwgPreview& p, qsizetype fileSize) {
    // Status and pictures must agree both ways: Ok without a picture is wrong, and so is any other
    // status with one.
    QCOMPARE(p.status == PreviewStatus::Ok, !p.images.isEmpty());
    for (const PreviewImage& img : p.images) {
        QVERIFY(!img.bytes.isEmpty());
        // A bitmap may exceed what was read by 14 bytes, because the drawing stores it without its
        // BMP file header and the reader puts one in front.
        QVERIFY(img.bytes.size() <= fileSize + 14);
        if (img.kind == PreviewKind::Wmf)
            continue;
        QVERIFY(img.width >= 1 && img.width <= 4096);
        QVERIFY(img.height >= 1 && img.height <= 4096);
        if (img.kind == PreviewKind::Bmp) {
            QVERIFY(img.bytes.startsWith("BM"));
            // Offset 2 of a BMP holds the size of the whole file, offset 10 the start of the
            // pixels, which must leave at least one byte of them.
            QCOMPARE(qsizetype(le32(img.bytes, 2)), img.bytes.size());
            QVERIFY(qsizetype(le32(img.bytes, 10)) < img.bytes.size());
        }
    }
}

// Flips, overwrites and cuts bytes of file at random (seeded, so a failure can be repeated), and
// reads every result.
void fuzz(const QByteArray& file, int rounds, quint32 seed) {
    QRandomGenerator rng(seed);
    int shown = 0, refused = 0;
    // Most of what matters sits in the header, the directory and the start of the pictures.
    const qsizetype hot = qMin<qsizetype>(file.size(), qsizetype(le32(file, 0x0D)) + 0x400);
    for (int round = 0; round < rounds; ++round) {
        QByteArray m = file;
        const int edits = 1 + rng.bounded(4);
        for (int e = 0; e < edits; ++e) {
            // About three edits in four fall in the hot part, the rest anywhere. The size is taken
            // from m afresh, since an earlier edit of the round may have cut it shorter than hot.
            const int span = int(rng.bounded(4) == 0 ? m.size() : qMin(hot, m.size()));
            const qsizetype at = rng.bounded(span);
            switch (rng.bounded(4)) {
            case 0:
                m[at] = char(m[at] ^ (1 << rng.bounded(8)));
                break;
            case 1:
                m[at] = char(rng.bounded(256));
                break;
            case 2: // a huge or a negative-looking number
                // Four bytes are written, so the last three positions are passed over. 0xFFFFFFFF
                // is -1 when read as signed; 0x7FFFFFF0 to 0x7FFFFFFF are so near the signed limit
                // that adding a small offset can overflow.
                if (at + 4 <= m.size())
                    putLe32(m, at, rng.bounded(2) ? 0xFFFFFFFFu : 0x7FFFFFF0u + quint32(rng.bounded(16)));
                break;
            default:
                m.truncate(at);
                break;
            }
            // A cut at 0 leaves no byte for the next edit to choose. The empty result is still
            // read below.
            if (m.isEmpty())
                break;
        }
        const DwgPreview p = readDwgPreviewFromBytes(m);
        (p.status == PreviewStatus::Ok ? shown : refused)++;
        checkConsistent(p, m.size());
        // A failed check leaves only checkConsistent, not this loop, so the failure has to be
        // asked for. With the same file, the seed and round lead back to the same damage.
        if (QTest::currentTestFailed()) {
            qWarning("seed %u, round %d", seed, round);
            return;
        }
    }
    // The damage reached both outcomes: some pictures survive it, some sections are refused.
    QVERIFY(shown > 0);
    QVERIFY(refused > 0);
}

} // namespace

class tst_DwgFile : public QObject {
    Q_OBJECT

private slots:
    // Index -1 and an empty name mean that the release table lacks the code. The other two columns
    // do not depend on that: AC1027 is not in the table, yet is a drawing with a preview section.
    void releaseCodes_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("drawing");
        QTest::addColumn<bool>("preview");
        QTest::newRow("R12") << QByteArray("AC1009") << 0 << "R12" << true << false;
        QTest::newRow("R14") << QByteArray("AC1014") << 2 << "R14" << true << true;
        QTest::newRow("lower case") << QByteArray("ac1015") << 3 << "R2000/2002/2003" << true << true;
        QTest::newRow("mixed case") << QByteArray("Ac1024") << 6 << "R2010/2011+" << true << true;
        QTest::newRow("newer release") << QByteArray("AC1027") << -1 << "" << true << true;
        QTest::newRow("R13c3 code") << QByteArray("AC1013") << -1 << "" << true << true;
        QTest::newRow("R10") << QByteArray("AC1006") << -1 << "" << true << false;
        QTest::newRow("dotted R1.4") << QByteArray("AC1.40") << -1 << "" << true << false;
        QTest::newRow("dotted R2.10") << QByteArray("AC2.10") << -1 << "" << true << false;
        QTest::newRow("text file") << QByteArray("Hello!") << -1 << "" << false << false;
        // One byte short of a signature. The test pads it with zeros to ten bytes and it must
        // still be refused, so length alone does not make a drawing.
        QTest::newRow("five bytes") << QByteArray("AC101") << -1 << "" << false << false;
    }
    void releaseCodes() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(bool, drawing);
        QFETCH(bool, preview);
        QCOMPARE(releaseIndex(bytes), index);
        QCOMPARE(releaseNameOf(bytes), name);
        QCOMPARE(isDrawingSignature(bytes + QByteArray(5, '\0')), drawing);
        QCOMPARE(hasPreviewSection(bytes + QByteArray(5, '\0')), preview);
        // The way back from the index gives the upper-case code, also for a row such as ac1015.
        if (index >= 0)
            QCOMPARE(releaseSignature(index), bytes.toUpper());
    }

    // The samples' codes and preview directories, as read from their bytes by hand.
    void samplePreviews_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("code");
        QTest::addColumn<PreviewStatus>("status");
        QTest::addColumn<QList<PreviewKind>>("kinds");
        QTest::addColumn<QList<QSize>>("sizes");
        const auto none = PreviewStatus::NoPreview;
        const auto ok = PreviewStatus::Ok;
        const QList<PreviewKind> bmp{PreviewKind::Bmp};
        const QList<PreviewKind> png{PreviewKind::Png};
        const auto row = [&](const char* f, const char* code, PreviewStatus st, QList<PreviewKind> k, QList<QSize> s) {
            QTest::newRow(f) << sample(f) << QByteArray(code) << st << k << s;
        };
        row("entities.dwg", "AC1.40", none, {}, {});
        row("BLANK.DWG", "AC1009", none, {}, {});
        row("tmp_line.dwg", "AC1006", none, {}, {});
        row("example_r13.dwg", "AC1012", ok, bmp, {{216, 140}});
        // The name says AC1015 but the bytes say AC1014, and the bytes decide.
        row("sample_MLeader_AC1015.dwg", "AC1014", ok, bmp, {{184, 76}});
        row("sample_R14.dwg", "AC1014", ok, bmp, {{184, 61}});
        row("v.dwg", "AC1014", ok, bmp, {{180, 116}});
        row("color_sample_AC1015.dwg", "AC1015", ok, bmp, {{184, 74}});
        row("sample_2000.dwg", "AC1015", ok, bmp, {{180, 88}});
        row("PolyLine2D.dwg", "AC1015", none, {}, {});
        row("dup_paperspace_r2000.dwg", "AC1015", none, {}, {});
        row("example_2004.dwg", "AC1018", ok, bmp, {{216, 140}});
        row("HatchG.dwg", "AC1018", ok, bmp, {{184, 113}});
        // Kinds and sizes are compared by position, so these must stand in the order in which the
        // reader returns the pictures.
        row("ATMOS-DC22S.dwg", "AC1021", ok, {PreviewKind::Bmp, PreviewKind::Bmp}, {{256, 160}, {180, 112}});
        row("sample_2007.dwg", "AC1021", ok, bmp, {{256, 88}});
        row("Spline.dwg", "AC1021", ok, bmp, {{256, 102}});
        row("gh209_1.dwg", "AC1024", ok, bmp, {{224, 140}});
        row("Multiline.dwg", "AC1024", ok, bmp, {{256, 109}});
        row("surfaces_2010.dwg", "AC1024", none, {}, {});
        row("Constraints.dwg", "AC1027", ok, png, {{591, 448}});
        row("sample_2013.dwg", "AC1027", ok, png, {{256, 88}});
        row("empty.dwg", "AC1032", ok, png, {{256, 91}});
        row("geoloc.dwg", "AC1032", ok, png, {{256, 113}});
        row("Leader.dwg", "AC1032", none, {}, {});
        row("Line.dwg", "AC1032", none, {}, {});
        row("sample_2018.dwg", "AC1032", ok, png, {{597, 448}});
    }
    void samplePreviews() {
        QFETCH(QString, file);
        QFETCH(QByteArray, code);
        QFETCH(PreviewStatus, status);
        QFETCH(QList<PreviewKind>, kinds);
        QFETCH(QList<QSize>, sizes);
        if (file.isEmpty())
            QSKIP("the shared sample drawings are not here");
        const DwgPreview p = readDwgPreview(file);
        QCOMPARE(p.signature, code);
        QCOMPARE(p.status, status);
        QCOMPARE(p.images.size(), kinds.size());
        for (qsizetype i = 0; i < kinds.size(); ++i) {
            QCOMPARE(p.images[i].kind, kinds[i]);
            QCOMPARE(QSize(p.images[i].width, p.images[i].height), sizes[i]);
        }
        checkConsistent(p, QFileInfo(file).size());
        // The same bytes in memory read the same.
        const DwgPreview m = readDwgPreviewFromBytes(readFile(file));
        QCOMPARE(m.status, p.status);
        QCOMPARE(m.images.size(), p.images.size());
        for (qsizetype i = 0; i < p.images.size(); ++i)
            QCOMPARE(m.images[i].bytes, p.images[i].bytes);
    }

    void madeDrawingReads() {
        const QByteArray dib = dib8(5, 3);
        // The codes 2, 6 and 3 are out of numeric order on purpose of the check: the pictures must
        // come back in directory order. The 40 letters are no real metafile, and the picture is
        // listed all the same.
        const QByteArray f = drawing("AC1015", {{2, dib}, {6, pngHead(7, 9)}, {3, QByteArray(40, 'w')}});
        const DwgPreview p = readDwgPreviewFromBytes(f);
        QCOMPARE(p.status, PreviewStatus::Ok);
        QCOMPARE(p.images.size(), 3);
        const QByteArray& bmp = p.images[0].bytes;
        QCOMPARE(bmp.left(2), QByteArray("BM"));
        QCOMPARE(le32(bmp, 2), quint32(14 + dib.size()));
        // 14 bytes of file header, 40 of bitmap header and 256 colours of 4 bytes put the first
        // pixel at 1078.
        QCOMPARE(le32(bmp, 10), quint32(14 + 40 + 1024)); // the pixels follow the colour table
        QCOMPARE(bmp.mid(14), dib);
        QCOMPARE(QSize(p.images[0].width, p.images[0].height), QSize(5, 3));
        QCOMPARE(p.images[1].kind, PreviewKind::Png);
        QCOMPARE(QSize(p.images[1].width, p.images[1].height), QSize(7, 9));
        QCOMPARE(p.images[2].kind, PreviewKind::Wmf);
    }

    // Damage of every kind a reader has to meet, made on a good small drawing.
    void damagedSections_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<PreviewStatus>("status");
        const QByteArray good = drawing("AC1018", {{2, dib8(6, 4)}});
        const qsizetype seeker = 0x40;
        const qsizetype bmpEntry = entryOffset(good, 1);
        const qsizetype bmpStart = qsizetype(le32(good, bmpEntry + 1));
        // Changes a copy of good, so each row built with it has a single fault and its status can
        // come from nothing else.
        const auto with = [&](qsizetype at, quint32 v) {
            QByteArray m = good;
            putLe32(m, at, v);
            return m;
        };
        const auto mal = PreviewStatus::Malformed;
        QTest::newRow("good") << good << PreviewStatus::Ok;
        QTest::newRow("seeker past the end") << with(0x0D, quint32(good.size())) << mal;
        QTest::newRow("seeker huge") << with(0x0D, 0xFFFFFFFFu) << mal;
        // One byte further on, the 16 sentinel bytes no longer match.
        QTest::newRow("seeker one off") << with(0x0D, quint32(seeker + 1)) << mal;
        QByteArray sentinel = good;
        sentinel[seeker + 15] = 0;
        QTest::newRow("start sentinel wrong") << sentinel << mal;
        QTest::newRow("overall size huge") << with(seeker + 16, 0xFFFFFFFFu) << mal;
        QTest::newRow("overall size too small for its entries") << with(seeker + 16, 5) << mal;
        QTest::newRow("picture size huge") << with(bmpEntry + 5, 0xFFFFFFFFu) << mal;
        QTest::newRow("picture size past the end") << with(bmpEntry + 5, quint32(good.size())) << mal;
        // The start is still inside the file, eight bytes before its end; the size counted from
        // there runs over.
        QTest::newRow("picture start past the end") << with(bmpEntry + 1, quint32(good.size() - 8)) << mal;
        // In 32 bits this start plus the picture's size wraps round to a small number, so an end
        // check done in that width would let it pass.
        QTest::newRow("picture start huge") << with(bmpEntry + 1, 0xFFFFFFF0u) << mal;
        // From here the offsets are those of the Windows bitmap header: its own size at 0, width
        // at 4, height at 8, bits per pixel at 14, colours used at 32.
        QTest::newRow("picture header size wrong") << with(bmpStart, 1000000) << mal;
        QTest::newRow("picture width huge") << with(bmpStart + 4, 0x7FFFFFFFu) << mal;
        // This is -2147483648, which has no positive counterpart in 32 bits, so negating it to get
        // a row count would overflow.
        QTest::newRow("picture height the most negative") << with(bmpStart + 8, 0x80000000u) << mal;
        // 400 is within the allowed height, but rows of 6 pixels padded to 8 bytes need 3200
        // bytes, where 4 rows have 32.
        QTest::newRow("picture taller than its bytes") << with(bmpStart + 8, 400) << mal;
        QTest::newRow("picture depth unknown") << with(bmpStart + 14, 7) << mal;
        // 0x40000000 colours of 4 bytes come to 2^32 bytes, which is 0 in 32-bit arithmetic, and
        // the table would seem to fit.
        QTest::newRow("picture colour table too long") << with(bmpStart + 32, 0x40000000u) << mal;
        QTest::newRow("cut in the picture") << good.left(bmpStart + 100) << mal;
        // 24 bytes into the section: sentinel, size and count byte are whole, and three bytes of
        // the first entry are left.
        QTest::newRow("cut in the directory") << good.left(seeker + 0x18) << mal;
        QTest::newRow("cut before the seeker") << good.left(0x0F) << mal;
        QByteArray headerOnly = good;
        // With the header's code 1 in place of the picture's, the directory is still well formed
        // and merely names no picture, hence NoPreview and not Malformed.
        headerOnly[bmpEntry] = 1;
        QTest::newRow("header entry only") << headerOnly << PreviewStatus::NoPreview;
        QByteArray unknown = good;
        unknown[bmpEntry] = 9;
        QTest::newRow("unknown picture code") << unknown << PreviewStatus::NoPreview;
        QTest::newRow("no entries") << drawing("AC1015", {}).replace(seeker + 20, 1, QByteArray(1, '\0'))
                                    << PreviewStatus::NoPreview;
        QTest::newRow("R12 has no section") << drawing("AC1009", {{2, dib8(6, 4)}}) << PreviewStatus::NoPreview;
        QTest::newRow("five bytes") << QByteArray("AC101") << PreviewStatus::NotADrawing;
        QTest::newRow("empty") << QByteArray() << PreviewStatus::NotADrawing;
        QTest::newRow("text") << QByteArray("Not a drawing at all, just some text.\r\n") << PreviewStatus::NotADrawing;
        // A second, good picture still shows when the first is damaged.
        QByteArray twoPictures = drawing("AC1021", {{2, dib8(6, 4)}, {2, dib8(3, 2)}});
        // Entry 0 is the header's, so entry 1 is the first picture. Ok means that at least one
        // picture is usable, not that the file is whole.
        putLe32(twoPictures, entryOffset(twoPictures, 1) + 5, 0xFFFFFFFFu);
        QTest::newRow("first picture damaged, second good") << twoPictures << PreviewStatus::Ok;
    }
    void damagedSections() {
        QFETCH(QByteArray, file);
        QFETCH(PreviewStatus, status);
        const DwgPreview p = readDwgPreviewFromBytes(file);
        QCOMPARE(p.status, status);
        checkConsistent(p, file.size());
    }

    // A directory whose entries all name one large picture is read to one preview's worth, not
    // once per entry: a damaged drawing clicked in a list must not take the memory of a hundred.
    void picturesTogetherStayWithinOnePreview() {
        // With its header and colour table the picture takes 1049640 bytes, so 31 copies fit in 32
        // MiB, while 254 would need about 254 MiB.
        const QByteArray big = dib8(1024, 1024); // 1 MB
        QByteArray f = drawing("AC1018", {{2, big}});
        const qsizetype seeker = 0x40;
        // The header entry and the same picture named 254 times: the count byte at its most, the
        // section and the pictures' offsets moved to fit.
        const qsizetype first = entryOffset(f, 0);
        QByteArray copies;
        for (int i = 0; i < 254; ++i)
            copies += f.mid(entryOffset(f, 1), 9);
        f.replace(entryOffset(f, 1), 9, copies);
        f[seeker + 20] = char(255);
        // One entry became 254, which adds 253 * 9 = 2277 bytes. The section grows by that and all
        // that follows the directory moves by it, so the loop below shifts the 255 starts, the
        // header entry's included.
        putLe32(f, seeker + 16, le32(f, seeker + 16) + 9 * 253);
        for (qsizetype at = first; at < first + 9 * 255; at += 9)
            putLe32(f, at + 1, le32(f, at + 1) + 9 * 253);
        const DwgPreview p = readDwgPreviewFromBytes(f);
        QCOMPARE(p.status, PreviewStatus::Ok);
        checkConsistent(p, f.size());
        QCOMPARE(p.images.first().bytes.mid(14), big);
        qsizetype kept = 0;
        for (const PreviewImage& img : p.images)
            kept += img.bytes.size();
        // The 14 bytes per picture are the added BMP file headers, which the limit of 32 MiB
        // leaves out.
        QVERIFY2(kept <= 32 * 1024 * 1024 + 14 * p.images.size(), qPrintable(QString::number(kept)));
    }

    void unreadablePaths() {
        QTemporaryDir tmp;
        // An empty path, a missing file and a folder yield no bytes to judge, which is kept apart
        // from bytes that are no drawing.
        QCOMPARE(readDwgPreview(QString()).status, PreviewStatus::Unreadable);
        QCOMPARE(readDwgPreview(tmp.filePath("missing.dwg")).status, PreviewStatus::Unreadable);
        QDir(tmp.path()).mkdir("folder.dwg");
        QCOMPARE(readDwgPreview(tmp.filePath("folder.dwg")).status, PreviewStatus::Unreadable);
    }

    void fuzzMadeDrawings() {
        // Fixed seeds repeat the same damage on each run. Both drawings need enough rounds to meet
        // a shown and a refused result, or fuzz fails.
        fuzz(drawing("AC1015", {{2, dib8(9, 7)}}), 4000, 1);
        fuzz(drawing("AC1032", {{6, pngHead(30, 20) + QByteArray(50, 'p')}, {2, dib8(2, 2)}}), 4000, 2);
    }

    void fuzzSamples_data() {
        QTest::addColumn<QString>("file");
        for (const char* f : {"sample_2000.dwg", "v.dwg", "ATMOS-DC22S.dwg", "sample_2018.dwg", "gh209_1.dwg"})
            QTest::newRow(f) << sample(f);
    }
    void fuzzSamples() {
        QFETCH(QString, file);
        if (file.isEmpty())
            QSKIP("the shared sample drawings are not here");
        const QByteArray bytes = readFile(file);
        // fuzz reads the number at 0x0D before anything else, so an empty file has to stop here.
        QVERIFY(!bytes.isEmpty());
        // The seed comes from the sample's full path, so a samples folder elsewhere can give other
        // damage; the warning in fuzz prints the seed used.
        fuzz(bytes, 400, quint32(qHash(file)));
    }
};

QTEST_GUILESS_MAIN(tst_DwgFile)
#include "tst_DwgFile.moc"
