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

    Drive1 = new ui::DriveList;
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Dir1 = new ui::FolderList;
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setMinimumSize(240, 220);
    File1 = new ui::FileList;
    File1->setObjectName(QStringLiteral("File1"));
    File1->setSelectionMode(QAbstractItemView::SingleSelection);
    File1->setPattern(look.pattern);
    File1->setMinimumSize(200, 220);

    m_take = new QPushButton(look.takeCaption);
    m_take->setObjectName(QLatin1String(look.takeName));
    m_take->setDefault(true);
    m_take->setEnabled(false);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAutoDefault(false);

    auto* left = new QVBoxLayout;
    left->addWidget(Drive1);
    left->addWidget(Dir1);
    auto* lists = new QHBoxLayout;
    lists->addLayout(left);
    lists->addWidget(File1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_take);
    buttons->addWidget(cmdCancel);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(lists);
    outer->addLayout(buttons);
    outer->setSizeConstraint(QLayout::SetFixedSize);

    connect(Drive1, &ui::DriveList::driveChanged, this, &WizardFilePicker::Drive1_Change);
    connect(Dir1, &ui::FolderList::pathChanged, this, &WizardFilePicker::Dir1_Change);
    connect(File1, &QListWidget::itemSelectionChanged, this, &WizardFilePicker::File1_Click);
    connect(m_take, &QPushButton::clicked, this, &WizardFilePicker::take_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QWidget::hide);

    // The current directory of the current drive, until a caller says otherwise.
    setFolder(platform::fs::currentDirectory());
}

WizardFilePicker::~WizardFilePicker() = default;

void WizardFilePicker::showModal() {
    if (!isVisible())
        exec();
}

bool WizardFilePicker::setFolder(const QString& folder) {
    if (!Dir1->setPath(folder))
        return false;
    Drive1->setDrive(Dir1->path());
    return true;
}

QString WizardFilePicker::pickedName() const {
    const QStringList picked = File1->selectedFileNames();
    return picked.isEmpty() ? QString() : picked.first();
}

void WizardFilePicker::Drive1_Change(const QString& drive) {
    if (platform::fs::driveReady(drive) && Dir1->setPath(drive)) {
        Drive1->setDrive(drive);
        return;
    }
    // Back to the system drive; the lists follow.
    const QString system = platform::path::systemDrive();
    Drive1->setDrive(system);
    Dir1->setPath(system);
    if (m_dialogs && !m_notResponding.isEmpty())
        m_dialogs->inform(m_notResponding, QStringLiteral("Brixondel"));
}

void WizardFilePicker::Dir1_Change() {
    File1->setPath(Dir1->path());
    // A new folder shows no picked file.
    m_take->setEnabled(false);
}

void WizardFilePicker::File1_Click() {
    const QString name = pickedName();
    m_take->setEnabled(!name.isEmpty() && takes(name));
}

void WizardFilePicker::take_Click() {
    const QString name = pickedName();
    if (name.isEmpty() || !takes(name))
        return;
    take(Dir1->path(), name);
}

} // namespace wizards
