/*
 * Builds the context menu of the queue once and afterwards changes only the state of its entries.
 * The constructor creates the tree of entries and submenus through addItem and addSubmenu, which
 * also set the object names, and keeps each one in a member. applyRefresh then takes a finished
 * QueueRefresh and passes its verdicts to those members, without looking at the queue itself. No
 * signal is connected here, so an entry does something only once the code using the menu connects
 * it.
 */
#include "app/QueueContextMenu.h"

#include "app/MenuItems.h"
#include "queue/QueueRefresh.h"

namespace app {

// Entries appear in the order they are added. Each action and submenu is a child of the menu it is
// added to, so deleting this menu deletes the whole tree and the members need no delete of their
// own.
QueueContextMenu::QueueContextMenu(QWidget* parent) : QMenu(parent) {
    setObjectName(QStringLiteral("queueContextMenu"));
    actionOpenSelected = addItem(this, "actionOpenSelected", QStringLiteral("&Open Selected File(s)"));
    // font() returns a copy, so the bold version has to be set back on the action.
    QFont bold = actionOpenSelected->font();
    bold.setBold(true);
    actionOpenSelected->setFont(bold);
    // In Qt the default action is a visual cue only; it does not make a double click in the queue
    // open the files.
    setDefaultAction(actionOpenSelected);
    actionSkipPastSelected = addItem(this, "actionSkipPastSelected", QStringLiteral("S&kip Past Selected File"));

    menuPopupSort = addSubmenu(this, "menuPopupSort", QStringLiteral("&Sort"));
    actionPopupSortAscending = addItem(menuPopupSort, "actionPopupSortAscending", QStringLiteral("&Ascending"));
    actionPopupSortDescending = addItem(menuPopupSort, "actionPopupSortDescending", QStringLiteral("&Descending"));
    menuPopupSort->addSeparator();
    actionPopupSmartSort = addItem(menuPopupSort, "actionPopupSmartSort", QStringLiteral("S&mart-Sort"));
    actionPopupReverseOrder = addItem(menuPopupSort, "actionPopupReverseOrder", QStringLiteral("&Reverse"));

    menuQueueTextSize = addSubmenu(this, "menuQueueTextSize", QStringLiteral("&Text Size"));
    actionQueueTextLarger = addItem(menuQueueTextSize, "actionQueueTextLarger", QStringLiteral("&Larger"));
    actionQueueTextSmaller = addItem(menuQueueTextSize, "actionQueueTextSmaller", QStringLiteral("&Smaller"));

    menuChangeCase = addSubmenu(this, "menuChangeCase", QStringLiteral("&Change Case"));
    actionUpperCase = addItem(menuChangeCase, "actionUpperCase", QStringLiteral("&UPPER"));
    actionLowerCase = addItem(menuChangeCase, "actionLowerCase", QStringLiteral("&lower"));

    menuRemove = addSubmenu(this, "menuRemove", QStringLiteral("&Remove"));
    actionRemoveSelected = addItem(menuRemove, "actionRemoveSelected", QStringLiteral("&Selected Files"));
    actionRemoveUnselected = addItem(menuRemove, "actionRemoveUnselected", QStringLiteral("&Unselected Files"));
    // Added to the top level, not to menuRemove, so the verdict on the Remove submenu does not
    // cover it.
    actionPopupReportDwgVersions = addItem(this, "actionPopupReportDwgVersions", QStringLiteral("Report DWG Versions"));

    // This is QMenu's own addSeparator, unnamed. Inside this class it hides the helper of the same
    // name from MenuItems.h, which would have to be called as app::addSeparator.
    addSeparator();
    actionGoToFolder = addItem(this, "actionGoToFolder", QStringLiteral("<- &Goto Dir"));
    actionExploreFolder = addItem(this, "actionExploreFolder", QStringLiteral("&Open Explorer in Directory"));

    addSeparator();
    menuFileSystemChecks = addSubmenu(this, "menuFileSystemChecks", QStringLiteral("&File System Checks"));
    actionPopupRemoveDuplicates =
        addItem(menuFileSystemChecks, "actionPopupRemoveDuplicates", QStringLiteral("&Remove Duplicates"));
    actionPopupVerifyFiles = addItem(menuFileSystemChecks, "actionPopupVerifyFiles", QStringLiteral("&Verify Files"));

    menuCopy = addSubmenu(this, "menuCopy", QStringLiteral("&Copy to Clipboard"));
    menuCopyAll = addSubmenu(menuCopy, "menuCopyAll", QStringLiteral("&All"));
    actionCopyAllPaths = addItem(menuCopyAll, "actionCopyAllPaths", QStringLiteral("&Paths and Filenames"));
    actionCopyAllNames = addItem(menuCopyAll, "actionCopyAllNames", QStringLiteral("&Filenames With Extension"));
    actionCopyAllBaseNames =
        addItem(menuCopyAll, "actionCopyAllBaseNames", QStringLiteral("Filenames &Without Extension"));
    actionCopyAllCommaSeparated =
        addItem(menuCopyAll, "actionCopyAllCommaSeparated", QStringLiteral("Filename(s) &Comma Separated"));
    menuCopySelected = addSubmenu(menuCopy, "menuCopySelected", QStringLiteral("&Selected"));
    actionCopySelectedPaths =
        addItem(menuCopySelected, "actionCopySelectedPaths", QStringLiteral("&Path(s) and Filename(s)"));
    actionCopySelectedNames =
        addItem(menuCopySelected, "actionCopySelectedNames", QStringLiteral("&Filename(s) With Extension"));
    actionCopySelectedBaseNames =
        addItem(menuCopySelected, "actionCopySelectedBaseNames", QStringLiteral("Filename(s) &Without Extension"));
    actionCopySelectedCommaSeparated =
        addItem(menuCopySelected, "actionCopySelectedCommaSeparated", QStringLiteral("Filename(s) &Comma Separated"));
}

// Meant to be repeatable: it creates nothing and only passes verdicts on. A new entry needs a line
// here as well as in the constructor if its state should follow the queue; without one it keeps
// what Qt gave it, enabled and visible.
void QueueContextMenu::applyRefresh(const queue::QueueRefresh& r) {
    using queue::applyVerdict;
    applyVerdict(menuCopySelected, r.canCopySelection);
    applyVerdict(actionCopySelectedPaths, r.canCopySelectedPaths);
    applyVerdict(actionGoToFolder, r.canGoToEntryFolder);
    applyVerdict(actionExploreFolder, r.canExploreEntryFolder);
    applyVerdict(actionOpenSelected, r.canOpenSelection);
    applyVerdict(actionSkipPastSelected, r.canSkipPastSelection);
    applyVerdict(actionPopupVerifyFiles, r.canVerifyFiles);
    applyVerdict(actionRemoveSelected, r.canRemoveSelectedEntries);
    applyVerdict(menuRemove, r.canRemoveEntries);
    applyVerdict(actionPopupReportDwgVersions, r.canReportDwgVersions);
    applyVerdict(actionPopupRemoveDuplicates, r.canRemoveDuplicates);
    // Ascending and Descending get no verdict of their own and depend on this one for the submenu,
    // while Smart-Sort and Reverse have separate conditions on top of it.
    applyVerdict(menuPopupSort, r.canSort);
    applyVerdict(actionPopupSmartSort, r.canSmartSort);
    applyVerdict(menuChangeCase, r.canChangeCase);
    applyVerdict(menuQueueTextSize, r.canChangeTextSize);
    applyVerdict(actionPopupReverseOrder, r.canReverse);
    // Both case entries take the same verdict as their submenu, so the three agree after each
    // refresh.
    applyVerdict(actionUpperCase, r.canChangeCase);
    applyVerdict(actionLowerCase, r.canChangeCase);
    applyVerdict(menuFileSystemChecks, r.canCheckFiles);
    applyVerdict(actionCopyAllPaths, r.canCopyAllPaths);
    applyVerdict(actionCopyAllNames, r.canCopyAllNames);
    // Names with and without extension share one verdict, as both need the same thing from the
    // queue.
    applyVerdict(actionCopyAllBaseNames, r.canCopyAllNames);
    applyVerdict(menuCopy, r.canCopy);
}

} // namespace app
