/*
 * Handles the small steps of start-up: two functions write a value to the settings store, one
 * turns down a start from a root directory, and one finds the running program's directory.
 */
#include "app/Startup.h"

#include "app/AppDirs.h"
#include "app/Version.h"
#include "ui/Dialogs.h"
#include "ui/Paths.h"
#include "ui/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>

namespace app {

void recordVersion(ui::SettingsStore& store) {
    store.WriteSetting(ui::kAppName, QStringLiteral("Startup"), QStringLiteral("Version"), programVersion());
}

void recordApplicationPath(ui::SettingsStore& store, const AppDirs& dirs) {
    store.WriteSetting(ui::kAppName, QStringLiteral("Paths"), QStringLiteral("Application Path"),
                       ui::path::withSeparator(dirs.appDir));
}

QString rootRefusalText() {
    return QStringLiteral("You have attempted to launch Brixondel from the ROOT directory on a drive.\r\n\r\n"
                          "Please place the Brixondel files into a directory, then relaunch Brixondel\r\n\r\n"
                          "Thanks.");
}

bool acceptApplicationDirectory(const QString& appDir, ui::Dialogs& dialogs) {
    // A root keeps its separator ("C:\" or "/"), while other directories are reported without one.
    // The path must therefore be tested before a separator is added to it, or an ordinary
    // directory would be refused too.
    if (!ui::path::endsWithSeparator(appDir))
        return true;
    dialogs.inform(rootRefusalText(), QStringLiteral("Ooops"), ui::Icon::Error);
    return false;
}

QString applicationDirectory() {
    // Qt reports the path with forward slashes; on Windows they become backslashes.
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
}

} // namespace app
