/*
 * Recognises drawing files by their first six bytes and extracts the embedded preview pictures.
 * The public readers wrap a file or a byte array in a Source, and readPreview then works the same
 * way on either: signature, offset of the preview section, section head, directory, then the
 * pictures one by one. Offsets and lengths come from the file itself, so they are held in 64 bits
 * and compared with the file size before they are used. Bitmaps are checked and given a file
 * header, PNGs only have their header checked, and metafiles pass through as stored.
 */
#include "queue/DwgFile.h"

#include <QFile>
#include <QFileInfo>
#include <array>
#include <memory>

namespace queue {

namespace {

struct Release {
    const char* signature;
    const char* name;
};

// The position in this table is the release index that releaseSignature, releaseName and
// releaseIndex share, so reordering the rows changes what an index means to callers.
constexpr std::array<Release, kDwgReleaseCount> kReleases{{
    {"AC1009", "R12"},
    {"AC1012", "R13"},
    {"AC1014", "R14"},
    {"AC1015", "R2000/2002/2003"},
    {"AC1018", "R2004/2005/2006"},
    {"AC1021", "R2007/2008/2009"},
    {"AC1024", "R2010/2011+"},
}};

// The preview section starts and ends with these; the end is the start with every bit inverted.
constexpr std::array<unsigned char, 16> kStartSentinel{0x1F, 0x25, 0x6D, 0x07, 0xD4, 0x36, 0x28, 0x28,
                                                       0x9D, 0x57, 0xCA, 0x3F, 0x9D, 0x44, 0x10, 0x2B};

constexpr qint64 kSeekerOffset = 0x0D;
// 16 bytes of sentinel, 4 of size and 1 of count make 21, which is 0x15. The directory starts
// right after them.
constexpr qint64 kSectionHead = 0x15; // sentinel, overall size and the entry count
constexpr qint64 kMaxImageBytes = 32 * 1024 * 1024;
constexpr qint64 kMaxSide = 4096;

enum EntryCode { HeaderData = 1, Bmp = 2, Wmf = 3, Png = 6 };

// A read outside the array gives 0 instead of failing, so callers that must tell a missing field
// from a real zero check the size first. The bytes go through unsigned char because a signed one
// would spread its sign bit over the higher bytes.
quint32 le32(const QByteArray& b, qsizetype at) {
    if (at < 0 || at + 4 > b.size())
        return 0;
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData() + at);
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

quint16 le16(const QByteArray& b, qsizetype at) {
    if (at < 0 || at + 2 > b.size())
        return 0;
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData() + at);
    return quint16(p[0] | p[1] << 8);
}

// PNG stores its numbers with the highest byte first, unlike the drawing and bitmap fields.
quint32 be32(const QByteArray& b, qsizetype at) {
    if (at < 0 || at + 4 > b.size())
        return 0;
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData() + at);
    return quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | quint32(p[3]);
}

// Lowest byte first: 1078, or 0x436, is appended as 36 04 00 00.
void putLe32(QByteArray& b, quint32 v) {
    for (int i = 0; i < 4; ++i)
        b.append(char((v >> (8 * i)) & 0xFF));
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Where the bytes come from: a file, read piece by piece, or bytes already in memory.
class Source {
public:
    virtual ~Source() = default;
    virtual qint64 size() const = 0;
    // Exactly length bytes at offset; an empty array when they cannot all be read.
    virtual QByteArray read(qint64 offset, qint64 length) = 0;
};

class FileSource : public Source {
public:
    explicit FileSource(const QString& path) : m_file(path) {}
    bool open() { return m_file.open(QIODevice::ReadOnly); }
    qint64 size() const override { return m_file.size(); }
    QByteArray read(qint64 offset, qint64 length) override {
        // The range is checked before reading, so a damaged length never leads to a buffer larger
        // than the file. The open method must have succeeded first.
        if (offset < 0 || length < 0 || offset + length > size() || !m_file.seek(offset))
            return {};
        QByteArray b = m_file.read(length);
        return b.size() == length ? b : QByteArray();
    }

private:
    QFile m_file;
};

class MemorySource : public Source {
public:
    explicit MemorySource(const QByteArray& bytes) : m_bytes(bytes) {}
    qint64 size() const override { return m_bytes.size(); }
    QByteArray read(qint64 offset, qint64 length) override {
        if (offset < 0 || length < 0 || offset + length > size())
            return {};
        return m_bytes.mid(qsizetype(offset), qsizetype(length));
    }

private:
    // Only a reference: the array handed to the constructor must outlive this object.
    const QByteArray& m_bytes;
};

// A device-independent bitmap made into a BMP file. Empty when its header does not describe
// the bytes it came with.
QByteArray bmpFile(const QByteArray& dib, int& width, int& height) {
    const qint64 size = dib.size();
    if (size < 40)
        return {};
    const qint64 headerSize = le32(dib, 0);
    // Width and height are signed in the header, hence the step through qint32. A negative height
    // means that the rows run from top to bottom, and in 64 bits it can be negated without
    // overflow.
    const qint64 w = qint32(le32(dib, 4));
    const qint64 h = qint32(le32(dib, 8));
    const int bits = le16(dib, 14);
    const quint32 compression = le32(dib, 16);
    const qint64 colorsUsed = le32(dib, 32);
    if (headerSize < 40 || headerSize > size)
        return {};
    if (w < 1 || w > kMaxSide || h == 0 || h < -kMaxSide || h > kMaxSide)
        return {};
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return {};
    // Compression 1 is run-length coding for 8 bits, 2 the same for 4 bits, and 3 means colour
    // masks for 16 or 32 bits. Run-length bitmaps cannot be stored top to bottom, so a negative
    // height is refused for them.
    const bool rle = compression == 1 || compression == 2;
    if (compression > 3 || (compression == 1 && bits != 8) || (compression == 2 && bits != 4) ||
        (compression == 3 && bits != 16 && bits != 32) || (rle && h < 0))
        return {};
    qint64 colors = colorsUsed;
    if (bits <= 8) {
        // Zero stands for a full palette: 256 colours at 8 bits, 16 at 4 bits. Above 8 bits there
        // is no such default and the count is used as given.
        if (colors == 0)
            colors = qint64(1) << bits;
        if (colors > (qint64(1) << bits))
            return {};
    }
    // With the 40-byte header the three 4-byte masks follow it; longer headers already include
    // them in their own size.
    const qint64 masks = compression == 3 && headerSize == 40 ? 12 : 0;
    const qint64 pixels = headerSize + masks + colors * 4;
    if (pixels > size)
        return {};
    if (!rle) {
        // Rows are padded to a multiple of 4 bytes: 10 pixels at 24 bits are 240 bits, (240 + 31)
        // / 32 gives 8, and the row takes 32 bytes.
        const qint64 stride = (w * bits + 31) / 32 * 4;
        if (pixels + stride * (h < 0 ? -h : h) > size)
            return {};
    } else if (pixels >= size) {
        // The length of run-length data cannot be worked out from the dimensions, so at least one
        // byte after the palette is all that is asked for.
        return {};
    }
    width = int(w);
    height = int(h < 0 ? -h : h);
    QByteArray file("BM");
    file.reserve(qsizetype(14 + size));
    putLe32(file, quint32(14 + size));
    putLe32(file, 0); // two reserved words
    // Where the pixels start, counted from the new file's first byte. For a 40-byte header and 256
    // colours this is 14 + 40 + 1024 = 1078.
    putLe32(file, quint32(14 + pixels));
    file.append(dib);
    return file;
}

bool pngHeader(const QByteArray& png, int& width, int& height) {
    static const QByteArray signature("\x89PNG\r\n\x1A\n", 8);
    // 33 bytes are the 8-byte signature and the complete IHDR chunk: 4 of length, 4 of type, 13 of
    // data and 4 of checksum. Width and height are the first two data fields, at 16 and 20.
    if (png.size() < 33 || !png.startsWith(signature) || png.mid(12, 4) != "IHDR")
        return false;
    const qint64 w = be32(png, 16);
    const qint64 h = be32(png, 20);
    if (w < 1 || w > kMaxSide || h < 1 || h > kMaxSide)
        return false;
    width = int(w);
    height = int(h);
    return true;
}

DwgPreview readPreview(Source& src) {
    DwgPreview p;
    const qint64 fileSize = src.size();
    // The length is limited to the file size because read gives nothing when it cannot deliver
    // everything; a 3-byte file still reports its 3 bytes.
    p.signature = src.read(0, qMin<qint64>(6, fileSize));
    if (!isDrawingSignature(p.signature)) {
        p.status = PreviewStatus::NotADrawing;
        return p;
    }
    if (!hasPreviewSection(p.signature)) {
        p.status = PreviewStatus::NoPreview;
        return p;
    }
    // Set in advance, so that each early return from here to the directory reports damage.
    p.status = PreviewStatus::Malformed;
    const QByteArray seekerBytes = src.read(kSeekerOffset, 4);
    if (seekerBytes.size() != 4)
        return p;
    const qint64 s = le32(seekerBytes, 0);
    // 0x24 is the smallest room a section can need: the start sentinel, the 4-byte size and the
    // end sentinel.
    if (s + 0x24 > fileSize)
        return p;
    const QByteArray head = src.read(s, kSectionHead);
    if (head.size() != kSectionHead ||
        !std::equal(kStartSentinel.begin(), kStartSentinel.end(), reinterpret_cast<const unsigned char*>(head.data())))
        return p;
    const qint64 overall = le32(head, 16);
    const qint64 count = static_cast<unsigned char>(head.at(20));
    // The overall size counts what follows its own field: the count byte and 9 bytes for each
    // entry. Two entries need at least 1 + 18 = 19 bytes, and 16 more must remain for the end
    // sentinel.
    if (s + 0x14 + overall + 16 > fileSize || 1 + 9 * count > overall)
        return p;
    const QByteArray directory = src.read(s + kSectionHead, 9 * count);
    if (directory.size() != 9 * count)
        return p;

    bool damaged = false;
    // What all pictures together may take: entries may all name one large picture, and each is
    // read on its own.
    qint64 budget = kMaxImageBytes;
    for (qint64 i = 0; i < count; ++i) {
        const qsizetype at = qsizetype(9 * i);
        const int code = static_cast<unsigned char>(directory.at(at));
        // An entry is a code byte, a 4-byte start and a 4-byte length. The start counts from the
        // beginning of the file, not of the section.
        const qint64 start = le32(directory, at + 1);
        const qint64 length = le32(directory, at + 5);
        if (code != Bmp && code != Png && code != Wmf)
            continue; // the header data and codes nobody knows
        if (length == 0 || length > budget || start + length > fileSize) {
            damaged = true;
            continue;
        }
        const QByteArray data = src.read(start, length);
        if (data.size() != length) {
            damaged = true;
            continue;
        }
        PreviewImage img;
        bool ok = true;
        switch (code) {
        case Bmp:
            img.kind = PreviewKind::Bmp;
            img.bytes = bmpFile(data, img.width, img.height);
            ok = !img.bytes.isEmpty();
            break;
        case Png:
            img.kind = PreviewKind::Png;
            img.bytes = data;
            ok = pngHeader(data, img.width, img.height);
            break;
        // Only a metafile can get here, since other codes were skipped above. Its size stays 0 by
        // 0.
        default:
            img.kind = PreviewKind::Wmf;
            img.bytes = data;
            break;
        }
        if (ok) {
            p.images.append(img);
            // Only kept pictures use up the budget. After one of 20 MiB, 12 MiB remain, and a
            // second of 20 MiB is counted as damage.
            budget -= length;
        } else {
            damaged = true;
        }
    }
    // One good picture is enough for Ok, whatever happened to the others. Without any, damage
    // decides between Malformed and NoPreview, so a section with no entries gives NoPreview.
    if (!p.images.isEmpty())
        p.status = PreviewStatus::Ok;
    else
        p.status = damaged ? PreviewStatus::Malformed : PreviewStatus::NoPreview;
    return p;
}

} // namespace

QByteArray releaseSignature(int index) {
    return index >= 0 && index < kDwgReleaseCount ? QByteArray(kReleases[size_t(index)].signature) : QByteArray();
}

QString releaseName(int index) {
    return index >= 0 && index < kDwgReleaseCount ? QString::fromLatin1(kReleases[size_t(index)].name) : QString();
}

int releaseIndex(const QByteArray& signature) {
    if (signature.size() != 6)
        return -1;
    for (int i = 0; i < kDwgReleaseCount; ++i) {
        if (signature.compare(kReleases[size_t(i)].signature, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString releaseNameOf(const QByteArray& signature) {
    return releaseName(releaseIndex(signature));
}

bool isDrawingSignature(const QByteArray& b) {
    if (b.size() < 6)
        return false;
    // Five characters decide here; the sixth may be anything.
    if (b.startsWith("MC0.0"))
        return true;
    if (b.left(2).compare("AC", Qt::CaseInsensitive) != 0)
        return false;
    for (int i = 2; i < 6; ++i) {
        if (!isDigit(b[i]) && b[i] != '.')
            return false;
    }
    return true;
}

bool hasPreviewSection(const QByteArray& b) {
    // The signature test comes first because it guarantees the six bytes that are indexed after
    // it. A code with a dot, such as "AC1.40", fails the digit test.
    if (!isDrawingSignature(b) || b[2] != '1' || !isDigit(b[3]) || !isDigit(b[4]) || !isDigit(b[5]))
        return false;
    // The last three digits are read as a number: "AC1009" gives 9 and has no preview, "AC1012"
    // gives 12 and does.
    return (b[3] - '0') * 100 + (b[4] - '0') * 10 + (b[5] - '0') >= 12;
}

DwgPreview readDwgPreview(const QString& path) {
    FileSource src(path);
    // Only plain files: opening a pipe would wait for a writer that never comes.
    if (path.isEmpty() || !QFileInfo(path).isFile() || !src.open()) {
        DwgPreview p;
        p.status = PreviewStatus::Unreadable;
        return p;
    }
    return readPreview(src);
}

DwgPreview readDwgPreviewFromBytes(const QByteArray& file) {
    MemorySource src(file);
    return readPreview(src);
}

} // namespace queue
