#pragma once

#include <QMenu>

namespace queue {
struct QueueRefresh;
}

namespace app {

// The queue's popup menu: what can be done with the selected entries or with all of them. The
// queue panel that shows it carries out its entries.
class QueueContextMenu : public QMenu {
    Q_OBJECT

public:
    explicit QueueContextMenu(QWidget* parent = nullptr);

    void applyRefresh(const queue::QueueRefresh& r);

    // The entries, each named as its object. The sorts are the popup's own: its Reverse leaves
    // the status line alone, and its Smart-Sort has a mnemonic of its own.
    QAction* actionOpenSelected = nullptr;
    QAction* actionSkipPastSelected = nullptr;
    QMenu* menuPopupSort = nullptr;
    QAction* actionPopupSortAscending = nullptr;
    QAction* actionPopupSortDescending = nullptr;
    QAction* actionPopupSmartSort = nullptr;
    QAction* actionPopupReverseOrder = nullptr;
    QMenu* menuQueueTextSize = nullptr;
    QAction* actionQueueTextLarger = nullptr;
    QAction* actionQueueTextSmaller = nullptr;
    QMenu* menuChangeCase = nullptr;
    QAction* actionUpperCase = nullptr;
    QAction* actionLowerCase = nullptr;
    QMenu* menuRemove = nullptr;
    QAction* actionRemoveSelected = nullptr;
    QAction* actionRemoveUnselected = nullptr;
    QAction* actionPopupReportDwgVersions = nullptr;
    QAction* actionGoToFolder = nullptr;
    QAction* actionExploreFolder = nullptr;
    QMenu* menuFileSystemChecks = nullptr;
    QAction* actionPopupRemoveDuplicates = nullptr;
    QAction* actionPopupVerifyFiles = nullptr;
    QMenu* menuCopy = nullptr;
    QMenu* menuCopyAll = nullptr;
    QAction* actionCopyAllPaths = nullptr;
    QAction* actionCopyAllNames = nullptr;
    QAction* actionCopyAllBaseNames = nullptr;
    QAction* actionCopyAllCommaSeparated = nullptr;
    QMenu* menuCopySelected = nullptr;
    QAction* actionCopySelectedPaths = nullptr;
    QAction* actionCopySelectedNames = nullptr;
    QAction* actionCopySelectedBaseNames = nullptr;
    QAction* actionCopySelectedCommaSeparated = nullptr;
};

} // namespace app
