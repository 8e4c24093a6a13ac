#pragma once

#include <QDialog>

namespace platform {
class Dialogs;
}
namespace ui {
class DriveList;
class FolderList;
} // namespace ui

class QPushButton;

namespace queue {

// " Wide Directory Browser": a wide drive and folder list for long folder names. Every folder it
// moves to is handed to the file selector at once.
class WideFolderBrowserDialog : public QDialog {
    Q_OBJECT

public:
    WideFolderBrowserDialog(platform::Dialogs& dialogs, QWidget* parent = nullptr);
    void setFolder(const QString& folder);

    ui::DriveList* driveList = nullptr;
    ui::FolderList* folderList = nullptr;
    QPushButton* okButton = nullptr;

Q_SIGNALS:
    void folderChanged(const QString& folder);

private:
    void driveChanged();
    platform::Dialogs& m_dialogs;
};

} // namespace queue
