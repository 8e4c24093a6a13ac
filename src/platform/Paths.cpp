#include "platform/Paths.h"

#include <QDir>

namespace platform::path {

QChar separator() {
#ifdef Q_OS_WIN
    return QLatin1Char('\\');
#else
    return QLatin1Char('/');
#endif
}

bool isSeparator(QChar c) {
    return c == QLatin1Char('\\') || c == QLatin1Char('/');
}

qsizetype lastSeparator(QStringView p) {
    for (qsizetype i = p.size() - 1; i >= 0; --i) {
        if (isSeparator(p[i]))
            return i;
    }
    return -1;
}

qsizetype nextSeparator(QStringView p, qsizetype from) {
    for (qsizetype i = qMax<qsizetype>(from, 0); i < p.size(); ++i) {
        if (isSeparator(p[i]))
            return i;
    }
    return -1;
}

bool endsWithSeparator(QStringView p) {
    return !p.isEmpty() && isSeparator(p.back());
}

QString withSeparator(const QString& folder) {
    return endsWithSeparator(folder) ? folder : folder + separator();
}

QString join(const QString& folder, const QString& name) {
    return withSeparator(folder) + name;
}

QString root(const QString& p) {
#ifdef Q_OS_WIN
    // A share ("\\server\share\...") has the share for its root, not its first three characters.
    if (p.size() > 2 && isSeparator(p[0]) && isSeparator(p[1])) {
        const qsizetype server = nextSeparator(p, 2);
        if (server > 2) {
            const qsizetype share = nextSeparator(p, server + 1);
            if (share < 0)
                return p.size() > server + 1 ? p + separator() : QString();
            if (share > server + 1)
                return p.left(share + 1);
        }
        return QString();
    }
    // "\jobs" lies on the current drive, whose root is the bare separator; a relative path has none.
    if (!p.isEmpty() && isSeparator(p[0]))
        return p.left(1);
    if (p.size() >= 2 && p[1] == QLatin1Char(':'))
        return p.left(3);
    return QString();
#else
    return p.startsWith(QLatin1Char('/')) ? QStringLiteral("/") : QString();
#endif
}

QString systemDrive() {
    return QDir::toNativeSeparators(QDir::rootPath());
}

bool isRoot(const QString& p) {
#ifdef Q_OS_WIN
    // "C:\" or a bare "\" (the root of the current drive)
    return (p.size() == 3 && p[1] == QLatin1Char(':') && isSeparator(p[2])) || p == QLatin1String("\\");
#else
    return !p.isEmpty() && p.count(QLatin1Char('/')) == p.size();
#endif
}

QString displayCase(const QString& p) {
#ifdef Q_OS_WIN
    return p.toUpper();
#else
    return p;
#endif
}

bool sameFile(const QString& a, const QString& b) {
    return fileKey(a) == fileKey(b);
}

QString fileKey(const QString& p) {
#ifdef Q_OS_WIN
    QString key = p.toCaseFolded();
    key.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return key;
#else
    return p;
#endif
}

bool isDeviceName(QStringView fileName) {
    QStringView stem = fileName.left(fileName.indexOf(QLatin1Char('.')));
    while (stem.endsWith(QLatin1Char(' ')))
        stem.chop(1);
    for (const char* device : {"CON", "PRN", "AUX", "NUL"}) {
        if (stem.compare(QLatin1String(device), Qt::CaseInsensitive) == 0)
            return true;
    }
    return stem.size() == 4 && stem[3] >= QLatin1Char('1') && stem[3] <= QLatin1Char('9') &&
           (stem.left(3).compare(QLatin1String("COM"), Qt::CaseInsensitive) == 0 ||
            stem.left(3).compare(QLatin1String("LPT"), Qt::CaseInsensitive) == 0);
}

QString toForwardSlashes(const QString& p) {
    QString out = p;
    out.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return out;
}

static bool holdsDrivePath(QStringView line) {
    return line.contains(QLatin1String(":\\"));
}

qsizetype lineFolderStart(QStringView line) {
    const qsizetype colon = line.indexOf(QLatin1Char(':'));
#ifdef Q_OS_WIN
    return colon > 0 ? colon - 1 : -1;
#else
    if (colon > 0 && holdsDrivePath(line))
        return colon - 1;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == QLatin1Char('/') &&
            (i == 0 || line[i - 1] == QLatin1Char(' ') || line[i - 1] == QLatin1Char('"')))
            return i;
    }
    return -1;
#endif
}

bool lineNamesFolder(QStringView line) {
#ifdef Q_OS_WIN
    return holdsDrivePath(line);
#else
    const qsizetype start = lineFolderStart(line);
    return start >= 0 && line[start] == QLatin1Char('/');
#endif
}

} // namespace platform::path
