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

    Drive1 = new ui::DriveList;
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Dir1 = new ui::FolderList;
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setMinimumSize(280, 220);
    cmdOK = new QPushButton(QStringLiteral("&Ok"));
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdExplorer = new QPushButton(QStringLiteral("&Explorer"));
    cmdExplorer->setObjectName(QStringLiteral("cmdExplorer"));
    cmdExplorer->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdExplorer);
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Drive1);
    layout->addWidget(Dir1);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(Drive1, &ui::DriveList::driveChanged, this, &ProjectsFolderDialog::Drive1_Change);
    connect(cmdOK, &QPushButton::clicked, this, &ProjectsFolderDialog::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdExplorer, &QPushButton::clicked, this, &ProjectsFolderDialog::cmdExplorer_Click);
}

std::optional<QString> ProjectsFolderDialog::pickFolder(const QString& startFolder) {
    if (!m_opened) {
        m_opened = true;
        Drive1->setDrive(startFolder);
        Dir1->setPath(startFolder);
    }
    m_chosen.clear();
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return m_chosen;
}

void ProjectsFolderDialog::Drive1_Change(const QString& drive) {
    if (!queue::driveResponds(drive, *m_services.dialogs)) {
        const QString system = platform::path::systemDrive();
        Drive1->setDrive(system);
        Dir1->setPath(system);
        return;
    }
    Dir1->setPath(drive);
}

void ProjectsFolderDialog::cmdOK_Click() {
    m_chosen = platform::path::displayCase(platform::path::withSeparator(Dir1->path()));
    accept();
}

void ProjectsFolderDialog::cmdExplorer_Click() {
    platform::exploreFolder(*m_services.shell, *m_services.dialogs, Dir1->path(), m_supportContact);
}

} // namespace tags
