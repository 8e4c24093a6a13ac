// The drawing file selector on the left of the main window: drives, folders, the filter and the
// file list, the folder-tree scan, favourites, stored filters and the file manager launches.

#include "app/MainWindow.h"

#include "batch/PathPieces.h"
#include "platform/CommandLine.h"
#include "platform/Dialogs.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "queue/DrawingFiltersDialog.h"
#include "queue/FavoriteFoldersDialog.h"
#include "queue/Favorites.h"
#include "queue/FileSelector.h"
#include "queue/QueueOps.h"
#include "queue/ScanProgressDialog.h"
#include "queue/TreeScan.h"
#include "queue/WideFolderBrowserDialog.h"
#include "ui/DriveList.h"
#include "ui/FileList.h"
#include "ui/FolderList.h"

#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

namespace app {

QString MainWindow::selectorFolder() const {
    return Dir1->path();
}

QString MainWindow::selectorDrive() const {
    return Drive1->drive();
}

void MainWindow::setSelectorFolder(const QString& folder) {
    Drive1->setDrive(platform::path::root(folder));
    Dir1->setPath(folder);
}

queue::ScanProgressDialog* MainWindow::scanStop() {
    if (!m_scanStop)
        m_scanStop = new queue::ScanProgressDialog(this);
    return m_scanStop;
}

void MainWindow::Drive1_Change() {
    const QString drive = Drive1->drive();
    if (!queue::driveResponds(drive, *m_services.dialogs)) {
        // The folder list goes along, so that the two lists show the same drive.
        setSelectorFolder(platform::path::systemDrive());
        return;
    }
    Dir1->setPath(drive);
}

void MainWindow::Dir1_Change() {
    File1->setPath(Dir1->path());
    subUpdate_Queue();
    // The library list may follow the drawings' folder.
    if (chkProjDir->isChecked())
        setScriptListFolder(Dir1->path());
}

void MainWindow::Frame2_Click() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    File1->refresh();
    QGuiApplication::restoreOverrideCursor();
}

void MainWindow::tbDWGFilter_Change() {
    drawingFilter = tbDWGFilter->text();
    File1->setPattern(drawingFilter);
    cmdAddAll->setEnabled(File1->count() > 0);
}

void MainWindow::File1_Click() {
    if (const QString name = File1->focusedFileName(); !name.isEmpty())
        ShowDWGPreview(queue::selectorFilePath(File1->path(), name));
    cmdAddDwg->setEnabled(!File1->selectedFileNames().isEmpty());
}

void MainWindow::File1_DblClick() {
    const QString name = File1->focusedFileName();
    if (name.isEmpty())
        return;
    queue::openSelectorFile(*m_services.shell, *m_services.dialogs, File1->path(), name, m_links.supportContact);
}

void MainWindow::cmdAddAllSub_Click() {
    QStringList found;
    queue::TreeScanResult r;
    {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        queue::ScanProgressDialog* stop = scanStop();
        stop->start();
        r = queue::addTreeToList(Dir1->path(), tbDWGFilter->text(), found, stop->progress());
        QGuiApplication::restoreOverrideCursor();
    }
    appendToQueue(found);
    queue::tellScanComplete(*m_services.dialogs, r.found);
    subUpdate_Queue();
    scanStop()->hide();
    resetFileListMarks();
    if (autoSort)
        PerformSort();
    runMetaScanWithSorts();
}

void MainWindow::Command4_explorer_Click() {
    platform::exploreFolder(*m_services.shell, *m_services.dialogs, Dir1->path(), m_links.supportContact);
}

void MainWindow::mnuOpenDirInExplorer_Click() {
    const int row = focusedQueueRow();
    if (row < 0)
        return;
    platform::exploreFile(*m_services.shell, *m_services.dialogs, queue().at(row), m_links.supportContact);
}

void MainWindow::mnuGotoDir_Click() {
    const int row = focusedQueueRow();
    if (row < 0)
        return;
    const QString folder = batch::folderOf(queue().at(row));
    if (!platform::fs::isDirectory(folder)) {
        m_services.dialogs->inform(QStringLiteral("Error %1 (%2) in procedure mnuGotoDir_Click of Form frmMain")
                                       .arg(platform::errorNumber(platform::FileError::PathNotFound))
                                       .arg(platform::errorDescription(platform::FileError::PathNotFound)),
                                   QString());
        return;
    }
    setSelectorFolder(folder);
}

void MainWindow::loadFavoritesOnce() {
    if (m_favoritesLoaded)
        return;
    m_favorites = queue::loadFavorites(queue::favoritesFile(m_services.dirs));
    m_favoritesLoaded = true;
}

void MainWindow::addCurrentFolderToFavorites() {
    loadFavoritesOnce();
    queue::addFavorite(m_favorites, File1->path());
    queue::saveFavorites(queue::favoritesFile(m_services.dirs), m_favorites);
}

void MainWindow::Command18_Click() {
    loadFavoritesOnce();
    if (!m_dirSelector)
        m_dirSelector = new queue::FavoriteFoldersDialog(*m_services.dialogs, this);
    m_dirSelector->setFavorites(m_favorites);
    const bool ok = m_dirSelector->exec() == QDialog::Accepted;
    if (ok) {
        m_favorites = m_dirSelector->favorites();
        queue::saveFavorites(queue::favoritesFile(m_services.dirs), m_favorites);
        setSelectorFolder(m_dirSelector->chosenFolder());
    }
    // What "&Ok" did not save is dropped: the list is read again from the file.
    m_favorites = queue::loadFavorites(queue::favoritesFile(m_services.dirs));
}

void MainWindow::cmdDirWideBrowser_Click() {
    if (!m_wideBrowser) {
        m_wideBrowser = new queue::WideFolderBrowserDialog(*m_services.dialogs, this);
        connect(m_wideBrowser, &queue::WideFolderBrowserDialog::folderChanged, this,
                [this](const QString& folder) { setSelectorFolder(folder); });
    }
    m_wideBrowser->setFolder(Dir1->path());
    m_wideBrowser->exec();
}

void MainWindow::cmdFilterFormShow_Click() {
    if (!m_dwgFilter) {
        m_dwgFilter = new queue::DrawingFiltersDialog(*m_services.store, m_services.dirs, m_services.login, this);
        connect(m_dwgFilter, &queue::DrawingFiltersDialog::filterChosen, this,
                [this](const QString& filter) { tbDWGFilter->setText(filter); });
    }
    m_dwgFilter->setFilterText(tbDWGFilter->text());
    m_dwgFilter->exec();
}

// Folders dragged from the file manager onto the folder list.
bool MainWindow::folderListDrop(QEvent* event) {
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
        auto* e = static_cast<QDropEvent*>(event);
        if (!e->mimeData()->hasUrls() || !acceptDropAsCopy(e))
            e->ignore();
        return true;
    }
    if (event->type() == QEvent::Drop) {
        auto* e = static_cast<QDropEvent*>(event);
        if (!acceptDropAsCopy(e)) {
            e->ignore();
            return true;
        }
        QStringList paths;
        for (const QUrl& u : e->mimeData()->urls()) {
            if (u.isLocalFile())
                paths.append(u.toLocalFile());
        }
        const QString folder = queue::droppedFolder(paths);
        if (!folder.isEmpty()) {
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
            setSelectorFolder(folder);
            QGuiApplication::restoreOverrideCursor();
        }
        subUpdate_Queue();
        return true;
    }
    return false;
}

} // namespace app
