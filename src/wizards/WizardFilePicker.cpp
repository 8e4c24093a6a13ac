/*
 * Lets the user walk from drive to folder to file and passes the picked file to a derived class. A
 * change in the drive list sets the folder list, a change there sets the file list, and a
 * selection in the file list decides whether the take button is enabled. Derived classes supply
 * takes(), which judges a file name, and take(), which uses it. Closing is done by hiding, so the
 * lists keep their place for the next showModal().
 */
#include "wizards/WizardFilePicker.h"

#include "platform/Dialogs.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "ui/DriveList.h"
#include "ui/FileList.h"
#include "ui/FolderList.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace wizards {

WizardFilePicker::WizardFilePicker(const Look& look, platform::Dialogs* dialogs, QWidget* parent)
    : QDialog(parent), m_dialogs(dialogs), m_notResponding(look.notResponding) {
    setObjectName(QLatin1String(look.objectName));
    setWindowTitle(look.caption);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    driveList = new ui::DriveList;
    driveList->setObjectName(QStringLiteral("driveList"));
    folderList = new ui::FolderList;
    folderList->setObjectName(QStringLiteral("folderList"));
    folderList->setMinimumSize(240, 220);
    fileList = new ui::FileList;
    fileList->setObjectName(QStringLiteral("fileList"));
    fileList->setSelectionMode(QAbstractItemView::SingleSelection);
    fileList->setPattern(look.pattern);
    fileList->setMinimumSize(200, 220);

    m_take = new QPushButton(look.takeCaption);
    m_take->setObjectName(QLatin1String(look.takeName));
    m_take->setDefault(true);
    m_take->setEnabled(false);
    cancelButton = new QPushButton(QStringLiteral("&Cancel"));
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    // Without this, the cancel button would become the default while it has the focus, and Enter
    // would cancel instead of taking the file.
    cancelButton->setAutoDefault(false);

    auto* left = new QVBoxLayout;
    left->addWidget(driveList);
    left->addWidget(folderList);
    auto* lists = new QHBoxLayout;
    lists->addLayout(left);
    lists->addWidget(fileList);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_take);
    buttons->addWidget(cancelButton);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(lists);
    outer->addLayout(buttons);
    outer->setSizeConstraint(QLayout::SetFixedSize);

    connect(driveList, &ui::DriveList::driveChanged, this, &WizardFilePicker::driveChanged);
    connect(folderList, &ui::FolderList::pathChanged, this, &WizardFilePicker::folderChanged);
    connect(fileList, &QListWidget::itemSelectionChanged, this, &WizardFilePicker::filePicked);
    connect(m_take, &QPushButton::clicked, this, &WizardFilePicker::takePickedFile);
    connect(cancelButton, &QPushButton::clicked, this, &QWidget::hide);

    // The current directory of the current drive, until a caller says otherwise.
    setFolder(platform::fs::currentDirectory());
}

WizardFilePicker::~WizardFilePicker() = default;

void WizardFilePicker::showModal() {
    // A second exec() on a visible dialog would start another event loop inside the first.
    if (!isVisible())
        exec();
}

bool WizardFilePicker::setFolder(const QString& folder) {
    // The folder list judges the path first; when it refuses, the drive list hasn't been touched
    // and the two still agree.
    if (!folderList->setPath(folder))
        return false;
    // The drive is taken from the path the folder list now holds, not from the argument.
    driveList->setDrive(folderList->path());
    return true;
}

QString WizardFilePicker::pickedName() const {
    const QStringList picked = fileList->selectedFileNames();
    return picked.isEmpty() ? QString() : picked.first();
}

void WizardFilePicker::driveChanged(const QString& drive) {
    // The readiness test comes first, so a drive that doesn't answer is never handed to the folder
    // list. A ready drive whose root can't be shown takes the same way back as one that isn't
    // ready.
    if (platform::fs::driveReady(drive) && folderList->setPath(drive)) {
        driveList->setDrive(drive);
        return;
    }
    // Back to the system drive; the lists follow.
    const QString system = platform::path::systemDrive();
    driveList->setDrive(system);
    folderList->setPath(system);
    // The message comes after the lists are back on the system drive, so they already agree while
    // it is up. A picker made with null dialogs, as VbaRoutinePicker is, falls back without a
    // word.
    if (m_dialogs && !m_notResponding.isEmpty())
        m_dialogs->inform(m_notResponding, QStringLiteral("Brixondel"));
}

void WizardFilePicker::folderChanged() {
    fileList->setPath(folderList->path());
    // A new folder shows no picked file.
    m_take->setEnabled(false);
}

void WizardFilePicker::filePicked() {
    const QString name = pickedName();
    // The name is tested for emptiness first, so takes() isn't asked about a selection that was
    // cleared.
    m_take->setEnabled(!name.isEmpty() && takes(name));
}

void WizardFilePicker::takePickedFile() {
    const QString name = pickedName();
    // The same test as for enabling the button, made again at the click, so take() receives only a
    // name that takes() accepts.
    if (name.isEmpty() || !takes(name))
        return;
    take(folderList->path(), name);
}

} // namespace wizards
