#include "scripts/ScriptBrowserDialog.h"

#include "platform/Paths.h"
#include "platform/Progress.h"
#include "queue/FileSelector.h"
#include "scripts/ScriptBrowsing.h"
#include "ui/DriveList.h"
#include "ui/FileList.h"
#include "ui/FolderList.h"
#include "ui/TextBoxes.h"

#include <QDir>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace scripts {

ScriptBrowserDialog::ScriptBrowserDialog(platform::Dialogs& dialogs, std::function<QString()> userScript,
                                         QWidget* parent)
    : QDialog(parent), m_dialogs(dialogs), m_userScript(std::move(userScript)) {
    setObjectName(QStringLiteral("ScriptBrowserDialog"));
    setWindowTitle(QStringLiteral("Script Browser"));
    setModal(true);
    setSizeGripEnabled(true);

    scriptSelectorGroup = new QGroupBox(QStringLiteral("Script File Selector"));
    scriptSelectorGroup->setObjectName(QStringLiteral("scriptSelectorGroup"));
    driveList = new ui::DriveList;
    driveList->setObjectName(QStringLiteral("driveList"));
    folderList = new ui::FolderList;
    folderList->setObjectName(QStringLiteral("folderList"));
    scriptFileList = new ui::FileList;
    scriptFileList->setObjectName(QStringLiteral("scriptFileList"));
    scriptFileList->setSelectionMode(QAbstractItemView::SingleSelection);
    scriptFileList->setPattern(QStringLiteral("*.scr"));
    {
        auto* v = new QVBoxLayout(scriptSelectorGroup);
        v->addWidget(driveList);
        v->addWidget(folderList, 3);
        v->addWidget(scriptFileList, 2);
    }

    previewEdit = new QPlainTextEdit;
    previewEdit->setObjectName(QStringLiteral("previewEdit"));
    previewEdit->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    previewEdit->setLineWrapMode(QPlainTextEdit::NoWrap);
    // A tab is no script character; Tab moves on, as in the script boxes of the main window.
    previewEdit->setTabChangesFocus(true);

    foundScriptsList = new QListWidget;
    foundScriptsList->setObjectName(QStringLiteral("foundScriptsList"));
    listScriptsBelowButton = new QPushButton(QStringLiteral("+"));
    listScriptsBelowButton->setObjectName(QStringLiteral("listScriptsBelowButton"));
    listScriptsBelowButton->setToolTip(QStringLiteral("List every script in the folders below the one shown"));
    listScriptsBelowButton->setAutoDefault(false);
    listScriptsBelowButton->setFixedWidth(listScriptsBelowButton->sizeHint().height() + 8);
    copyToMainButton = new QPushButton(QStringLiteral("&Copy Script to Brixondel && Close"));
    copyToMainButton->setObjectName(QStringLiteral("copyToMainButton"));
    copyToMainButton->setAutoDefault(false);

    auto* g = new QGridLayout(this);
    g->addWidget(scriptSelectorGroup, 0, 0, 2, 1);
    g->addWidget(previewEdit, 0, 1, 1, 2);
    g->addWidget(listScriptsBelowButton, 1, 1, Qt::AlignTop);
    g->addWidget(foundScriptsList, 1, 2);
    g->addWidget(copyToMainButton, 2, 1, 1, 2, Qt::AlignRight);
    g->setColumnStretch(0, 2);
    g->setColumnStretch(2, 5);
    g->setRowStretch(0, 3);
    g->setRowStretch(1, 1);
    resize(900, 600);

    connect(driveList, &ui::DriveList::driveChanged, this, &ScriptBrowserDialog::driveChanged);
    connect(folderList, &ui::FolderList::pathChanged, scriptFileList, &ui::FileList::setPath);
    // The arrow keys move the selection; a click previews even an entry that is still selected,
    // after a script of the other list or an edited preview. A click that also moves the selection
    // reads the file twice, which is cheap.
    connect(scriptFileList, &QListWidget::itemSelectionChanged, this, &ScriptBrowserDialog::previewPickedFile);
    connect(scriptFileList, &QListWidget::itemClicked, this, &ScriptBrowserDialog::previewPickedFile);
    connect(foundScriptsList, &QListWidget::itemSelectionChanged, this, &ScriptBrowserDialog::previewFoundScript);
    connect(foundScriptsList, &QListWidget::itemClicked, this, &ScriptBrowserDialog::previewFoundScript);
    connect(previewEdit, &QPlainTextEdit::textChanged, this,
            [this] { copyToMainButton->setEnabled(!previewEdit->document()->isEmpty()); });
    connect(listScriptsBelowButton, &QPushButton::clicked, this, &ScriptBrowserDialog::listScriptsBelow);
    connect(copyToMainButton, &QPushButton::clicked, this, &ScriptBrowserDialog::copyToMainWindow);

    // The load: the lists start where the program was started, the preview empty.
    driveList->refresh();
    setFolder(QDir::currentPath(), QDir::currentPath());
    previewEdit->clear();
    copyToMainButton->setEnabled(false);
}

void ScriptBrowserDialog::setFolder(const QString& drive, const QString& folder) {
    driveList->setDrive(drive);
    if (!folderList->setPath(folder))
        folderList->setPath(driveList->drive());
}

// A drive that does not answer is left as the drawing file selector leaves it: with a word, back
// on the drive the folder list is on.
void ScriptBrowserDialog::driveChanged() {
    const QString drive = driveList->drive();
    if (!queue::driveResponds(drive, m_dialogs)) {
        driveList->setDrive(folderList->path());
        return;
    }
    folderList->setPath(drive);
}

void ScriptBrowserDialog::previewPickedFile() {
    const QList<QListWidgetItem*> picked = scriptFileList->selectedItems();
    if (!picked.isEmpty())
        preview(platform::path::join(scriptFileList->path(), picked.first()->text()));
}

void ScriptBrowserDialog::previewFoundScript() {
    const QList<QListWidgetItem*> picked = foundScriptsList->selectedItems();
    if (!picked.isEmpty())
        preview(picked.first()->text());
}

void ScriptBrowserDialog::preview(const QString& path) {
    if (const std::optional<QString> text = previewScript(path)) {
        previewEdit->setPlainText(*text);
        m_previewed = path;
    }
}

void ScriptBrowserDialog::listScriptsBelow() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QStringList found;
    addScriptsBelow(folderList->path(), found, platform::noProgress());
    foundScriptsList->addItems(found);
    QGuiApplication::restoreOverrideCursor();
}

void ScriptBrowserDialog::copyToMainWindow() {
    const std::optional<ScriptCopy> copy =
        copyToMain(m_dialogs, m_userScript ? m_userScript() : QString(), ui::boxText(previewEdit), m_previewed);
    if (!copy)
        return;
    emit copied(copy->text, copy->name);
    accept();
}

} // namespace scripts
