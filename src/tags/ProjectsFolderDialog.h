#pragma once

#include "base/Services.h"

#include <QDialog>
#include <optional>

class QPushButton;

namespace ui {
class DriveList;
class FolderList;
} // namespace ui

namespace tags {

// "Select Projects Folder": the folder the Project Tag Manager's "&Browse" puts into the associated
// path. Created once and only hidden afterwards, so that it reopens on the folder last shown.
class ProjectsFolderDialog : public QDialog {
    Q_OBJECT

public:
    ProjectsFolderDialog(const base::Services& services, const QString& supportContact, QWidget* parent = nullptr);

    // Modal. The first time it opens on startFolder (the main window's drawing file selector),
    // afterwards where it was left. "&Ok" gives the folder with a trailing separator in the case
    // the program writes folders in; "&Cancel" or the close box give nothing.
    std::optional<QString> pickFolder(const QString& startFolder);

    ui::DriveList* driveList = nullptr;
    ui::FolderList* folderList = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* exploreButton = nullptr;

private:
    void driveChanged(const QString& drive);
    void acceptFolder();
    void openInExplorer();

    base::Services m_services;
    QString m_supportContact;
    bool m_opened = false;
    QString m_chosen;
};

} // namespace tags
