#pragma once

// Small drawings made byte by byte: a release code, the seeker at 0x0D and a preview section with
// the header entry and the given pictures, laid out as the CAD program lays them out.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <utility>

namespace dwgfixture {

inline void putLe32(QByteArray& b, qsizetype at, quint32 v) {
    for (int i = 0; i < 4; ++i)
        b[at + i] = char((v >> (8 * i)) & 0xFF);
}

inline void appendLe32(QByteArray& b, quint32 v) {
    b.append(4, '\0');
    putLe32(b, b.size() - 4, v);
}

inline quint32 le32(const QByteArray& b, qsizetype at) {
    quint32 v = 0;
    for (int i = 3; i >= 0; --i)
        v = v << 8 | static_cast<unsigned char>(b.at(at + i));
    return v;
}

inline const QByteArray& startSentinel() {
    static const QByteArray s("\x1F\x25\x6D\x07\xD4\x36\x28\x28\x9D\x57\xCA\x3F\x9D\x44\x10\x2B", 16);
    return s;
}

inline QByteArray endSentinel() {
    QByteArray e = startSentinel();
    for (char& c : e)
        c = char(~c);
    return e;
}

// An 8-bit device-independent bitmap with a full grey colour table (no file header).
inline QByteArray dib8(int width, int height) {
    QByteArray d;
    appendLe32(d, 40);
    appendLe32(d, quint32(width));
    appendLe32(d, quint32(height));
    d.append(char(1)).append(char(0)); // planes
    d.append(char(8)).append(char(0)); // bits
    appendLe32(d, 0);                  // BI_RGB
    const int stride = (width + 3) / 4 * 4;
    appendLe32(d, quint32(stride * height));
    appendLe32(d, 0);
    appendLe32(d, 0);
    appendLe32(d, 0); // colours used: all 256
    appendLe32(d, 0);
    for (int i = 0; i < 256; ++i)
        d.append(char(i)).append(char(i)).append(char(i)).append(char(0));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < stride; ++x)
            d.append(char((x * 40 + y * 10) & 0xFF));
    return d;
}

// The start of a PNG: its signature and the IHDR chunk (enough for the header; not decodable).
inline QByteArray pngHead(int width, int height) {
    QByteArray p("\x89PNG\r\n\x1A\n", 8);
    p.append(QByteArray("\0\0\0\x0D", 4)).append("IHDR");
    for (int v : {width, height})
        p.append(char(v >> 24)).append(char(v >> 16)).append(char(v >> 8)).append(char(v));
    p.append(QByteArray("\x08\x02\0\0\0", 5)).append(QByteArray(4, '\0'));
    return p;
}

// code: the release code; pictures: (entry code, bytes); seeker: where the section starts.
inline QByteArray drawing(const QByteArray& code, const QList<std::pair<int, QByteArray>>& pictures,
                          quint32 seeker = 0x40) {
    QByteArray f(qsizetype(seeker), '\0');
    f.replace(0, code.size(), code);
    putLe32(f, 0x0D, seeker);
    QList<std::pair<int, QByteArray>> entries{{1, QByteArray(80, '\0')}};
    entries += pictures;
    const qsizetype n = entries.size();
    quint32 at = seeker + 0x15 + quint32(9 * n);
    QByteArray directory;
    QByteArray data;
    for (const auto& [c, bytes] : entries) {
        directory.append(char(c));
        appendLe32(directory, at);
        appendLe32(directory, quint32(bytes.size()));
        data += bytes;
        at += quint32(bytes.size());
    }
    f += startSentinel();
    appendLe32(f, quint32(1 + directory.size() + data.size()));
    f.append(char(n));
    f += directory;
    f += data;
    f += endSentinel();
    f.append(64, '\0');
    return f;
}

// The absolute offset of directory entry i of a file's preview section.
inline qsizetype entryOffset(const QByteArray& file, int i) {
    return qsizetype(le32(file, 0x0D)) + 0x15 + 9 * i;
}

inline QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace dwgfixture
