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
    Drive1 = new ui::DriveList;
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Dir1 = new ui::FolderList;
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setMinimumSize(640, 380);
    cmdOk = new QPushButton(QStringLiteral("&Ok"));
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setDefault(true);
    v->addWidget(Drive1);
    v->addWidget(Dir1, 1);
    v->addWidget(cmdOk, 0, Qt::AlignRight);
    connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(Drive1, &ui::DriveList::driveChanged, this, &WideFolderBrowserDialog::driveChanged);
    connect(Dir1, &ui::FolderList::pathChanged, this, &WideFolderBrowserDialog::folderChanged);
}

void WideFolderBrowserDialog::setFolder(const QString& folder) {
    const QSignalBlocker block(Drive1);
    Drive1->setDrive(platform::path::root(folder));
    Dir1->setPath(folder);
}

void WideFolderBrowserDialog::driveChanged() {
    const QString drive = Drive1->drive();
    if (!driveResponds(drive, m_dialogs)) {
        // Both folder lists go along, as for a drive that answers.
        const QString system = platform::path::systemDrive();
        {
            const QSignalBlocker block(Drive1);
            Drive1->setDrive(system);
        }
        Dir1->setPath(system);
        return;
    }
    Dir1->setPath(drive);
}

} // namespace queue
