/*
 * Builds a modal picker from a drive list, a folder list and optional parts, and keeps the lists
 * in step. A drive pick goes through moveToDrive() to the folder list, whose pathChanged signal
 * reaches refreshForFolder(); that moves the file list and then calls the folderChanged() hook. OK
 * runs the subclass's takePath(), which decides whether to hide the window. Hiding ends the exec()
 * in showPicker() but keeps the lists and the window's place.
 */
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

    driveList = new ui::DriveList;
    driveList->setObjectName(QStringLiteral("driveList"));
    folderList = new ui::FolderList;
    folderList->setObjectName(QStringLiteral("folderList"));
    folderList->setMinimumSize(260, 200);
    connect(driveList, &ui::DriveList::driveChanged, this, &PathPickerDialog::moveToDrive);
    connect(folderList, &ui::FolderList::pathChanged, this, &PathPickerDialog::refreshForFolder);

    okButton = new QPushButton(QStringLiteral("&Ok"));
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setDefault(true);
    cancelButton = new QPushButton(QStringLiteral("&Cancel"));
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    // The slot is virtual, so a click runs the subclass's override although the connection is made
    // here.
    connect(okButton, &QPushButton::clicked, this, &PathPickerDialog::takePath);
    connect(cancelButton, &QPushButton::clicked, this, &QWidget::hide);

    auto* buttons = new QHBoxLayout;
    if (parts & WithExplorer) {
        explorerButton = new QPushButton(QStringLiteral("&Explorer"));
        explorerButton->setObjectName(QStringLiteral("explorerButton"));
        connect(explorerButton, &QPushButton::clicked, this, &PathPickerDialog::exploreFolder);
        buttons->addWidget(explorerButton);
    }
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);

    m_layout = new QVBoxLayout(this);
    m_layout->addWidget(driveList);
    if (parts & WithFiles) {
        fileList = new ui::FileList;
        fileList->setObjectName(QStringLiteral("fileList"));
        fileList->setSelectionMode(QAbstractItemView::SingleSelection);
        fileList->setPattern(filePattern);
        fileList->setMinimumSize(260, 140);
        auto* lists = new QHBoxLayout;
        lists->addWidget(folderList);
        lists->addWidget(fileList);
        m_layout->addLayout(lists);
    } else {
        m_layout->addWidget(folderList);
    }
    m_layout->addLayout(buttons);
    m_layout->setSizeConstraint(QLayout::SetFixedSize);

    // The lists start in the current directory, as the classic lists did.
    const QString start = platform::fs::currentDirectory();
    // The signals are already connected, so the file list must exist by now. A pathChanged sent
    // here reaches only this class's empty folderChanged(), as the subclass is not yet
    // constructed.
    driveList->setDrive(start);
    folderList->setPath(start);
}

void PathPickerDialog::addNote(QLabel* note) {
    note->setWordWrap(true);
    // Index 0 puts a later note above an earlier one.
    m_layout->insertWidget(0, note);
}

void PathPickerDialog::showPicker(QWidget* centreOn) {
    if (!m_placed) {
        m_placed = true;
        // Centring needs the final size, including notes added after construction.
        adjustSize();
        // A hidden centreOn only supplies its screen; with null, the dialog's own screen is used.
        if (centreOn && centreOn->isVisible())
            ui::centreOver(this, centreOn);
        else
            ui::centreOnScreen(this, centreOn ? centreOn->screen() : screen());
    }
    exec();
}

void PathPickerDialog::moveToDrive(const QString& drive) {
    // Both lists are set on failure too, because the drive list may already show the drive that
    // did not answer.
    if (!queue::driveResponds(drive, *m_host.services().dialogs)) {
        const QString system = platform::path::systemDrive();
        driveList->setDrive(system);
        folderList->setPath(system);
        return;
    }
    driveList->setDrive(drive);
    folderList->setPath(drive);
}

void PathPickerDialog::refreshForFolder() {
    // Pickers built without WithFiles have a null fileList, but still get the folderChanged()
    // call.
    if (fileList)
        fileList->setPath(folderList->path());
    folderChanged();
}

void PathPickerDialog::exploreFolder() {
    const base::Services& s = m_host.services();
    platform::exploreFolder(*s.shell, *s.dialogs, folderList->path(), m_host.links().supportContact);
}

} // namespace options
