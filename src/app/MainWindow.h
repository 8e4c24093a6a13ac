#pragma once

#include "app/MainMenus.h"
#include "base/Links.h"
#include "base/Services.h"
#include "base/Settings.h"
#include "options/OptionsHost.h"

#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <memory>

class QSplitter;
class QTabWidget;

namespace base {
struct MainWindowState;
struct Workspace;
} // namespace base

namespace batch {
struct BatchJob;
struct MetaCommand;
struct SyntaxCheckInput;
class ScriptWrittenDialog;
} // namespace batch

namespace queue {
class DrawingPreviewWindow;
class FileAccessReportDialog;
class FileListsDialog;
class FindByDwgVersionDialog;
class FolderQuickPickWindow;
class QueueQuickPickWindow;
class ScanProgressDialog;
} // namespace queue

namespace scripts {
class CommandBoxesEditorDialog;
class CommandCaptureDialog;
class ScriptBrowserDialog;
class ScriptEditorDialog;
class ScriptFiltersDialog;
class SimpleScriptFiltersDialog;
} // namespace scripts

namespace tags {
class ProjectTagManagerDialog;
class UserTagsDialog;
} // namespace tags

namespace tools {
class CombineTextFilesDialog;
}

namespace wizards {
class LayoutWizard;
class LogTextWizard;
class MtextReplaceWizard;
class PageSetupImportWizard;
class PurgeWizard;
class ReplaceTextWizard;
class ReportLimitsWizard;
class ResetSystemVariablesDialog;
class TitleBlockWizard;
class WizardHost;
} // namespace wizards

namespace app {

class CommandBoxesPage;
class FileSelectorPanel;
class MetaCommandRunner;
class QueuePanel;
class RunBar;
class SaveAsPage;
class SimpleScriptSelector;
class UserScriptPage;

// The main window. It holds the loaded settings and what the other windows read and write (the
// queue, the user script, the command boxes), shows them in its panels and wires the panels, the
// menus and the other windows together.
class MainWindow : public QMainWindow, public options::OptionsHost {
    Q_OBJECT

public:
    explicit MainWindow(const base::Services& services, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The load step: settings, application directory checks, workspace. False when the program
    // must end at once (started from a root directory).
    [[nodiscard]] bool loadAtStart();
    base::Settings& settings() override { return m_settings; }
    const base::Settings& settings() const { return m_settings; }

    // What the options window and its pickers change on the main window.
    const base::Services& services() const override { return m_services; }
    const base::Links& links() const override { return m_links; }
    void setTestRunState(bool enabled, bool clear) override;
    void setScriptListFolder(const QString& folder) override;
    void fillOutputFormats() override;
    void setLispMenusEnabled(bool enabled) override;
    void resetMainWindowGeometry() override;
    bool previewVisible() const override;
    void hidePreview() override;
    QString selectorDrive() const override;
    QString selectorFolder() const override;
    void setOutputFolder(const QString& folder) override;
    void endWithoutSaving() override;

    // The queue, in order, and its selection.
    QStringList queueEntries() const;
    void setQueueEntries(const QStringList& entries);
    void appendToQueue(const QStringList& entries);
    int queueCount() const;
    void setSelectedQueueRows(const QList<int>& rows);
    int focusedQueueRow() const;
    // Brings the buttons, menus and count that follow the queue in step with it.
    void refreshQueueControls();
    // Loads a list into the queue (appended or replacing it) and marks the window with its name.
    bool loadFileList(const QString& path, bool append);
    void setSelectorFolder(const QString& folder);

    // Takes the window's state into the settings and writes the settings and workspace files.
    void saveSettings();
    // The batch job as the window shows it, and the run that writes it.
    batch::BatchJob batchJob() const;
    void createBatchScript();
    // Reads the user script for meta-commands and applies them in order, the sorts of the queue
    // only with includeSorts; then lets the windows repaint.
    void applyMetaCommands(bool includeSorts);
    // Loads a tag template by name, as the meta-command naming one does.
    void loadTagTemplate(const QString& name);

    // The options window, modal.
    void showOptions();
    // "&Editor", a double click in the library list and Script > "Script &Editor": the editor,
    // modal, on the user script; its "&Ok" puts the edited text back.
    void openScriptEditor();
    void showUserTagManager();
    // Start-up calls this once the window is shown: the preview window the load asked for, then
    // the tip of the day.
    void showTipOfTheDayAtStart();
    // The version scan's stop flag: set, it stops the scan.
    bool versionScanStopRequested() const { return m_versionScanStop; }

    // The other windows, each made at its first use and afterwards only hidden.
    scripts::CommandBoxesEditorDialog* commandBoxesEditor();
    scripts::ScriptEditorDialog* scriptEditor();   // Script > "Script &Editor"
    scripts::ScriptBrowserDialog* scriptBrowser(); // Script > "Script &Browser"
    scripts::ScriptFiltersDialog* scriptFilters();
    scripts::SimpleScriptFiltersDialog* simpleScriptFilters();
    scripts::CommandCaptureDialog* commandCapture(); // Tools > "&Capture AutoCAD® Commands to Script"
    tags::UserTagsDialog* userTagManager();
    tags::ProjectTagManagerDialog* projectTagManager();
    queue::FindByDwgVersionDialog* findByDwgVersion(); // Tools > "&Find DWGs by Version"
    wizards::ResetSystemVariablesDialog* resetSystemVariables();
    // The wizards of the "&Wizards" menu, which write into the user script.
    wizards::TitleBlockWizard* titleBlockWizard();           // "&Title-Block Update"
    wizards::LayoutWizard* layoutWizard();                   // "L&ayouts"
    wizards::ReplaceTextWizard* replaceTextWizard();         // "S&earch and Replace Text"
    wizards::PageSetupImportWizard* pageSetupImportWizard(); // "&Import Page Setup"
    // The preview window once it was asked for, and the QuickPick windows while they are open.
    queue::DrawingPreviewWindow* previewWindow() const;
    queue::FolderQuickPickWindow* folderQuickPick() const;
    queue::QueueQuickPickWindow* queueQuickPick() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    class ComposeSteps;
    class QuickPickAdapter;
    class VersionScanAdapter;
    class WizardAdapter;

    QWidget* buildTabsPlace();
    void wireMenus();
    void wirePanels();
    void applySimpleMode(const QString& scriptsFolder);

    // Drawings into the queue, and what follows an addition.
    QList<int> selectedQueueRows() const;
    void addSelectedDrawings();
    void addAllDrawings();
    void addFolderTree();
    void dropOnQueue(const QStringList& paths);
    void afterAdd();
    void autoSortQueue();
    void queueEntryClicked();
    void goToEntryFolder();
    void removeDuplicates();
    void verifyQueueFiles();
    // The check of the queue before a run; false when the user abandoned the run.
    bool verifyQueue(QStringList& q);
    // Queue > "R&eport DWG files AutoCAD Version" and the popup's "Report DWG Versions".
    void reportDwgVersions();

    // The selector and the user script.
    void selectorFolderChanged(const QString& folder);
    void drawingFilterChanged(const QString& text);
    void drawingFilePicked();
    void addSelectorFolderToFavorites();
    void loadFavoritesOnce();
    void userScriptEdited();
    void libraryScriptPicked();
    void showDrawingFolderScripts(bool on);
    void loadSimpleModeScript();
    void applyMetaCommand(const batch::MetaCommand& command);

    // The run.
    batch::SyntaxCheckInput syntaxInput() const;
    void createAndRunBatchScript();
    void refreshSaveAsExample();
    void openInTextEditor(const QString& path);
    void showScriptWritten(const QString& outputPath);
    bool optionsShowing() const;

    // The other windows.
    void showFavorites();
    void showWideFolderBrowser();
    void showDrawingFilters();
    void showFileLists();
    void showFolderQuickPick();
    void showQueueQuickPick();
    void togglePreview();
    void showInPreview(const QString& path);
    void openPreviewAtStart();
    void openPendingPreview();
    void showScriptFilters();
    void showSimpleScriptFilters();
    void showLargerEditor();
    void browseScriptsAtSelector();
    void showScriptBrowser();
    void showCommandCapture();
    void showProjectTagManager();
    void showNightRun();
    void createScriptElsewhere();
    void browseOutputFolder();
    void showFileRenamer();
    void showTips();
    void showAbout();
    void openHelpLink(const QString& url);
    queue::ScanProgressDialog* scanProgress();
    queue::FileAccessReportDialog* fileAccessReport();
    queue::FileListsDialog* fileListsDialog();
    queue::DrawingPreviewWindow* ensurePreviewWindow();
    batch::ScriptWrittenDialog* scriptWrittenDialog();
    tools::CombineTextFilesDialog* combineTextFiles(); // Tools > "Combine &Text Files"
    wizards::LogTextWizard* logTextWizard();           // "Search and &LOG Text"
    wizards::ReportLimitsWizard* reportLimitsWizard(); // "R&eport Limits to File"
    wizards::MtextReplaceWizard* mtextReplaceWizard(); // "Seach and Replace &MTEXT"
    wizards::PurgeWizard* purgeWizard();               // "&Purge"
    wizards::WizardHost& wizardHost();

    // Settings, geometry and the user sets.
    base::MainWindowState mainWindowState() const;
    base::Workspace currentWorkspace() const;
    void showWorkspace(const base::Workspace& ws);
    void saveSettingsNow();
    void switchUserSet(int n);

    base::Services m_services;
    base::Links m_links;
    base::Settings m_settings;
    MainMenus m_menus;
    FileSelectorPanel* m_selector = nullptr;
    QTabWidget* m_tabs = nullptr;
    UserScriptPage* m_scriptPage = nullptr;
    CommandBoxesPage* m_commandBoxes = nullptr;
    SaveAsPage* m_saveAsPage = nullptr;
    SimpleScriptSelector* m_simpleSelector = nullptr;
    QSplitter* m_tabsQueueSplitter = nullptr;
    QueuePanel* m_queuePanel = nullptr;
    RunBar* m_runBar = nullptr;

    bool m_pendingDividers = false;
    bool m_endWithoutSaving = false;
    bool m_previewAtStart = false;
    bool m_versionScanStop = false;
    QStringList m_favorites;
    bool m_favoritesLoaded = false;
    MetaCommandRunner* m_metaCommands = nullptr;

    // What the QuickPick windows and the wizards reach of this one (child objects).
    QuickPickAdapter* m_quickPickAdapter = nullptr;
    QPointer<WizardAdapter> m_wizardAdapter;

    // The windows opened from this one.
    struct OtherWindows;
    std::unique_ptr<OtherWindows> m_windows;
};

} // namespace app
