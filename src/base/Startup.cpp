#include "base/Startup.h"

#include "base/AppDirs.h"
#include "base/Version.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "platform/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>

namespace base {

void recordVersion(platform::SettingsStore& store) {
    store.writeSetting(platform::kAppName, QStringLiteral("Startup"), QStringLiteral("Version"), programVersion());
}

void recordApplicationPath(platform::SettingsStore& store, const AppDirs& dirs) {
    store.writeSetting(platform::kAppName, QStringLiteral("Paths"), QStringLiteral("Application Path"),
                       platform::path::withSeparator(dirs.appDir));
}

QString rootRefusalText() {
    return QStringLiteral("You have attempted to launch Brixondel from the ROOT directory on a drive.\r\n\r\n"
                          "Please place the Brixondel files into a directory, then relaunch Brixondel\r\n\r\n"
                          "Thanks.");
}

bool acceptApplicationDirectory(const QString& appDir, platform::Dialogs& dialogs) {
    // Only a root ends in a separator ("C:\", "/"), except the top of a network share, which the
    // system names without one ("\\server\share") and which is a drive all the same.
    const QString root = platform::path::root(appDir);
    const bool shareRoot = !root.isEmpty() && root == platform::path::withSeparator(appDir);
    if (!platform::path::endsWithSeparator(appDir) && !shareRoot)
        return true;
    dialogs.inform(rootRefusalText(), QStringLiteral("Ooops"), platform::Icon::Error);
    return false;
}

QString applicationDirectory() {
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
}

} // namespace base
