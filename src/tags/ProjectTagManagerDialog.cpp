#include "tags/ProjectTagManagerDialog.h"

#include "batch/PathPieces.h"
#include "platform/Dialogs.h"
#include "platform/Like.h"
#include "tags/ProjectFiles.h"
#include "tags/ProjectsFolderDialog.h"
#include "ui/Named.h"
#include "ui/PickList.h"
#include "ui/TextBoxes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tags {

namespace {

using ui::named;

QPushButton* button(const QString& caption, const char* name) {
    auto* b = named(new QPushButton(caption), name);
    b->setAutoDefault(false);
    return b;
}

} // namespace

ProjectTagManagerDialog::ProjectTagManagerDialog(const base::Services& services, const QString& supportContact,
                                                 std::function<QString()> selectorFolder, QWidget* parent)
    : QDialog(parent), m_services(services), m_supportContact(supportContact),
      m_selectorFolder(std::move(selectorFolder)) {
    setObjectName(QStringLiteral("ProjectTagManagerDialog"));
    setWindowTitle(QStringLiteral(" Project Tag Manager"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    cmdClose = button(QStringLiteral("&Done"), "cmdClose");
    auto* right = new QVBoxLayout;
    right->addWidget(buildPath());
    right->addWidget(buildTags(), 1);
    auto* columns = new QHBoxLayout;
    columns->addWidget(buildProjects());
    columns->addLayout(right, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addLayout(bottom);

    connect(SSTabProjMode, &QTabWidget::currentChanged, this, &ProjectTagManagerDialog::SSTabProjMode_Click);
    // A project loads when the user picks it: a click (also on the one still picked, which loads
    // it again) or the arrow keys. Tabbing into a list makes its first row current without picking
    // it, and that loads nothing.
    for (ui::PickList* list : {ProjectList, ProjectInactiveList}) {
        connect(list, &ui::PickList::picked, this, [this, list] {
            const QList<QListWidgetItem*> picked = list->selectedItems();
            if (!picked.isEmpty())
                manageProjectLists(list, list->row(picked.first()));
        });
    }
    connect(tbProjectName, &QLineEdit::textChanged, this, &ProjectTagManagerDialog::tbProjectName_Change);
    connect(tbPath, &QLineEdit::textChanged, this, &ProjectTagManagerDialog::markChanged);
    for (QLineEdit* box : tbPD1)
        connect(box, &QLineEdit::textChanged, this, &ProjectTagManagerDialog::markChanged);
    connect(cmdSave, &QPushButton::clicked, this, &ProjectTagManagerDialog::cmdSave_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &ProjectTagManagerDialog::cmdDelete_Click);
    connect(cmdProjMode, &QPushButton::clicked, this, &ProjectTagManagerDialog::cmdProjMode_Click);
    connect(cmdBrowse, &QPushButton::clicked, this, &ProjectTagManagerDialog::cmdBrowse_Click);
    connect(cmdClear, &QPushButton::clicked, this, &ProjectTagManagerDialog::cmdClear_Click);
    connect(cmdClose, &QPushButton::clicked, this, &ProjectTagManagerDialog::cmdClose_Click);

    refreshLists();
    // A value pasted with its line end stays one line in the settings and the batch script.
    ui::keepOneLine(this);
}

QWidget* ProjectTagManagerDialog::buildProjects() {
    auto* frame = named(new QGroupBox(QStringLiteral("Defined Projects")), "frameProjects");
    SSTabProjMode = named(new QTabWidget, "SSTabProjMode");
    ProjectList = named(new ui::PickList, "ProjectList");
    ProjectInactiveList = named(new ui::PickList, "ProjectInactiveList");
    SSTabProjMode->addTab(ProjectList, QStringLiteral("Active"));
    SSTabProjMode->addTab(ProjectInactiveList, QStringLiteral("Inactive"));
    SSTabProjMode->setMinimumSize(220, 260);

    tbProjectName = named(new QLineEdit, "tbProjectName");
    cmdSave = button(QStringLiteral("&Save"), "cmdSave");
    cmdDelete = button(QStringLiteral("&Delete"), "cmdDelete");
    cmdProjMode = button(QStringLiteral("Make Inactive"), "cmdProjMode");
    for (QPushButton* b : {cmdSave, cmdDelete, cmdProjMode})
        b->setEnabled(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdDelete);
    buttons->addWidget(cmdProjMode);
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(SSTabProjMode, 1);
    layout->addWidget(named(new QLabel(QStringLiteral("Project Name:")), "lblProjectName"));
    layout->addWidget(tbProjectName);
    layout->addLayout(buttons);
    return frame;
}

QWidget* ProjectTagManagerDialog::buildPath() {
    auto* frame = named(new QGroupBox(QStringLiteral("Associated Path")), "framePath");
    tbPath = named(new QLineEdit, "tbPath");
    cmdBrowse = button(QStringLiteral("&Browse"), "cmdBrowse");
    lblWildcards = named(new QLabel(QStringLiteral("Wildcards like ? and * are allowed")), "lblWildcards");
    auto* layout = new QGridLayout(frame);
    layout->addWidget(tbPath, 0, 0);
    layout->addWidget(cmdBrowse, 0, 1);
    layout->addWidget(lblWildcards, 1, 0, 1, 2);
    return frame;
}

QWidget* ProjectTagManagerDialog::buildTags() {
    auto* box = new QWidget;
    SSTabTags = named(new QTabWidget, "SSTabTags");
    for (int page = 0; page < 4; ++page) {
        auto* tab = new QWidget;
        auto* grid = new QGridLayout(tab);
        for (int row = 0; row < 10; ++row) {
            const int i = page * 10 + row;
            auto* label = new QLabel(QStringLiteral("$PROJECTTAG%1$").arg(i + 1));
            label->setObjectName(QStringLiteral("lblPD1_%1").arg(i));
            tbPD1[i] = new QLineEdit;
            tbPD1[i]->setObjectName(QStringLiteral("tbPD1_%1").arg(i));
            tbPD1[i]->setMinimumWidth(260);
            label->setBuddy(tbPD1[i]);
            grid->addWidget(label, row, 0);
            grid->addWidget(tbPD1[i], row, 1);
        }
        SSTabTags->addTab(tab, QStringLiteral("Tags %1-%2").arg(page * 10 + 1).arg(page * 10 + 10));
    }
    cmdClear = button(QStringLiteral("Clear"), "cmdClear");
    auto* clearRow = new QHBoxLayout;
    clearRow->addStretch();
    clearRow->addWidget(cmdClear);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(SSTabTags, 1);
    layout->addLayout(clearRow);
    return box;
}

void ProjectTagManagerDialog::showManager() {
    refreshLists();
    exec();
}

bool ProjectTagManagerDialog::inactiveTab() const {
    return SSTabProjMode->currentIndex() == 1;
}

QStringList ProjectTagManagerDialog::values() const {
    QStringList v;
    for (const QLineEdit* box : tbPD1)
        v.append(box->text());
    return v;
}

void ProjectTagManagerDialog::markChanged() {
    if (!m_quiet)
        m_changed = true;
}

void ProjectTagManagerDialog::fillList(QListWidget* list, bool inactive) {
    list->clear();
    list->addItems(listProjects(m_services.dirs, inactive));
}

void ProjectTagManagerDialog::refreshLists() {
    m_quiet = true;
    fillList(ProjectList, false);
    fillList(ProjectInactiveList, true);
    m_quiet = false;
}

void ProjectTagManagerDialog::manageProjectLists(QListWidget* list, int row) {
    if (m_quiet || row < 0)
        return;
    platform::Dialogs& dialogs = *m_services.dialogs;
    if (m_changed && dialogs.ask(QStringLiteral("Would you like to save your changes before switching projects?"),
                                 QStringLiteral("Settings Changed"), platform::Buttons::YesNo,
                                 platform::Icon::Warning) == platform::Answer::Yes) {
        // The clicked project waits: the user clicks it again once the shown one is saved.
        m_quiet = true;
        list->setCurrentRow(-1);
        m_quiet = false;
        cmdSave_Click();
        return;
    }

    const QString name = list->item(row)->text();
    const ProjectFile file = readProjectFile(m_services.dirs.dataFile(name));
    if (!file.ok()) {
        reportManagerError(dialogs, file.error, QStringLiteral("ManageProjectLists"));
        return;
    }
    m_quiet = true;
    tbPath->setText(file.path);
    // Boxes the file has no line for are emptied, so that no value of the project shown before
    // stays behind to be saved into this one.
    for (int i = 0; i < kProjectValueCount; ++i)
        tbPD1[i]->setText(file.values.value(i));
    tbProjectName->setText(batch::fileBaseName(name));
    m_quiet = false;

    cmdDelete->setEnabled(true);
    cmdProjMode->setEnabled(true);
    if (platform::Like(name, u"*.PRJ"))
        cmdSave->setEnabled(true);
    m_changed = false;
}

void ProjectTagManagerDialog::SSTabProjMode_Click(int tab) {
    if (tab == 0) {
        cmdProjMode->setText(QStringLiteral("Make Inactive"));
        m_quiet = true;
        fillList(ProjectInactiveList, true);
        m_quiet = false;
    } else {
        cmdProjMode->setText(QStringLiteral("Make Active"));
        m_quiet = true;
        fillList(ProjectList, false);
        m_quiet = false;
    }
    for (QPushButton* b : {cmdSave, cmdDelete, cmdProjMode})
        b->setEnabled(false);
}

void ProjectTagManagerDialog::tbProjectName_Change() {
    if (m_quiet)
        return;
    cmdSave->setEnabled(true);
    m_changed = true;
}

void ProjectTagManagerDialog::cmdSave_Click() {
    if (!saveProject(m_services.dirs, *m_services.dialogs, tbProjectName->text(), inactiveTab(), tbPath->text(),
                     values()))
        return;
    refreshLists();
    m_changed = false;
}

void ProjectTagManagerDialog::cmdDelete_Click() {
    if (!deleteProject(m_services.dirs, *m_services.dialogs, tbProjectName->text(), inactiveTab()))
        return;
    refreshLists();
    cmdDelete->setEnabled(false);
    cmdProjMode->setEnabled(false);
}

void ProjectTagManagerDialog::cmdProjMode_Click() {
    // It acts on the file selected in the list; after a save has read the lists again there is none.
    const QListWidgetItem* selected = (inactiveTab() ? ProjectInactiveList : ProjectList)->currentItem();
    if (!selected)
        return;
    if (!switchProjectMode(m_services.dirs, *m_services.dialogs, selected->text(), !inactiveTab()))
        return;
    refreshLists();
    cmdProjMode->setEnabled(false);
    cmdDelete->setEnabled(false);
}

void ProjectTagManagerDialog::cmdClear_Click() {
    if (m_services.dialogs->ask(QStringLiteral("Are you sure you want to clear all 40 ProjectTags?"),
                                QStringLiteral("Confirmation"), platform::Buttons::YesNo,
                                platform::Icon::Warning) != platform::Answer::Yes)
        return;
    for (QLineEdit* box : tbPD1)
        box->clear();
}

void ProjectTagManagerDialog::cmdClose_Click() {
    QStringList active;
    for (int i = 0; i < ProjectList->count(); ++i)
        active.append(ProjectList->item(i)->text());
    if (const platform::FileError e = writeProjectIndex(m_services.dirs, active); e != platform::FileError::None)
        reportManagerError(*m_services.dialogs, e, QStringLiteral("cmdClose_Click"));
    accept();
}

void ProjectTagManagerDialog::cmdBrowse_Click() {
    if (!m_folders)
        m_folders = new ProjectsFolderDialog(m_services, m_supportContact, this);
    if (const std::optional<QString> folder = m_folders->pickFolder(m_selectorFolder ? m_selectorFolder() : QString()))
        tbPath->setText(*folder);
}

} // namespace tags
