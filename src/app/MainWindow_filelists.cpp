// File lists on the main window: the "File Lists" window, loading a list into the queue with its
// marks on the window, and files, folders and text files of paths dropped on the queue.

#include "app/MainWindow.h"

#include "batch/PathPieces.h"
#include "platform/CommandLine.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "queue/FileLists.h"
#include "queue/FileListsDialog.h"
#include "ui/TimedProgress.h"

#include <QAction>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>

namespace app {

namespace {

// The hourglass while a load or a drop runs.
class WaitPointer {
public:
    WaitPointer() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitPointer() { release(); }
    void release() {
        if (m_on)
            QGuiApplication::restoreOverrideCursor();
        m_on = false;
    }
    WaitPointer(const WaitPointer&) = delete;
    WaitPointer& operator=(const WaitPointer&) = delete;

private:
    bool m_on = true;
};

// The local files a drag carries, in the order the file manager gives them.
QStringList droppedFiles(const QMimeData* data) {
    QStringList paths;
    if (!data || !data->hasUrls())
        return paths;
    for (const QUrl& u : data->urls()) {
        if (u.isLocalFile())
            paths.append(QDir::toNativeSeparators(u.toLocalFile()));
    }
    return paths;
}

} // namespace

// The drops only read the paths, and a file manager removes the files it sent once the target says
// it moved them (as a drag with Shift held proposes).
bool MainWindow::acceptDropAsCopy(QDropEvent* e) {
    if (!(e->possibleActions() & Qt::CopyAction))
        return false;
    e->setDropAction(Qt::CopyAction);
    e->accept();
    return true;
}

void MainWindow::buildFileLists() {
    mnuQueue->addSeparator();
    mnuFileLists = mnuQueue->addAction(QStringLiteral("&File Lists"));
    mnuFileLists->setObjectName(QStringLiteral("mnuFileLists"));
    connect(mnuFileLists, &QAction::triggered, this, &MainWindow::cmdFileList_Click);
    connect(cmdFileList, &QPushButton::clicked, this, &MainWindow::cmdFileList_Click);
    // Drops land on the list's viewport, not on the list itself.
    List1->viewport()->installEventFilter(this);
}

queue::FileListsDialog* MainWindow::fileListsWindow() {
    if (!m_fileLists) {
        queue::FileListsHost host;
        host.queue = [this] { return queue(); };
        host.load = [this](const QString& path, bool append) { loadFileList(path, append); };
        host.view = [this](const QString& path) {
            platform::runCommandLine(*m_services.shell, *m_services.dialogs,
                                     queue::viewCommandLine(textEditorProgram, path), platform::WindowMode::Normal,
                                     m_links.supportContact);
        };
        m_fileLists = new queue::FileListsDialog(*m_services.dialogs, m_services.dirs, m_services.login, host, this);
    }
    return m_fileLists;
}

void MainWindow::cmdFileList_Click() {
    queue::FileListsDialog* w = fileListsWindow();
    w->saveNewButton->setEnabled(queueCount() > 0);
    w->exec();
    w->refreshList();
    subUpdate_Queue();
}

bool MainWindow::loadFileList(const QString& path, bool append) {
    WaitPointer wait;
    QStringList q = queue();
    const platform::FileError e = queue::loadFileList(path, append, q);
    if (e != platform::FileError::None) {
        wait.release();
        queue::reportLoadFailure(*m_services.dialogs, e);
        return false;
    }
    setQueue(q);
    if (m_fileLists)
        m_fileLists->hide();
    if (!Text1->toPlainText().isEmpty()) {
        Command1_Compile->setEnabled(true);
        cmdCreateAndRun->setEnabled(true);
    }
    cmdRemoveAllDwg->setEnabled(true);
    for (QAction* a : {mnuReverseOrder, mnuReverseOrder2, mnuQueueUpperCase, mnuQueueLowerCase})
        a->setEnabled(true);
    if (autoSort)
        PerformSort();
    cmdFileList->setText(queue::loadedListCaption());
    List1->setToolTip(queue::loadedListToolTip(batch::fileNameWithExtension(path)));
    runMetaScanWithSorts();
    return true;
}

bool MainWindow::List1_Drop(QEvent* event) {
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
        auto* e = static_cast<QDropEvent*>(event);
        if (droppedFiles(e->mimeData()).isEmpty() || !acceptDropAsCopy(e))
            e->ignore();
        return true;
    }
    if (event->type() != QEvent::Drop)
        return false;
    auto* e = static_cast<QDropEvent*>(event);
    const QStringList paths = droppedFiles(e->mimeData());
    if (paths.isEmpty() || !acceptDropAsCopy(e)) {
        e->ignore();
        return true;
    }
    {
        WaitPointer wait;
        // A dropped folder may be a large tree: the window keeps repainting while it is read.
        ui::TimedProgress progress;
        // Collected apart and added to the queue as it is then: a click meanwhile (an add, "Clear
        // All") keeps its effect.
        QStringList added;
        queue::dropOnQueue(paths, tbDWGFilter->text(), added, progress);
        appendToQueue(added);
    }
    // What was added before a failure stays, so the refresh always follows.
    subUpdate_Queue();
    if (autoSort)
        PerformSort();
    runMetaScanWithSorts();
    resetFileListMarks();
    return true;
}

} // namespace app
