#pragma once

#include <QList>

class QAction;
class QMenu;
class QMenuBar;

namespace base {
struct Links;
}

namespace queue {
struct QueueRefresh;
}

namespace app {

// The main window's menu bar: File, Queue, Script, Wizards, Tools and Help, each entry named as its
// object. The main window connects the entries to what they do.
struct MainMenus {
    void build(QMenuBar* bar, const base::Links& links);
    void applyRefresh(const queue::QueueRefresh& r);

    QMenu* menuFile = nullptr;
    QAction* actionViewBatchScript = nullptr;
    QAction* actionCreateScriptElsewhere = nullptr;
    QAction* actionSaveSettingsNow = nullptr;
    QAction* actionExit = nullptr;

    QMenu* menuQueue = nullptr;
    QMenu* menuQueueSort = nullptr;
    QAction* actionSortAscending = nullptr;
    QAction* actionSortDescending = nullptr;
    QAction* actionSmartSort = nullptr;
    QAction* actionReverseOrder = nullptr;
    QAction* actionRemoveDuplicates = nullptr;
    QAction* actionVerifyFiles = nullptr;
    QAction* actionReportDwgVersions = nullptr;
    QAction* actionFileLists = nullptr;

    QMenu* menuScript = nullptr;
    QAction* actionScriptBrowser = nullptr;
    QAction* actionScriptEditor = nullptr;
    QAction* actionCheckSyntax = nullptr;

    QMenu* menuWizards = nullptr;
    QAction* actionTitleBlockWizard = nullptr;
    QAction* actionLayoutWizard = nullptr;
    QAction* actionReplaceTextWizard = nullptr;
    QAction* actionLogTextWizard = nullptr;
    QAction* actionReportLimitsWizard = nullptr;
    QAction* actionMtextReplaceWizard = nullptr;
    QAction* actionPurgeWizard = nullptr;
    QAction* actionPageSetupImportWizard = nullptr;

    QMenu* menuTools = nullptr;
    QAction* actionNightRun = nullptr;
    QAction* actionFindByDwgVersion = nullptr;
    QAction* actionProjectTagManager = nullptr;
    QAction* actionUserTagManager = nullptr;
    QAction* actionCaptureCommands = nullptr;
    QAction* actionFileRenamer = nullptr;
    QAction* actionCombineTextFiles = nullptr;
    QAction* actionResetSystemVariables = nullptr;
    QAction* actionOptions = nullptr;

    QMenu* menuHelp = nullptr;
    QAction* actionTutorials = nullptr;
    QAction* actionOnlineHelp = nullptr;
    QAction* actionForum = nullptr;
    QAction* actionHomepage = nullptr;
    QAction* actionShowTips = nullptr;
    QAction* actionAbout = nullptr;

    // The entries, and the lines between them, that simple mode takes away.
    QList<QAction*> hiddenInSimpleMode;
    // What AutoCAD LT cannot run: the wizards whose scripts need AutoLISP or VBA, and the reset of
    // the system variables.
    QList<QAction*> needingLisp;
};

} // namespace app
