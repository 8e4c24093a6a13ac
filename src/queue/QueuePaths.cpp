#include "queue/QueuePaths.h"

#include "ui/Paths.h"

namespace queue::paths {

QString GetFilePath(const QString& path) {
    return path.left(ui::path::lastSeparator(path) + 1);
}

QString GetFileNameExt(const QString& path) {
    return path.mid(ui::path::lastSeparator(path) + 1);
}

QString GetFileBaseName(const QString& path) {
    const QString name = GetFileNameExt(path);
    return name.size() > 4 ? name.left(name.size() - 4) : QString();
}

} // namespace queue::paths
