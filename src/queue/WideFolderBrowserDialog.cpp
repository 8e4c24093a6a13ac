/*
 * Keeps a drive list and a folder list in step and passes every path change of the folder list on
 * as the dialog's own signal. A drive picked by the user is tested before the folder list moves to
 * it; if it does not answer, both lists go to the system drive.
 */
#include "queue/WideFolderBrowserDialog.h"

#include "platform/Paths.h"
#include "queue/FileSelector.h"
#include "ui/DriveList.h"
#include "ui/FolderList.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace queue {

WideFolderBrowserDialog::WideFolderBrowserDialog(platform::Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), m_dialogs(dialogs) {
    setObjectName(QStringLiteral("WideFolderBrowserDialog"));
    setWindowTitle(QStringLiteral(" Wide Directory Browser"));
    setModal(true);
    auto* v = new QVBoxLayout(this);
    driveList = new ui::DriveList;
    driveList->setObjectName(QStringLiteral("driveList"));
    folderList = new ui::FolderList;
    folderList->setObjectName(QStringLiteral("folderList"));
    folderList->setMinimumSize(640, 380);
    okButton = new QPushButton(QStringLiteral("&Ok"));
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setDefault(true);
    v->addWidget(driveList);
    v->addWidget(folderList, 1);
    v->addWidget(okButton, 0, Qt::AlignRight);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(driveList, &ui::DriveList::driveChanged, this, &WideFolderBrowserDialog::driveChanged);
    // Signal to signal: listeners hear of a move at once, without waiting for "&Ok", which only
    // closes the dialog.
    connect(folderList, &ui::FolderList::pathChanged, this, &WideFolderBrowserDialog::folderChanged);
}

void WideFolderBrowserDialog::setFolder(const QString& folder) {
    // Without the block, setting the drive could run driveChanged(), which tests the drive and
    // sends the folder list to its root before the wanted folder is set.
    const QSignalBlocker block(driveList);
    driveList->setDrive(platform::path::root(folder));
    folderList->setPath(folder);
}

void WideFolderBrowserDialog::driveChanged() {
    const QString drive = driveList->drive();
    if (!driveResponds(drive, m_dialogs)) {
        // Both folder lists go along, as for a drive that answers.
        const QString system = platform::path::systemDrive();
        {
            // Keeps this correction from coming back into driveChanged(). The folder list is not
            // blocked, so its move to the system drive is still announced.
            const QSignalBlocker block(driveList);
            driveList->setDrive(system);
        }
        folderList->setPath(system);
        return;
    }
    folderList->setPath(drive);
}

} // namespace queue
