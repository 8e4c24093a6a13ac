/*
 * Lets the user choose a folder through a drive list and a folder list, and returns it from a
 * modal call. A new drive is tested before the folder list follows it. Ok stores the shown folder
 * in m_chosen, which pickFolder hands back once the window has closed. The window object is meant
 * to be reused, as its lists carry the position from one call to the next.
 */
#include "tags/ProjectsFolderDialog.h"

#include "platform/CommandLine.h"
#include "platform/Paths.h"
#include "queue/FileSelector.h"
#include "ui/DriveList.h"
#include "ui/FolderList.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace tags {

ProjectsFolderDialog::ProjectsFolderDialog(const base::Services& services, const QString& supportContact,
                                           QWidget* parent)
    : QDialog(parent), m_services(services), m_supportContact(supportContact) {
    setObjectName(QStringLiteral("ProjectsFolderDialog"));
    setWindowTitle(QStringLiteral("Select Projects Folder"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    driveList = new ui::DriveList;
    driveList->setObjectName(QStringLiteral("driveList"));
    folderList = new ui::FolderList;
    folderList->setObjectName(QStringLiteral("folderList"));
    folderList->setMinimumSize(280, 220);
    okButton = new QPushButton(QStringLiteral("&Ok"));
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setDefault(true);
    cancelButton = new QPushButton(QStringLiteral("&Cancel"));
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    exploreButton = new QPushButton(QStringLiteral("&Explorer"));
    exploreButton->setObjectName(QStringLiteral("exploreButton"));
    exploreButton->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(exploreButton);
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(driveList);
    layout->addWidget(folderList);
    layout->addLayout(buttons);
    // Ties the window to the size its layout asks for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(driveList, &ui::DriveList::driveChanged, this, &ProjectsFolderDialog::driveChanged);
    connect(okButton, &QPushButton::clicked, this, &ProjectsFolderDialog::acceptFolder);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(exploreButton, &QPushButton::clicked, this, &ProjectsFolderDialog::openInExplorer);
}

// startFolder counts only on the first call; later calls ignore it and leave both lists where they
// were, even if the last choice was cancelled.
std::optional<QString> ProjectsFolderDialog::pickFolder(const QString& startFolder) {
    if (!m_opened) {
        m_opened = true;
        driveList->setDrive(startFolder);
        folderList->setPath(startFolder);
    }
    m_chosen.clear();
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return m_chosen;
}

// When the drive does not respond, both lists go to the system drive. The early return matters:
// the last line would otherwise point the folder list at the drive that just failed.
void ProjectsFolderDialog::driveChanged(const QString& drive) {
    if (!queue::driveResponds(drive, *m_services.dialogs)) {
        const QString system = platform::path::systemDrive();
        driveList->setDrive(system);
        folderList->setPath(system);
        return;
    }
    folderList->setPath(drive);
}

void ProjectsFolderDialog::acceptFolder() {
    m_chosen = platform::path::displayCase(platform::path::withSeparator(folderList->path()));
    accept();
}

// Opens the folder currently shown in the list, not m_chosen, and leaves this window open.
void ProjectsFolderDialog::openInExplorer() {
    platform::exploreFolder(*m_services.shell, *m_services.dialogs, folderList->path(), m_supportContact);
}

} // namespace tags
