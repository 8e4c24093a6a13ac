/*
 * Reads and writes whole text files and carries each file's encoding from its last read to its
 * next write. Reading decodes the bytes and stores the resulting Format in a process-wide map
 * keyed by path; writing looks it up there, or takes the format of a new file. The line-based and
 * stored-text functions are thin layers over readAll and writeAll, so they share that map. A file
 * must therefore be read before it is written if its encoding is to be kept. Appending works
 * without the map, in the system encoding.
 */
#include "platform/TextFile.h"

#include "platform/AtomicFile.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/TextCodec.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>

namespace platform::textfile {

namespace {

// How each file the program read was encoded, so that writing it back keeps its encoding.
struct Formats {
    QMutex mutex;
    QHash<QString, textcodec::Format> byPath;
};

Formats& formats() {
    static Formats f;
    return f;
}

// The path is made absolute first, so a relative and a full name of one file share an entry.
QString formatKey(const QString& path) {
    return path::fileKey(QFileInfo(path).absoluteFilePath());
}

void rememberFormat(const QString& path, const textcodec::Format& format) {
    Formats& f = formats();
    const QMutexLocker lock(&f.mutex);
    f.byPath.insert(formatKey(path), format);
}

// Returns a copy, which stays usable after the lock is released; nothing when no format is stored
// for this path.
std::optional<textcodec::Format> rememberedFormat(const QString& path) {
    Formats& f = formats();
    const QMutexLocker lock(&f.mutex);
    const auto it = f.byPath.constFind(formatKey(path));
    if (it == f.byPath.constEnd())
        return std::nullopt;
    return *it;
}

} // namespace

std::optional<QByteArray> encode(const QString& text) {
    textcodec::Encoded e = textcodec::encodeSystem(text);
    if (!e.ok())
        return std::nullopt;
    return std::move(e.bytes);
}

QString decode(const QByteArray& bytes) {
    return textcodec::decode(bytes).text;
}

std::optional<QString> unfitLine(const QString& text) {
    return textcodec::encodeSystem(text).unfit;
}

// "a\r\n\rb" gives "a", "" and "b": the pair counts as one line end, the lone CR after it ends an
// empty line. Empty text gives an empty list.
QStringList splitLines(const QString& text) {
    QStringList lines;
    const qsizetype n = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            lines.append(text.mid(start, i - start));
            if (c == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n'))
                ++i;
            start = i + 1;
        }
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

QString asOneLine(const QString& value) {
    QString line = value;
    // The pair goes first; otherwise "a\r\nb" would get two blanks instead of one.
    line.replace(QLatin1String("\r\n"), QLatin1String(" "));
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return line;
}

// Why a path that cannot be opened for reading failed.
static FileError readFailure(const QString& path) {
    const QFileInfo fi(path);
    // Tested before exists(), which is also true for a folder.
    if (fi.isDir())
        return FileError::AccessDenied;
    if (fi.exists()) {
        // Held by another program (InUse), or closed to this user.
        const FileError e = fs::openFailure(path, false);
        return e == FileError::InUse ? e : FileError::AccessDenied;
    }
    if (path.isEmpty() || !QFileInfo(fi.absolutePath()).isDir())
        return FileError::PathNotFound;
    return FileError::NotFound;
}

ReadResult readAll(const QString& path) {
    ReadResult r;
    QFile f(path);
    if (path.isEmpty() || QFileInfo(path).isDir() || !f.open(QIODevice::ReadOnly)) {
        r.error = readFailure(path);
        return r;
    }
    const QByteArray bytes = f.readAll();
    // QFile::readAll has no error result of its own, so a failed read shows only here. Leaving now
    // keeps partial text from the caller and its format out of the map.
    if (f.error() != QFileDevice::NoError) {
        r.error = FileError::Other;
        return r;
    }
    textcodec::Decoded d = textcodec::decode(bytes);
    rememberFormat(path, d.format);
    r.text = std::move(d.text);
    return r;
}

LinesResult readLines(const QString& path) {
    const ReadResult all = readAll(path);
    LinesResult r;
    r.error = all.error;
    if (all.ok())
        r.lines = splitLines(all.text);
    return r;
}

ReadResult readFirstLine(const QString& path) {
    ReadResult r = readAll(path);
    if (r.ok()) {
        const QStringList lines = splitLines(r.text);
        r.text = lines.isEmpty() ? QString() : lines.first();
    }
    return r;
}

FileError checkReplaceable(const QString& path) {
    if (path.isEmpty())
        return FileError::PathNotFound;
    const QFileInfo fi(path);
    if (!QFileInfo(fi.absolutePath()).isDir())
        return FileError::PathNotFound;
    // The new file is created beside the old one before it is renamed into place.
    if (fs::canCreateFileIn(fi.absolutePath()) != FileError::None)
        return FileError::AccessDenied;
    if (fi.exists()) {
        if (fi.isDir())
            return FileError::AccessDenied;
        if (fs::isLocked(path))
            return FileError::InUse;
        // A rename needs write access to the folder, not to the file, so on Linux it would replace
        // a read-only file unless this stopped it.
        if (fs::attributes(path).attributes & fs::ReadOnly)
            return FileError::AccessDenied;
    }
    return FileError::None;
}

// Encoding comes first, so text that does not fit fails before the disk is touched. The check
// before replaceFile is what tells a locked file, a read-only one and a missing folder apart.
FileError writeAll(const QString& path, const QString& text, QString* unfit) {
    const std::optional<textcodec::Format> known = rememberedFormat(path);
    const textcodec::Encoded e = textcodec::encode(text, known.value_or(textcodec::Format::newFile()));
    if (!e.ok()) {
        if (unfit)
            *unfit = *e.unfit;
        return FileError::CannotEncode;
    }
    if (const FileError c = checkReplaceable(path); c != FileError::None)
        return c;
    if (const FileError w = replaceFile(path, e.bytes); w != FileError::None)
        return w;
    // A file written back may have moved to the system encoding; what it holds now counts.
    if (known)
        rememberFormat(path, textcodec::decode(e.bytes).format);
    return FileError::None;
}

// The 2 added per line is the CR LF: "a" and "bc" reserve 3 + 4 = 7 characters. One empty line
// gives a bare CR LF, no lines give empty text.
static QString joinLines(const QStringList& lines) {
    QString text;
    qsizetype size = 0;
    for (const QString& l : lines)
        size += l.size() + 2;
    text.reserve(size);
    for (const QString& l : lines) {
        text += l;
        text += QLatin1String(CRLF);
    }
    return text;
}

FileError writeLines(const QString& path, const QStringList& lines) {
    return writeAll(path, joinLines(lines));
}

FileError appendText(const QString& path, const QString& text) {
    if (path.isEmpty() || !QFileInfo(QFileInfo(path).absolutePath()).isDir())
        return FileError::PathNotFound;
    // A read-only file refuses the append for every user, root included, as it does on Windows.
    if (fs::exists(path) && (fs::attributes(path).attributes & fs::ReadOnly))
        return FileError::AccessDenied;
    const textcodec::Encoded e = textcodec::encodeSystem(text);
    if (!e.ok())
        return FileError::CannotEncode;
    const FileError r = appendToFile(path, e.bytes);
    // A refused append is looked at again, this time for writing, to tell a file held by another
    // program from one closed to this user.
    if (r == FileError::AccessDenied && fs::exists(path) && fs::openFailure(path, true) == FileError::InUse)
        return FileError::InUse;
    return r;
}

FileError appendLines(const QString& path, const QStringList& lines) {
    return appendText(path, joinLines(lines));
}

FileError writeStoredText(const QString& path, const QString& text) {
    return writeAll(path, text + QLatin1String(CRLF));
}

// Counterpart of writeStoredText: "ab\r\n" comes back as "ab", and a line end of the text's own
// stays. Text shorter than two characters becomes empty.
ReadResult readStoredText(const QString& path) {
    ReadResult r = readAll(path);
    if (r.ok())
        r.text.chop(2);
    return r;
}

} // namespace platform::textfile
