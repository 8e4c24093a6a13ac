#pragma once

#include "options/OptionsPages.h"

#include <QDialog>

namespace options {
class OptionsHost;
class AutoCadProgramPicker;
class ScriptLibraryFolderPicker;
class BatchScriptFolderPicker;
class TextEditorProgramPicker;

// " Brixondel Options": the program-wide options. Created once while the main window loads and
// afterwards only hidden and shown, so its controls (OptionsPages) always hold what was last
// confirmed; OK is the only way out.
class OptionsDialog : public QDialog, public OptionsPages {
    Q_OBJECT

public:
    explicit OptionsDialog(OptionsHost& host, QWidget* parent = nullptr);
    ~OptionsDialog() override;

    // Fills every control from the host's settings; the main window's load calls it once, after
    // the settings were read.
    void loadFromSettings();
    // Tools > "&Options": modal, centred on the screen the first time; returns when OK hid it.
    void showModal();

    // The main window's Lisp-dependent menu items follow the AutoCAD LT setting.
    void updateLispMenus();
    // "Enable Live META Update" only with "Enable "META Commands"" ticked.
    void updateLiveMetaCheckBox();

    // "&OK": checks the boxes that can be wrong, takes every control into the settings, stores
    // them and hides the window; a box that is refused keeps the window up.
    void acceptOptions();
    // The "Reset" tab's buttons.
    void resetAllSettings();
    void resetQuickPickPositions();
    void resetScriptEditorPosition();
    void resetMainWindowPosition();
    void resetPreviewPosition();
    // The pickers behind the "Config" tab's browse buttons.
    void browseAutoCadProgram();
    void browseScriptLibraryFolder();
    void browseBatchScriptFolder();
    void browseTextEditorProgram();

    OptionsHost& host() const { return m_host; }

    // The pickers, created at their first use and afterwards only hidden.
    AutoCadProgramPicker* autoCadProgramPicker();
    ScriptLibraryFolderPicker* scriptLibraryFolderPicker();
    BatchScriptFolderPicker* batchScriptFolderPicker();
    TextEditorProgramPicker* textEditorProgramPicker();

    // The switches box must be blank or start with "/".
    static bool switchesAcceptable(const QString& text);

protected:
    // Escape and the window's close box do nothing: OK is the only way out. The program's own
    // end (a close that does not come from the user) still closes it.
    void reject() override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateOpenMethodCaptions();
    void updateAutoSortRadios();
    void switchesFocusLost();
    void refuseSwitches();
    void showTesselInfo();
    bool acceptScriptFolder();
    bool acceptFileLimit();
    void writeStartup(const QString& key, const QString& value);

    OptionsHost& m_host;
    bool m_switchesRefusalPending = false;
    bool m_placed = false;

    AutoCadProgramPicker* m_autoCadProgramPicker = nullptr;
    ScriptLibraryFolderPicker* m_scriptLibraryFolderPicker = nullptr;
    BatchScriptFolderPicker* m_batchScriptFolderPicker = nullptr;
    TextEditorProgramPicker* m_textEditorProgramPicker = nullptr;
};

} // namespace options
