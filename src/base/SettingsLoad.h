#pragma once

#include "base/Settings.h"
#include "base/Workspace.h"

#include <QString>
#include <QStringList>

namespace platform {
struct OsVersion;
}

namespace base {
struct Services;

// The operating-system names the run log shows.
struct PlatformNames {
    QString platform; // OS_Platform
    QString os;       // OS
};
// The Windows families by their classic names; any other system keeps an empty platform and is
// called by its own name (for example "Debian GNU/Linux 12 (bookworm)").
PlatformNames platformNames(const platform::OsVersion& v);

// The save-as formats the main window offers; its box shows the first.
QStringList outputFormats();

// "Processed = " and the count in signed number format (" 12": a blank in the sign place).
QString processedCaption(double count);

// What the main window's load gives its controls beyond the members and the workspace.
struct LoadOutcome {
    bool proceed = true;         // false: started from a root directory; the refusal was shown, end at once
    QString scriptsFolder;       // the folder the script library lists
    QString simpleScriptsFolder; // the simple-mode script list
    QStringList outputFormats;   // the save-as formats, the first one shown
    QString processedCaption;    // the count of drawings processed so far
};

// The main window's load without its widgets, every message in the order the load gives them:
// platform names; every key into the members (a bad value: its message, the member at zero);
// the root-directory refusal; the three workspace files appended to ws.queue and
// put into ws.script and ws.scriptName (a missing or unreadable file leaves its part as it was);
// the selector's drive and folder from "Source" (a folder that is gone: its message and the
// current directory); SCROutputPath from OutputToDefaultPath; SCRChanged := 0.
// The window then sets its controls from m, ws and the outcome.
LoadOutcome loadMainWindow(Settings& m, Workspace& ws, const Services& s);

} // namespace base
