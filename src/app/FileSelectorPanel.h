#pragma once

#include "base/Services.h"

#include <QGroupBox>
#include <QStringList>

class QLineEdit;
class QPushButton;
class QSplitter;

namespace ui {
class DriveList;
class FileList;
class FolderList;
} // namespace ui

namespace app {

// The drawing file selector, the left column of the main window: a drive, one of its folders and the
// drawings in it that match the filter. The queue takes its entries from here; the buttons that
// open other windows only say that they were pressed.
class FileSelectorPanel : public QGroupBox {
    Q_OBJECT

public:
    FileSelectorPanel(const base::Services& services, const QString& supportContact, QWidget* parent = nullptr);

    // The folder shown and its drive. A new folder brings its drive along.
    QString folder() const;
    QString drive() const;
    void setFolder(const QString& folder);

    // The filter text and the pattern the file list applies (the same, once the text is typed).
    QString filterText() const;
    void setFilterText(const QString& text);
    QString filePattern() const;
    void setFilePattern(const QString& pattern);

    // The files listed: their folder, their names, the selected ones and the one with the focus.
    QString listedFolder() const;
    int fileCount() const;
    QStringList fileNames() const;
    QStringList selectedFileNames() const;
    // The path of the file with the focus; empty when none has it.
    QString focusedFilePath() const;
    // Reads the folder again.
    void refreshFiles();

    // The bar between the folders and the files, which the main window places and stores.
    QSplitter* splitter() const { return m_ui.folderFilesSplitter; }

signals:
    // The file list follows a new folder.
    void folderChanged(const QString& folder);
    void filterChanged(const QString& text);
    // A click on a file, or the arrow keys.
    void filePicked();
    // Insert in the file list: the selected files go to the queue.
    void insertPressed();
    // A folder dragged from the file manager is shown.
    void folderDropped();
    void wideBrowserRequested();
    void favoritesRequested();
    void addFavoriteRequested();
    void drawingFiltersRequested();
    void quickPickRequested();

protected:
    // A click on the frame itself (its caption or the room between its controls) reads the files
    // again, for drawings saved since.
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void driveChanged();
    void listFolderFiles();
    void drawingFilterChanged();
    void openDrawingFile();
    void exploreSelectorFolder();
    bool dropFolder(QEvent* event);

    base::Services m_services;
    QString m_supportContact;
    // The controls, each with its name as its object name.
    struct Ui {
        QPushButton* wideBrowserButton = nullptr;
        QPushButton* favoritesButton = nullptr;
        QPushButton* addFavoriteButton = nullptr;
        ui::DriveList* driveList = nullptr;
        ui::FolderList* folderList = nullptr;
        QSplitter* folderFilesSplitter = nullptr;
        QPushButton* drawingFiltersButton = nullptr;
        QLineEdit* drawingFilterEdit = nullptr;
        ui::FileList* drawingFileList = nullptr;
        QPushButton* quickPickButton = nullptr;
        QPushButton* exploreFolderButton = nullptr;
    } m_ui;
};

} // namespace app
