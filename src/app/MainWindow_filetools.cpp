// The file tools on the main window: Tools > "&File Renamer" and Tools > "Combine &Text Files".

#include "app/MainWindow.h"

#include "base/Version.h"
#include "platform/Dialogs.h"
#include "queue/FileAccessReportDialog.h"
#include "queue/ScanProgressDialog.h"
#include "queue/VerifyQueue.h"
#include "tools/CombineTextFilesDialog.h"
#include "tools/FileRenamerDialog.h"
#include "tools/RenameCommit.h"
#include "ui/FileList.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>

namespace app {

void MainWindow::buildFileToolsMenu() {
    mnuFileRenamer = mnuTools->addAction(QStringLiteral("&File Renamer"));
    mnuFileRenamer->setObjectName(QStringLiteral("mnuFileRenamer"));
    mnuFileRenamer->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    connect(mnuFileRenamer, &QAction::triggered, this, &MainWindow::mnuFileRenamer_Click);
    mnuCombineTextFiles = mnuTools->addAction(QStringLiteral("Combine &Text Files"));
    mnuCombineTextFiles->setObjectName(QStringLiteral("mnuCombineTextFiles"));
    connect(mnuCombineTextFiles, &QAction::triggered, this, &MainWindow::mnuCombineTextFiles_Click);
}

// Cleans and checks the queue, asks for consent, then lets the renamer work on what is left and
// takes its list back as the new queue.
void MainWindow::mnuFileRenamer_Click() {
    // A file queued twice would otherwise be handed to the renamer twice.
    removeDuplicates();

    // Shared with the compose run, so a stop left over from there must not end this one.
    runAbandoned = false;
    QStringList q = queue();
    queue::ScanProgressDialog* stopWindow = scanStop();
    stopWindow->start();
    const bool reported = queue::verifyQueueFiles(q, autoCadLt, runAbandoned, *fileErrorReport(), *m_services.dialogs,
                                                  stopWindow->progress(), m_links.supportContact);
    stopWindow->hide();
    // Stored before the abandoned test, so removals made by a stopped scan are kept.
    setQueue(q);
    subUpdate_Queue();
    if (runAbandoned)
        return;

    const QString warning = QStringLiteral("WARNING\r\n"
                                           "The Renamer function must be used with care!!\r\n\r\n"
                                           "--Use it at Your Own Risk--\r\n\r\n"
                                           "Please rename copies of your files, and\r\n"
                                           "keep the originals in a safe place.\r\n\r\n"
                                           "Continue?");
    // Cancel is the default answer, and anything but Ok leaves before a file is renamed.
    if (m_services.dialogs->ask(warning, base::kProductName, platform::Buttons::OkCancel, platform::Icon::Information,
                                platform::Answer::Cancel) != platform::Answer::Ok)
        return;

    // The report keeps the lines the user left in it (read-only and locked files).
    const bool reportEmpty = !reported || fileErrorReport()->fileErrorsList->count() == 0;
    tools::FileRenamerDialog renamer(*m_services.dialogs, tools::realDisk(), this);
    // Reads the queue again instead of using q, because removals in the report window change the
    // queue directly. With 3 lines left in the report, reportEmpty is false; if nothing was
    // reported, it is true whatever the list holds.
    renamer.loadQueue(queue(), reportEmpty);
    renamer.exec();
    // Taken over however the dialog was closed, since its result is not looked at.
    setQueue(renamer.rebuiltQueue());
    subUpdate_Queue();
    // The folder's file list would otherwise go on showing the old names.
    File1->refresh();
}

// Made once and kept, unlike the renamer, which is built anew for each use.
tools::CombineTextFilesDialog* MainWindow::combineTextFiles() {
    if (!m_combineTextFiles)
        m_combineTextFiles = new tools::CombineTextFilesDialog(*m_services.dialogs, *m_services.shell, this);
    return m_combineTextFiles;
}

void MainWindow::mnuCombineTextFiles_Click() {
    // The window is reused, so the current queue and folder are passed at every opening.
    combineTextFiles()->showFor(queue(), selectorFolder());
}

} // namespace app
