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

    Frame1 = named(new QGroupBox(QStringLiteral("Load Existing Drawing File List by Double-Clicking")), "Frame1");
    File1 = named(new ui::FileList, "File1");
    File1->setSelectionMode(QAbstractItemView::SingleSelection);
    File1->setMinimumSize(300, 220);
    chkClearList = named(new QCheckBox(QStringLiteral("&Append to Existing Files in Queue")), "chkClearList");
    cmdView = named(new QPushButton(QStringLiteral("&View")), "cmdView");
    cmdRename = named(new QPushButton(QStringLiteral("&Rename")), "cmdRename");
    cmdDelete = named(new QPushButton(QStringLiteral("&Delete")), "cmdDelete");
    chkShowTXT = named(new QCheckBox(QStringLiteral("Show TXT Files")), "chkShowTXT");
    chkShowPersonal = named(new QCheckBox(QStringLiteral("Show Personal Only")), "chkShowPersonal");
    for (QPushButton* b : {cmdView, cmdRename, cmdDelete})
        b->setAutoDefault(false);

    auto* g1 = new QGridLayout(Frame1);
    auto* side = new QVBoxLayout;
    side->addWidget(cmdView);
    side->addWidget(cmdRename);
    side->addWidget(cmdDelete);
    side->addStretch(1);
    g1->addWidget(File1, 0, 0);
    g1->addLayout(side, 0, 1);
    g1->addWidget(chkClearList, 1, 0, 1, 2);
    auto* filters = new QHBoxLayout;
    filters->addWidget(chkShowTXT);
    filters->addWidget(chkShowPersonal);
    filters->addStretch(1);
    g1->addLayout(filters, 2, 0, 1, 2);

    Frame2 = named(new QGroupBox(QStringLiteral("New File List Name")), "Frame2");
    txtbxListName = named(new QLineEdit, "txtbxListName");
    cmdSaveNew = named(new QPushButton(QStringLiteral("&Save New")), "cmdSaveNew");
    cmdSavePersonal = named(new QPushButton(QStringLiteral("Save Personalized")), "cmdSavePersonal");
    for (QPushButton* b : {cmdSaveNew, cmdSavePersonal})
        b->setAutoDefault(false);
    auto* g2 = new QGridLayout(Frame2);
    g2->addWidget(txtbxListName, 0, 0, 1, 2);
    g2->addWidget(cmdSaveNew, 1, 0);
    g2->addWidget(cmdSavePersonal, 1, 1);

    cmdClose = named(new QPushButton(QStringLiteral("&Close")), "cmdClose");
    cmdClose->setDefault(true);

    auto* v = new QVBoxLayout(this);
    v->addWidget(Frame1);
    v->addWidget(Frame2);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(cmdClose);
    v->addLayout(bottom);
    v->setSizeConstraint(QLayout::SetFixedSize);

    m_rename = new RenameFileListDialog(m_dialogs, this);

    File1->setPath(m_dirs.data());
    File1->setPattern(QStringLiteral("*.lst"));
    setListButtons(false);

    Frame1->installEventFilter(this);
    File1->installEventFilter(this);
    connect(File1, &QListWidget::itemSelectionChanged, this, &FileListsDialog::File1_Click);
    // A list that stays selected while the buttons were switched off (after a save, a rename, or
    // when the window is opened again) gets them back by a click on it.
    connect(File1, &ui::FileList::fileClicked, this, &FileListsDialog::File1_Click);
    connect(File1, &ui::FileList::fileActivated, this, &FileListsDialog::File1_DblClick);
    connect(chkShowTXT, &QCheckBox::clicked, this, [this] { filterChanged(chkShowTXT); });
    connect(chkShowPersonal, &QCheckBox::clicked, this, [this] { filterChanged(chkShowPersonal); });
    connect(cmdSaveNew, &QPushButton::clicked, this, [this] { save(false); });
    connect(cmdSavePersonal, &QPushButton::clicked, this, [this] { save(true); });
    connect(cmdView, &QPushButton::clicked, this, &FileListsDialog::cmdView_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &FileListsDialog::cmdDelete_Click);
    connect(cmdRename, &QPushButton::clicked, this, &FileListsDialog::cmdRename_Click);
    connect(cmdClose, &QPushButton::clicked, this, &FileListsDialog::reject);
    connect(m_rename, &RenameFileListDialog::renamed, this, &FileListsDialog::refreshList);
    // A value pasted with its line end stays one line.
    ui::keepOneLine(this);
}

void FileListsDialog::refreshList() {
    const QString selected = selectedName();
    {
        const QSignalBlocker block(File1);
        File1->refresh();
        if (!selected.isEmpty()) {
            const QList<QListWidgetItem*> again = File1->findItems(selected, Qt::MatchExactly);
            if (!again.isEmpty()) {
                File1->setCurrentItem(again.first());
                again.first()->setSelected(true);
            }
        }
    }
    // The buttons act on the selected list: with it gone there is nothing for them to act on.
    if (selectedName().isEmpty())
        setListButtons(false);
}

void FileListsDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    ui::centreOnScreen(this, screen() ? screen() : QGuiApplication::primaryScreen());
}

bool FileListsDialog::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate)
        refreshList();
    return QDialog::event(event);
}

bool FileListsDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Frame1 && event->type() == QEvent::MouseButtonPress)
        refreshList();
    // Only a double-click loads a list: Enter on the list is the default button's, "&Close", as
    // everywhere else in the window, and never replaces the queue.
    if (watched == File1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            cmdClose->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FileListsDialog::reject() {
    setListButtons(false);
    QDialog::reject();
}

QString FileListsDialog::selectedName() const {
    const QStringList names = File1->selectedFileNames();
    return names.size() == 1 ? names.first() : QString();
}

QString FileListsDialog::selectedPath() const {
    const QString name = selectedName();
    return name.isEmpty() ? QString() : platform::path::join(File1->path(), name);
}

void FileListsDialog::setListButtons(bool enabled) {
    cmdRename->setEnabled(enabled);
    cmdView->setEnabled(enabled);
    cmdDelete->setEnabled(enabled);
}

void FileListsDialog::File1_Click() {
    setListButtons(!selectedName().isEmpty());
}

void FileListsDialog::File1_DblClick() {
    const QString path = selectedPath();
    if (!path.isEmpty() && m_host.load)
        m_host.load(path, chkClearList->isChecked());
}

void FileListsDialog::filterChanged(QCheckBox* clicked) {
    // The two boxes exclude each other.
    if (clicked->isChecked())
        (clicked == chkShowTXT ? chkShowPersonal : chkShowTXT)->setChecked(false);
    File1->setPattern(fileListPattern(chkShowTXT->isChecked(), chkShowPersonal->isChecked(), m_login));
    setListButtons(false);
}

void FileListsDialog::save(bool personal) {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const SaveOutcome r = saveFileList(m_dirs.data(), txtbxListName->text(), personal, m_login,
                                       m_host.queue ? m_host.queue() : QStringList());
    if (r == SaveOutcome::Written)
        refreshList();
    setListButtons(false);
    QGuiApplication::restoreOverrideCursor();
    if (r == SaveOutcome::BadName)
        reportBadFileListName(m_dialogs);
}

void FileListsDialog::cmdView_Click() {
    const QString path = selectedPath();
    if (!path.isEmpty() && m_host.view)
        m_host.view(path);
}

void FileListsDialog::cmdDelete_Click() {
    const QString path = selectedPath();
    if (!path.isEmpty())
        deleteFileList(path);
    refreshList();
    setListButtons(false);
}

void FileListsDialog::cmdRename_Click() {
    const QString name = selectedName();
    if (name.isEmpty())
        return;
    m_rename->setList(File1->path(), name);
    m_rename->exec();
    setListButtons(false);
}

} // namespace queue
