/*
 * Supplies the file selector with paths, opens its files through the shell, checks drives and
 * accepts dropped folders; the functions hold no state and get the dialogs and the shell from the
 * caller.
 */
#include "queue/FileSelector.h"

#include "platform/Dialogs.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/Shell.h"

namespace queue {

QString selectorFilePath(const QString& folder, const QString& name) {
    // "C:\Jobs" and "a.dwg" give "C:\Jobs\a.dwg"; "C:\" gets no second separator.
    return platform::path::withSeparator(folder) + name;
}

void openSelectorFile(platform::Shell& shell, platform::Dialogs& dialogs, const QString& folder, const QString& name,
                      const QString& supportContact) {
    const QString path = selectorFilePath(folder, name);
    const platform::FileError e = shell.openDocument(path, platform::path::root(path));
    if (e == platform::FileError::NotFound || e == platform::FileError::PathNotFound)
        dialogs.inform(QLatin1String(" Please contact ") + supportContact + QLatin1String(" to report this error.") +
                           QLatin1String("\r\n") + path,
                       QString::number(platform::errorNumber(e)));
}

bool driveResponds(const QString& drive, platform::Dialogs& dialogs) {
    if (platform::fs::driveReady(drive))
        return true;
    dialogs.inform(QStringLiteral("That Drive is not responding...\rPlease select another drive!"),
                   QStringLiteral("Brixondel Alert"));
    return false;
}

QString droppedFolder(const QStringList& droppedPaths) {
    if (droppedPaths.isEmpty())
        return {};
    const QString first = droppedPaths.first();
    // The separator is added for the test only: on Windows a bare "C:" means the current folder of
    // that drive, "C:\" its root. The path is returned as it was dropped.
    return platform::fs::isDirectory(platform::path::withSeparator(first)) ? first : QString();
}

} // namespace queue
