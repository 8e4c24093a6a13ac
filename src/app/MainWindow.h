#pragma once

#include "base/Links.h"
#include "base/Services.h"
#include "base/Settings.h"
#include "base/Workspace.h"
#include "options/OptionsHost.h"

#include <QMainWindow>
#include <QPointer>
#include <QStringList>

class QAction;
class QCheckBox;
class QComboBox;
class QDropEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSplitter;
class QStringListModel;
class QTabWidget;
class QTimer;

namespace ui {
class DriveList;
class FileList;
class FolderList;
} // namespace ui

namespace batch {
struct BatchJob;
struct MetaCommand;
struct SyntaxCheckInput;
class NightRunDialog;
class ScriptWrittenDialog;
class CreateScriptElsewhereDialog;
} // namespace batch

namespace queue {
enum class CopyItem;
class FileAccessReportDialog;
class DrawingFiltersDialog;
class DrawingPreviewWindow;
class FindByDwgVersionDialog;
class FavoriteFoldersDialog;
class WideFolderBrowserDialog;
class FileListsDialog;
class QueueQuickPickWindow;
class FolderQuickPickWindow;
class ScanProgressDialog;
} // namespace queue

namespace tags {
class ProjectTagManagerDialog;
class UserTagsDialog;
} // namespace tags

namespace scripts {
class ScriptFiltersDialog;
class SimpleScriptFiltersDialog;
class ScriptEditorDialog;
class ScriptBrowserDialog;
class CommandBoxesEditorDialog;
class CommandCaptureDialog;
} // namespace scripts

namespace tools {
class CombineTextFilesDialog;
}

namespace wizards {
class WizardHost;
class LogTextWizard;
class LayoutWizard;
class MtextReplaceWizard;
class PageSetupImportWizard;
class PurgeWizard;
class ReplaceTextWizard;
class ReportLimitsWizard;
class ResetSystemVariablesDialog;
class TitleBlockWizard;
} // namespace wizards

namespace base {
struct MainWindowState;
}

namespace help {
class AboutDialog;
class TipOfTheDayDialog;
} // namespace help

namespace options {
class OutputFolderPicker;
class OptionsDialog;
} // namespace options

namespace app {

// The main window. It owns the shared state (the queue, the user script, the command boxes and
// the loaded settings, see Settings) that the other windows read and write.
class MainWindow : public QMainWindow, public base::Settings, public options::OptionsHost {
    Q_OBJECT

public:
    explicit MainWindow(const base::Services& services, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The load step: settings, application directory checks, workspace. False when the program
    // must end at once (started from a root directory).
    bool Form_Load();

    const base::Services& services() const override { return m_services; }
    const base::Links& links() const override { return m_links; }

    // What the options window changes on the main window.
    base::Settings& members() override { return *this; }
    void setTestRunState(bool enabled, bool clear) override;
    void setScriptListFolder(const QString& folder) override;
    void setLispMenusEnabled(bool enabled) override;
    void resetMainWindowGeometry() override;
    bool previewVisible() const override;
    void hidePreview() override;
    void setSpecFolder(const QString& folder) override;

    // The queue, in order.
    QStringList queue() const;
    void setQueue(const QStringList& entries);
    void appendToQueue(const QStringList& entries);
    int queueCount() const;
    // Indices of the selected queue entries, ascending.
    QList<int> selectedQueueRows() const;
    void setSelectedQueueRows(const QList<int>& rows);
    int focusedQueueRow() const;

    // The drawing file selector's folder and drive.
    QString selectorFolder() const override;
    QString selectorDrive() const override;
    void setSelectorFolder(const QString& folder);

    // The refresh that keeps the queue's buttons, menus and count label in step with its contents.
    void subUpdate_Queue();
    // The automatic sort after drawings were added, when it is switched on.
    void PerformSort();
    // The save-as formats, showing "Don't Change".
    void fillOutputFormats() override;
    // Takes the window's state into the members and writes the settings and workspace files.
    void SaveSettings();
    // Ends the program at once without saving (after the reset of the settings store).
    void endWithoutSaving() override;

    // The batch job as the controls show it, and the run that writes it (Command1_Compile).
    batch::BatchJob batchJob() const;
    batch::SyntaxCheckInput syntaxInput() const;
    void Command1_Compile_Click();
    void cmdCreateAndRun_Click();
    // Shows the batch script in the configured text editor.
    void OpenInTextEditor(const QString& path);
    // The options window, modal.
    void showOptions();
    bool optionsShowing() const;

    // The workspace the window shows: queue, script, name and the selector's place.
    base::Workspace currentWorkspace() const;
    void showWorkspace(const base::Workspace& ws);

    // Controls other windows and tests reach by name.
    QGroupBox* Frame2 = nullptr;
    QPushButton* cmdDirWideBrowser = nullptr;
    QPushButton* Command18 = nullptr;
    QPushButton* Command19 = nullptr;
    ui::DriveList* Drive1 = nullptr;
    ui::FolderList* Dir1 = nullptr;
    QPushButton* cmdFilterFormShow = nullptr;
    QLineEdit* tbDWGFilter = nullptr;
    ui::FileList* File1 = nullptr;
    QPushButton* cmdQuickPick = nullptr;
    QPushButton* Command4_explorer = nullptr;

    QTabWidget* SSTab1 = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    QPushButton* cmdClearSCREditor = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* cmdSCREditOpen = nullptr;
    QCheckBox* chkAppend = nullptr;
    QGroupBox* frameUserScriptList = nullptr;
    QListWidget* File2 = nullptr;
    QLabel* Label14 = nullptr;
    QLineEdit* Text2 = nullptr;
    QPushButton* cmdSAVESCR = nullptr;
    QPushButton* cmdDeleteSCR = nullptr;
    QCheckBox* chkReadOnly = nullptr;
    QPushButton* cmdBrowse = nullptr;
    QLineEdit* scrFilter = nullptr;
    QPushButton* cmdFilterUserScriptShow = nullptr;
    QCheckBox* chkProjDir = nullptr;

    QPlainTextEdit* tbPreBatch = nullptr;
    QPlainTextEdit* tbPreUserScript = nullptr;
    QPlainTextEdit* tbPostUserScript = nullptr;
    QPlainTextEdit* tbPostBatch = nullptr;
    QPushButton* cmdSDIDefault = nullptr;
    QPushButton* cmdCloseDefault = nullptr;
    QPushButton* cmdClear = nullptr;
    QPushButton* cmdSettingsEditor = nullptr; // "Larger Editor"

    QLineEdit* tbPrefix = nullptr;
    QLineEdit* tbSuffix = nullptr;
    QComboBox* cmbOutFormat = nullptr;
    QRadioButton* optOriginalLocation = nullptr;
    QRadioButton* optSpecFolder = nullptr;
    QLineEdit* tbSpecFolder = nullptr;
    QPushButton* cmdOUTBrowse = nullptr;
    QCheckBox* chkOverwriteExistingFiles = nullptr;
    QCheckBox* cbIncludeDebugComments = nullptr;
    QCheckBox* chkIncludeStatus = nullptr;
    QLineEdit* tbSAVEASExOutput = nullptr;

    QSplitter* Picture2 = nullptr; // between the tabs and the queue
    QSplitter* Picture3 = nullptr; // between the folder list and the file list
    QPushButton* cmdAddAll = nullptr;
    QPushButton* cmdAddAllSub = nullptr;
    QPushButton* cmdAddDwg = nullptr;
    QPushButton* cmdRemoveDwg = nullptr;
    QPushButton* cmdRemoveAllDwg = nullptr;
    QPushButton* cmdFileList = nullptr;
    QGroupBox* Frame3 = nullptr;
    QCheckBox* chkSaveAS = nullptr;
    QCheckBox* chkDelay = nullptr;
    QCheckBox* chkTestRun = nullptr;
    QPushButton* cmdDWGPreviewShow = nullptr;
    QListView* List1 = nullptr;

    QLabel* lblFilesInQueue = nullptr;
    QLabel* lblFilesProcessed = nullptr;
    QLabel* lblUpdate = nullptr;
    QPushButton* Command1_Compile = nullptr;
    QPushButton* cmdCreateAndRun = nullptr;
    QPushButton* cmdQueueQuickPick = nullptr;
    QGroupBox* frmSet = nullptr;
    QRadioButton* optPage[5] = {};

    // Menus.
    QMenu* mnuFile = nullptr;
    QMenu* mnuQueue = nullptr;
    QMenu* mnuSort2 = nullptr;
    QAction* mnuRemoveDuplicates = nullptr;
    QAction* mnuVerifyFilesInQueue = nullptr;
    QAction* mnuViewScript = nullptr;
    QAction* mnuCreateInLocation = nullptr;
    QMenu* mnuScript = nullptr;
    QAction* mnuCheckSyntax = nullptr;
    QMenu* mnuTools = nullptr;
    QAction* mnuNightRun = nullptr;
    QAction* mnuOptions = nullptr;
    QAction* mnuSaveSettings = nullptr;
    QAction* mnuExit = nullptr;

    // The queue's popup menu.
    QMenu* mnuPUForm = nullptr;
    QAction* mnuOpen = nullptr;
    QAction* mnuSkip = nullptr;
    QMenu* mnuSort = nullptr;
    QAction* mnuSortAscending = nullptr;
    QAction* mnuSortDescending = nullptr;
    QAction* mnuSmartSort = nullptr;
    QAction* mnuReverseOrder = nullptr;
    QAction* mnuSortAscending2 = nullptr;
    QAction* mnuSortDescending2 = nullptr;
    QAction* mnuSmartSort2 = nullptr;
    QAction* mnuReverseOrder2 = nullptr;
    QMenu* mnuFont = nullptr;
    QAction* mnuFontLarger = nullptr;
    QAction* mnuFontSmaller = nullptr;
    QMenu* mnuCase = nullptr;
    QAction* mnuQueueUpperCase = nullptr;
    QAction* mnuQueueLowerCase = nullptr;
    QMenu* mnuRemove = nullptr;
    QAction* mnuRemoveSelectedFiles = nullptr;
    QAction* mnuRemoveUnselectedFiles = nullptr;
    QAction* mnuGotoDir = nullptr;
    QAction* mnuOpenDirInExplorer = nullptr;
    QMenu* mnuFileSystemChecks = nullptr;
    QAction* mnuRemoveDuplicates2 = nullptr;
    QAction* mnuVerifyFiles2 = nullptr;
    QMenu* mnuCopy = nullptr;
    QMenu* mnuCopyAll = nullptr;
    QAction* mnuCopyAllPaths = nullptr;
    QAction* mnuCopyAllNames = nullptr;
    QAction* mnuCopyAllBaseNames = nullptr;
    QAction* mnuCopyAllComma = nullptr;
    QMenu* mnuSelected = nullptr;
    QAction* mnuCopySelectedtoClip = nullptr;
    QAction* mnuCopySelectedNames = nullptr;
    QAction* mnuCopySelectedBaseNames = nullptr;
    QAction* mnuCopySelectedComma = nullptr;

    // "Larger Editor": the four command boxes shown large, created at its first use.
    scripts::CommandBoxesEditorDialog* settingsEditor();
    void cmdSettingsEditor_Click();

    // User tags: the user tag manager (Tools > "User Tag M&anager") and loading a tag template by
    // name, as the meta-command naming a template does.
    tags::UserTagsDialog* userTagWindow();
    void mnuUserTagManager_Click();
    void loadTagTemplate(const QString& name);
    QAction* mnuUserTagManager = nullptr;

private:
    void buildUserTagMenu();
    tags::UserTagsDialog* m_userTags = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildSelector();
    QWidget* buildTabs();
    QWidget* buildUserScriptTab();
    QWidget* buildSettingsTab();
    QWidget* buildSaveAsTab();
    QWidget* buildQueueArea();
    QWidget* buildBottomRow();
    void buildMenus();
    void buildQueuePopup();
    void wireControls();
    queue::ScanProgressDialog* scanStop();

    // Queue handlers.
    void cmdAddDwg_Click();
    void cmdAddAll_Click();
    void afterAdd();
    void cmdRemoveDwg_Click();
    void mnuRemoveUnselectedFiles_Click();
    void cmdRemoveAllDwg_Click();
    void changeCase(bool upper);
    void moveFocused(int delta);
    void removeDuplicates();
    void openSelected();
    void List1_Click();
    void copyToClipboard(queue::CopyItem which);
    void lblFilesProcessed_Click();
    void resetFileListMarks();
    void sortQueue(base::SortKind kind, bool setStatus);
    void changeQueueFont(double delta);
    void showQueuePopup(const QPoint& pos);

    // Selector handlers.
    void Drive1_Change();
    void Dir1_Change();
    void tbDWGFilter_Change();
    void File1_Click();
    void File1_DblClick();
    void cmdAddAllSub_Click();
    void Command4_explorer_Click();
    void mnuOpenDirInExplorer_Click();
    void mnuGotoDir_Click();
    void addCurrentFolderToFavorites();
    void loadFavoritesOnce();
    bool folderListDrop(QEvent* event);
    void Command18_Click();
    void cmdDirWideBrowser_Click();
    void cmdFilterFormShow_Click();

    // Settings.
    base::MainWindowState mainWindowState() const;
    void mnuSaveSettings_Click();
    void optPage_Click(int n);

    // The user script and its library.
    void Text1_Change();
    void File2_Click();
    void cmdSAVESCR_Click();
    void cmdDeleteSCR_Click();
    void cmdClearSCREditor_Click();
    void Text2_Change();
    void chkReadOnly_Click();
    void scrFilter_Change();
    void chkProjDir_Click();

    // The run and its checks.
    friend class MainWindowHooks;
    // The queue check on q; false when the user abandoned the run.
    bool verifyQueue(QStringList& q);
    queue::FileAccessReportDialog* fileErrorReport();
    void mnuVerifyFiles_Click();
    void List1_SkipFile();
    batch::ScriptWrittenDialog* completeWindow();
    void showComplete(const QString& outputPath);
    void mnuNightRun_Click();
    void mnuCreateInLocation_Click();
    void chkTestRun_Click();
    void chkSaveAS_Click();
    void refreshSaveAsExample();
    void cmdOUTBrowse_Click();
    void createOptionsWindow();
    void refreshScriptList();

    // Settings-tab templates.
    void cmdSDIDefault_Click();
    void cmdCloseDefault_Click();
    void cmdClear_Click();
    scripts::CommandBoxesEditorDialog* m_settingsEditor = nullptr;

    // Clicks on the frames around the two file lists re-read them.
    void Frame2_Click();
    void frameUserScriptList_Click();

    base::Services m_services;
    base::Links m_links;
    QStringListModel* m_queueModel = nullptr;
    QString m_scriptsFolder;
    bool m_pendingDividers = false;
    bool m_endWithoutSaving = false;
    QStringList m_favorites;
    bool m_favoritesLoaded = false;
    queue::ScanProgressDialog* m_scanStop = nullptr;
    queue::FavoriteFoldersDialog* m_dirSelector = nullptr;
    queue::WideFolderBrowserDialog* m_wideBrowser = nullptr;
    queue::DrawingFiltersDialog* m_dwgFilter = nullptr;
    queue::FileAccessReportDialog* m_fileErrorReport = nullptr;
    batch::ScriptWrittenDialog* m_complete = nullptr;
    batch::NightRunDialog* m_nightRun = nullptr;
    batch::CreateScriptElsewhereDialog* m_writeToLoc = nullptr;
    options::OptionsDialog* m_options = nullptr;
    options::OutputFolderPicker* m_outDirSelect = nullptr;

    // Help: the support site's pages, the tip of the day and the About window.
public:
    QMenu* mnuHelp = nullptr;
    QAction* mnuTutorials = nullptr;
    QAction* mnuHelpOnline = nullptr;
    QAction* mnuForum = nullptr;
    QAction* mnuHomepage = nullptr;
    QAction* mnuShowTips = nullptr;
    QAction* mnuAbout = nullptr;
    // The tip of the day, modal; start-up calls showTipOfTheDayAtStart once the window is shown.
    void showTips();
    void showTipOfTheDayAtStart();
    void showAbout();

private:
    void buildHelpMenu();
    void openHelpLink(const QString& url);
    help::TipOfTheDayDialog* m_tip = nullptr;
    help::AboutDialog* m_about = nullptr;

    // File lists and drops on the queue (MainWindow_filelists.cpp).
public:
    QAction* mnuFileLists = nullptr;
    // "File&Lists": the file-list window, modal; the queue is refreshed when it closes.
    void cmdFileList_Click();
    // Loads a list into the queue (appended or replacing it) and marks the window with its name.
    bool loadFileList(const QString& path, bool append);

private:
    void buildFileLists();
    queue::FileListsDialog* fileListsWindow();
    bool List1_Drop(QEvent* event);
    // Takes a drag of files or folders as a copy; false when the sender allows none.
    static bool acceptDropAsCopy(QDropEvent* e);
    queue::FileListsDialog* m_fileLists = nullptr;

    // Project tags.
public:
    QAction* mnuProjectTagManager = nullptr;
    // The Project Tag Manager, created at its first use.
    tags::ProjectTagManagerDialog* projectTagManager();
    void mnuProjectTagManager_Click();

private:
    void buildProjectTagMenu();
    tags::ProjectTagManagerDialog* m_projectTagManager = nullptr;

    // DWG versions and the drawing preview (MainWindow_dwgversion.cpp).
public:
    qint16 StopNow = 0; // the version scan's stop flag: -1 stops it
    // Shows the drawing in the preview window while that is in use, then brings this window back
    // to the front.
    void ShowDWGPreview(const QString& path);
    queue::DrawingPreviewWindow* dwgPreview() const { return m_dwgPreview; }
    queue::FindByDwgVersionDialog* dwgRevScan();
    void mnuReportDWGVersion_Click();
    void mnuFindDWGsByVersion_Click();
    void cmdDWGPreviewShow_Click();
    QAction* mnuReportDWGVersion = nullptr;  // Queue > "R&eport DWG files AutoCAD Version"
    QAction* mnuReportDWGVersions = nullptr; // the queue popup's "Report DWG Versions"
    QAction* mnuFindDWGsByVersion = nullptr; // Tools > "&Find DWGs by Version"

private:
    class RevScanHost;
    void buildDwgVersionMenus();
    void buildDwgVersionPopup();
    void openPreviewAtStart();
    // The preview window asked for at start opens once this window is shown, ahead of the tip of
    // the day.
    void openPendingPreview();
    bool m_previewAtStart = false;
    queue::DrawingPreviewWindow* m_dwgPreview = nullptr;
    queue::FindByDwgVersionDialog* m_dwgRevScan = nullptr;
    RevScanHost* m_revScanHost = nullptr; // a child object

    // Script filters and command capture (MainWindow_scriptfilters.cpp).
public:
    QAction* mnuCapture = nullptr;
    // "Filter" beside the library list: the stored script filters, modal, starting with the
    // filter text of the list.
    void cmdFilterUserScriptShow_Click();
    // Tools > "&Capture AutoCAD® Commands to Script": the command capture, modal.
    void mnuCapture_Click();
    // Both windows are created at their first use.
    scripts::ScriptFiltersDialog* scriptFilterWindow();
    scripts::CommandCaptureDialog* captureWindow();

private:
    void buildCaptureMenu();
    scripts::ScriptFiltersDialog* m_scrFilter = nullptr;
    scripts::CommandCaptureDialog* m_capture = nullptr;

    // File tools: the file renamer and the text-file combiner (MainWindow_filetools.cpp).
public:
    QAction* mnuFileRenamer = nullptr;
    QAction* mnuCombineTextFiles = nullptr;
    // Tools > "&File Renamer": duplicates out, the queue verified, a warning, then the renamer;
    // the queue is rebuilt with the new names when it closes.
    void mnuFileRenamer_Click();
    // Tools > "Combine &Text Files".
    void mnuCombineTextFiles_Click();
    tools::CombineTextFilesDialog* combineTextFiles();

private:
    void buildFileToolsMenu();
    tools::CombineTextFilesDialog* m_combineTextFiles = nullptr;

    // Simple mode (MainWindow_simplemode.cpp): with SimpleMode = 1 at start, the "Script Selector"
    // takes the tabs' place and most of the program is out of sight.
public:
    QGroupBox* frameSimpleScrSelect = nullptr;
    QLineEdit* tbScrSelFilter = nullptr;
    QPushButton* Command1 = nullptr; // "Filter" in the "Script Selector"
    ui::FileList* fsSimpleScript = nullptr;
    // Loads the script picked in fsSimpleScript into the user script.
    void fsSimpleScript_Click();
    // "Filter" in the "Script Selector": the simple-mode script filters, modal, as they were left.
    void Command1_Click();
    scripts::SimpleScriptFiltersDialog* simpleScriptFilterWindow();

private:
    QWidget* withScriptSelector(QWidget* tabs);
    void applySimpleMode(const QString& scriptsFolder);
    void tbScrSelFilter_Change();
    scripts::SimpleScriptFiltersDialog* m_scrFilterSimple = nullptr;

    // Meta-commands of the user script (MainWindow_meta.cpp).
public:
    // Reads Text1 for meta-commands and applies them in order, the sorts of the queue only with
    // IncludeSort; then lets the windows repaint.
    void ScanForMetaCommands(bool IncludeSort);

private:
    // After drawings were added: the scan with its sorts, when the live update is on.
    void runMetaScanWithSorts();
    // After an edit of Text1: the scan without sorts, when the live update is on.
    void scheduleLiveMetaScan();
    void applyMetaCommand(const batch::MetaCommand& command);
    QTimer* m_metaLive = nullptr;
    bool m_metaScanning = false;
    bool m_metaAgain = false;
    bool m_metaAgainWithSorts = false;

    // Script wizards (MainWindow_wizards.cpp): the "&Wizards" menu and the wizards it opens, which
    // write into the user script.
public:
    QMenu* mnuWizards = nullptr;
    QAction* mnuTBWiz = nullptr;     // "&Title-Block Update"
    QAction* mnuLayoutWiz = nullptr; // "L&ayouts"
    // Each wizard is created at its first use and afterwards only hidden.
    wizards::TitleBlockWizard* titleBlockWizard();
    wizards::LayoutWizard* layoutWizard();
    void mnuTBWiz_Click();
    void mnuLayoutWiz_Click();

private:
    class WizardHost;
    void buildWizardMenus();
    wizards::WizardHost& wizardHost();
    // The wizard menu items whose scripts need AutoLISP, which AutoCAD LT does not run.
    QList<QAction*> m_lispMenuItems;
    WizardHost* m_wizardHost = nullptr; // a child object
    wizards::TitleBlockWizard* m_tbWiz = nullptr;
    wizards::LayoutWizard* m_layoutWiz = nullptr;

    // The text search, purge and page-setup wizards of the "&Wizards" menu, and Tools > "&Reset
    // AutoCAD® System Variables" (MainWindow_morewizards.cpp).
public:
    QAction* mnuRepTextWiz = nullptr;      // "S&earch and Replace Text"
    QAction* mnuLOGTextWiz = nullptr;      // "Search and &LOG Text"
    QAction* mnuReportLimitsWiz = nullptr; // "R&eport Limits to File"
    QAction* mnuMtextSNR = nullptr;        // "Seach and Replace &MTEXT"
    QAction* mnuPurgeWiz = nullptr;        // "&Purge"
    QAction* mnuPageSetupInWiz = nullptr;  // "&Import Page Setup"
    QAction* mnuResetAcadSysVars = nullptr;
    // Each window is created at its first use and afterwards only hidden.
    wizards::ReplaceTextWizard* repTextWizard();
    wizards::LogTextWizard* logTextWizard();
    wizards::ReportLimitsWizard* reportLimitsWizard();
    wizards::MtextReplaceWizard* mtextWizard();
    wizards::PurgeWizard* purgeWizard();
    wizards::PageSetupImportWizard* pageSetupWizard();
    wizards::ResetSystemVariablesDialog* resetSysVarsWindow();

private:
    void buildMoreWizardMenus();
    void buildResetSysVarsMenu();
    wizards::ReplaceTextWizard* m_repTextWiz = nullptr;
    wizards::LogTextWizard* m_logTextWiz = nullptr;
    wizards::ReportLimitsWizard* m_reportLimitsWiz = nullptr;
    wizards::MtextReplaceWizard* m_mtextWiz = nullptr;
    wizards::PurgeWizard* m_purgeWiz = nullptr;
    wizards::PageSetupImportWizard* m_pageSetupWiz = nullptr;
    wizards::ResetSystemVariablesDialog* m_resetSysVars = nullptr;

    // The script editor window and the script browser (MainWindow_editor.cpp), both created at their
    // first use and afterwards only hidden.
public:
    QAction* mnuScriptEditor = nullptr;  // Script > "Script &Editor"
    QAction* mnuScriptBrowser = nullptr; // Script > "Script &Browser"
    scripts::ScriptEditorDialog* scriptEditor();
    scripts::ScriptBrowserDialog* scriptBrowser();
    // "&Editor", a double click in the library list and Script > "Script &Editor": the editor,
    // modal, on the user script; its "&Ok" puts the edited text back.
    void cmdSCREditOpen_Click();
    // "&Browse": the browser, modal, on the drawing file selector's drive and folder.
    void cmdBrowse_Click();
    // Script > "Script &Browser": the browser, modal, as it was left.
    void mnuScriptBrowser_Click();

private:
    void buildEditorMenus();
    scripts::ScriptEditorDialog* m_scriptEditor = nullptr;
    scripts::ScriptBrowserDialog* m_scriptBrowser = nullptr;

    // The QuickPick windows (MainWindow_quickpick.cpp): made at each opening, gone when closed.
public:
    // "&QuickPick" and "Quic&kQueue": the window opens in place of this one, which hides.
    void cmdQuickPick_Click();
    void cmdQueueQuickPick_Click();
    queue::FolderQuickPickWindow* quickPick() const;
    queue::QueueQuickPickWindow* queueQuickPick() const;

private:
    class QuickPickHostImpl;
    void wireQuickPick();
    queue::DrawingPreviewWindow* ensureDwgPreview();
    QuickPickHostImpl* m_quickPickHost = nullptr; // a child object
    QPointer<queue::FolderQuickPickWindow> m_quickPick;
    QPointer<queue::QueueQuickPickWindow> m_queueQuickPick;
};

} // namespace app
