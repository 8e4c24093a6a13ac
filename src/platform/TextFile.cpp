#include "platform/TextFile.h"

#include "platform/FileSystem.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace platform::textfile {

QByteArray encode(const QString& text) {
    QStringEncoder enc(QStringConverter::System);
    return enc.encode(text);
}

QString decode(const QByteArray& bytes, bool* fallback) {
    QStringDecoder dec(QStringConverter::System, QStringConverter::Flag::Stateless);
    QString text = dec.decode(bytes);
    const bool bad = dec.hasError();
    if (fallback)
        *fallback = bad;
    if (bad)
        return QString::fromLatin1(bytes);
    return text;
}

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
    line.replace(QLatin1String("\r\n"), QLatin1String(" "));
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return line;
}

// Why a path that cannot be opened for reading failed.
static FileError readFailure(const QString& path) {
    const QFileInfo fi(path);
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
    if (f.error() != QFileDevice::NoError) {
        r.error = FileError::Other;
        return r;
    }
    r.text = decode(bytes, &r.fallbackDecoding);
    return r;
}

LinesResult readLines(const QString& path) {
    const ReadResult all = readAll(path);
    LinesResult r;
    r.error = all.error;
    r.fallbackDecoding = all.fallbackDecoding;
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
        if (fs::attributes(path).attributes & fs::ReadOnly)
            return FileError::AccessDenied;
    }
    return FileError::None;
}

static FileError saveFailure(const QSaveFile& f) {
    switch (f.error()) {
    case QFileDevice::NoError:
        return FileError::None;
    case QFileDevice::OpenError:
    case QFileDevice::PermissionsError:
        return FileError::AccessDenied;
    case QFileDevice::RenameError:
        return FileError::InUse;
    default:
        return FileError::Other;
    }
}

static FileError writeBytes(const QString& path, const QByteArray& bytes) {
    if (const FileError e = checkReplaceable(path); e != FileError::None)
        return e;
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return saveFailure(f);
    if (f.write(bytes) != bytes.size()) {
        f.cancelWriting();
        return FileError::Other;
    }
    if (!f.commit())
        return saveFailure(f) == FileError::None ? FileError::Other : saveFailure(f);
    return FileError::None;
}

FileError writeAll(const QString& path, const QString& text) {
    return writeBytes(path, encode(text));
}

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
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
        return fs::exists(path) && fs::openFailure(path, true) == FileError::InUse ? FileError::InUse
                                                                                   : FileError::AccessDenied;
    const QByteArray bytes = encode(text);
    if (f.write(bytes) != bytes.size())
        return FileError::Other;
    return f.flush() ? FileError::None : FileError::Other;
}

FileError appendLines(const QString& path, const QStringList& lines) {
    return appendText(path, joinLines(lines));
}

FileError writeStoredText(const QString& path, const QString& text) {
    return writeAll(path, text + QLatin1String(CRLF));
}

ReadResult readStoredText(const QString& path) {
    ReadResult r = readAll(path);
    if (r.ok())
        r.text.chop(2);
    return r;
}

} // namespace platform::textfile
