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

    Frame1 = new QGroupBox(QStringLiteral("Script File Selector"));
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Drive1 = new ui::DriveList;
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Dir1 = new ui::FolderList;
    Dir1->setObjectName(QStringLiteral("Dir1"));
    File1 = new ui::FileList;
    File1->setObjectName(QStringLiteral("File1"));
    File1->setSelectionMode(QAbstractItemView::SingleSelection);
    File1->setPattern(QStringLiteral("*.scr"));
    {
        auto* v = new QVBoxLayout(Frame1);
        v->addWidget(Drive1);
        v->addWidget(Dir1, 3);
        v->addWidget(File1, 2);
    }

    tbScriptBrowse = new QPlainTextEdit;
    tbScriptBrowse->setObjectName(QStringLiteral("tbScriptBrowse"));
    tbScriptBrowse->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    tbScriptBrowse->setLineWrapMode(QPlainTextEdit::NoWrap);
    // A tab is no script character; Tab moves on, as in the script boxes of the main window.
    tbScriptBrowse->setTabChangesFocus(true);

    lstSCRPath = new QListWidget;
    lstSCRPath->setObjectName(QStringLiteral("lstSCRPath"));
    cmdGetSubScripts = new QPushButton(QStringLiteral("+"));
    cmdGetSubScripts->setObjectName(QStringLiteral("cmdGetSubScripts"));
    cmdGetSubScripts->setToolTip(QStringLiteral("List every script in the folders below the one shown"));
    cmdGetSubScripts->setAutoDefault(false);
    cmdGetSubScripts->setFixedWidth(cmdGetSubScripts->sizeHint().height() + 8);
    cmdCopyToBrixondel = new QPushButton(QStringLiteral("&Copy Script to Brixondel && Close"));
    cmdCopyToBrixondel->setObjectName(QStringLiteral("cmdCopyToBrixondel"));
    cmdCopyToBrixondel->setAutoDefault(false);

    auto* g = new QGridLayout(this);
    g->addWidget(Frame1, 0, 0, 2, 1);
    g->addWidget(tbScriptBrowse, 0, 1, 1, 2);
    g->addWidget(cmdGetSubScripts, 1, 1, Qt::AlignTop);
    g->addWidget(lstSCRPath, 1, 2);
    g->addWidget(cmdCopyToBrixondel, 2, 1, 1, 2, Qt::AlignRight);
    g->setColumnStretch(0, 2);
    g->setColumnStretch(2, 5);
    g->setRowStretch(0, 3);
    g->setRowStretch(1, 1);
    resize(900, 600);

    connect(Drive1, &ui::DriveList::driveChanged, this, &ScriptBrowserDialog::Drive1_Change);
    connect(Dir1, &ui::FolderList::pathChanged, File1, &ui::FileList::setPath);
    // The arrow keys move the selection; a click previews even an entry that is still selected,
    // after a script of the other list or an edited preview. A click that also moves the selection
    // reads the file twice, which is cheap.
    connect(File1, &QListWidget::itemSelectionChanged, this, &ScriptBrowserDialog::File1_Click);
    connect(File1, &QListWidget::itemClicked, this, &ScriptBrowserDialog::File1_Click);
    connect(lstSCRPath, &QListWidget::itemSelectionChanged, this, &ScriptBrowserDialog::lstSCRPath_Click);
    connect(lstSCRPath, &QListWidget::itemClicked, this, &ScriptBrowserDialog::lstSCRPath_Click);
    connect(tbScriptBrowse, &QPlainTextEdit::textChanged, this,
            [this] { cmdCopyToBrixondel->setEnabled(!tbScriptBrowse->document()->isEmpty()); });
    connect(cmdGetSubScripts, &QPushButton::clicked, this, &ScriptBrowserDialog::cmdGetSubScripts_Click);
    connect(cmdCopyToBrixondel, &QPushButton::clicked, this, &ScriptBrowserDialog::cmdCopyToBrixondel_Click);

    // The load: the lists start where the program was started, the preview empty.
    Drive1->refresh();
    setFolder(QDir::currentPath(), QDir::currentPath());
    tbScriptBrowse->clear();
    cmdCopyToBrixondel->setEnabled(false);
}

void ScriptBrowserDialog::setFolder(const QString& drive, const QString& folder) {
    Drive1->setDrive(drive);
    if (!Dir1->setPath(folder))
        Dir1->setPath(Drive1->drive());
}

// A drive that does not answer is left as the drawing file selector leaves it: with a word, back
// on the drive the folder list is on.
void ScriptBrowserDialog::Drive1_Change() {
    const QString drive = Drive1->drive();
    if (!queue::driveResponds(drive, m_dialogs)) {
        Drive1->setDrive(Dir1->path());
        return;
    }
    Dir1->setPath(drive);
}

void ScriptBrowserDialog::File1_Click() {
    const QList<QListWidgetItem*> picked = File1->selectedItems();
    if (!picked.isEmpty())
        preview(platform::path::join(File1->path(), picked.first()->text()));
}

void ScriptBrowserDialog::lstSCRPath_Click() {
    const QList<QListWidgetItem*> picked = lstSCRPath->selectedItems();
    if (!picked.isEmpty())
        preview(picked.first()->text());
}

void ScriptBrowserDialog::preview(const QString& path) {
    if (const std::optional<QString> text = previewScript(path)) {
        tbScriptBrowse->setPlainText(*text);
        m_previewed = path;
    }
}

void ScriptBrowserDialog::cmdGetSubScripts_Click() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QStringList found;
    addScriptsBelow(Dir1->path(), found, platform::noProgress());
    lstSCRPath->addItems(found);
    QGuiApplication::restoreOverrideCursor();
}

void ScriptBrowserDialog::cmdCopyToBrixondel_Click() {
    const std::optional<ScriptCopy> copy =
        copyToMain(m_dialogs, m_userScript ? m_userScript() : QString(), ui::boxText(tbScriptBrowse), m_previewed);
    if (!copy)
        return;
    emit copied(copy->text, copy->name);
    accept();
}

} // namespace scripts
