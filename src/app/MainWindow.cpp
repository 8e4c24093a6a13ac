#include "app/MainWindow.h"

#include "app/BusyCursor.h"
#include "app/CommandBoxesPage.h"
#include "app/FileSelectorPanel.h"
#include "app/MetaCommandRunner.h"
#include "app/QueuePanel.h"
#include "app/RunBar.h"
#include "app/RunOptionsGroup.h"
#include "app/SaveAsPage.h"
#include "app/SimpleScriptSelector.h"
#include "app/UserScriptPage.h"
#include "base/SettingsLoad.h"
#include "base/SettingsSave.h"
#include "base/Snapshot.h"
#include "base/Version.h"
#include "base/Workspace.h"
#include "batch/BatchJob.h"
#include "batch/Composer.h"
#include "batch/CreateScriptElsewhereDialog.h"
#include "batch/Launch.h"
#include "batch/MetaCommands.h"
#include "batch/NightRunDialog.h"
#include "batch/OutputChecks.h"
#include "batch/PathPieces.h"
#include "batch/RunLog.h"
#include "batch/ScriptWrittenDialog.h"
#include "batch/SyntaxWarnings.h"
#include "help/AboutDialog.h"
#include "help/TipOfTheDayDialog.h"
#include "options/OptionsDialog.h"
#include "options/OutputFolderPicker.h"
#include "platform/CommandLine.h"
#include "platform/Dialogs.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/Shell.h"
#include "queue/DrawingFiltersDialog.h"
#include "queue/DrawingPreviewWindow.h"
#include "queue/Duplicates.h"
#include "queue/DwgVersions.h"
#include "queue/FavoriteFoldersDialog.h"
#include "queue/Favorites.h"
#include "queue/FileAccessReportDialog.h"
#include "queue/FileLists.h"
#include "queue/FileListsDialog.h"
#include "queue/FindByDwgVersionDialog.h"
#include "queue/FolderQuickPickWindow.h"
#include "queue/QueueQuickPickWindow.h"
#include "queue/QueueRefresh.h"
#include "queue/QuickPickHost.h"
#include "queue/ScanProgressDialog.h"
#include "queue/TreeScan.h"
#include "queue/VerifyQueue.h"
#include "queue/WideFolderBrowserDialog.h"
#include "scripts/CommandBoxesEditorDialog.h"
#include "scripts/CommandCapture.h"
#include "scripts/CommandCaptureDialog.h"
#include "scripts/ScriptBrowserDialog.h"
#include "scripts/ScriptEditing.h"
#include "scripts/ScriptEditorDialog.h"
#include "scripts/ScriptFiltersDialog.h"
#include "scripts/ScriptLibrary.h"
#include "scripts/SimpleScriptFiltersDialog.h"
#include "tags/ProjectTagManagerDialog.h"
#include "tags/UserTagsDialog.h"
#include "tools/CombineTextFilesDialog.h"
#include "tools/FileRenamerDialog.h"
#include "tools/RenameCommit.h"
#include "ui/Named.h"
#include "ui/SplitterBar.h"
#include "ui/TextBoxes.h"
#include "ui/TimedProgress.h"
#include "ui/Twips.h"
#include "wizards/LayoutWizard.h"
#include "wizards/LispFilePicker.h"
#include "wizards/LogTextWizard.h"
#include "wizards/MtextReplaceWizard.h"
#include "wizards/PageSetupImportWizard.h"
#include "wizards/PurgeWizard.h"
#include "wizards/ReplaceTextWizard.h"
#include "wizards/ReportLimitsWizard.h"
#include "wizards/ResetSystemVariablesDialog.h"
#include "wizards/TitleBlockWizard.h"
#include "wizards/VbaRoutinePicker.h"
#include "wizards/WizardHost.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <utility>

namespace app {

// The place and size the options window's reset gives the window.
constexpr int kResetLeftTwips = 200;
constexpr int kResetTopTwips = 200;
constexpr int kResetWidthTwips = 10455;
constexpr int kResetHeightTwips = 9225;

// How far the splitter bars may go: not above the top limit (twips from the top of the window's
// client area), and with at least the lower limit of the window below them, so that the tabs, the
// queue and the two lists of the selector keep room to work in.
constexpr int kTabsQueueBarTopTwips = 3500;
constexpr int kTabsQueueBarBelowTwips = 5455;
constexpr int kFolderFilesBarTopTwips = 3001;
constexpr int kFolderFilesBarBelowTwips = 3000;

struct MainWindow::OtherWindows {
    QPointer<options::OptionsDialog> options;
    QPointer<options::OutputFolderPicker> outputFolderPicker;
    QPointer<queue::ScanProgressDialog> scanProgress;
    QPointer<queue::FavoriteFoldersDialog> favorites;
    QPointer<queue::WideFolderBrowserDialog> wideBrowser;
    QPointer<queue::DrawingFiltersDialog> drawingFilters;
    QPointer<queue::FileAccessReportDialog> fileAccessReport;
    QPointer<queue::FileListsDialog> fileLists;
    QPointer<queue::DrawingPreviewWindow> preview;
    QPointer<queue::FindByDwgVersionDialog> findByDwgVersion;
    QPointer<queue::FolderQuickPickWindow> folderQuickPick;
    QPointer<queue::QueueQuickPickWindow> queueQuickPick;
    QPointer<batch::ScriptWrittenDialog> scriptWritten;
    QPointer<batch::NightRunDialog> nightRun;
    QPointer<batch::CreateScriptElsewhereDialog> createElsewhere;
    QPointer<scripts::CommandBoxesEditorDialog> commandBoxesEditor;
    QPointer<scripts::ScriptEditorDialog> scriptEditor;
    QPointer<scripts::ScriptBrowserDialog> scriptBrowser;
    QPointer<scripts::ScriptFiltersDialog> scriptFilters;
    QPointer<scripts::SimpleScriptFiltersDialog> simpleScriptFilters;
    QPointer<scripts::CommandCaptureDialog> commandCapture;
    QPointer<tags::UserTagsDialog> userTagManager;
    QPointer<tags::ProjectTagManagerDialog> projectTagManager;
    QPointer<tools::CombineTextFilesDialog> combineTextFiles;
    QPointer<wizards::TitleBlockWizard> titleBlockWizard;
    QPointer<wizards::LayoutWizard> layoutWizard;
    QPointer<wizards::ReplaceTextWizard> replaceTextWizard;
    QPointer<wizards::LogTextWizard> logTextWizard;
    QPointer<wizards::ReportLimitsWizard> reportLimitsWizard;
    QPointer<wizards::MtextReplaceWizard> mtextReplaceWizard;
    QPointer<wizards::PurgeWizard> purgeWizard;
    QPointer<wizards::PageSetupImportWizard> pageSetupImportWizard;
    QPointer<wizards::ResetSystemVariablesDialog> resetSystemVariables;
    QPointer<help::TipOfTheDayDialog> tip;
    QPointer<help::AboutDialog> about;
};

namespace {

// The window (or other child object) that make() creates at its first use, with the main window as
// its parent; afterwards the same one, until it is deleted.
template <typename W, typename Make> W* lazy(QPointer<W>& window, Make make) {
    if (!window)
        window = make();
    return window;
}

// A QuickPick window that is open is brought to the front; one that was closed and is not yet
// deleted is done with, and a new one is made.
template <typename W> bool raiseIfOpen(QPointer<W>& window) {
    if (window && window->isVisible()) {
        window->raise();
        return true;
    }
    delete window.data();
    return false;
}

} // namespace

// The steps of a run that the main window and its other windows carry out.
class MainWindow::ComposeSteps : public batch::ComposeHooks {
public:
    explicit ComposeSteps(MainWindow& w) : w(w) {}

    void syntaxWarnings(const batch::BatchJob&) override { batch::checkScriptSyntax(w.syntaxInput(), dialogs()); }

    // The picked file may have been edited since it was picked.
    void reloadSimpleScript(batch::BatchJob& job) override {
        w.loadSimpleModeScript();
        job.userScript = w.m_scriptPage->script();
    }

    bool verifyQueue(batch::BatchJob& job) override {
        QStringList q = w.queueEntries();
        const bool goOn = w.verifyQueue(q);
        job.queue = q;
        return goOn;
    }

    void setBusy(bool busy) override {
        if (busy)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QGuiApplication::restoreOverrideCursor();
    }

    void writeFailed(platform::FileError error, const QString& path) override {
        batch::reportWriteFailure(error, path, dialogs(), [this] { w.showOptions(); });
    }

    void writeRunLog(const batch::BatchJob& job) override {
        const batch::RunLogInput in = batch::runLogInput(job, w.m_settings, w.m_services.login, w.m_services.computer);
        ui::TimedProgress progress(w.m_runBar->statusLabel());
        batch::appendRunLog(w.m_services.dirs.dataFile(batch::kRunLogName), in, *w.m_services.clock, dialogs(),
                            progress);
    }

    void addFavorite() override { w.addSelectorFolderToFavorites(); }

    void filesProcessed(double total, const QString& caption) override {
        w.m_settings.processedTotal = total;
        w.m_runBar->showProcessed(caption);
    }

    void disableSelectionActions() override { w.m_queuePanel->disableSelectionActions(); }

    void scanMissingFolders(const QString& path) override { batch::scanForMissingFolders(path, dialogs()); }
    void scanProjectTags(const QString& path) override { batch::scanForUnreplacedProjectTags(path, dialogs()); }
    void openInEditor(const QString& path) override { w.openInTextEditor(path); }
    // The path written, not the settings' batch script path: an options window confirmed since
    // (the text editor's setup) may have chosen another one.
    void showComplete(const QString& path) override { w.showScriptWritten(path); }
    void minimize() override { w.showMinimized(); }

private:
    platform::Dialogs& dialogs() { return *w.m_services.dialogs; }
    MainWindow& w;
};

// What the QuickPick windows reach of this window: the selector, the queue, the preview window.
class MainWindow::QuickPickAdapter : public QObject, public queue::QuickPickHost {
public:
    explicit QuickPickAdapter(MainWindow& w) : QObject(&w), m_w(w) {}

    platform::SettingsStore& store() override { return *m_w.m_services.store; }
    platform::Dialogs& dialogs() override { return *m_w.m_services.dialogs; }
    platform::Shell& shell() override { return *m_w.m_services.shell; }
    QString supportContact() const override { return m_w.m_links.supportContact; }
    bool warnOpeningMany() const override { return m_w.m_settings.warnOpeningMany; }
    int openManyLimit() const override { return m_w.m_settings.openManyLimit; }

    QString selectorFolder() const override { return m_w.selectorFolder(); }
    QString selectorFilterText() const override { return m_w.m_selector->filterText(); }
    QString selectorPattern() const override { return m_w.m_selector->filePattern(); }
    void setSelectorFilterText(const QString& text) override { m_w.m_selector->setFilterText(text); }
    void refreshSelectorFiles() override { m_w.m_selector->refreshFiles(); }
    QStringList queueEntries() const override { return m_w.queueEntries(); }

    // The main window's own preview request would bring back the hidden main window; here only the
    // drawing is shown, and the QuickPick comes back to the front itself.
    void showInPreview(const QString& path) override {
        if (m_w.previewVisible())
            m_w.m_windows->preview->showDrawing(path);
    }

    // The preview window stays the main window's child; only the window it is kept above (its
    // owner on the screen) changes to the QuickPick while that shows it.
    void togglePreview(QWidget* owner) override {
        queue::DrawingPreviewWindow* p = m_w.ensurePreviewWindow();
        if (p->isVisible()) {
            p->closePreview();
            return;
        }
        setOwner(p, owner);
        p->openPreview();
    }

    void releasePreview(QWidget* owner) override {
        queue::DrawingPreviewWindow* p = m_w.m_windows->preview;
        if (!p || !p->windowHandle() || p->windowHandle()->transientParent() != owner->windowHandle())
            return;
        setOwner(p, &m_w);
        if (p->isVisible()) {
            // The window system hears of a new owner when the window is shown.
            p->hide();
            p->show();
        }
    }

    void hideMainWindow() override { m_w.hide(); }
    void showMainWindow() override { m_w.show(); }

private:
    static void setOwner(QWidget* window, QWidget* owner) {
        window->winId(); // makes the native windows
        owner->winId();
        window->windowHandle()->setTransientParent(owner->windowHandle());
    }

    MainWindow& m_w;
};

// What the version scan window reaches of this window.
class MainWindow::VersionScanAdapter : public QObject, public queue::DwgRevScanHost {
public:
    explicit VersionScanAdapter(MainWindow& w) : QObject(&w), m_w(w) {}
    platform::Dialogs& dialogs() override { return *m_w.m_services.dialogs; }
    QString selectorDrive() const override { return m_w.selectorDrive(); }
    QString selectorFolder() const override { return m_w.selectorFolder(); }
    QStringList queueEntries() const override { return m_w.queueEntries(); }
    void setQueueEntries(const QStringList& entries) override { m_w.setQueueEntries(entries); }
    void refreshQueue() override { m_w.refreshQueueControls(); }
    bool& versionScanStop() override { return m_w.m_versionScanStop; }

private:
    MainWindow& m_w;
};

// What the script wizards reach of this window: the user script above all.
class MainWindow::WizardAdapter : public QObject, public wizards::WizardHost {
public:
    explicit WizardAdapter(MainWindow& w) : QObject(&w), m_w(w) {}
    QString userScript() const override { return m_w.m_scriptPage->script(); }
    // Through the editor's own change handler, so that the script counts as edited.
    void setUserScript(const QString& text) override { m_w.m_scriptPage->setScript(text); }
    int queueCount() const override { return m_w.queueCount(); }
    QString userTag(int n) const override { return n >= 1 && n <= 50 ? m_w.m_settings.userTags[n] : QString(); }
    void showUserTagManager() override { m_w.showUserTagManager(); }
    QString selectorFolder() const override { return m_w.selectorFolder(); }
    QString selectorDrive() const override { return m_w.selectorDrive(); }

private:
    MainWindow& m_w;
};

MainWindow::MainWindow(const base::Services& services, QWidget* parent)
    : QMainWindow(parent), m_services(services),
      m_links(services.store ? base::Links::load(*services.store) : base::Links::defaults()),
      m_windows(std::make_unique<OtherWindows>()) {
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(base::programTitle());

    m_selector = new FileSelectorPanel(m_services, m_links.supportContact);
    m_scriptPage = new UserScriptPage(m_services, m_settings);
    m_commandBoxes = new CommandBoxesPage(m_services);
    m_saveAsPage = new SaveAsPage;
    m_simpleSelector = new SimpleScriptSelector;
    m_queuePanel = new QueuePanel(m_services, m_links.supportContact, m_settings);
    m_runBar = new RunBar(m_services, m_settings);

    auto* central = new QWidget;
    auto* outer = new QHBoxLayout(central);
    outer->setContentsMargins(4, 4, 4, 4);
    outer->setSpacing(4);
    outer->addWidget(m_selector);

    auto* right = new QVBoxLayout;
    m_tabsQueueSplitter = ui::named(new ui::SplitterBar(Qt::Vertical), "tabsQueueSplitter");
    m_tabsQueueSplitter->setChildrenCollapsible(false);
    m_tabsQueueSplitter->setHandleWidth(6);
    m_tabsQueueSplitter->addWidget(buildTabsPlace());
    m_tabsQueueSplitter->addWidget(m_queuePanel);
    m_tabsQueueSplitter->setStretchFactor(0, 0);
    m_tabsQueueSplitter->setStretchFactor(1, 1);
    right->addWidget(m_tabsQueueSplitter, 1);
    right->addWidget(m_runBar);
    outer->addLayout(right, 1);
    setCentralWidget(central);

    m_menus.build(menuBar(), m_links);
    wireMenus();
    wirePanels();
    m_quickPickAdapter = new QuickPickAdapter(*this);
    m_metaCommands = new MetaCommandRunner(
        m_settings, [this] { return m_scriptPage->plainScript(); },
        [this](const batch::MetaCommand& c) { applyMetaCommand(c); }, this);

    // The smallest size at which every control still has its place.
    setMinimumSize(ui::minimumClientSize(this).expandedTo(minimumSizeHint()));
    // A value pasted with its line end stays one line in the settings and the batch script.
    ui::keepOneLine(this);
}

MainWindow::~MainWindow() = default;

QWidget* MainWindow::buildTabsPlace() {
    m_tabs = ui::named(new QTabWidget, "mainTabs");
    m_tabs->addTab(m_scriptPage, QStringLiteral("User Script"));
    m_tabs->addTab(m_commandBoxes, QStringLiteral("Settings"));
    m_tabs->addTab(m_saveAsPage, QStringLiteral("\"SAVEAS\" Options"));
    m_simpleSelector->hide();

    // Tabs and selector share one place; only one of them is ever shown.
    auto* place = new QWidget;
    auto* pv = new QVBoxLayout(place);
    pv->setContentsMargins(0, 0, 0, 0);
    pv->addWidget(m_tabs);
    pv->addWidget(m_simpleSelector);
    return place;
}

void MainWindow::wireMenus() {
    const MainMenus& m = m_menus;
    connect(m.actionViewBatchScript, &QAction::triggered, this,
            [this] { openInTextEditor(m_settings.batchScriptPath); });
    connect(m.actionCreateScriptElsewhere, &QAction::triggered, this, &MainWindow::createScriptElsewhere);
    connect(m.actionSaveSettingsNow, &QAction::triggered, this, &MainWindow::saveSettingsNow);
    connect(m.actionExit, &QAction::triggered, this, &QWidget::close);

    const std::pair<QAction*, base::SortKind> sorts[] = {
        {m.actionSortAscending, base::SortKind::Ascending},
        {m.actionSortDescending, base::SortKind::Descending},
        {m.actionSmartSort, base::SortKind::Smart},
        {m.actionReverseOrder, base::SortKind::Reverse},
    };
    for (const auto& [action, kind] : sorts)
        connect(action, &QAction::triggered, this, [this, k = kind] { m_queuePanel->sort(k, true); });
    connect(m.actionRemoveDuplicates, &QAction::triggered, this, &MainWindow::removeDuplicates);
    connect(m.actionVerifyFiles, &QAction::triggered, this, &MainWindow::verifyQueueFiles);
    connect(m.actionReportDwgVersions, &QAction::triggered, this, &MainWindow::reportDwgVersions);
    connect(m.actionFileLists, &QAction::triggered, this, &MainWindow::showFileLists);

    connect(m.actionScriptBrowser, &QAction::triggered, this, &MainWindow::showScriptBrowser);
    connect(m.actionScriptEditor, &QAction::triggered, this, &MainWindow::openScriptEditor);
    connect(m.actionCheckSyntax, &QAction::triggered, this,
            [this] { batch::checkScriptSyntax(syntaxInput(), *m_services.dialogs); });

    // The title-block and layout wizards open only when they are not up already.
    connect(m.actionTitleBlockWizard, &QAction::triggered, this, [this] {
        if (wizards::TitleBlockWizard* w = titleBlockWizard(); !w->isVisible())
            w->showModal();
    });
    connect(m.actionLayoutWizard, &QAction::triggered, this, [this] {
        if (wizards::LayoutWizard* w = layoutWizard(); !w->isVisible())
            w->showModal();
    });
    connect(m.actionReplaceTextWizard, &QAction::triggered, this, [this] { replaceTextWizard()->showModal(); });
    connect(m.actionLogTextWizard, &QAction::triggered, this, [this] { logTextWizard()->showModal(); });
    connect(m.actionReportLimitsWizard, &QAction::triggered, this, [this] { reportLimitsWizard()->showModal(); });
    connect(m.actionMtextReplaceWizard, &QAction::triggered, this, [this] { mtextReplaceWizard()->showModal(); });
    connect(m.actionPurgeWizard, &QAction::triggered, this, [this] { purgeWizard()->showModal(); });
    connect(m.actionPageSetupImportWizard, &QAction::triggered, this, [this] { pageSetupImportWizard()->showModal(); });

    connect(m.actionNightRun, &QAction::triggered, this, &MainWindow::showNightRun);
    connect(m.actionFindByDwgVersion, &QAction::triggered, this, [this] { findByDwgVersion()->showModal(); });
    connect(m.actionProjectTagManager, &QAction::triggered, this, &MainWindow::showProjectTagManager);
    connect(m.actionUserTagManager, &QAction::triggered, this, &MainWindow::showUserTagManager);
    connect(m.actionCaptureCommands, &QAction::triggered, this, &MainWindow::showCommandCapture);
    connect(m.actionFileRenamer, &QAction::triggered, this, &MainWindow::showFileRenamer);
    connect(m.actionCombineTextFiles, &QAction::triggered, this,
            [this] { combineTextFiles()->showFor(queueEntries(), selectorFolder()); });
    connect(m.actionResetSystemVariables, &QAction::triggered, this, [this] { resetSystemVariables()->showModal(); });
    connect(m.actionOptions, &QAction::triggered, this, &MainWindow::showOptions);

    const std::pair<QAction*, QString> links[] = {
        {m.actionTutorials, m_links.tutorials},
        {m.actionOnlineHelp, m_links.faq},
        {m.actionForum, m_links.forum},
        {m.actionHomepage, m_links.homepage},
    };
    for (const auto& [action, url] : links)
        connect(action, &QAction::triggered, this, [this, u = url] { openHelpLink(u); });
    connect(m.actionShowTips, &QAction::triggered, this, &MainWindow::showTips);
    connect(m.actionAbout, &QAction::triggered, this, &MainWindow::showAbout);
}

void MainWindow::wirePanels() {
    connect(m_selector, &FileSelectorPanel::folderChanged, this, &MainWindow::selectorFolderChanged);
    connect(m_selector, &FileSelectorPanel::filterChanged, this, &MainWindow::drawingFilterChanged);
    connect(m_selector, &FileSelectorPanel::filePicked, this, &MainWindow::drawingFilePicked);
    connect(m_selector, &FileSelectorPanel::insertPressed, this, &MainWindow::addSelectedDrawings);
    connect(m_selector, &FileSelectorPanel::folderDropped, this, &MainWindow::refreshQueueControls);
    connect(m_selector, &FileSelectorPanel::wideBrowserRequested, this, &MainWindow::showWideFolderBrowser);
    connect(m_selector, &FileSelectorPanel::favoritesRequested, this, &MainWindow::showFavorites);
    connect(m_selector, &FileSelectorPanel::addFavoriteRequested, this, &MainWindow::addSelectorFolderToFavorites);
    connect(m_selector, &FileSelectorPanel::drawingFiltersRequested, this, &MainWindow::showDrawingFilters);
    connect(m_selector, &FileSelectorPanel::quickPickRequested, this, &MainWindow::showFolderQuickPick);

    connect(m_scriptPage, &UserScriptPage::scriptEdited, this, &MainWindow::userScriptEdited);
    connect(m_scriptPage, &UserScriptPage::libraryScriptPicked, this, &MainWindow::libraryScriptPicked);
    connect(m_scriptPage, &UserScriptPage::scriptCleared, this, [this] { m_runBar->setCreateEnabled(false); });
    connect(m_scriptPage, &UserScriptPage::readOnlyChanged, this, &MainWindow::refreshQueueControls);
    connect(m_scriptPage, &UserScriptPage::drawingFolderScriptsToggled, this, &MainWindow::showDrawingFolderScripts);
    connect(m_scriptPage, &UserScriptPage::editorRequested, this, &MainWindow::openScriptEditor);
    connect(m_scriptPage, &UserScriptPage::browseRequested, this, &MainWindow::browseScriptsAtSelector);
    connect(m_scriptPage, &UserScriptPage::filtersRequested, this, &MainWindow::showScriptFilters);
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int tab) {
        if (m_tabs->widget(tab) == m_scriptPage)
            m_scriptPage->refreshLibrary();
    });
    connect(m_commandBoxes, &CommandBoxesPage::largerEditorRequested, this, &MainWindow::showLargerEditor);
    connect(m_saveAsPage, &SaveAsPage::nameChanged, this, &MainWindow::refreshSaveAsExample);
    connect(m_saveAsPage, &SaveAsPage::browseRequested, this, &MainWindow::browseOutputFolder);
    connect(m_simpleSelector, &SimpleScriptSelector::scriptPicked, this, &MainWindow::loadSimpleModeScript);
    connect(m_simpleSelector, &SimpleScriptSelector::filtersRequested, this, &MainWindow::showSimpleScriptFilters);

    connect(m_queuePanel, &QueuePanel::refreshRequested, this, &MainWindow::refreshQueueControls);
    connect(m_queuePanel, &QueuePanel::entryClicked, this, &MainWindow::queueEntryClicked);
    connect(m_queuePanel, &QueuePanel::statusMessage, m_runBar, &RunBar::showStatusNow);
    connect(m_queuePanel, &QueuePanel::filesDropped, this, &MainWindow::dropOnQueue);
    connect(m_queuePanel, &QueuePanel::addAllRequested, this, &MainWindow::addAllDrawings);
    connect(m_queuePanel, &QueuePanel::addFolderTreeRequested, this, &MainWindow::addFolderTree);
    connect(m_queuePanel, &QueuePanel::addSelectedRequested, this, &MainWindow::addSelectedDrawings);
    connect(m_queuePanel, &QueuePanel::fileListsRequested, this, &MainWindow::showFileLists);
    connect(m_queuePanel, &QueuePanel::previewToggleRequested, this, &MainWindow::togglePreview);
    connect(m_queuePanel, &QueuePanel::openRequested, this, [this] { m_queuePanel->openSelected(selectorFolder()); });
    connect(m_queuePanel, &QueuePanel::reportDwgVersionsRequested, this, &MainWindow::reportDwgVersions);
    connect(m_queuePanel, &QueuePanel::goToFolderRequested, this, &MainWindow::goToEntryFolder);
    connect(m_queuePanel, &QueuePanel::verifyFilesRequested, this, &MainWindow::verifyQueueFiles);
    connect(m_queuePanel, &QueuePanel::removeDuplicatesRequested, this, &MainWindow::removeDuplicates);

    connect(m_runBar, &RunBar::createRequested, this, &MainWindow::createBatchScript);
    connect(m_runBar, &RunBar::createAndRunRequested, this, &MainWindow::createAndRunBatchScript);
    connect(m_runBar, &RunBar::queueQuickPickRequested, this, &MainWindow::showQueueQuickPick);
    connect(m_runBar, &RunBar::userSetChosen, this, &MainWindow::switchUserSet);
}

// Start and end.

bool MainWindow::loadAtStart() {
    base::Workspace ws;
    const base::LoadOutcome out = base::loadMainWindow(m_settings, ws, m_services);
    if (!out.proceed)
        return false;

    // The controls the load shows at once.
    m_saveAsPage->setPrefix(m_settings.outputPrefix);
    m_saveAsPage->setSuffix(m_settings.outputSuffix);
    m_saveAsPage->setOverwriteExisting(m_settings.overwriteExisting);
    m_queuePanel->runOptions()->setTestRunEnabled(!m_settings.autoCadLt);
    m_runBar->showUserSet(m_settings.userSet);
    m_saveAsPage->setFolder(m_settings.outputFolder);

    // The workspace of the last run.
    appendToQueue(ws.queue);
    {
        // Putting back the last script is no edit: the stored batch options stand as they were
        // left, and no live meta-command update overrides them at start.
        const QSignalBlocker block = m_scriptPage->suspendEditTracking();
        m_scriptPage->setScript(ws.script);
    }
    m_scriptPage->setScriptName(ws.scriptName);
    m_scriptPage->setLibraryFolder(out.scriptsFolder);
    applySimpleMode(out.simpleScriptsFolder);

    // Geometry: the bars first, then the window's place and size.
    m_pendingDividers = true;
    const QSize frame = ui::nominalFrame(this);
    move(ui::twipsToPixels(m_settings.windowLeftTwips, this), ui::twipsToPixels(m_settings.windowTopTwips, this));
    resize(qMax(ui::twipsToPixels(m_settings.windowWidthTwips, this) - frame.width(), minimumWidth()),
           qMax(ui::twipsToPixels(m_settings.windowHeightTwips, this) - frame.height(), minimumHeight()));

    setSelectorFolder(ws.folder);
    m_selector->setFilterText(m_settings.drawingFilter);
    m_selector->setFilePattern(m_settings.drawingFilter);
    m_scriptPage->setFilterText(m_settings.scriptFilter);
    m_runBar->showProcessed(out.processedCaption);
    m_runBar->showStatus(QStringLiteral("Ready"));

    refreshQueueControls();
    fillOutputFormats();

    m_saveAsPage->chooseSameFolder(m_settings.saveInDrawingFolder);
    m_commandBoxes->setBlocks({m_settings.preBatch, m_settings.preScript, m_settings.postScript, m_settings.postBatch});
    m_queuePanel->runOptions()->showChoices(m_settings.saveAs, m_settings.useDelay, m_settings.testRun);
    m_saveAsPage->setDebugComments(m_settings.debugComments);
    m_saveAsPage->setStatusBarProgress(m_settings.statusBarProgress);
    openPreviewAtStart();
    m_settings.userScriptModified = false;

    m_windows->options = new options::OptionsDialog(*this, this);
    m_windows->options->loadFromSettings();
    m_scriptPage->refreshLibrary();
    refreshQueueControls();
    return true;
}

// Simple mode: for users who only pick a prepared script and run it. The "Script Selector" stands
// where the tabs are, and what could change how a run works is out of reach.
void MainWindow::applySimpleMode(const QString& scriptsFolder) {
    if (!m_settings.simpleMode) {
        m_simpleSelector->hide();
        return;
    }
    m_tabs->hide();
    m_simpleSelector->show();
    m_simpleSelector->showScriptsOf(scriptsFolder);
    m_queuePanel->runOptions()->lock();
    for (QAction* a : m_menus.hiddenInSimpleMode)
        a->setVisible(false);
    // A menu left with nothing to offer goes from the menu bar as well.
    for (QAction* top : menuBar()->actions()) {
        if (!top->menu())
            continue;
        const QList<QAction*> entries = top->menu()->actions();
        const bool anyLeft = std::any_of(entries.begin(), entries.end(),
                                         [](const QAction* a) { return a->isVisible() && !a->isSeparator(); });
        if (!anyLeft)
            top->setVisible(false);
    }
}

// The top of a splitter's bar in the window's client coordinates, in twips.
static int barTop(const QSplitter* s, const QWidget* client) {
    const QWidget* first = s->widget(0);
    return ui::pixelsToTwips(first->mapTo(client, QPoint(0, first->height())).y(), client);
}

static void setBarTop(QSplitter* s, const QWidget* client, int twips) {
    QWidget* first = s->widget(0);
    const int firstTop = first->mapTo(client, QPoint(0, 0)).y();
    const QList<int> sizes = s->sizes();
    const int total = sizes.value(0) + sizes.value(1);
    const int low = first->minimumSizeHint().height();
    const int high = qMax(low, total - s->widget(1)->minimumSizeHint().height());
    const int wanted = qBound(low, ui::twipsToPixels(twips, client) - firstTop, high);
    s->setSizes({wanted, total - wanted});
}

// A bar may not go above topLimit (twips from the top of the window's client area), and at least
// belowLimit twips of the window must stay below it.
static void limitBar(QSplitter* s, QWidget* client, int topLimit, int belowLimit) {
    QWidget* first = s->widget(0);
    QWidget* second = s->widget(1);
    const int firstTop = first->mapTo(client, QPoint(0, 0)).y();
    first->setMinimumHeight(qMax(first->minimumSizeHint().height(), ui::twipsToPixels(topLimit, client) - firstTop));
    const int secondBottom = second->mapTo(client, QPoint(0, second->height())).y();
    const int belowSplitter = client->height() - secondBottom;
    second->setMinimumHeight(
        qMax(second->minimumSizeHint().height(), ui::twipsToPixels(belowLimit, client) - belowSplitter - 39));
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The bars can be placed only once the layout has given the window its size.
    if (m_pendingDividers) {
        m_pendingDividers = false;
        QWidget* client = centralWidget();
        limitBar(m_tabsQueueSplitter, client, kTabsQueueBarTopTwips, kTabsQueueBarBelowTwips);
        limitBar(m_selector->splitter(), client, kFolderFilesBarTopTwips, kFolderFilesBarBelowTwips);
        setBarTop(m_tabsQueueSplitter, client, m_settings.tabsQueueDividerTwips);
        setBarTop(m_selector->splitter(), client, m_settings.folderFilesDividerTwips);
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!m_endWithoutSaving)
        saveSettings();
    event->accept();
    // Other open windows are dropped without their own closing steps.
    QApplication::quit();
}

void MainWindow::endWithoutSaving() {
    m_endWithoutSaving = true;
    close();
}

// Settings, at close and on File > "&Save Settings Now", and the user sets.

base::MainWindowState MainWindow::mainWindowState() const {
    base::MainWindowState st;
    st.minimized = isMinimized();
    // The size with the same frame the load took off, whatever frame the desktop really draws.
    const QPoint corner = frameGeometry().topLeft();
    const QSize outer = size() + ui::nominalFrame(this);
    st.left = ui::pixelsToTwips(corner.x(), this);
    st.top = ui::pixelsToTwips(corner.y(), this);
    st.width = ui::pixelsToTwips(outer.width(), this);
    st.height = ui::pixelsToTwips(outer.height(), this);
    if (m_pendingDividers) {
        st.tabsQueueDivider = m_settings.tabsQueueDividerTwips;
        st.folderFilesDivider = m_settings.folderFilesDividerTwips;
    } else {
        st.tabsQueueDivider = barTop(m_tabsQueueSplitter, centralWidget());
        st.folderFilesDivider = barTop(m_selector->splitter(), centralWidget());
    }
    const scripts::CommandBlocks blocks = m_commandBoxes->blocks();
    st.preBatch = blocks.preBatch;
    st.preScript = blocks.preScript;
    st.postScript = blocks.postScript;
    st.postBatch = blocks.postBatch;
    st.debugComments = m_saveAsPage->debugComments();
    st.statusBarProgress = m_saveAsPage->statusBarProgress();
    const RunOptionsGroup* run = m_queuePanel->runOptions();
    st.testRun = run->testRun();
    st.useDelay = run->useDelay();
    st.saveAs = run->saveAs();
    st.overwriteExisting = m_saveAsPage->overwriteExisting();
    st.outputPrefix = m_saveAsPage->prefix();
    st.outputSuffix = m_saveAsPage->suffix();
    st.outputFormat = m_saveAsPage->format();
    st.saveInDrawingFolder = m_saveAsPage->sameFolder();
    st.outputFolder = m_saveAsPage->folder();
    st.workspace = currentWorkspace();
    return st;
}

base::Workspace MainWindow::currentWorkspace() const {
    base::Workspace ws;
    ws.queue = queueEntries();
    ws.script = m_scriptPage->script();
    ws.scriptName = m_scriptPage->scriptName();
    ws.drive = selectorDrive();
    ws.folder = selectorFolder();
    return ws;
}

void MainWindow::showWorkspace(const base::Workspace& ws) {
    setQueueEntries(ws.queue);
    m_scriptPage->setScript(ws.script);
    m_scriptPage->setScriptName(ws.scriptName);
    if (!ws.folder.isEmpty() && ws.folder != selectorFolder())
        setSelectorFolder(ws.folder);
}

void MainWindow::saveSettings() {
    base::saveSettings(m_settings, mainWindowState(), m_services);
}

void MainWindow::saveSettingsNow() {
    m_runBar->showStatusNow(QStringLiteral("Saving"));
    saveSettings();
    m_runBar->showStatus(QStringLiteral("Ready"));
}

void MainWindow::switchUserSet(int n) {
    if (n == m_settings.userSet)
        return;
    base::Workspace ws = currentWorkspace();
    // The script must not fire its change handler's "unsaved" mark while a set is swapped in.
    const QSignalBlocker block = m_scriptPage->suspendEditTracking();
    if (!base::switchUserSet(n, ws, m_settings, m_services)) {
        // The set in the window could not be stored: it stays, and so does its button.
        m_runBar->showUserSet(m_settings.userSet);
        return;
    }
    showWorkspace(ws);
    refreshQueueControls();
}

// What the options window changes.

void MainWindow::showOptions() {
    if (m_windows->options && !m_windows->options->isVisible())
        m_windows->options->showModal();
}

bool MainWindow::optionsShowing() const {
    return m_windows->options && m_windows->options->isVisible();
}

void MainWindow::setTestRunState(bool enabled, bool clear) {
    if (clear)
        m_queuePanel->runOptions()->clearTestRun();
    // Simple mode keeps test runs out of reach whatever the options say.
    m_queuePanel->runOptions()->setTestRunEnabled(enabled && !m_settings.simpleMode);
}

void MainWindow::setScriptListFolder(const QString& folder) {
    m_scriptPage->setLibraryFolder(folder);
}

void MainWindow::fillOutputFormats() {
    m_saveAsPage->fillFormats(base::outputFormats());
}

// AutoCAD LT runs no AutoLISP: the wizards whose scripts load it are switched off with it, and so
// is the reset of the system variables, some of which LT does not have.
void MainWindow::setLispMenusEnabled(bool enabled) {
    for (QAction* item : m_menus.needingLisp)
        item->setEnabled(enabled);
}

void MainWindow::resetMainWindowGeometry() {
    if (isMinimized() || isMaximized())
        return;
    const QSize frame = ui::nominalFrame(this);
    move(ui::twipsToPixels(kResetLeftTwips, this), ui::twipsToPixels(kResetTopTwips, this));
    resize(qMax(ui::twipsToPixels(kResetWidthTwips, this) - frame.width(), minimumWidth()),
           qMax(ui::twipsToPixels(kResetHeightTwips, this) - frame.height(), minimumHeight()));
}

void MainWindow::setOutputFolder(const QString& folder) {
    m_saveAsPage->setFolder(folder);
    m_saveAsPage->chooseSameFolder(false);
}

void MainWindow::browseOutputFolder() {
    // Centred on the screen, not over this window.
    lazy(m_windows->outputFolderPicker, [this] { return new options::OutputFolderPicker(*this, this); })->showPicker();
}

// The queue.

QStringList MainWindow::queueEntries() const {
    return m_queuePanel->entries();
}

void MainWindow::setQueueEntries(const QStringList& entries) {
    m_queuePanel->setEntries(entries);
}

void MainWindow::appendToQueue(const QStringList& entries) {
    m_queuePanel->appendEntries(entries);
}

int MainWindow::queueCount() const {
    return m_queuePanel->count();
}

QList<int> MainWindow::selectedQueueRows() const {
    return m_queuePanel->selectedRows();
}

void MainWindow::setSelectedQueueRows(const QList<int>& rows) {
    m_queuePanel->setSelectedRows(rows);
}

int MainWindow::focusedQueueRow() const {
    return m_queuePanel->focusedRow();
}

void MainWindow::refreshQueueControls() {
    queue::QueueRefreshInput in;
    in.queue = queueEntries();
    in.selected = selectedQueueRows().size();
    in.fileListCount = m_selector->fileCount();
    in.userScriptEmpty = !m_scriptPage->hasScript();
    in.readOnlyChecked = m_scriptPage->readOnlyChecked();
    const queue::QueueRefresh r = queue::refreshQueue(in);
    m_queuePanel->applyRefresh(r);
    m_runBar->applyRefresh(r);
    m_scriptPage->applyRefresh(r);
    m_menus.applyRefresh(r);
}

void MainWindow::addSelectedDrawings() {
    m_queuePanel->addFiles(m_selector->listedFolder(), m_selector->selectedFileNames());
    afterAdd();
}

void MainWindow::addAllDrawings() {
    m_queuePanel->addFiles(m_selector->listedFolder(), m_selector->fileNames());
    afterAdd();
}

void MainWindow::afterAdd() {
    if (m_scriptPage->hasScript())
        m_runBar->setCreateEnabled(true);
    refreshQueueControls();
    if (m_settings.autoSort)
        autoSortQueue();
    m_metaCommands->runLiveWithSorts();
    if (m_settings.addFolderToFavoritesOnCreate)
        addSelectorFolderToFavorites();
    m_queuePanel->clearLoadedListMark();
}

void MainWindow::addFolderTree() {
    QStringList found;
    queue::TreeScanResult r;
    {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        queue::ScanProgressDialog* stop = scanProgress();
        stop->start();
        r = queue::addTreeToList(m_selector->folder(), m_selector->filterText(), found, stop->progress());
        QGuiApplication::restoreOverrideCursor();
    }
    appendToQueue(found);
    queue::tellScanComplete(*m_services.dialogs, r.found, r.unreadable);
    refreshQueueControls();
    scanProgress()->hide();
    m_queuePanel->clearLoadedListMark();
    if (m_settings.autoSort)
        autoSortQueue();
    m_metaCommands->runLiveWithSorts();
}

void MainWindow::dropOnQueue(const QStringList& paths) {
    {
        BusyCursor wait;
        // A dropped folder may be a large tree: the window keeps repainting while it is read.
        ui::TimedProgress progress;
        // Collected apart and added to the queue as it is then: a click meanwhile (an add, "Clear
        // All") keeps its effect.
        QStringList added;
        queue::dropOnQueue(paths, m_selector->filterText(), added, progress);
        appendToQueue(added);
    }
    // What was added before a failure stays, so the refresh always follows.
    refreshQueueControls();
    if (m_settings.autoSort)
        autoSortQueue();
    m_metaCommands->runLiveWithSorts();
    m_queuePanel->clearLoadedListMark();
}

void MainWindow::autoSortQueue() {
    m_queuePanel->autoSort(m_settings.autoSortKind);
}

void MainWindow::queueEntryClicked() {
    refreshSaveAsExample();
    if (const int row = focusedQueueRow(); row >= 0)
        showInPreview(queueEntries().at(row));
    refreshQueueControls();
}

void MainWindow::goToEntryFolder() {
    const int row = focusedQueueRow();
    if (row < 0)
        return;
    const QString folder = batch::folderOf(queueEntries().at(row));
    if (!platform::fs::isDirectory(folder)) {
        m_services.dialogs->inform(QStringLiteral("Error %1 (%2) in procedure mnuGotoDir_Click of Form frmMain")
                                       .arg(platform::errorNumber(platform::FileError::PathNotFound))
                                       .arg(platform::errorDescription(platform::FileError::PathNotFound)),
                                   QString());
        return;
    }
    setSelectorFolder(folder);
}

void MainWindow::removeDuplicates() {
    QStringList q = queueEntries();
    queue::DuplicatesResult r;
    {
        BusyCursor busy;
        queue::ScanProgressDialog* stop = scanProgress();
        stop->start();
        r = queue::removeDuplicates(q, stop->progress());
        stop->hide();
    }
    setQueueEntries(q);
    // The count is told once the stop window has gone and the pointer is back.
    queue::tellDuplicatesRemoved(*m_services.dialogs, r.removed);
    refreshQueueControls();
}

bool MainWindow::verifyQueue(QStringList& q) {
    queue::ScanProgressDialog* stopWindow = scanProgress();
    stopWindow->start();
    bool abandoned = false;
    queue::verifyQueueFiles(q, m_settings.autoCadLt, abandoned, *fileAccessReport(), *m_services.dialogs,
                            stopWindow->progress(), m_links.supportContact);
    stopWindow->hide();
    setQueueEntries(q);
    refreshQueueControls();
    return !abandoned;
}

void MainWindow::verifyQueueFiles() {
    QStringList q = queueEntries();
    bool abandoned = false;
    queue::ScanProgressDialog* stopWindow = scanProgress();
    stopWindow->start();
    queue::verifyFilesOnRequest(q, m_settings.autoCadLt, abandoned, *fileAccessReport(), *m_services.dialogs,
                                stopWindow->progress(), m_links.supportContact);
    stopWindow->hide();
    setQueueEntries(q);
    refreshQueueControls();
}

void MainWindow::reportDwgVersions() {
    const QString report = queue::versionReportPath(m_services.dirs, m_services.login);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const bool written = queue::writeVersionReport(report, queueEntries(), *m_services.dialogs);
    QGuiApplication::restoreOverrideCursor();
    if (written)
        openInTextEditor(report);
}

bool MainWindow::loadFileList(const QString& path, bool append) {
    BusyCursor wait;
    QStringList q = queueEntries();
    const platform::FileError e = queue::loadFileList(path, append, q);
    if (e != platform::FileError::None) {
        wait.release();
        queue::reportLoadFailure(*m_services.dialogs, e);
        return false;
    }
    setQueueEntries(q);
    if (m_windows->fileLists)
        m_windows->fileLists->hide();
    if (m_scriptPage->hasScript())
        m_runBar->setCreateEnabled(true);
    m_queuePanel->enableForLoadedList();
    m_menus.actionReverseOrder->setEnabled(true);
    if (m_settings.autoSort)
        autoSortQueue();
    m_queuePanel->markLoadedList(batch::fileNameWithExtension(path));
    m_metaCommands->runLiveWithSorts();
    return true;
}

// The drawing file selector.

QString MainWindow::selectorFolder() const {
    return m_selector->folder();
}

QString MainWindow::selectorDrive() const {
    return m_selector->drive();
}

void MainWindow::setSelectorFolder(const QString& folder) {
    m_selector->setFolder(folder);
}

void MainWindow::selectorFolderChanged(const QString& folder) {
    refreshQueueControls();
    // The library list may follow the drawings' folder.
    if (m_scriptPage->showsDrawingFolderScripts())
        setScriptListFolder(folder);
}

void MainWindow::drawingFilterChanged(const QString& text) {
    m_settings.drawingFilter = text;
    m_queuePanel->setAddAllEnabled(m_selector->fileCount() > 0);
}

void MainWindow::drawingFilePicked() {
    if (const QString path = m_selector->focusedFilePath(); !path.isEmpty())
        showInPreview(path);
    m_queuePanel->setAddSelectedEnabled(!m_selector->selectedFileNames().isEmpty());
}

void MainWindow::loadFavoritesOnce() {
    if (m_favoritesLoaded)
        return;
    m_favorites = queue::loadFavorites(queue::favoritesFile(m_services.dirs));
    m_favoritesLoaded = true;
}

void MainWindow::addSelectorFolderToFavorites() {
    loadFavoritesOnce();
    queue::addFavorite(m_favorites, m_selector->listedFolder());
    queue::saveFavorites(queue::favoritesFile(m_services.dirs), m_favorites);
}

void MainWindow::showFavorites() {
    loadFavoritesOnce();
    queue::FavoriteFoldersDialog* dialog =
        lazy(m_windows->favorites, [this] { return new queue::FavoriteFoldersDialog(*m_services.dialogs, this); });
    dialog->setFavorites(m_favorites);
    const bool ok = dialog->exec() == QDialog::Accepted;
    if (ok) {
        m_favorites = dialog->favorites();
        queue::saveFavorites(queue::favoritesFile(m_services.dirs), m_favorites);
        setSelectorFolder(dialog->chosenFolder());
    }
    // What "&Ok" did not save is dropped: the list is read again from the file.
    m_favorites = queue::loadFavorites(queue::favoritesFile(m_services.dirs));
}

void MainWindow::showWideFolderBrowser() {
    queue::WideFolderBrowserDialog* browser = lazy(m_windows->wideBrowser, [this] {
        auto* b = new queue::WideFolderBrowserDialog(*m_services.dialogs, this);
        connect(b, &queue::WideFolderBrowserDialog::folderChanged, this,
                [this](const QString& folder) { setSelectorFolder(folder); });
        return b;
    });
    browser->setFolder(selectorFolder());
    browser->exec();
}

void MainWindow::showDrawingFilters() {
    queue::DrawingFiltersDialog* filters = lazy(m_windows->drawingFilters, [this] {
        auto* f = new queue::DrawingFiltersDialog(*m_services.store, m_services.dirs, m_services.login, this);
        connect(f, &queue::DrawingFiltersDialog::filterChosen, this,
                [this](const QString& filter) { m_selector->setFilterText(filter); });
        return f;
    });
    filters->setFilterText(m_selector->filterText());
    filters->exec();
}

// The user script.

void MainWindow::userScriptEdited() {
    // Asked of the document: a copy of a long script on every keystroke would slow typing.
    m_runBar->setCreateEnabled(m_scriptPage->hasScript() && queueCount() > 0);
    m_metaCommands->scheduleLive();
}

void MainWindow::libraryScriptPicked() {
    if (queueCount() > 0)
        m_runBar->setCreateEnabled(true);
    if (m_settings.metaCommandsEnabled)
        applyMetaCommands(true);
}

void MainWindow::showDrawingFolderScripts(bool on) {
    setScriptListFolder(on ? selectorFolder() : m_settings.scriptLibraryFolder);
}

// A pick replaces the user script; there is nothing to save in simple mode, so nothing is asked.
void MainWindow::loadSimpleModeScript() {
    const QString path = m_simpleSelector->pickedScriptPath();
    if (path.isEmpty())
        return;
    const scripts::LoadedScript loaded = scripts::loadScriptFile(path);
    if (loaded.failure == scripts::LoadFailure::PathMissing) {
        scripts::reportPathMissing(*m_services.dialogs);
        return;
    }
    if (loaded.failure != scripts::LoadFailure::None)
        return;
    m_scriptPage->setScript(loaded.text);
    if (queueCount() > 0)
        m_runBar->setCreateEnabled(true);
    if (m_scriptPage->appendsPickedScript())
        m_settings.userScriptModified = true;
    else if (m_settings.metaCommandsEnabled)
        applyMetaCommands(true);
}

void MainWindow::applyMetaCommands(bool includeSorts) {
    m_metaCommands->run(includeSorts);
}

// What each meta-command of the user script does to the window.
void MainWindow::applyMetaCommand(const batch::MetaCommand& command) {
    using batch::MetaKind;
    if (!command.error.isEmpty())
        m_services.dialogs->inform(command.error, base::kProductName);
    RunOptionsGroup* run = m_queuePanel->runOptions();
    switch (command.kind) {
    case MetaKind::TestRunOn:
    case MetaKind::TestRunOff:
        run->chooseTestRun(command.kind == MetaKind::TestRunOn);
        break;
    case MetaKind::DelayOn:
    case MetaKind::DelayOff:
        run->setUseDelay(command.kind == MetaKind::DelayOn);
        break;
    case MetaKind::SaveAsOn:
    case MetaKind::SaveAsOff:
        run->chooseSaveAs(command.kind == MetaKind::SaveAsOn);
        break;
    case MetaKind::Prefix:
        m_saveAsPage->setPrefix(command.value);
        break;
    case MetaKind::Suffix:
        m_saveAsPage->setSuffix(command.value);
        break;
    case MetaKind::SameLocation:
        m_saveAsPage->chooseSameFolder(true);
        break;
    case MetaKind::ThisLocation:
        m_saveAsPage->chooseSameFolder(false);
        m_saveAsPage->setFolder(command.value);
        break;
    case MetaKind::TagTemplate:
        // The loader looks the name up among the files of DATA only, and refuses a name with a
        // path separator in it, so a script cannot reach a file elsewhere.
        loadTagTemplate(command.value);
        break;
    case MetaKind::OverwriteOn:
    case MetaKind::OverwriteOff:
        m_saveAsPage->setOverwriteExisting(command.kind == MetaKind::OverwriteOn);
        break;
    case MetaKind::SortAuto:
        autoSortQueue();
        break;
    case MetaKind::SortAscending:
        m_queuePanel->sort(base::SortKind::Ascending, true);
        break;
    case MetaKind::SortDescending:
        m_queuePanel->sort(base::SortKind::Descending, true);
        break;
    case MetaKind::SmartSortAscending:
        m_queuePanel->sort(base::SortKind::Smart, true);
        break;
    case MetaKind::SmartSortDescending:
        m_queuePanel->sort(base::SortKind::Smart, true);
        m_queuePanel->sort(base::SortKind::Reverse, true);
        break;
    }
}

// Writing the batch script.

batch::BatchJob MainWindow::batchJob() const {
    batch::BatchJob job = batch::BatchJob::fromSettings(m_settings);
    const scripts::CommandBlocks blocks = m_commandBoxes->blocks();
    job.preBatch = blocks.preBatch;
    job.preScript = blocks.preScript;
    job.postScript = blocks.postScript;
    job.postBatch = blocks.postBatch;
    const RunOptionsGroup* run = m_queuePanel->runOptions();
    job.testRun = run->testRun();
    job.useDelay = run->useDelay();
    job.saveAs = run->saveAs();
    job.outputPrefix = m_saveAsPage->prefix();
    job.outputSuffix = m_saveAsPage->suffix();
    job.overwriteExisting = m_saveAsPage->overwriteExisting();
    job.outputFormat = m_saveAsPage->format();
    job.saveInDrawingFolder = m_saveAsPage->sameFolder();
    job.outputFolder = m_saveAsPage->folder();
    job.debugComments = m_saveAsPage->debugComments();
    job.statusBarProgress = m_saveAsPage->statusBarProgress();
    job.processedBefore = m_settings.processedTotal;
    job.queue = queueEntries();
    job.userScript = m_scriptPage->script();
    job.batchScriptPath = m_settings.batchScriptPath;
    job.inNightRun = m_settings.inNightRun;
    return job;
}

batch::SyntaxCheckInput MainWindow::syntaxInput() const {
    const scripts::CommandBlocks blocks = m_commandBoxes->blocks();
    batch::SyntaxCheckInput in;
    in.userScript = m_scriptPage->script();
    in.preBatch = blocks.preBatch;
    in.preScript = blocks.preScript;
    in.postScript = blocks.postScript;
    in.postBatch = blocks.postBatch;
    in.warnSpaceInBlank = m_settings.warnSpaceInBlank;
    in.warnTrailingSpace = m_settings.warnTrailingSpace;
    in.warnDoubleSpace = m_settings.warnDoubleSpace;
    in.warnBlankLine = m_settings.warnBlankLine;
    in.warnLispOnLt = m_settings.warnLispOnLt;
    in.autoCadLt = m_settings.autoCadLt;
    return in;
}

void MainWindow::createBatchScript() {
    m_settings.runAbandoned = false;
    ComposeSteps steps(*this);
    ui::TimedProgress progress(m_runBar->statusLabel());
    batch::ComposeEnvironment env{*m_services.clock,   *m_services.dialogs,    m_services.dirs, m_services.login,
                                  m_services.computer, m_links.supportContact, &progress,       {}};
    const batch::BatchJob job = batchJob();
    // The queue check may have taken entries out; the run works on what it left.
    const batch::ComposeResult r = batch::compose(job, env, steps);
    m_settings.runAbandoned = r.runAbandoned;
    if (!r.runAbandoned)
        m_settings.inNightRun = r.inNightRun;
    m_runBar->showStatus(r.statusText.isEmpty() ? QStringLiteral("Ready") : r.statusText);
}

void MainWindow::createAndRunBatchScript() {
    batch::CreateAndRunSteps steps;
    steps.setRunForm = [this](bool run) { scriptWrittenDialog()->setRunForm(run); };
    steps.compose = [this] { createBatchScript(); };
    steps.showOptions = [this] { showOptions(); };
    batch::createAndRun(m_settings, steps, *m_services.shell, *m_services.dialogs, m_links.supportContact);
}

void MainWindow::refreshSaveAsExample() {
    batch::ComposeEnvironment env{*m_services.clock,   *m_services.dialogs,    m_services.dirs, m_services.login,
                                  m_services.computer, m_links.supportContact, nullptr,         {}};
    if (const std::optional<QString> example = batch::saveAsExample(batchJob(), env))
        m_saveAsPage->showExampleName(*example);
}

void MainWindow::openInTextEditor(const QString& path) {
    if (batch::openInTextEditor(path, m_settings.textEditorProgram, *m_services.shell, *m_services.dialogs,
                                m_links.supportContact))
        showOptions();
}

batch::ScriptWrittenDialog* MainWindow::scriptWrittenDialog() {
    return lazy(m_windows->scriptWritten, [this] {
        auto* d = new batch::ScriptWrittenDialog(*m_services.store, this);
        connect(d, &batch::ScriptWrittenDialog::optionsRequested, this, &MainWindow::showOptions);
        connect(d, &batch::ScriptWrittenDialog::showAgainTurnedOff, this,
                [this] { m_settings.showScriptWrittenMessage = false; });
        return d;
    });
}

void MainWindow::showScriptWritten(const QString& outputPath) {
    if (optionsShowing())
        return;
    scriptWrittenDialog()->showModal(outputPath);
}

void MainWindow::showNightRun() {
    batch::NightRunDialog* night = lazy(m_windows->nightRun, [this] {
        auto* n = new batch::NightRunDialog(*m_services.clock, this);
        connect(n, &batch::NightRunDialog::createButtonsEnabled, m_runBar, &RunBar::setCreateEnabled);
        connect(n, &batch::NightRunDialog::createAndRunCaption, m_runBar, &RunBar::setCreateAndRunCaption);
        connect(n, &batch::NightRunDialog::startRun, this, [this] {
            m_settings.inNightRun = true;
            QApplication::processEvents();
            createAndRunBatchScript();
            // A run that was abandoned, or never began for want of AutoCAD, would otherwise leave
            // every later run of the day without its syntax warnings and queue check.
            m_settings.inNightRun = false;
        });
        return n;
    });
    night->show();
    night->raise();
}

void MainWindow::createScriptElsewhere() {
    lazy(m_windows->createElsewhere, [this] {
        return new batch::CreateScriptElsewhereDialog(
            *m_services.dialogs, *m_services.shell, m_links.supportContact,
            [this](const QString& target) {
                return batch::composeInAnotherLocation(m_settings.batchScriptPath, target, [this] {
                    createBatchScript();
                    return !m_settings.runAbandoned;
                });
            },
            this);
    })->showModal(selectorFolder());
}

queue::ScanProgressDialog* MainWindow::scanProgress() {
    return lazy(m_windows->scanProgress, [this] { return new queue::ScanProgressDialog(this); });
}

queue::FileAccessReportDialog* MainWindow::fileAccessReport() {
    return lazy(m_windows->fileAccessReport, [this] {
        auto* report = new queue::FileAccessReportDialog(*m_services.dialogs, this);
        // The queue behind the report shows each removal at once, as the report's list does.
        connect(report, &queue::FileAccessReportDialog::queueChanged, this, [this](const QStringList& q) {
            setQueueEntries(q);
            refreshQueueControls();
        });
        return report;
    });
}

// The "File Lists" window.

queue::FileListsDialog* MainWindow::fileListsDialog() {
    return lazy(m_windows->fileLists, [this] {
        queue::FileListsHost host;
        host.queue = [this] { return queueEntries(); };
        host.load = [this](const QString& path, bool append) { loadFileList(path, append); };
        host.view = [this](const QString& path) {
            platform::runCommandLine(*m_services.shell, *m_services.dialogs,
                                     queue::viewCommandLine(m_settings.textEditorProgram, path),
                                     platform::WindowMode::Normal, m_links.supportContact);
        };
        return new queue::FileListsDialog(*m_services.dialogs, m_services.dirs, m_services.login, host, this);
    });
}

// "File&Lists": the file-list window, modal; the queue is refreshed when it closes.
void MainWindow::showFileLists() {
    queue::FileListsDialog* w = fileListsDialog();
    w->saveNewButton->setEnabled(queueCount() > 0);
    w->exec();
    w->refreshList();
    refreshQueueControls();
}

// The drawing preview and the QuickPick windows.

queue::DrawingPreviewWindow* MainWindow::previewWindow() const {
    return m_windows->preview;
}

queue::DrawingPreviewWindow* MainWindow::ensurePreviewWindow() {
    return lazy(m_windows->preview, [this] { return new queue::DrawingPreviewWindow(*m_services.store, this); });
}

void MainWindow::togglePreview() {
    ensurePreviewWindow()->toggle();
}

bool MainWindow::previewVisible() const {
    return m_windows->preview && m_windows->preview->isVisible();
}

void MainWindow::hidePreview() {
    if (m_windows->preview)
        m_windows->preview->hide();
}

// Shows the drawing in the preview window while that is in use, then brings this window back to
// the front.
void MainWindow::showInPreview(const QString& path) {
    if (!previewVisible())
        return;
    m_windows->preview->showDrawing(path);
    raise();
    activateWindow();
}

void MainWindow::openPreviewAtStart() {
    if (!m_settings.previewAtStart)
        return;
    // Once this window is on the screen: a window manager makes the preview stay above its owner
    // only when the owner is there first.
    m_previewAtStart = true;
    QTimer::singleShot(0, this, &MainWindow::openPendingPreview);
}

// The preview window asked for at start opens once this window is shown, ahead of the tip of the
// day.
void MainWindow::openPendingPreview() {
    if (!m_previewAtStart)
        return;
    m_previewAtStart = false;
    if (!previewVisible())
        togglePreview();
}

queue::FindByDwgVersionDialog* MainWindow::findByDwgVersion() {
    return lazy(m_windows->findByDwgVersion,
                [this] { return new queue::FindByDwgVersionDialog(*new VersionScanAdapter(*this), this); });
}

queue::FolderQuickPickWindow* MainWindow::folderQuickPick() const {
    return m_windows->folderQuickPick;
}

queue::QueueQuickPickWindow* MainWindow::queueQuickPick() const {
    return m_windows->queueQuickPick;
}

// "&QuickPick" and "Quic&kQueue": the window, made at each opening, opens in place of this one,
// which hides.
void MainWindow::showFolderQuickPick() {
    if (raiseIfOpen(m_windows->folderQuickPick))
        return;
    m_windows->folderQuickPick = new queue::FolderQuickPickWindow(*m_quickPickAdapter, this);
    m_windows->folderQuickPick->openQuickPick();
}

void MainWindow::showQueueQuickPick() {
    if (raiseIfOpen(m_windows->queueQuickPick))
        return;
    m_windows->queueQuickPick = new queue::QueueQuickPickWindow(*m_quickPickAdapter, this);
    m_windows->queueQuickPick->openQuickPick();
}

// The script windows.

scripts::CommandBoxesEditorDialog* MainWindow::commandBoxesEditor() {
    return lazy(m_windows->commandBoxesEditor, [this] {
        auto* editor = new scripts::CommandBoxesEditorDialog([this] { return m_commandBoxes->blocks(); }, this);
        connect(editor, &scripts::CommandBoxesEditorDialog::blocksAccepted, m_commandBoxes,
                &CommandBoxesPage::setBlocks);
        return editor;
    });
}

// "Larger Editor": the four command boxes shown large.
void MainWindow::showLargerEditor() {
    scripts::CommandBoxesEditorDialog* w = commandBoxesEditor();
    if (!w->isVisible())
        w->exec();
}

scripts::ScriptEditorDialog* MainWindow::scriptEditor() {
    return lazy(m_windows->scriptEditor, [this] {
        auto* editor = new scripts::ScriptEditorDialog(
            *m_services.store, [this] { return m_settings.autoCadLt; }, this);
        // Through the user script's own change handler: an edit like any other. Unchanged text is
        // no edit and leaves the script as saved.
        connect(editor, &scripts::ScriptEditorDialog::scriptAccepted, this, [this](const QString& script) {
            if (script != m_scriptPage->script())
                m_scriptPage->setScript(script);
        });
        connect(editor, &scripts::ScriptEditorDialog::userTagSetupRequested, this, &MainWindow::showUserTagManager);
        connect(editor, &scripts::ScriptEditorDialog::projectTagSetupRequested, this,
                &MainWindow::showProjectTagManager);
        // "&Load Lisp" and "Load &VBA": the AutoLISP file picker and the VBA routine picker, made
        // once over the editor; the line a picker gives goes to the end of the editor's text.
        auto* lisp = new wizards::LispFilePicker(editor);
        auto* vba = new wizards::VbaRoutinePicker(editor);
        connect(editor, &scripts::ScriptEditorDialog::lispPickerRequested, lisp, &wizards::LispFilePicker::showModal);
        connect(editor, &scripts::ScriptEditorDialog::vbaPickerRequested, vba, &wizards::VbaRoutinePicker::showModal);
        connect(lisp, &wizards::LispFilePicker::lineChosen, editor, &scripts::ScriptEditorDialog::appendLine);
        connect(vba, &wizards::VbaRoutinePicker::lineChosen, editor, &scripts::ScriptEditorDialog::appendLine);
        editor->setCodePickersAvailable(true, true);
        return editor;
    });
}

void MainWindow::openScriptEditor() {
    scripts::ScriptEditorDialog* w = scriptEditor();
    if (w->isVisible())
        return;
    w->setScript(m_scriptPage->script());
    w->placeFromSettings(scripts::kEditorLeftTopFromMain);
    w->exec();
}

scripts::ScriptBrowserDialog* MainWindow::scriptBrowser() {
    return lazy(m_windows->scriptBrowser, [this] {
        auto* browser = new scripts::ScriptBrowserDialog(
            *m_services.dialogs, [this] { return m_scriptPage->script(); }, this);
        connect(browser, &scripts::ScriptBrowserDialog::copied, this,
                [this](const QString& script, const QString& name) {
                    m_scriptPage->setScript(script);
                    m_scriptPage->setScriptName(name);
                });
        return browser;
    });
}

// "&Browse": the browser, modal, on the drawing file selector's drive and folder.
void MainWindow::browseScriptsAtSelector() {
    scripts::ScriptBrowserDialog* w = scriptBrowser();
    if (w->isVisible())
        return;
    w->setFolder(selectorDrive(), selectorFolder());
    w->exec();
}

// Script > "Script &Browser": the browser, modal, as it was left.
void MainWindow::showScriptBrowser() {
    scripts::ScriptBrowserDialog* w = scriptBrowser();
    if (!w->isVisible())
        w->exec();
}

scripts::ScriptFiltersDialog* MainWindow::scriptFilters() {
    return lazy(m_windows->scriptFilters, [this] {
        auto* f = new scripts::ScriptFiltersDialog(*m_services.store, m_services.dirs, m_services.login, this);
        // The filter box lists the matching scripts at once.
        connect(f, &scripts::ScriptFiltersDialog::filterChosen, this,
                [this](const QString& filter) { m_scriptPage->setFilterText(filter); });
        return f;
    });
}

// "Filter" beside the library list: the stored script filters, modal, starting with the filter
// text of the list.
void MainWindow::showScriptFilters() {
    scripts::ScriptFiltersDialog* w = scriptFilters();
    w->filterEdit->setText(m_scriptPage->filterText());
    w->exec();
}

scripts::SimpleScriptFiltersDialog* MainWindow::simpleScriptFilters() {
    return lazy(m_windows->simpleScriptFilters, [this] {
        auto* f = new scripts::SimpleScriptFiltersDialog(*m_services.store, m_services.dirs, m_services.login, this);
        // The filter box lists the matching scripts at once.
        connect(f, &scripts::SimpleScriptFiltersDialog::filterChosen, m_simpleSelector,
                &SimpleScriptSelector::setFilterText);
        return f;
    });
}

// "Filter" in the "Script Selector": the simple-mode script filters, modal, as they were left.
void MainWindow::showSimpleScriptFilters() {
    simpleScriptFilters()->exec();
}

scripts::CommandCaptureDialog* MainWindow::commandCapture() {
    return lazy(m_windows->commandCapture, [this] {
        auto* c = new scripts::CommandCaptureDialog(
            *m_services.dialogs, platform::path::join(m_services.dirs.appDir, QStringLiteral("temp.tmp")),
            scripts::captureInstructions(m_links.faq, m_links.supportContact), this);
        // The captured lines replace the user script; the old name no longer fits them.
        connect(c, &scripts::CommandCaptureDialog::pasted, this, [this](const QString& script) {
            m_scriptPage->setScript(script);
            m_scriptPage->clearScriptName();
        });
        return c;
    });
}

// Tools > "&Capture AutoCAD® Commands to Script": the command capture, modal.
void MainWindow::showCommandCapture() {
    const bool pasted = commandCapture()->exec() == QDialog::Accepted;
    m_windows->commandCapture->resetAfterUse();
    // Closed by its frame, the window starts afresh next time, with the instructions again.
    if (!pasted)
        delete m_windows->commandCapture.data();
}

// The tag managers: Tools > "Project Tag &Manager" and Tools > "User Tag M&anager".

// Reopens with what was confirmed.
tags::UserTagsDialog* MainWindow::userTagManager() {
    return lazy(m_windows->userTagManager, [this] {
        return new tags::UserTagsDialog(
            m_settings, m_services, [this](const QString& text) { m_runBar->showStatus(text); }, this);
    });
}

void MainWindow::showUserTagManager() {
    tags::UserTagsDialog* w = userTagManager();
    if (!w->isVisible())
        w->showModal();
}

void MainWindow::loadTagTemplate(const QString& name) {
    userTagManager()->loadTemplate(name);
}

tags::ProjectTagManagerDialog* MainWindow::projectTagManager() {
    return lazy(m_windows->projectTagManager, [this] {
        return new tags::ProjectTagManagerDialog(
            m_services, m_links.supportContact, [this] { return selectorFolder(); }, this);
    });
}

void MainWindow::showProjectTagManager() {
    if (!projectTagManager()->isVisible())
        m_windows->projectTagManager->showManager();
}

// The file tools: Tools > "&File Renamer" and Tools > "Combine &Text Files".

// Tools > "&File Renamer": duplicates out, the queue verified, a warning, then the renamer; the
// queue is rebuilt with the new names when it closes.
void MainWindow::showFileRenamer() {
    removeDuplicates();

    m_settings.runAbandoned = false;
    QStringList q = queueEntries();
    queue::ScanProgressDialog* stopWindow = scanProgress();
    stopWindow->start();
    const bool reported = queue::verifyQueueFiles(q, m_settings.autoCadLt, m_settings.runAbandoned, *fileAccessReport(),
                                                  *m_services.dialogs, stopWindow->progress(), m_links.supportContact);
    stopWindow->hide();
    setQueueEntries(q);
    refreshQueueControls();
    if (m_settings.runAbandoned)
        return;

    const QString warning = QStringLiteral("WARNING\r\n"
                                           "The Renamer function must be used with care!!\r\n\r\n"
                                           "--Use it at Your Own Risk--\r\n\r\n"
                                           "Please rename copies of your files, and\r\n"
                                           "keep the originals in a safe place.\r\n\r\n"
                                           "Continue?");
    if (m_services.dialogs->ask(warning, base::kProductName, platform::Buttons::OkCancel, platform::Icon::Information,
                                platform::Answer::Cancel) != platform::Answer::Ok)
        return;

    // The report keeps the lines the user left in it (read-only and locked files).
    const bool reportEmpty = !reported || fileAccessReport()->fileErrorsList->count() == 0;
    tools::FileRenamerDialog renamer(*m_services.dialogs, tools::realDisk(), this);
    renamer.loadQueue(queueEntries(), reportEmpty);
    renamer.exec();
    setQueueEntries(renamer.rebuiltQueue());
    refreshQueueControls();
    m_selector->refreshFiles();
}

tools::CombineTextFilesDialog* MainWindow::combineTextFiles() {
    return lazy(m_windows->combineTextFiles,
                [this] { return new tools::CombineTextFilesDialog(*m_services.dialogs, *m_services.shell, this); });
}

// The script wizards of the "&Wizards" menu, which write into the user script, and the reset of
// AutoCAD's system variables.

wizards::WizardHost& MainWindow::wizardHost() {
    return *lazy(m_wizardAdapter, [this] { return new WizardAdapter(*this); });
}

wizards::TitleBlockWizard* MainWindow::titleBlockWizard() {
    return lazy(m_windows->titleBlockWizard,
                [this] { return new wizards::TitleBlockWizard(wizardHost(), m_services, this); });
}

wizards::LayoutWizard* MainWindow::layoutWizard() {
    return lazy(m_windows->layoutWizard, [this] { return new wizards::LayoutWizard(wizardHost(), m_services, this); });
}

wizards::ReplaceTextWizard* MainWindow::replaceTextWizard() {
    return lazy(m_windows->replaceTextWizard,
                [this] { return new wizards::ReplaceTextWizard(wizardHost(), m_services, this); });
}

wizards::LogTextWizard* MainWindow::logTextWizard() {
    return lazy(m_windows->logTextWizard,
                [this] { return new wizards::LogTextWizard(wizardHost(), m_services, this); });
}

wizards::ReportLimitsWizard* MainWindow::reportLimitsWizard() {
    return lazy(m_windows->reportLimitsWizard,
                [this] { return new wizards::ReportLimitsWizard(wizardHost(), m_services, this); });
}

wizards::MtextReplaceWizard* MainWindow::mtextReplaceWizard() {
    return lazy(m_windows->mtextReplaceWizard,
                [this] { return new wizards::MtextReplaceWizard(wizardHost(), m_services, this); });
}

wizards::PurgeWizard* MainWindow::purgeWizard() {
    return lazy(m_windows->purgeWizard, [this] { return new wizards::PurgeWizard(wizardHost(), m_services, this); });
}

wizards::PageSetupImportWizard* MainWindow::pageSetupImportWizard() {
    return lazy(m_windows->pageSetupImportWizard,
                [this] { return new wizards::PageSetupImportWizard(wizardHost(), m_services, this); });
}

wizards::ResetSystemVariablesDialog* MainWindow::resetSystemVariables() {
    // The settings are read at each click, so a program set in the options meanwhile counts.
    return lazy(m_windows->resetSystemVariables, [this] {
        return new wizards::ResetSystemVariablesDialog(static_cast<const base::Settings&>(m_settings), m_services,
                                                       m_links.supportContact,
                                                       std::function<void()>([this] { showOptions(); }), this);
    });
}

// Help: the support site's pages, the tip of the day and the About window.

// The user's browser or mail program opens it; when that fails nothing is said.
void MainWindow::openHelpLink(const QString& url) {
    (void)m_services.shell->openUrl(url);
}

void MainWindow::showTips() {
    lazy(m_windows->tip, [this] {
        return new help::TipOfTheDayDialog(*m_services.store, m_services.dirs.dataFile(QStringLiteral("tips.txt")),
                                           m_settings.showTipsAtStart, this);
    })->showModal();
}

void MainWindow::showTipOfTheDayAtStart() {
    // The preview belongs to the load, which comes before the tip.
    openPendingPreview();
    if (m_settings.showTipsAtStart)
        showTips();
}

void MainWindow::showAbout() {
    lazy(m_windows->about, [this] { return new help::AboutDialog(m_links, *m_services.shell, this); })->showModal();
}

} // namespace app
