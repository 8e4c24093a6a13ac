/*
 * Shows the saved lists of the data folder and passes the user's choices to the functions of
 * FileLists and to the host's callbacks. The selected row is the state the actions share:
 * selectedName and selectedPath read it afresh for each action, and an empty result means there is
 * nothing to act on. View, Rename and Delete are enabled by selecting or clicking a list and
 * switched off after a save, a delete, a rename or a change of filter. The list is read again
 * whenever the window becomes active, so changes made outside show up.
 */
#include "queue/FileListsDialog.h"

#include "platform/Paths.h"
#include "queue/FileLists.h"
#include "queue/RenameFileListDialog.h"
#include "ui/FileList.h"
#include "ui/Named.h"
#include "ui/Placement.h"
#include "ui/TextBoxes.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace queue {

using ui::named;

FileListsDialog::FileListsDialog(platform::Dialogs& dialogs, base::AppDirs dirs, QString login, FileListsHost host,
                                 QWidget* parent)
    : QDialog(parent), m_dialogs(dialogs), m_dirs(std::move(dirs)), m_login(std::move(login)), m_host(std::move(host)) {
    setObjectName(QStringLiteral("FileListsDialog"));
    setWindowTitle(QStringLiteral("File Lists"));
    setModal(true);
    // A fixed dialog: a title and a close box, nothing to size, minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    savedListsGroup =
        named(new QGroupBox(QStringLiteral("Load Existing Drawing File List by Double-Clicking")), "savedListsGroup");
    savedListsView = named(new ui::FileList, "savedListsView");
    savedListsView->setSelectionMode(QAbstractItemView::SingleSelection);
    savedListsView->setMinimumSize(300, 220);
    appendToQueueCheckBox =
        named(new QCheckBox(QStringLiteral("&Append to Existing Files in Queue")), "appendToQueueCheckBox");
    viewButton = named(new QPushButton(QStringLiteral("&View")), "viewButton");
    renameButton = named(new QPushButton(QStringLiteral("&Rename")), "renameButton");
    deleteButton = named(new QPushButton(QStringLiteral("&Delete")), "deleteButton");
    showTextFilesCheckBox = named(new QCheckBox(QStringLiteral("Show TXT Files")), "showTextFilesCheckBox");
    showPersonalCheckBox = named(new QCheckBox(QStringLiteral("Show Personal Only")), "showPersonalCheckBox");
    // A push button in a dialog is auto-default unless told otherwise, and would then take Enter
    // over while it has the focus. Switched off here and below, Enter stays with closeButton.
    for (QPushButton* b : {viewButton, renameButton, deleteButton})
        b->setAutoDefault(false);

    auto* g1 = new QGridLayout(savedListsGroup);
    auto* side = new QVBoxLayout;
    side->addWidget(viewButton);
    side->addWidget(renameButton);
    side->addWidget(deleteButton);
    side->addStretch(1);
    g1->addWidget(savedListsView, 0, 0);
    g1->addLayout(side, 0, 1);
    g1->addWidget(appendToQueueCheckBox, 1, 0, 1, 2);
    auto* filters = new QHBoxLayout;
    filters->addWidget(showTextFilesCheckBox);
    filters->addWidget(showPersonalCheckBox);
    filters->addStretch(1);
    g1->addLayout(filters, 2, 0, 1, 2);

    newListGroup = named(new QGroupBox(QStringLiteral("New File List Name")), "newListGroup");
    newListNameEdit = named(new QLineEdit, "newListNameEdit");
    saveNewButton = named(new QPushButton(QStringLiteral("&Save New")), "saveNewButton");
    savePersonalButton = named(new QPushButton(QStringLiteral("Save Personalized")), "savePersonalButton");
    for (QPushButton* b : {saveNewButton, savePersonalButton})
        b->setAutoDefault(false);
    auto* g2 = new QGridLayout(newListGroup);
    g2->addWidget(newListNameEdit, 0, 0, 1, 2);
    g2->addWidget(saveNewButton, 1, 0);
    g2->addWidget(savePersonalButton, 1, 1);

    closeButton = named(new QPushButton(QStringLiteral("&Close")), "closeButton");
    closeButton->setDefault(true);

    auto* v = new QVBoxLayout(this);
    v->addWidget(savedListsGroup);
    v->addWidget(newListGroup);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(closeButton);
    v->addLayout(bottom);
    // The window takes the size its layout asks for and cannot be resized by the user.
    v->setSizeConstraint(QLayout::SetFixedSize);

    // Made once as a child of this window, which deletes it, and used again for each rename.
    m_rename = new RenameFileListDialog(m_dialogs, this);

    // The first filling comes before the connections below, so the signals it may send reach no
    // slot of this window.
    savedListsView->setPath(m_dirs.data());
    savedListsView->setPattern(QStringLiteral("*.lst"));
    setListButtons(false);

    // Both widgets hand their events to eventFilter first.
    savedListsGroup->installEventFilter(this);
    savedListsView->installEventFilter(this);
    connect(savedListsView, &QListWidget::itemSelectionChanged, this, &FileListsDialog::updateListButtons);
    // A list that stays selected while the buttons were switched off (after a save, a rename, or
    // when the window is opened again) gets them back by a click on it.
    connect(savedListsView, &ui::FileList::fileClicked, this, &FileListsDialog::updateListButtons);
    connect(savedListsView, &ui::FileList::fileActivated, this, &FileListsDialog::loadSelectedList);
    // The boxes are followed by clicked and not toggled: filterChanged unticks the other box in
    // code, which sends toggled but no clicked, so it is not entered a second time.
    connect(showTextFilesCheckBox, &QCheckBox::clicked, this, [this] { filterChanged(showTextFilesCheckBox); });
    connect(showPersonalCheckBox, &QCheckBox::clicked, this, [this] { filterChanged(showPersonalCheckBox); });
    connect(saveNewButton, &QPushButton::clicked, this, [this] { saveQueueAsList(false); });
    connect(savePersonalButton, &QPushButton::clicked, this, [this] { saveQueueAsList(true); });
    connect(viewButton, &QPushButton::clicked, this, &FileListsDialog::viewSelectedList);
    connect(deleteButton, &QPushButton::clicked, this, &FileListsDialog::deleteSelectedList);
    connect(renameButton, &QPushButton::clicked, this, &FileListsDialog::renameSelectedList);
    connect(closeButton, &QPushButton::clicked, this, &FileListsDialog::reject);
    connect(m_rename, &RenameFileListDialog::renamed, this, &FileListsDialog::refreshList);
    // A value pasted with its line end stays one line.
    ui::keepOneLine(this);
}

// Can switch the list buttons off but does not switch them on; that is left to updateListButtons,
// so buttons turned off by an earlier step stay off.
void FileListsDialog::refreshList() {
    // The selection is remembered by name, since the row items may not survive the refresh.
    const QString selected = selectedName();
    {
        // Without the block, losing and regaining the selection would run updateListButtons and
        // change the buttons halfway through.
        const QSignalBlocker block(savedListsView);
        savedListsView->refresh();
        if (!selected.isEmpty()) {
            const QList<QListWidgetItem*> again = savedListsView->findItems(selected, Qt::MatchExactly);
            if (!again.isEmpty()) {
                savedListsView->setCurrentItem(again.first());
                again.first()->setSelected(true);
            }
        }
    }
    // The buttons act on the selected list: with it gone there is nothing for them to act on.
    if (selectedName().isEmpty())
        setListButtons(false);
}

// Runs at each showing, so a window the user had moved opens in the centre again.
void FileListsDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    ui::centreOnScreen(this, screen() ? screen() : QGuiApplication::primaryScreen());
}

bool FileListsDialog::event(QEvent* event) {
    // Catches the return from the text editor or another program, which may have added, changed or
    // removed lists meanwhile. The event still goes on to QDialog.
    if (event->type() == QEvent::WindowActivate)
        refreshList();
    return QDialog::event(event);
}

bool FileListsDialog::eventFilter(QObject* watched, QEvent* event) {
    // A press on the group's own area reads the list again; the event is not used up and takes its
    // normal way.
    if (watched == savedListsGroup && event->type() == QEvent::MouseButtonPress)
        refreshList();
    // Only a double-click loads a list: Enter on the list is the default button's, "&Close", as
    // everywhere else in the window, and never replaces the queue.
    if (watched == savedListsView && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Returning true keeps the key from the list widget, which could otherwise treat it as
            // activating the row.
            closeButton->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The row may stay selected while the window is hidden, so the buttons go off here and the next
// opening starts with them disabled.
void FileListsDialog::reject() {
    setListButtons(false);
    QDialog::reject();
}

// Gives an empty string unless exactly one list is selected; the other methods use that as their
// sign to do nothing.
QString FileListsDialog::selectedName() const {
    const QStringList names = savedListsView->selectedFileNames();
    return names.size() == 1 ? names.first() : QString();
}

// The empty name is caught before the join, which would otherwise produce the path of the folder
// itself and hand that to a load, view or delete.
QString FileListsDialog::selectedPath() const {
    const QString name = selectedName();
    return name.isEmpty() ? QString() : platform::path::join(savedListsView->path(), name);
}

void FileListsDialog::setListButtons(bool enabled) {
    renameButton->setEnabled(enabled);
    viewButton->setEnabled(enabled);
    deleteButton->setEnabled(enabled);
}

void FileListsDialog::updateListButtons() {
    setListButtons(!selectedName().isEmpty());
}

void FileListsDialog::loadSelectedList() {
    const QString path = selectedPath();
    // The callback is tested because calling an empty std::function throws; a host may leave it
    // unset.
    if (!path.isEmpty() && m_host.load)
        m_host.load(path, appendToQueueCheckBox->isChecked());
}

void FileListsDialog::filterChanged(QCheckBox* clicked) {
    // The two boxes exclude each other.
    if (clicked->isChecked())
        (clicked == showTextFilesCheckBox ? showPersonalCheckBox : showTextFilesCheckBox)->setChecked(false);
    // For login "ann", ticking the personal box clears the text box and shows "ann*.LST";
    // unticking it leaves both clear and shows "*.LST".
    savedListsView->setPattern(
        fileListPattern(showTextFilesCheckBox->isChecked(), showPersonalCheckBox->isChecked(), m_login));
    // The buttons belonged to a selection made under the previous pattern, so a list has to be
    // picked again.
    setListButtons(false);
}

void FileListsDialog::saveQueueAsList(bool personal) {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // Without a queue callback an empty queue is saved.
    const SaveOutcome r = saveFileList(m_dirs.data(), newListNameEdit->text(), personal, m_login,
                                       m_host.queue ? m_host.queue() : QStringList());
    // Only a written list changes the folder, so the other outcomes need no new reading. The
    // buttons go off in every case.
    if (r == SaveOutcome::Written)
        refreshList();
    setListButtons(false);
    // The wait cursor is taken back before the message, so that the user answers it with the
    // normal pointer.
    QGuiApplication::restoreOverrideCursor();
    if (r == SaveOutcome::BadName)
        reportBadFileListName(m_dialogs);
}

void FileListsDialog::viewSelectedList() {
    const QString path = selectedPath();
    if (!path.isEmpty() && m_host.view)
        m_host.view(path);
}

void FileListsDialog::deleteSelectedList() {
    const QString path = selectedPath();
    if (!path.isEmpty())
        deleteFileList(path);
    // deleteFileList gives no result, so the new reading is what shows it: a deleted list
    // disappears, one that could not be deleted is still there.
    refreshList();
    setListButtons(false);
}

void FileListsDialog::renameSelectedList() {
    const QString name = selectedName();
    if (name.isEmpty())
        return;
    // The dialog is shared between renames, so it must be given the folder and the current name
    // before each exec. After a successful rename its renamed signal runs refreshList; the old
    // name is then gone from the folder and no row is selected again.
    m_rename->setList(savedListsView->path(), name);
    m_rename->exec();
    setListButtons(false);
}

} // namespace queue
