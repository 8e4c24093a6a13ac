/*
 * Supplies the actions behind a file selector: building a file's path, opening it through the
 * shell, testing a drive and taking a dropped folder. The functions hold no state, and
 * openSelectorFile depends on selectorFilePath for the path it opens and shows.
 */
#include "queue/FileSelector.h"

#include "ui/Dialogs.h"
#include "ui/FileSystem.h"
#include "ui/Paths.h"
#include "ui/Shell.h"

namespace queue {

QString selectorFilePath(const QString& folder, const QString& name) {
    return ui::path::withSeparator(folder) + name;
}

void openSelectorFile(ui::Shell& shell, ui::Dialogs& dialogs, const QString& folder, const QString& name,
                      const QString& supportContact) {
    const QString path = selectorFilePath(folder, name);
    const ui::FileError e = shell.openDocument(path, ui::path::root(path));
    // Only these two errors bring up the message; after any other result the function returns
    // without telling its caller.
    if (e == ui::FileError::NotFound || e == ui::FileError::PathNotFound)
        dialogs.inform(QLatin1String(" Please contact ") + supportContact + QLatin1String(" to report this error.") +
                           QLatin1String("\r\n") + path,
                       QString::number(ui::errorNumber(e)));
}

bool driveResponds(const QString& drive, ui::Dialogs& dialogs) {
    if (ui::fs::driveReady(drive))
        return true;
    dialogs.inform(QStringLiteral("That Drive is not responding...\rPlease select another drive!"),
                   QStringLiteral("Brixondel Alert"));
    return false;
}

QString droppedFolder(const QStringList& droppedPaths) {
    if (droppedPaths.isEmpty())
        return {};
    const QString first = droppedPaths.first();
    // The separator is added for the test only, and the path is returned as dropped. On Windows a
    // bare "C:" means the current folder of that drive, while "C:\" means its root.
    return ui::fs::isDirectory(ui::path::withSeparator(first)) ? first : QString();
}

} // namespace queue
