#include "batch/PathPieces.h"

#include "platform/Paths.h"

namespace batch {

// A path that begins at the root "/" (never on Windows, where the root is a drive or a share).
static bool startsAtRoot(const QString& path) {
    return platform::path::root(path) == QLatin1String("/");
}

QString folderOf(const QString& path) {
    const qsizetype sep = platform::path::lastSeparator(path);
    return sep < 0 ? QString() : path.left(sep + 1);
}

QString fileBaseName(const QString& path) {
    const QString name = fileNameWithExtension(path);
    return name.size() < 4 ? QString() : name.chopped(4);
}

QString fileNameWithExtension(const QString& path) {
    return path.mid(platform::path::lastSeparator(path) + 1);
}

std::optional<QString> driveSpec(const QString& path) {
    if (path.isEmpty())
        return std::nullopt;
    return startsAtRoot(path) ? QStringLiteral("/") : path.left(2);
}

QString fileDrive(const QString& path) {
    return startsAtRoot(path) ? QStringLiteral("/") : path.left(3);
}

QString parentPath(const QString& path, int n) {
    qsizetype sep = path.size();
    for (int k = 0; k <= qMax(n, 0); ++k) {
        sep = sep > 0 ? platform::path::lastSeparator(QStringView(path).left(sep)) : -1;
        if (sep < 0)
            return fileDrive(path);
    }
    return path.left(sep + 1);
}

QString childPath(const QString& path, int n) {
    qsizetype sep = -1;
    for (int k = 0; k <= qMax(n, 0); ++k) {
        sep = platform::path::nextSeparator(path, sep + 1);
        if (sep < 0)
            return path;
    }
    return path.left(sep + 1);
}

QString lineFolder(const QString& line) {
    const qsizetype start = platform::path::lineFolderStart(line);
    const qsizetype last = platform::path::lastSeparator(line);
    if (start < 0 || last < start)
        return QString();
    return line.mid(start, last - start + 1);
}

} // namespace batch
