#pragma once

#include <QString>

namespace ui {
class Dialogs;
class SettingsStore;
} // namespace ui

namespace app {
struct AppDirs;

// The steps of start-up that do not need a window.

// "Startup"/"Version" := the program version (rewritten at every start for outside readers).
void recordVersion(ui::SettingsStore& store);
// "Paths"/"Application Path" := the application directory with one trailing separator.
void recordApplicationPath(ui::SettingsStore& store, const AppDirs& dirs);

// The program refuses to run from the root of a drive (elsewhere: the file-system root), where
// its DATA and SCRIPTS folders would litter the top of the disk. Shows the refusal and returns
// false when appDir is such a root.
bool acceptApplicationDirectory(const QString& appDir, ui::Dialogs& dialogs);
QString rootRefusalText();

// The application directory as the system reports it for the running program.
QString applicationDirectory();

} // namespace app
