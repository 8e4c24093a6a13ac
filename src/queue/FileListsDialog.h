#pragma once

#include "base/AppDirs.h"

#include <QDialog>
#include <QStringList>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace platform {
class Dialogs;
}
namespace ui {
class FileList;
}

namespace queue {
class RenameFileListDialog;

// What the file-list window needs of the main window.
struct FileListsHost {
    // The queue, in order (what a save writes).
    std::function<QStringList()> queue;
    // Loads a list into the queue (appended or replacing it); hides the window when it worked.
    std::function<void(const QString& path, bool append)> load;
    // Shows a list in the text editor.
    std::function<void(const QString& path)> view;
};

// "File Lists": the saved drawing queues in DATA. A double-click loads one into the queue; the
// queue is saved under a new name, shared or personal; lists are viewed, renamed and deleted.
class FileListsDialog : public QDialog {
    Q_OBJECT

public:
    FileListsDialog(platform::Dialogs& dialogs, base::AppDirs dirs, QString login, FileListsHost host,
                    QWidget* parent = nullptr);

    // Reads the list of file lists again, keeping the selected one selected while it is there.
    void refreshList();

    QGroupBox* savedListsGroup = nullptr;
    ui::FileList* savedListsView = nullptr;
    QCheckBox* appendToQueueCheckBox = nullptr; // "&Append to Existing Files in Queue"
    QPushButton* viewButton = nullptr;
    QPushButton* renameButton = nullptr;
    QPushButton* deleteButton = nullptr;
    QCheckBox* showTextFilesCheckBox = nullptr;
    QCheckBox* showPersonalCheckBox = nullptr;
    QGroupBox* newListGroup = nullptr;
    QLineEdit* newListNameEdit = nullptr;
    QPushButton* saveNewButton = nullptr;
    QPushButton* savePersonalButton = nullptr;
    QPushButton* closeButton = nullptr;

    RenameFileListDialog* renameDialog() const { return m_rename; }

public Q_SLOTS:
    void reject() override; // "&Close" and Esc

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString selectedName() const;
    QString selectedPath() const;
    void setListButtons(bool enabled);
    void updateListButtons();
    void loadSelectedList();
    void filterChanged(QCheckBox* clicked);
    void saveQueueAsList(bool personal);
    void viewSelectedList();
    void deleteSelectedList();
    void renameSelectedList();

    platform::Dialogs& m_dialogs;
    base::AppDirs m_dirs;
    QString m_login;
    FileListsHost m_host;
    RenameFileListDialog* m_rename = nullptr;
};

} // namespace queue
