#include "queue/QueueRefresh.h"

namespace queue {

static bool isTextList(const QStringList& queue) {
    if (queue.isEmpty())
        return false;
    for (const QString& e : queue) {
        const QString tail = e.right(3);
        if (tail.compare(QLatin1String("txt"), Qt::CaseInsensitive) != 0 &&
            tail.compare(QLatin1String("csv"), Qt::CaseInsensitive) != 0)
            return false;
    }
    return true;
}

QueueRefresh refreshQueue(const QueueRefreshInput& in) {
    QueueRefresh r;
    const qsizetype s = in.selected;
    const bool empty = in.queue.isEmpty();

    if (s == 0) {
        r.canRemoveSelection = false;
        r.canCopySelection = false;
        r.canGoToEntryFolder = false;
        r.canExploreEntryFolder = false;
        r.canOpenSelection = false;
        r.canSkipPastSelection = false;
        r.canRemoveSelectedEntries = false;
    } else {
        // "<-- Remove" follows the selection like the Remove menu item; nothing else would ever
        // enable it again once a refresh without a selection had disabled it.
        r.canRemoveSelection = true;
        r.canOpenSelection = true;
        r.canCopySelection = true;
        r.canCopySelectedPaths = true;
        r.canRemoveSelectedEntries = true;
        const bool one = s == 1;
        r.canGoToEntryFolder = one;
        r.canExploreEntryFolder = one;
        r.canSkipPastSelection = one;
    }

    const bool has = !empty;
    r.canClearQueue = has;
    r.canVerifyFiles = has;
    r.canRemoveEntries = has;
    r.canReportDwgVersions = has;
    r.canRemoveDuplicates = has;
    r.canSort = has;
    r.canSmartSort = has;
    r.canChangeCase = has;
    r.canChangeTextSize = has;
    r.canReverse = has;
    r.canCheckFiles = has;
    r.canCopyAllPaths = has;
    r.canCopy = has;
    r.canPickFromQueue = has;
    r.canRenameFiles = has;
    if (empty) {
        r.canRemoveSelection = false;
        r.canCopySelectedPaths = false;
        r.canCreateScript = false;
        r.canCreateAndRun = false;
    } else {
        r.canCopyAllNames = true;
    }

    r.canAddAll = in.fileListCount > 0;
    if (in.fileListCount == 0)
        r.canAddSelected = false;

    if (has && !in.userScriptEmpty) {
        r.canCreateScript = true;
        r.canCreateAndRun = true;
        r.canPickFromQueue = true;
    }

    r.canSaveScript = !in.readOnlyChecked;
    r.canDeleteScript = !in.readOnlyChecked;

    r.queueCountCaption = QLatin1String("Queue = ") + QString::number(in.queue.size());
    r.canCombineTextFiles = isTextList(in.queue);
    return r;
}

} // namespace queue
