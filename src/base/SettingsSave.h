#pragma once

#include "base/Settings.h"
#include "base/Workspace.h"

#include <QString>

namespace platform {
class Dialogs;
class SettingsStore;
} // namespace platform

namespace base {
struct Services;

// What saveSettings takes from the main window's controls. Geometry is in twips.
struct MainWindowState {
    bool minimized = false; // a maximized window is not minimized
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    double tabsQueueDivider = 0;
    double folderFilesDivider = 0;

    QString preBatch;
    QString preScript;
    QString postScript;
    QString postBatch;
    bool debugComments = false;
    bool statusBarProgress = false;
    bool testRun = false;
    bool useDelay = false;
    bool saveAs = false;
    bool overwriteExisting = false;
    QString outputPrefix;
    QString outputSuffix;
    QString outputFormat;            // the save-as format as the box shows it
    bool saveInDrawingFolder = true; // "Same Location" selected
    QString outputFolder;

    // The queue, the script and its name go to the workspace files; folder is the file
    // selector's folder ("Source").
    Workspace workspace;
};

// Takes the window's state into the members (geometry only when the window is not minimized, and
// a value outside -32768..32767 is not taken), writes the main window's keys, "Face" through
// SaveFace, and the three workspace files: queue, then script, then name. A missing DATA folder or
// a protected file gets its message and the save goes on with the next file. Returns false when
// the store refused a write or a workspace file could not be written.
bool saveSettings(Settings& m, const MainWindowState& state, const Services& s);

// The options window's "Reset Entire Brixondel Registry (except user info)": asks, deletes
// "Compatible", "Paths", "Programs" and "Startup" (the user tags stay), says so. True when the
// program must now end at once, without saveSettings, so that the next start reads the defaults.
bool resetSettingsStore(platform::SettingsStore& store, platform::Dialogs& dialogs);

} // namespace base
