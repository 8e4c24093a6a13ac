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
        r.cmdRemoveDwg = false;
        r.mnuSelected = false;
        r.mnuGotoDir = false;
        r.mnuOpenDirInExplorer = false;
        r.mnuOpen = false;
        r.mnuSkip = false;
        r.mnuRemoveSelectedFiles = false;
    } else {
        // "<-- Remove" follows the selection like the Remove menu item; nothing else would ever
        // enable it again once a refresh without a selection had disabled it.
        r.cmdRemoveDwg = true;
        r.mnuOpen = true;
        r.mnuSelected = true;
        r.mnuCopySelectedtoClip = true;
        r.mnuRemoveSelectedFiles = true;
        const bool one = s == 1;
        r.mnuGotoDir = one;
        r.mnuOpenDirInExplorer = one;
        r.mnuSkip = one;
    }

    const bool has = !empty;
    r.cmdRemoveAllDwg = has;
    r.mnuVerifyFiles2 = has;
    r.mnuVerifyFilesInQueue = has;
    r.mnuRemove = has;
    r.mnuReportDWGVersions = has;
    r.mnuReportDWGVersion = has;
    r.mnuRemoveDuplicates = has;
    r.mnuRemoveDuplicates2 = has;
    r.mnuSort = has;
    r.mnuSort2 = has;
    r.mnuSmartSort = has;
    r.mnuSmartSort2 = has;
    r.mnuCase = has;
    r.mnuFont = has;
    r.mnuReverseOrder = has;
    r.mnuQueueUpperCase = has;
    r.mnuQueueLowerCase = has;
    r.mnuFileSystemChecks = has;
    r.mnuCopyAllPaths = has;
    r.mnuCopy = has;
    r.cmdQueueQuickPick = has;
    r.mnuFileRenamer = has;
    if (empty) {
        r.cmdRemoveDwg = false;
        r.mnuCopySelectedtoClip = false;
        r.Command1_Compile = false;
        r.cmdCreateAndRun = false;
    } else {
        r.mnuCopyAllNamesExt = true;
        r.mnuCopyAllNamesNoExt = true;
    }

    r.cmdAddAll = in.fileListCount > 0;
    if (in.fileListCount == 0)
        r.cmdAddDwg = false;

    if (has && !in.userScriptEmpty) {
        r.Command1_Compile = true;
        r.cmdCreateAndRun = true;
        r.cmdQueueQuickPick = true;
    }

    r.cmdSAVESCR = !in.readOnlyChecked;
    r.cmdDeleteSCR = !in.readOnlyChecked;

    r.lblFilesInQueue = QLatin1String("Queue = ") + QString::number(in.queue.size());
    r.mnuCombineTextFiles = isTextList(in.queue);
    return r;
}

} // namespace queue
