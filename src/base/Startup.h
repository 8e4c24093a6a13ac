#pragma once

#include <QString>

namespace platform {
class Dialogs;
class SettingsStore;
} // namespace platform

namespace base {
struct AppDirs;

// The steps of start-up that do not need a window.

// "Startup"/"Version" := the program version (rewritten at every start for outside readers).
void recordVersion(platform::SettingsStore& store);
// "Paths"/"Application Path" := the application directory with one trailing separator.
void recordApplicationPath(platform::SettingsStore& store, const AppDirs& dirs);

// The program refuses to run from the root of a drive (elsewhere: the file-system root), where
// its DATA and SCRIPTS folders would litter the top of the disk. Shows the refusal and returns
// false when appDir is such a root.
bool acceptApplicationDirectory(const QString& appDir, platform::Dialogs& dialogs);
QString rootRefusalText();

// The application directory as the system reports it for the running program.
QString applicationDirectory();

} // namespace base
