#pragma once

#include <QString>

namespace base {
struct Links;
struct Settings;
struct Services;
} // namespace base

namespace options {

// What the options window and its pickers need of the main window, and nothing more. MainWindow
// implements it; the window tests use a small fake. Everything here acts at once and shows no
// message of its own.
class OptionsHost {
public:
    virtual ~OptionsHost() = default;

    // The loaded settings, which the options window edits.
    virtual base::Settings& settings() = 0;
    // The settings store, the message boxes, the shell and the application directory.
    virtual const base::Services& services() const = 0;
    // The support contact (for a file manager that cannot be started) and the Tessel address.
    virtual const base::Links& links() const = 0;

    // The main window's "&Test Run" box: enabled or disabled, and cleared when clear is true.
    virtual void setTestRunState(bool enabled, bool clear) = 0;
    // The user-script list shows the scripts of folder.
    virtual void setScriptListFolder(const QString& folder) = 0;
    // The save-as format box is refilled and shows "Don't Change".
    virtual void fillOutputFormats() = 0;
    // The five menu items whose scripts need AutoLISP ("R&eport Limits to File", "Search and &LOG
    // Text", "S&earch and Replace Text", "&Title-Block Update", "Seach and Replace &MTEXT") and the
    // reset of the system variables, none of which AutoCAD LT runs.
    virtual void setLispMenusEnabled(bool enabled) = 0;
    // Moves the main window to top 200, left 200, height 9225, width 10455 twips at once, storing
    // nothing; does nothing while the window is minimized or maximized.
    virtual void resetMainWindowGeometry() = 0;
    // The drawing preview window; a host without one answers false and hides nothing.
    virtual bool previewVisible() const = 0;
    virtual void hidePreview() = 0;
    // The drawing file selector's drive and folder.
    virtual QString selectorDrive() const = 0;
    virtual QString selectorFolder() const = 0;
    // The save-as output folder becomes folder (as given) and "This Location" is selected.
    virtual void setOutputFolder(const QString& folder) = 0;
    // Ends the program at once without saving the settings (the settings store was just reset).
    virtual void endWithoutSaving() = 0;
};

} // namespace options
