#include "options/PathPickerDialog.h"

#include "base/Links.h"
#include "base/Services.h"
#include "options/OptionsHost.h"
#include "platform/CommandLine.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "queue/FileSelector.h"
#include "ui/DriveList.h"
#include "ui/FileList.h"
#include "ui/FolderList.h"
#include "ui/Placement.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace options {

PathPickerDialog::PathPickerDialog(OptionsHost& host, const QString& caption, Parts parts, const QString& filePattern,
                                   QWidget* parent)
    : QDialog(parent), m_host(host) {
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    Drive1 = new ui::DriveList;
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Dir1 = new ui::FolderList;
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setMinimumSize(260, 200);
    connect(Drive1, &ui::DriveList::driveChanged, this, &PathPickerDialog::Drive1_Change);
    connect(Dir1, &ui::FolderList::pathChanged, this, &PathPickerDialog::Dir1_Change);

    cmdOK = new QPushButton(QStringLiteral("&Ok"));
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(cmdOK, &QPushButton::clicked, this, &PathPickerDialog::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QWidget::hide);

    auto* buttons = new QHBoxLayout;
    if (parts & WithExplorer) {
        cmdExplorer = new QPushButton(QStringLiteral("&Explorer"));
        cmdExplorer->setObjectName(QStringLiteral("cmdExplorer"));
        connect(cmdExplorer, &QPushButton::clicked, this, &PathPickerDialog::cmdExplorer_Click);
        buttons->addWidget(cmdExplorer);
    }
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);

    m_layout = new QVBoxLayout(this);
    m_layout->addWidget(Drive1);
    if (parts & WithFiles) {
        File1 = new ui::FileList;
        File1->setObjectName(QStringLiteral("File1"));
        File1->setSelectionMode(QAbstractItemView::SingleSelection);
        File1->setPattern(filePattern);
        File1->setMinimumSize(260, 140);
        auto* lists = new QHBoxLayout;
        lists->addWidget(Dir1);
        lists->addWidget(File1);
        m_layout->addLayout(lists);
    } else {
        m_layout->addWidget(Dir1);
    }
    m_layout->addLayout(buttons);
    m_layout->setSizeConstraint(QLayout::SetFixedSize);

    // The lists start in the current directory, as the classic lists did.
    const QString start = platform::fs::currentDirectory();
    Drive1->setDrive(start);
    Dir1->setPath(start);
}

void PathPickerDialog::addNote(QLabel* note) {
    note->setWordWrap(true);
    m_layout->insertWidget(0, note);
}

void PathPickerDialog::showPicker(QWidget* centreOn) {
    if (!m_placed) {
        m_placed = true;
        adjustSize();
        if (centreOn && centreOn->isVisible())
            ui::centreOver(this, centreOn);
        else
            ui::centreOnScreen(this, centreOn ? centreOn->screen() : screen());
    }
    exec();
}

void PathPickerDialog::Drive1_Change(const QString& drive) {
    if (!queue::driveResponds(drive, *m_host.services().dialogs)) {
        const QString system = platform::path::systemDrive();
        Drive1->setDrive(system);
        Dir1->setPath(system);
        return;
    }
    Drive1->setDrive(drive);
    Dir1->setPath(drive);
}

void PathPickerDialog::Dir1_Change() {
    if (File1)
        File1->setPath(Dir1->path());
    folderChanged();
}

void PathPickerDialog::cmdExplorer_Click() {
    const base::Services& s = m_host.services();
    platform::exploreFolder(*s.shell, *s.dialogs, Dir1->path(), m_host.links().supportContact);
}

} // namespace options
