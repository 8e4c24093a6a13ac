#pragma once

#include "base/AppDirs.h"

#include <QString>

namespace platform {
class Clock;
class Dialogs;
class SettingsStore;
class Shell;
} // namespace platform

namespace base {

// The platform pieces and facts every window works with, handed in once at start-up (tests hand
// in doubles and a temporary application directory).
struct Services {
    platform::SettingsStore* store = nullptr;
    platform::Dialogs* dialogs = nullptr;
    platform::Shell* shell = nullptr;
    const platform::Clock* clock = nullptr;
    AppDirs dirs;
    QString login;    // CurrentUserName
    QString computer; // CurrentComputerName
};

} // namespace base
