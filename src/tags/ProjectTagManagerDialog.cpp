/*
 * Lets the user view and edit project files one at a time, with the boxes holding a working copy
 * that reaches the disk only through Save. Picking a list row reads the file into the boxes;
 * saving, deleting or switching the mode goes through the project file functions and then reads
 * both lists again. Two flags tie the handlers together: m_quiet is up while the window fills its
 * own controls, so that those signals are not taken for edits or picks, and m_changed remembers
 * edits not yet saved. Done hands the active list to the index that the substitution reads.
 */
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

// Qt makes the push buttons of a dialog auto-default, so Enter in a line edit would click one of
// them. With that off, finishing a name or value with Enter does not save, delete or close
// anything.
QPushButton* button(const QString& caption, const char* name) {
    auto* b = named(new QPushButton(caption), name);
    b->setAutoDefault(false);
    return b;
}

} // namespace

// The build functions create the widgets the members point to, so they have to run before the
// connections, which dereference those members. The lists are filled last, when the handlers and
// the flags are in place.
ProjectTagManagerDialog::ProjectTagManagerDialog(const base::Services& services, const QString& supportContact,
                                                 std::function<QString()> selectorFolder, QWidget* parent)
    : QDialog(parent), m_services(services), m_supportContact(supportContact),
      m_selectorFolder(std::move(selectorFolder)) {
    setObjectName(QStringLiteral("ProjectTagManagerDialog"));
    setWindowTitle(QStringLiteral(" Project Tag Manager"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    doneButton = button(QStringLiteral("&Done"), "doneButton");
    auto* right = new QVBoxLayout;
    right->addWidget(buildPath());
    right->addWidget(buildTags(), 1);
    auto* columns = new QHBoxLayout;
    columns->addWidget(buildProjects());
    columns->addLayout(right, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(doneButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addLayout(bottom);

    // Connected only after both pages exist: adding the first page already changes the current
    // tab, and switchProjectTab would then touch buttons that buildProjects has not created yet.
    connect(projectListTabs, &QTabWidget::currentChanged, this, &ProjectTagManagerDialog::switchProjectTab);
    // A project loads when the user picks it: a click (also on the one still picked, which loads
    // it again) or the arrow keys. Tabbing into a list makes its first row current without picking
    // it, and that loads nothing.
    for (ui::PickList* list : {activeProjectsList, inactiveProjectsList}) {
        // The list pointer is captured by value because the loop variable is gone when the signal
        // arrives.
        connect(list, &ui::PickList::picked, this, [this, list] {
            const QList<QListWidgetItem*> picked = list->selectedItems();
            if (!picked.isEmpty())
                loadPickedProject(list, list->row(picked.first()));
        });
    }
    // textChanged also fires for setText from code, not just for typing. That is why loading a
    // project raises m_quiet, while Browse and Clear leave it down and so count as edits.
    connect(projectNameEdit, &QLineEdit::textChanged, this, &ProjectTagManagerDialog::projectNameEdited);
    connect(pathEdit, &QLineEdit::textChanged, this, &ProjectTagManagerDialog::markChanged);
    for (QLineEdit* box : tagEdits)
        connect(box, &QLineEdit::textChanged, this, &ProjectTagManagerDialog::markChanged);
    connect(saveProjectButton, &QPushButton::clicked, this, &ProjectTagManagerDialog::saveShownProject);
    connect(deleteProjectButton, &QPushButton::clicked, this, &ProjectTagManagerDialog::deleteShownProject);
    connect(toggleActiveButton, &QPushButton::clicked, this, &ProjectTagManagerDialog::toggleSelectedProjectActive);
    connect(browsePathButton, &QPushButton::clicked, this, &ProjectTagManagerDialog::browseForPath);
    connect(clearTagsButton, &QPushButton::clicked, this, &ProjectTagManagerDialog::clearProjectTags);
    connect(doneButton, &QPushButton::clicked, this, &ProjectTagManagerDialog::writeIndexAndClose);

    refreshLists();
    // A value pasted with its line end stays one line in the settings and the batch script.
    ui::keepOneLine(this);
}

// Returns the frame without a parent; adding it to the dialog's layout gives it one, and from then
// on the dialog owns it. The same holds for the other two build functions.
QWidget* ProjectTagManagerDialog::buildProjects() {
    auto* frame = named(new QGroupBox(QStringLiteral("Defined Projects")), "projectsGroup");
    projectListTabs = named(new QTabWidget, "projectListTabs");
    activeProjectsList = named(new ui::PickList, "activeProjectsList");
    inactiveProjectsList = named(new ui::PickList, "inactiveProjectsList");
    // The order of the pages is fixed: inactiveTab takes index 1 for the inactive projects and
    // switchProjectTab takes index 0 for the active ones.
    projectListTabs->addTab(activeProjectsList, QStringLiteral("Active"));
    projectListTabs->addTab(inactiveProjectsList, QStringLiteral("Inactive"));
    projectListTabs->setMinimumSize(220, 260);

    projectNameEdit = named(new QLineEdit, "projectNameEdit");
    saveProjectButton = button(QStringLiteral("&Save"), "saveProjectButton");
    deleteProjectButton = button(QStringLiteral("&Delete"), "deleteProjectButton");
    toggleActiveButton = button(QStringLiteral("Make Inactive"), "toggleActiveButton");
    // Nothing is shown yet to save, delete or switch. Editing the name enables Save, and loading a
    // project enables the other two.
    for (QPushButton* b : {saveProjectButton, deleteProjectButton, toggleActiveButton})
        b->setEnabled(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(saveProjectButton);
    buttons->addWidget(deleteProjectButton);
    buttons->addWidget(toggleActiveButton);
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(projectListTabs, 1);
    layout->addWidget(named(new QLabel(QStringLiteral("Project Name:")), "projectNameLabel"));
    layout->addWidget(projectNameEdit);
    layout->addLayout(buttons);
    return frame;
}

QWidget* ProjectTagManagerDialog::buildPath() {
    auto* frame = named(new QGroupBox(QStringLiteral("Associated Path")), "pathGroup");
    // What is entered here is a pattern rather than just a folder: the substitution puts a star
    // before and after it and compares it with the drawing's file name, so a plain folder covers
    // the drawings below it too.
    pathEdit = named(new QLineEdit, "pathEdit");
    browsePathButton = button(QStringLiteral("&Browse"), "browsePathButton");
    wildcardsLabel = named(new QLabel(QStringLiteral("Wildcards like ? and * are allowed")), "wildcardsLabel");
    auto* layout = new QGridLayout(frame);
    layout->addWidget(pathEdit, 0, 0);
    layout->addWidget(browsePathButton, 0, 1);
    layout->addWidget(wildcardsLabel, 1, 0, 1, 2);
    return frame;
}

QWidget* ProjectTagManagerDialog::buildTags() {
    auto* box = new QWidget;
    tagTabs = named(new QTabWidget, "tagTabs");
    // Four pages of ten rows must fill tagEdits exactly, since values and the constructor walk the
    // whole array and dereference each pointer.
    for (int page = 0; page < 4; ++page) {
        auto* tab = new QWidget;
        auto* grid = new QGridLayout(tab);
        for (int row = 0; row < 10; ++row) {
            // Index i counts from 0 and the tag number from 1. Page 2, row 3 gives i = 23: the box
            // is tagEdits[23], named tagEdit23, and its label reads $PROJECTTAG24$.
            const int i = page * 10 + row;
            auto* label = new QLabel(QStringLiteral("$PROJECTTAG%1$").arg(i + 1));
            label->setObjectName(QStringLiteral("tagLabel%1").arg(i));
            tagEdits[i] = new QLineEdit;
            tagEdits[i]->setObjectName(QStringLiteral("tagEdit%1").arg(i));
            tagEdits[i]->setMinimumWidth(260);
            label->setBuddy(tagEdits[i]);
            grid->addWidget(label, row, 0);
            grid->addWidget(tagEdits[i], row, 1);
        }
        tagTabs->addTab(tab, QStringLiteral("Tags %1-%2").arg(page * 10 + 1).arg(page * 10 + 10));
    }
    clearTagsButton = button(QStringLiteral("Clear"), "clearTagsButton");
    auto* clearRow = new QHBoxLayout;
    clearRow->addStretch();
    clearRow->addWidget(clearTagsButton);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tagTabs, 1);
    layout->addLayout(clearRow);
    return box;
}

// Only the lists are read again. The boxes and m_changed keep what they held when the window was
// last hidden.
void ProjectTagManagerDialog::showManager() {
    refreshLists();
    exec();
}

bool ProjectTagManagerDialog::inactiveTab() const {
    return projectListTabs->currentIndex() == 1;
}

// Gives one entry per box in tag order, empty ones included, so that entry i always belongs to tag
// i + 1. Leaving out an empty box would shift the values behind it.
QStringList ProjectTagManagerDialog::values() const {
    QStringList v;
    for (const QLineEdit* box : tagEdits)
        v.append(box->text());
    return v;
}

void ProjectTagManagerDialog::markChanged() {
    if (!m_quiet)
        m_changed = true;
}

// Clearing the list also drops its selection. The callers hold m_quiet up around this, so a pick
// signalled during the refill would load nothing.
void ProjectTagManagerDialog::fillList(QListWidget* list, bool inactive) {
    list->clear();
    list->addItems(listProjects(m_services.dirs, inactive));
}

// Lowers m_quiet at the end instead of restoring its earlier value, so it must not be called from
// inside another quiet stretch.
void ProjectTagManagerDialog::refreshLists() {
    m_quiet = true;
    fillList(activeProjectsList, false);
    fillList(inactiveProjectsList, true);
    m_quiet = false;
}

// Asks first when there are unsaved edits: Yes saves the shown project and loads nothing, any
// other answer goes on and overwrites the edits. Without edits the question is skipped.
void ProjectTagManagerDialog::loadPickedProject(QListWidget* list, int row) {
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
        // m_quiet is down again before this call because saving ends in refreshLists, which
        // handles the flag itself. If the save does not go through, m_changed stays set and the
        // next pick asks again.
        saveShownProject();
        return;
    }

    const QString name = list->item(row)->text();
    // The file is read completely before a box is touched, so after a failed read the project
    // shown before is still there with its edits and its m_changed.
    const ProjectFile file = readProjectFile(m_services.dirs.dataFile(name));
    if (!file.ok()) {
        reportManagerError(dialogs, file.error, QStringLiteral("ManageProjectLists"));
        return;
    }
    m_quiet = true;
    pathEdit->setText(file.path);
    // Boxes the file has no line for are emptied, so that no value of the project shown before
    // stays behind to be saved into this one.
    for (int i = 0; i < kProjectValueCount; ++i)
        tagEdits[i]->setText(file.values.value(i));
    // Save and delete take the project from this box and its mode from the shown page, not from
    // the selected row.
    projectNameEdit->setText(batch::fileBaseName(name));
    m_quiet = false;

    deleteProjectButton->setEnabled(true);
    toggleActiveButton->setEnabled(true);
    // Picking a file that does not match this pattern leaves Save as it was; after a change of
    // page that is disabled, until the name is edited.
    if (platform::Like(name, u"*.PRJ"))
        saveProjectButton->setEnabled(true);
    m_changed = false;
}

// Refills the list of the page being left, which drops its selection, so coming back to it starts
// with nothing picked. The button's caption names the switch possible from the page now shown.
void ProjectTagManagerDialog::switchProjectTab(int tab) {
    if (tab == 0) {
        toggleActiveButton->setText(QStringLiteral("Make Inactive"));
        m_quiet = true;
        fillList(inactiveProjectsList, true);
        m_quiet = false;
    } else {
        toggleActiveButton->setText(QStringLiteral("Make Active"));
        m_quiet = true;
        fillList(activeProjectsList, false);
        m_quiet = false;
    }
    // The boxes still show the project from the other page, while the handlers take the mode from
    // the current one. Left enabled, the buttons would combine that name with the wrong mode.
    for (QPushButton* b : {saveProjectButton, deleteProjectButton, toggleActiveButton})
        b->setEnabled(false);
}

// Does more than markChanged: it also enables Save, which is the way to save when no project has
// been picked.
void ProjectTagManagerDialog::projectNameEdited() {
    if (m_quiet)
        return;
    saveProjectButton->setEnabled(true);
    m_changed = true;
}

// A save that returns false leaves the lists, the edits and m_changed alone, so the user can
// correct the input and try again.
void ProjectTagManagerDialog::saveShownProject() {
    if (!saveProject(m_services.dirs, *m_services.dialogs, projectNameEdit->text(), inactiveTab(), pathEdit->text(),
                     values()))
        return;
    refreshLists();
    m_changed = false;
}

// Deletes by the name in the box. The boxes keep their text afterwards, but deleting and switching
// stay disabled until another project is loaded.
void ProjectTagManagerDialog::deleteShownProject() {
    if (!deleteProject(m_services.dirs, *m_services.dialogs, projectNameEdit->text(), inactiveTab()))
        return;
    refreshLists();
    deleteProjectButton->setEnabled(false);
    toggleActiveButton->setEnabled(false);
}

void ProjectTagManagerDialog::toggleSelectedProjectActive() {
    // It acts on the file selected in the list; after a save has read the lists again there is none.
    const QListWidgetItem* selected = (inactiveTab() ? inactiveProjectsList : activeProjectsList)->currentItem();
    if (!selected)
        return;
    // The last argument is the opposite of the shown page: true on Active, false on Inactive. The
    // file is switched as it is on disk, so edits in the boxes play no part.
    if (!switchProjectMode(m_services.dirs, *m_services.dialogs, selected->text(), !inactiveTab()))
        return;
    refreshLists();
    toggleActiveButton->setEnabled(false);
    deleteProjectButton->setEnabled(false);
}

// Empties just the boxes; the file keeps its values until the project is saved. m_quiet is down,
// so a box that loses text marks the project as changed. Name and path stay.
void ProjectTagManagerDialog::clearProjectTags() {
    if (m_services.dialogs->ask(QStringLiteral("Are you sure you want to clear all 40 ProjectTags?"),
                                QStringLiteral("Confirmation"), platform::Buttons::YesNo,
                                platform::Icon::Warning) != platform::Answer::Yes)
        return;
    for (QLineEdit* box : tagEdits)
        box->clear();
}

// The names are handed on in list order. Substitution applies projects in index order, so when two
// of them match a drawing, the earlier one fills a shared tag first.
void ProjectTagManagerDialog::writeIndexAndClose() {
    QStringList active;
    for (int i = 0; i < activeProjectsList->count(); ++i)
        active.append(activeProjectsList->item(i)->text());
    if (const platform::FileError e = writeProjectIndex(m_services.dirs, active); e != platform::FileError::None)
        reportManagerError(*m_services.dialogs, e, QStringLiteral("cmdClose_Click"));
    // The window closes even when the index could not be written; the user has seen the message by
    // then.
    accept();
}

void ProjectTagManagerDialog::browseForPath() {
    // Created at the first use and kept as a child of this window, so that it can reopen on the
    // folder it showed last.
    if (!m_folders)
        m_folders = new ProjectsFolderDialog(m_services, m_supportContact, this);
    // Calling an empty std::function would throw, hence the check before asking for the start
    // folder. A cancelled choice leaves the path alone.
    if (const std::optional<QString> folder = m_folders->pickFolder(m_selectorFolder ? m_selectorFolder() : QString()))
        pathEdit->setText(*folder);
}

} // namespace tags
