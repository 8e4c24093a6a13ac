// The main window's menus, the queue's popup menu, and the wiring of clicks and keys.

#include "app/MainWindow.h"

#include "batch/SyntaxWarnings.h"
#include "queue/QueueOps.h"
#include "ui/DriveList.h"
#include "ui/FileList.h"
#include "ui/FolderList.h"

#include <QAction>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace app {

static QAction* item(QMenu* menu, const char* name, const QString& caption) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(QLatin1String(name));
    return a;
}

static QMenu* submenu(QMenu* menu, const char* name, const QString& caption) {
    QMenu* m = menu->addMenu(caption);
    m->setObjectName(QLatin1String(name));
    m->menuAction()->setObjectName(QLatin1String(name));
    return m;
}

// A separator line with a name, so that simple mode can find it.
static QAction* separator(QMenu* menu, const char* name) {
    QAction* a = menu->addSeparator();
    a->setObjectName(QLatin1String(name));
    return a;
}

void MainWindow::buildMenus() {
    mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuViewScript = item(mnuFile, "mnuViewScript", QStringLiteral("&View \"brixondel.scr\""));
    mnuCreateInLocation =
        item(mnuFile, "mnuCreateInLocation", QStringLiteral("&Create Batch Script in a Different Location"));
    connect(mnuViewScript, &QAction::triggered, this, [this] { OpenInTextEditor(batchScriptPath); });
    connect(mnuCreateInLocation, &QAction::triggered, this, &MainWindow::mnuCreateInLocation_Click);
    mnuFile->addSeparator();
    mnuSaveSettings = item(mnuFile, "mnuSaveSettings", QStringLiteral("&Save Settings Now"));
    connect(mnuSaveSettings, &QAction::triggered, this, &MainWindow::mnuSaveSettings_Click);
    mnuFile->addSeparator();
    mnuExit = item(mnuFile, "mnuExit", QStringLiteral("E&xit"));
    connect(mnuExit, &QAction::triggered, this, &QWidget::close);

    mnuQueue = menuBar()->addMenu(QStringLiteral("&Queue"));
    mnuQueue->setObjectName(QStringLiteral("mnuQueue"));
    mnuSort2 = submenu(mnuQueue, "mnuSort2", QStringLiteral("&Sort"));
    mnuSortAscending2 = item(mnuSort2, "mnuSortAscending2", QStringLiteral("&Ascending"));
    mnuSortDescending2 = item(mnuSort2, "mnuSortDescending2", QStringLiteral("&Descending"));
    mnuSort2->addSeparator();
    mnuSmartSort2 = item(mnuSort2, "mnuSmartSort2", QStringLiteral("&Smart-Sort"));
    mnuReverseOrder2 = item(mnuSort2, "mnuReverseOrder2", QStringLiteral("&Reverse"));
    mnuRemoveDuplicates = item(mnuQueue, "mnuRemoveDuplicates", QStringLiteral("&Remove Duplicates"));

    mnuVerifyFilesInQueue = item(mnuQueue, "mnuVerifyFilesInQueue", QStringLiteral("&Verify Files"));
    connect(mnuVerifyFilesInQueue, &QAction::triggered, this, &MainWindow::mnuVerifyFiles_Click);

    mnuScript = menuBar()->addMenu(QStringLiteral("&Script"));
    mnuScript->setObjectName(QStringLiteral("mnuScript"));
    buildEditorMenus();
    separator(mnuScript, "mnublank001");
    mnuCheckSyntax = item(mnuScript, "mnuCheckSyntax", QStringLiteral("&Check Script Syntax"));
    connect(mnuCheckSyntax, &QAction::triggered, this,
            [this] { batch::checkScriptSyntax(syntaxInput(), *m_services.dialogs); });
    buildWizardMenus();

    mnuTools = menuBar()->addMenu(QStringLiteral("&Tools"));
    mnuTools->setObjectName(QStringLiteral("mnuTools"));
    mnuNightRun = item(mnuTools, "mnuNightRun", QStringLiteral("&Night Run"));
    connect(mnuNightRun, &QAction::triggered, this, &MainWindow::mnuNightRun_Click);
    separator(mnuTools, "mnubreak001");
    buildProjectTagMenu();
    buildUserTagMenu();
    separator(mnuTools, "mnubreak002");
    buildCaptureMenu();
    buildFileToolsMenu();
    buildResetSysVarsMenu();
    separator(mnuTools, "mnuPlaceholder1");
    mnuOptions = item(mnuTools, "mnuOptions", QStringLiteral("&Options"));
    mnuOptions->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    connect(mnuOptions, &QAction::triggered, this, &MainWindow::showOptions);
    buildHelpMenu();

    connect(mnuSortAscending2, &QAction::triggered, this, [this] { sortQueue(base::SortKind::Ascending, true); });
    connect(mnuSortDescending2, &QAction::triggered, this, [this] { sortQueue(base::SortKind::Descending, true); });
    connect(mnuSmartSort2, &QAction::triggered, this, [this] { sortQueue(base::SortKind::Smart, true); });
    connect(mnuReverseOrder2, &QAction::triggered, this, [this] { sortQueue(base::SortKind::Reverse, true); });
    connect(mnuRemoveDuplicates, &QAction::triggered, this, &MainWindow::removeDuplicates);
    buildFileLists();
    buildDwgVersionMenus();
}

void MainWindow::buildQueuePopup() {
    mnuPUForm = new QMenu(this);
    mnuPUForm->setObjectName(QStringLiteral("mnuPUForm"));
    mnuOpen = item(mnuPUForm, "mnuOpen", QStringLiteral("&Open Selected File(s)"));
    QFont bold = mnuOpen->font();
    bold.setBold(true);
    mnuOpen->setFont(bold);
    mnuPUForm->setDefaultAction(mnuOpen);
    mnuSkip = item(mnuPUForm, "mnuSkip", QStringLiteral("S&kip Past Selected File"));
    connect(mnuSkip, &QAction::triggered, this, &MainWindow::List1_SkipFile);

    mnuSort = submenu(mnuPUForm, "mnuSort", QStringLiteral("&Sort"));
    mnuSortAscending = item(mnuSort, "mnuSortAscending", QStringLiteral("&Ascending"));
    mnuSortDescending = item(mnuSort, "mnuSortDescending", QStringLiteral("&Descending"));
    mnuSort->addSeparator();
    mnuSmartSort = item(mnuSort, "mnuSmartSort", QStringLiteral("S&mart-Sort"));
    mnuReverseOrder = item(mnuSort, "mnuReverseOrder", QStringLiteral("&Reverse"));

    mnuFont = submenu(mnuPUForm, "mnuFont", QStringLiteral("&Text Size"));
    mnuFontLarger = item(mnuFont, "mnuFontLarger", QStringLiteral("&Larger"));
    mnuFontSmaller = item(mnuFont, "mnuFontSmaller", QStringLiteral("&Smaller"));

    mnuCase = submenu(mnuPUForm, "mnuCase", QStringLiteral("&Change Case"));
    mnuQueueUpperCase = item(mnuCase, "mnuQueueUpperCase", QStringLiteral("&UPPER"));
    mnuQueueLowerCase = item(mnuCase, "mnuQueueLowerCase", QStringLiteral("&lower"));

    mnuRemove = submenu(mnuPUForm, "mnuRemove", QStringLiteral("&Remove"));
    mnuRemoveSelectedFiles = item(mnuRemove, "mnuRemoveSelectedFiles", QStringLiteral("&Selected Files"));
    mnuRemoveUnselectedFiles = item(mnuRemove, "mnuRemoveUnselectedFiles", QStringLiteral("&Unselected Files"));

    mnuPUForm->addSeparator();
    mnuGotoDir = item(mnuPUForm, "mnuGotoDir", QStringLiteral("<- &Goto Dir"));
    mnuOpenDirInExplorer = item(mnuPUForm, "mnuOpenDirInExplorer", QStringLiteral("&Open Explorer in Directory"));

    mnuPUForm->addSeparator();
    mnuFileSystemChecks = submenu(mnuPUForm, "mnuFileSystemChecks", QStringLiteral("&File System Checks"));
    mnuRemoveDuplicates2 = item(mnuFileSystemChecks, "mnuRemoveDuplicates2", QStringLiteral("&Remove Duplicates"));
    mnuVerifyFiles2 = item(mnuFileSystemChecks, "mnuVerifyFiles2", QStringLiteral("&Verify Files"));
    connect(mnuVerifyFiles2, &QAction::triggered, this, &MainWindow::mnuVerifyFiles_Click);

    mnuCopy = submenu(mnuPUForm, "mnuCopy", QStringLiteral("&Copy to Clipboard"));
    mnuCopyAll = submenu(mnuCopy, "mnuCopyAll", QStringLiteral("&All"));
    mnuCopyAllPaths = item(mnuCopyAll, "mnuCopyAllPaths", QStringLiteral("&Paths and Filenames"));
    mnuCopyAllNames = item(mnuCopyAll, "mnuCopyAllNames", QStringLiteral("&Filenames With Extension"));
    mnuCopyAllBaseNames = item(mnuCopyAll, "mnuCopyAllBaseNames", QStringLiteral("Filenames &Without Extension"));
    mnuCopyAllComma = item(mnuCopyAll, "mnuCopyAllComma", QStringLiteral("Filename(s) &Comma Separated"));
    mnuSelected = submenu(mnuCopy, "mnuSelected", QStringLiteral("&Selected"));
    mnuCopySelectedtoClip = item(mnuSelected, "mnuCopySelectedtoClip", QStringLiteral("&Path(s) and Filename(s)"));
    mnuCopySelectedNames = item(mnuSelected, "mnuCopySelectedNames", QStringLiteral("&Filename(s) With Extension"));
    mnuCopySelectedBaseNames =
        item(mnuSelected, "mnuCopySelectedBaseNames", QStringLiteral("Filename(s) &Without Extension"));
    mnuCopySelectedComma = item(mnuSelected, "mnuCopySelectedComma", QStringLiteral("Filename(s) &Comma Separated"));

    connect(mnuOpen, &QAction::triggered, this, &MainWindow::openSelected);
    connect(mnuSortAscending, &QAction::triggered, this, [this] { sortQueue(base::SortKind::Ascending, true); });
    connect(mnuSortDescending, &QAction::triggered, this, [this] { sortQueue(base::SortKind::Descending, true); });
    connect(mnuSmartSort, &QAction::triggered, this, [this] { sortQueue(base::SortKind::Smart, true); });
    // The popup's Reverse leaves the status line alone.
    connect(mnuReverseOrder, &QAction::triggered, this, [this] { sortQueue(base::SortKind::Reverse, false); });
    connect(mnuFontLarger, &QAction::triggered, this, [this] { changeQueueFont(+1); });
    connect(mnuFontSmaller, &QAction::triggered, this, [this] { changeQueueFont(-1); });
    connect(mnuQueueUpperCase, &QAction::triggered, this, [this] { changeCase(true); });
    connect(mnuQueueLowerCase, &QAction::triggered, this, [this] { changeCase(false); });
    connect(mnuRemoveSelectedFiles, &QAction::triggered, this, &MainWindow::cmdRemoveDwg_Click);
    connect(mnuRemoveUnselectedFiles, &QAction::triggered, this, &MainWindow::mnuRemoveUnselectedFiles_Click);
    connect(mnuGotoDir, &QAction::triggered, this, &MainWindow::mnuGotoDir_Click);
    connect(mnuOpenDirInExplorer, &QAction::triggered, this, &MainWindow::mnuOpenDirInExplorer_Click);
    connect(mnuRemoveDuplicates2, &QAction::triggered, this, &MainWindow::removeDuplicates);

    const std::pair<QAction*, queue::CopyItem> copies[] = {
        {mnuCopyAllPaths, queue::CopyItem::AllPaths},
        {mnuCopyAllNames, queue::CopyItem::AllNamesWithExtension},
        {mnuCopyAllBaseNames, queue::CopyItem::AllNamesWithoutExtension},
        {mnuCopyAllComma, queue::CopyItem::AllCommaSeparated},
        {mnuCopySelectedtoClip, queue::CopyItem::SelectedPaths},
        {mnuCopySelectedNames, queue::CopyItem::SelectedNamesWithExtension},
        {mnuCopySelectedBaseNames, queue::CopyItem::SelectedNamesWithoutExtension},
        {mnuCopySelectedComma, queue::CopyItem::SelectedCommaSeparated},
    };
    for (const auto& [action, which] : copies)
        connect(action, &QAction::triggered, this, [this, w = which] { copyToClipboard(w); });
    buildDwgVersionPopup();
}

void MainWindow::wireControls() {
    connect(cmdAddDwg, &QPushButton::clicked, this, &MainWindow::cmdAddDwg_Click);
    connect(cmdAddAll, &QPushButton::clicked, this, &MainWindow::cmdAddAll_Click);
    connect(cmdAddAllSub, &QPushButton::clicked, this, &MainWindow::cmdAddAllSub_Click);
    connect(cmdRemoveDwg, &QPushButton::clicked, this, &MainWindow::cmdRemoveDwg_Click);
    connect(cmdRemoveAllDwg, &QPushButton::clicked, this, &MainWindow::cmdRemoveAllDwg_Click);
    connect(Command1_Compile, &QPushButton::clicked, this, &MainWindow::Command1_Compile_Click);
    connect(cmdCreateAndRun, &QPushButton::clicked, this, &MainWindow::cmdCreateAndRun_Click);
    connect(chkTestRun, &QCheckBox::clicked, this, &MainWindow::chkTestRun_Click);
    connect(chkSaveAS, &QCheckBox::clicked, this, &MainWindow::chkSaveAS_Click);
    connect(tbPrefix, &QLineEdit::textChanged, this, &MainWindow::refreshSaveAsExample);
    connect(cmdOUTBrowse, &QPushButton::clicked, this, &MainWindow::cmdOUTBrowse_Click);
    connect(tbSuffix, &QLineEdit::textChanged, this, &MainWindow::refreshSaveAsExample);
    connect(List1, &QListView::customContextMenuRequested, this, &MainWindow::showQueuePopup);
    connect(List1, &QListView::doubleClicked, this, &MainWindow::openSelected);
    connect(List1, &QListView::clicked, this, &MainWindow::List1_Click);
    connect(List1->selectionModel(), &QItemSelectionModel::selectionChanged, this, &MainWindow::subUpdate_Queue);

    connect(Drive1, &ui::DriveList::driveChanged, this, &MainWindow::Drive1_Change);
    connect(Dir1, &ui::FolderList::pathChanged, this, &MainWindow::Dir1_Change);
    connect(Dir1, &ui::FolderList::folderClicked, File1, &ui::FileList::refresh);
    Frame2->installEventFilter(this);
    connect(tbDWGFilter, &QLineEdit::textChanged, this, &MainWindow::tbDWGFilter_Change);
    connect(File1, &ui::FileList::picked, this, &MainWindow::File1_Click);
    connect(File1, &ui::FileList::fileActivated, this, &MainWindow::File1_DblClick);
    connect(File1, &ui::FileList::insertPressed, this, &MainWindow::cmdAddDwg_Click);
    connect(Command4_explorer, &QPushButton::clicked, this, &MainWindow::Command4_explorer_Click);
    connect(Command18, &QPushButton::clicked, this, &MainWindow::Command18_Click);
    connect(Command19, &QPushButton::clicked, this, &MainWindow::addCurrentFolderToFavorites);
    connect(cmdDirWideBrowser, &QPushButton::clicked, this, &MainWindow::cmdDirWideBrowser_Click);
    connect(cmdFilterFormShow, &QPushButton::clicked, this, &MainWindow::cmdFilterFormShow_Click);
    Dir1->viewport()->installEventFilter(this);
    connect(Text1, &QPlainTextEdit::textChanged, this, &MainWindow::Text1_Change);
    connect(File2, &QListWidget::itemClicked, this, &MainWindow::File2_Click);
    connect(cmdSAVESCR, &QPushButton::clicked, this, &MainWindow::cmdSAVESCR_Click);
    connect(cmdDeleteSCR, &QPushButton::clicked, this, &MainWindow::cmdDeleteSCR_Click);
    connect(cmdClearSCREditor, &QPushButton::clicked, this, &MainWindow::cmdClearSCREditor_Click);
    connect(Command2, &QPushButton::clicked, Text1, &QPlainTextEdit::undo);
    connect(Text2, &QLineEdit::textChanged, this, &MainWindow::Text2_Change);
    connect(chkReadOnly, &QCheckBox::clicked, this, &MainWindow::chkReadOnly_Click);
    connect(scrFilter, &QLineEdit::textChanged, this, &MainWindow::scrFilter_Change);
    connect(chkProjDir, &QCheckBox::clicked, this, &MainWindow::chkProjDir_Click);
    connect(cmdFilterUserScriptShow, &QPushButton::clicked, this, &MainWindow::cmdFilterUserScriptShow_Click);
    frameUserScriptList->installEventFilter(this);
    scrFilter->installEventFilter(this);
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int tab) {
        if (tab == 0)
            refreshScriptList();
    });

    wireQuickPick();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == List1 && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->modifiers() & Qt::ControlModifier && (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down)) {
            moveFocused(k->key() == Qt::Key_Up ? -1 : +1);
            return true;
        }
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            openSelected();
            return true;
        }
        if (k->key() == Qt::Key_Delete) {
            cmdRemoveDwg_Click();
            return true;
        }
    }
    if (watched == Dir1->viewport() && folderListDrop(event))
        return true;
    if (watched == List1->viewport() && List1_Drop(event))
        return true;
    if (watched == lblFilesProcessed && event->type() == QEvent::MouseButtonRelease) {
        lblFilesProcessed_Click();
        return true;
    }
    // A click on a frame itself (its caption or the room between its controls).
    if (watched == Frame2 && event->type() == QEvent::MouseButtonRelease)
        Frame2_Click();
    if (watched == frameUserScriptList && event->type() == QEvent::MouseButtonRelease)
        frameUserScriptList_Click();
    // A double click empties the script filter, which lists every script again.
    if (watched == scrFilter && event->type() == QEvent::MouseButtonDblClick) {
        scrFilter->clear();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace app
