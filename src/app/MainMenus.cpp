/*
 * Builds the main window's menu bar and later passes on to it what the state of the queue allows.
 * One call creates the menus in bar order and keeps a pointer to every entry; nothing is connected
 * here, because the main window hooks up the triggers afterwards through those pointers. Along the
 * way entries are gathered into two lists: one that the main window hides in simple mode, and one
 * that it switches on or off together for AutoCAD LT. Each later queue refresh reaches its entries
 * through the same pointers, so the build has to come first.
 */
#include "app/MainMenus.h"

#include "app/MenuItems.h"
#include "base/Links.h"
#include "queue/QueueRefresh.h"

#include <QMenuBar>

namespace app {

// The bar creates and owns the menu, so the pointer returned must not be deleted by the caller.
// The name is a plain literal and becomes the object name, apart from the caption with its access
// key.
static QMenu* addMenu(QMenuBar* bar, const char* name, const QString& caption) {
    QMenu* m = bar->addMenu(caption);
    m->setObjectName(QLatin1String(name));
    return m;
}

// Meant to run once per bar: a second call would append a second set of menus and leave the
// pointers on the new set only. The order of the statements is the order on the screen. Of the
// links only the homepage host is used here, for a caption; the addresses are attached by the main
// window.
void MainMenus::build(QMenuBar* bar, const base::Links& links) {
    menuFile = addMenu(bar, "menuFile", QStringLiteral("&File"));
    // The caption is fixed text; a click opens the batch script path that the settings hold at
    // that moment.
    actionViewBatchScript = addItem(menuFile, "actionViewBatchScript", QStringLiteral("&View \"brixondel.scr\""));
    actionCreateScriptElsewhere = addItem(menuFile, "actionCreateScriptElsewhere",
                                          QStringLiteral("&Create Batch Script in a Different Location"));
    menuFile->addSeparator();
    actionSaveSettingsNow = addItem(menuFile, "actionSaveSettingsNow", QStringLiteral("&Save Settings Now"));
    menuFile->addSeparator();
    actionExit = addItem(menuFile, "actionExit", QStringLiteral("E&xit"));

    menuQueue = addMenu(bar, "menuQueue", QStringLiteral("&Queue"));
    menuQueueSort = addSubmenu(menuQueue, "menuQueueSort", QStringLiteral("&Sort"));
    actionSortAscending = addItem(menuQueueSort, "actionSortAscending", QStringLiteral("&Ascending"));
    actionSortDescending = addItem(menuQueueSort, "actionSortDescending", QStringLiteral("&Descending"));
    menuQueueSort->addSeparator();
    actionSmartSort = addItem(menuQueueSort, "actionSmartSort", QStringLiteral("&Smart-Sort"));
    actionReverseOrder = addItem(menuQueueSort, "actionReverseOrder", QStringLiteral("&Reverse"));
    actionRemoveDuplicates = addItem(menuQueue, "actionRemoveDuplicates", QStringLiteral("&Remove Duplicates"));
    actionVerifyFiles = addItem(menuQueue, "actionVerifyFiles", QStringLiteral("&Verify Files"));
    // R already belongs to "&Remove Duplicates" in this menu, so the access key here is E.
    actionReportDwgVersions =
        addItem(menuQueue, "actionReportDwgVersions", QStringLiteral("R&eport DWG files AutoCAD Version"));
    menuQueue->addSeparator();
    actionFileLists = addItem(menuQueue, "actionFileLists", QStringLiteral("&File Lists"));

    menuScript = addMenu(bar, "menuScript", QStringLiteral("&Script"));
    actionScriptBrowser = addItem(menuScript, "actionScriptBrowser", QStringLiteral("Script &Browser"));
    actionScriptEditor = addItem(menuScript, "actionScriptEditor", QStringLiteral("Script &Editor"));
    actionScriptEditor->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    // Kept in a local, unlike the plain separators, because simple mode has to hide it. With the
    // three Script entries hidden too, the main window finds nothing but a separator left and
    // takes the whole menu off the bar.
    QAction* beforeSyntaxCheck = addSeparator(menuScript, "separatorBeforeSyntaxCheck");
    actionCheckSyntax = addItem(menuScript, "actionCheckSyntax", QStringLiteral("&Check Script Syntax"));

    menuWizards = addMenu(bar, "menuWizards", QStringLiteral("&Wizards"));
    actionTitleBlockWizard = addItem(menuWizards, "actionTitleBlockWizard", QStringLiteral("&Title-Block Update"));
    // Left out of needingLisp, as are Purge and Import Page Setup, so these three stay enabled
    // when the LISP entries are switched off.
    actionLayoutWizard = addItem(menuWizards, "actionLayoutWizard", QStringLiteral("L&ayouts"));
    menuWizards->addSeparator();
    actionReplaceTextWizard =
        addItem(menuWizards, "actionReplaceTextWizard", QStringLiteral("S&earch and Replace Text"));
    actionLogTextWizard = addItem(menuWizards, "actionLogTextWizard", QStringLiteral("Search and &LOG Text"));
    actionReportLimitsWizard =
        addItem(menuWizards, "actionReportLimitsWizard", QStringLiteral("R&eport Limits to File"));
    actionMtextReplaceWizard =
        addItem(menuWizards, "actionMtextReplaceWizard", QStringLiteral("Seach and Replace &MTEXT"));
    menuWizards->addSeparator();
    actionPurgeWizard = addItem(menuWizards, "actionPurgeWizard", QStringLiteral("&Purge"));
    actionPageSetupImportWizard =
        addItem(menuWizards, "actionPageSetupImportWizard", QStringLiteral("&Import Page Setup"));
    // AutoCAD LT runs neither AutoLISP nor VBA.
    needingLisp = {actionTitleBlockWizard, actionReplaceTextWizard, actionLogTextWizard, actionReportLimitsWizard,
                   actionMtextReplaceWizard};

    menuTools = addMenu(bar, "menuTools", QStringLiteral("&Tools"));
    actionNightRun = addItem(menuTools, "actionNightRun", QStringLiteral("&Night Run"));
    actionFindByDwgVersion = addItem(menuTools, "actionFindByDwgVersion", QStringLiteral("&Find DWGs by Version"));
    // Simple mode hides this line and the next one together with the tag managers, the capture and
    // the renamer between and below them. "&Find DWGs by Version" is then followed directly by
    // "Combine &Text Files", with no stray lines.
    QAction* beforeTagManagers = addSeparator(menuTools, "separatorBeforeTagManagers");
    actionProjectTagManager = addItem(menuTools, "actionProjectTagManager", QStringLiteral("Project Tag &Manager"));
    actionProjectTagManager->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    actionUserTagManager = addItem(menuTools, "actionUserTagManager", QStringLiteral("User Tag M&anager"));
    actionUserTagManager->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    QAction* afterTagManagers = addSeparator(menuTools, "separatorAfterTagManagers");
    actionCaptureCommands =
        addItem(menuTools, "actionCaptureCommands", QStringLiteral("&Capture AutoCAD® Commands to Script"));
    actionFileRenamer = addItem(menuTools, "actionFileRenamer", QStringLiteral("&File Renamer"));
    actionFileRenamer->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    actionCombineTextFiles = addItem(menuTools, "actionCombineTextFiles", QStringLiteral("Combine &Text Files"));
    actionResetSystemVariables =
        addItem(menuTools, "actionResetSystemVariables", QStringLiteral("&Reset AutoCAD® System Variables"));
    // The reset script sets system variables that AutoCAD LT does not have.
    needingLisp.append(actionResetSystemVariables);
    // "&Options" is the last entry, so in simple mode this line would otherwise end the menu with
    // nothing below it.
    QAction* beforeOptions = addSeparator(menuTools, "separatorBeforeOptions");
    actionOptions = addItem(menuTools, "actionOptions", QStringLiteral("&Options"));
    actionOptions->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));

    menuHelp = addMenu(bar, "menuHelp", QStringLiteral("&Help"));
    // Gives a Help entry a bare function key, without Ctrl. It reads menuHelp when called, so the
    // menu must exist before the first use.
    const auto link = [this](const char* name, const QString& caption, Qt::Key key) {
        QAction* a = addItem(menuHelp, name, caption);
        a->setShortcut(QKeySequence(key));
        return a;
    };
    // The doubled ampersand shows as one "&"; the single one marks S as the access key.
    actionTutorials = link("actionTutorials", QStringLiteral("&Setup Instructions && Tutorials"), Qt::Key_F1);
    actionOnlineHelp = link("actionOnlineHelp", QStringLiteral("&Help Online (FAQ)"), Qt::Key_F2);
    actionForum = link("actionForum", QStringLiteral("Brixondel User &Forum (Online)"), Qt::Key_F3);
    // The host replaces %1 in the caption only; the page opened comes from a separate field.
    actionHomepage =
        link("actionHomepage", QStringLiteral("Brixondel Home&page (%1)").arg(links.homepageHost), Qt::Key_F4);
    menuHelp->addSeparator();
    actionShowTips = addItem(menuHelp, "actionShowTips", QStringLiteral("Show &Tip of the Day"));
    menuHelp->addSeparator();
    actionAbout = addItem(menuHelp, "actionAbout", QStringLiteral("&About Brixondel"));

    // What could change how a run works, and the lines that would stand alone without it.
    hiddenInSimpleMode = {
        menuWizards->menuAction(), // the whole "&Wizards" menu
        actionCaptureCommands,     // "&Capture AutoCAD® Commands to Script"
        actionFileRenamer,         // "&File Renamer"
        actionScriptBrowser,       // "Script &Browser"
        actionScriptEditor,        // "Script &Editor"
        actionCheckSyntax,         // "&Check Script Syntax"
        actionOptions,             // "&Options"
        actionProjectTagManager,   // "Project Tag &Manager"
        actionUserTagManager,      // "User Tag M&anager"
        beforeTagManagers,
        afterTagManagers,
        beforeOptions,
        beforeSyntaxCheck,
    };
}

// Must follow build(), as the pointers are null until then. The main window hands the same result
// to the queue panel, the run bar and the script page, so the menus agree with the buttons there.
// Entries not named here, such as "&File Lists", do not depend on the queue's state.
void MainMenus::applyRefresh(const queue::QueueRefresh& r) {
    using queue::applyVerdict;
    applyVerdict(actionVerifyFiles, r.canVerifyFiles);
    applyVerdict(actionReportDwgVersions, r.canReportDwgVersions);
    applyVerdict(actionRemoveDuplicates, r.canRemoveDuplicates);
    // Covers the submenu as a whole: Ascending and Descending have no verdict of their own, while
    // Smart-Sort and Reverse each get a further one below.
    applyVerdict(menuQueueSort, r.canSort);
    applyVerdict(actionSmartSort, r.canSmartSort);
    // Loading a file list also enables this entry directly, so its state does not come from these
    // verdicts alone.
    applyVerdict(actionReverseOrder, r.canReverse);
    applyVerdict(actionFileRenamer, r.canRenameFiles);
    applyVerdict(actionCombineTextFiles, r.canCombineTextFiles);
}

} // namespace app
