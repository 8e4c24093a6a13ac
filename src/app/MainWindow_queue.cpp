// The drawing queue on the main window: adding, removing, reordering, copying and opening entries,
// and the refresh that keeps its buttons and menus in step.

#include "app/MainWindow.h"

#include "platform/Dialogs.h"
#include "queue/Duplicates.h"
#include "queue/QueueOps.h"
#include "queue/QueueRefresh.h"
#include "queue/QueueSort.h"
#include "queue/ScanProgressDialog.h"
#include "ui/FileList.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringListModel>
#include <QToolTip>

namespace app {

// The hourglass while an operation runs, the normal pointer afterwards, whatever way it ends.
class BusyCursor {
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

QStringList MainWindow::queue() const {
    return m_queueModel->stringList();
}

void MainWindow::setQueue(const QStringList& entries) {
    m_queueModel->setStringList(entries);
}

void MainWindow::appendToQueue(const QStringList& entries) {
    if (entries.isEmpty())
        return;
    const int at = m_queueModel->rowCount();
    m_queueModel->insertRows(at, int(entries.size()));
    for (int i = 0; i < entries.size(); ++i)
        m_queueModel->setData(m_queueModel->index(at + i), entries[i]);
}

int MainWindow::queueCount() const {
    return m_queueModel->rowCount();
}

QList<int> MainWindow::selectedQueueRows() const {
    QList<int> rows;
    for (const QModelIndex& i : List1->selectionModel()->selectedIndexes())
        rows.append(i.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

void MainWindow::setSelectedQueueRows(const QList<int>& rows) {
    QItemSelection sel;
    for (int r : rows)
        sel.select(m_queueModel->index(r), m_queueModel->index(r));
    List1->selectionModel()->select(sel, QItemSelectionModel::ClearAndSelect);
}

int MainWindow::focusedQueueRow() const {
    const QModelIndex i = List1->currentIndex();
    return i.isValid() ? i.row() : -1;
}

static void setEnabledIf(QWidget* w, const std::optional<bool>& on) {
    if (w && on)
        w->setEnabled(*on);
}
static void setEnabledIf(QAction* a, const std::optional<bool>& on) {
    if (a && on)
        a->setEnabled(*on);
}
static void setEnabledIf(QMenu* m, const std::optional<bool>& on) {
    if (m && on)
        m->setEnabled(*on);
}

void MainWindow::subUpdate_Queue() {
    queue::QueueRefreshInput in;
    in.queue = queue();
    in.selected = List1->selectionModel()->selectedIndexes().size();
    in.fileListCount = File1->count();
    in.userScriptEmpty = Text1->toPlainText().isEmpty();
    in.readOnlyChecked = chkReadOnly->isChecked();
    const queue::QueueRefresh r = queue::refreshQueue(in);

    setEnabledIf(cmdRemoveDwg, r.cmdRemoveDwg);
    setEnabledIf(mnuSelected, r.mnuSelected);
    setEnabledIf(mnuCopySelectedtoClip, r.mnuCopySelectedtoClip);
    setEnabledIf(mnuGotoDir, r.mnuGotoDir);
    setEnabledIf(mnuOpenDirInExplorer, r.mnuOpenDirInExplorer);
    setEnabledIf(mnuOpen, r.mnuOpen);
    setEnabledIf(mnuSkip, r.mnuSkip);
    setEnabledIf(mnuVerifyFiles2, r.mnuVerifyFiles2);
    setEnabledIf(mnuVerifyFilesInQueue, r.mnuVerifyFilesInQueue);
    setEnabledIf(mnuRemoveSelectedFiles, r.mnuRemoveSelectedFiles);
    setEnabledIf(cmdRemoveAllDwg, r.cmdRemoveAllDwg);
    setEnabledIf(mnuRemove, r.mnuRemove);
    setEnabledIf(mnuReportDWGVersions, r.mnuReportDWGVersions);
    setEnabledIf(mnuReportDWGVersion, r.mnuReportDWGVersion);
    setEnabledIf(mnuRemoveDuplicates, r.mnuRemoveDuplicates);
    setEnabledIf(mnuRemoveDuplicates2, r.mnuRemoveDuplicates2);
    setEnabledIf(mnuSort, r.mnuSort);
    setEnabledIf(mnuSort2, r.mnuSort2);
    setEnabledIf(mnuSmartSort, r.mnuSmartSort);
    setEnabledIf(mnuSmartSort2, r.mnuSmartSort2);
    setEnabledIf(mnuCase, r.mnuCase);
    setEnabledIf(mnuFont, r.mnuFont);
    setEnabledIf(mnuReverseOrder, r.mnuReverseOrder);
    setEnabledIf(mnuReverseOrder2, r.mnuReverseOrder);
    setEnabledIf(mnuQueueUpperCase, r.mnuQueueUpperCase);
    setEnabledIf(mnuQueueLowerCase, r.mnuQueueLowerCase);
    setEnabledIf(mnuFileSystemChecks, r.mnuFileSystemChecks);
    setEnabledIf(mnuCopyAllPaths, r.mnuCopyAllPaths);
    setEnabledIf(mnuCopyAllNames, r.mnuCopyAllNamesExt);
    setEnabledIf(mnuCopyAllBaseNames, r.mnuCopyAllNamesNoExt);
    setEnabledIf(mnuCopy, r.mnuCopy);
    setEnabledIf(Command1_Compile, r.Command1_Compile);
    setEnabledIf(cmdCreateAndRun, r.cmdCreateAndRun);
    setEnabledIf(cmdQueueQuickPick, r.cmdQueueQuickPick);
    setEnabledIf(cmdAddAll, r.cmdAddAll);
    setEnabledIf(cmdAddDwg, r.cmdAddDwg);
    setEnabledIf(cmdSAVESCR, r.cmdSAVESCR);
    setEnabledIf(cmdDeleteSCR, r.cmdDeleteSCR);
    setEnabledIf(mnuFileRenamer, r.mnuFileRenamer);
    setEnabledIf(mnuCombineTextFiles, r.mnuCombineTextFiles);
    lblFilesInQueue->setText(r.lblFilesInQueue);
}

void MainWindow::resetFileListMarks() {
    cmdFileList->setText(QStringLiteral("File&Lists"));
    List1->setToolTip(QString());
}

void MainWindow::cmdAddDwg_Click() {
    QStringList q = queue();
    queue::addFiles(q, File1->path(), File1->selectedFileNames());
    setQueue(q);
    afterAdd();
}

void MainWindow::cmdAddAll_Click() {
    QStringList q = queue();
    QStringList all;
    for (int i = 0; i < File1->count(); ++i)
        all.append(File1->fileName(i));
    queue::addFiles(q, File1->path(), all);
    setQueue(q);
    afterAdd();
}

void MainWindow::afterAdd() {
    if (!Text1->toPlainText().isEmpty()) {
        Command1_Compile->setEnabled(true);
        cmdCreateAndRun->setEnabled(true);
    }
    subUpdate_Queue();
    if (autoSort)
        PerformSort();
    runMetaScanWithSorts();
    if (addFolderToFavoritesOnCreate)
        addCurrentFolderToFavorites();
    resetFileListMarks();
}

void MainWindow::cmdRemoveDwg_Click() {
    QStringList q = queue();
    queue::removeSelected(q, queue::selectionFromIndices(q.size(), selectedQueueRows()));
    setQueue(q);
    subUpdate_Queue();
    resetFileListMarks();
}

void MainWindow::mnuRemoveUnselectedFiles_Click() {
    QStringList q = queue();
    queue::removeUnselected(q, queue::selectionFromIndices(q.size(), selectedQueueRows()));
    setQueue(q);
    subUpdate_Queue();
    resetFileListMarks();
}

void MainWindow::cmdRemoveAllDwg_Click() {
    if (!queue::confirmClearAll(*m_services.dialogs))
        return;
    setQueue({});
    subUpdate_Queue();
    resetFileListMarks();
}

void MainWindow::changeCase(bool upper) {
    BusyCursor busy;
    setQueue(queue::changeCase(queue(), upper));
}

void MainWindow::moveFocused(int delta) {
    QStringList q = queue();
    const int focused = focusedQueueRow();
    const int now = delta < 0 ? queue::moveFocusedUp(q, focused) : queue::moveFocusedDown(q, focused);
    // Beside an equal neighbour the text stays the same, but the entry still moves past it.
    if (now == focused)
        return;
    setQueue(q);
    if (now >= 0) {
        List1->setCurrentIndex(m_queueModel->index(now));
        setSelectedQueueRows({now});
    }
}

void MainWindow::removeDuplicates() {
    QStringList q = queue();
    queue::DuplicatesResult r;
    {
        BusyCursor busy;
        queue::ScanProgressDialog* stop = scanStop();
        stop->start();
        r = queue::removeDuplicates(q, stop->progress());
        stop->hide();
    }
    setQueue(q);
    // The count is told once the stop window has gone and the pointer is back.
    queue::tellDuplicatesRemoved(*m_services.dialogs, r.removed);
    subUpdate_Queue();
}

void MainWindow::openSelected() {
    BusyCursor busy;
    const QStringList q = queue();
    queue::openSelected(q, queue::selectionFromIndices(q.size(), selectedQueueRows()), selectorFolder(),
                        warnOpeningMany, openManyLimit, *m_services.shell, *m_services.dialogs);
}

void MainWindow::List1_Click() {
    refreshSaveAsExample();
    if (const int row = focusedQueueRow(); row >= 0)
        ShowDWGPreview(queue().at(row));
    subUpdate_Queue();
}

void MainWindow::copyToClipboard(queue::CopyItem which) {
    BusyCursor busy;
    const QStringList q = queue();
    const queue::ClipboardText t =
        queue::clipboardText(q, queue::selectionFromIndices(q.size(), selectedQueueRows()), which);
    QGuiApplication::clipboard()->clear();
    QGuiApplication::clipboard()->setText(t.text);
    queue::tellCopied(*m_services.dialogs, t.count);
}

void MainWindow::lblFilesProcessed_Click() {
    if (!queue::confirmResetProcessed(*m_services.dialogs))
        return;
    processedTotal = 0;
    lblFilesProcessed->setText(QStringLiteral("Processed = 0"));
}

void MainWindow::sortQueue(base::SortKind kind, bool setStatus) {
    const auto status = [this, setStatus](const QString& text) {
        if (!setStatus)
            return;
        lblUpdate->setText(text);
        lblUpdate->repaint();
    };
    BusyCursor busy;
    const QStringList q = queue();
    switch (kind) {
    case base::SortKind::Ascending:
        setQueue(queue::sortAscending(q, status));
        break;
    case base::SortKind::Descending:
        setQueue(queue::sortDescending(q, status));
        break;
    case base::SortKind::Smart:
        status(QStringLiteral("Sorting"));
        setQueue(queue::smartSort(q));
        status(QStringLiteral("Ready"));
        break;
    case base::SortKind::Reverse:
        status(QStringLiteral("Sorting"));
        setQueue(queue::reversed(q));
        status(QStringLiteral("Ready"));
        break;
    }
}

void MainWindow::PerformSort() {
    BusyCursor busy;
    const auto status = [this](const QString& text) {
        lblUpdate->setText(text);
        lblUpdate->repaint();
    };
    setQueue(queue::autoSorted(queue(), autoSortKind, status));
}

void MainWindow::changeQueueFont(double delta) {
    QFont f = List1->font();
    const double size = f.pointSizeF();
    if ((delta > 0 && size < 12) || (delta < 0 && size > 4)) {
        f.setPointSizeF(size + delta);
        List1->setFont(f);
    }
}

void MainWindow::showQueuePopup(const QPoint& pos) {
    mnuPUForm->popup(List1->viewport()->mapToGlobal(pos));
}

} // namespace app
