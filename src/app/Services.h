#pragma once

#include "app/AppDirs.h"

#include <QString>

namespace ui {
class Clock;
class Dialogs;
class SettingsStore;
class Shell;
} // namespace ui

namespace app {

// The platform pieces and facts every window works with, handed in once at start-up (tests hand
// in doubles and a temporary application directory).
struct Services {
    ui::SettingsStore* store = nullptr;
    ui::Dialogs* dialogs = nullptr;
    ui::Shell* shell = nullptr;
    const ui::Clock* clock = nullptr;
    AppDirs dirs;
    QString login;    // CurrentUserName
    QString computer; // CurrentComputerName
};

} // namespace app
