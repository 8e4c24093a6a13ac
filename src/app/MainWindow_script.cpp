// The user script and the command boxes of the settings tab.

#include "app/MainWindow.h"

#include "batch/PathPieces.h"
#include "platform/Dialogs.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "scripts/CommandBoxesEditorDialog.h"
#include "scripts/ScriptLibrary.h"
#include "ui/FolderList.h"
#include "ui/TextBoxes.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

namespace app {

// Loads the script picked in the library list, or appends it when "Append" is ticked.
void MainWindow::File2_Click() {
    QListWidgetItem* item = File2->currentItem();
    if (!item)
        return;
    const QString file = item->text();
    const scripts::LoadedScript loaded = scripts::loadScriptFile(platform::path::join(m_scriptsFolder, file));
    if (loaded.failure == scripts::LoadFailure::PathMissing) {
        scripts::reportPathMissing(*m_services.dialogs);
        return;
    }
    if (loaded.failure != scripts::LoadFailure::None)
        return;

    const bool append = chkAppend->isChecked();
    bool take = true;
    if (userScriptModified && !append && !scripts::confirmDiscard(*m_services.dialogs, Text2->text())) {
        take = false;
        Text2->setFocus();
        Text2->selectAll();
    }
    if (take) {
        const QSignalBlocker block(Text1);
        if (!append) {
            Text1->setPlainText(loaded.text);
            Text2->setText(batch::fileBaseName(file));
        } else if (!Text1->toPlainText().isEmpty()) {
            Text1->setPlainText(ui::boxText(Text1) + QLatin1String("\r\n") + loaded.text);
            Text1->moveCursor(QTextCursor::End);
        } else {
            Text1->setPlainText(loaded.text);
        }
        userScriptModified = false;
    }
    if (queueCount() > 0) {
        Command1_Compile->setEnabled(true);
        cmdCreateAndRun->setEnabled(true);
    }
    if (append) {
        userScriptModified = 1;
        chkAppend->setChecked(false);
    }
    if (metaCommandsEnabled)
        ScanForMetaCommands(true);
}

void MainWindow::cmdSAVESCR_Click() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const QString text = ui::boxText(Text1);
    const QString name = Text2->text();
    if (!text.isEmpty() && !name.isEmpty()) {
        if (scripts::saveScriptFile(m_scriptsFolder, name, text) != platform::FileError::None) {
            QGuiApplication::restoreOverrideCursor();
            scripts::reportBadName(*m_services.dialogs);
            return;
        }
        const QString copy = scripts::personalCopyPath(batchScriptPath, m_services.login);
        if (scripts::savePersonalCopy(copy, text) == platform::FileError::PathNotFound) {
            QGuiApplication::restoreOverrideCursor();
            scripts::reportBadName(*m_services.dialogs);
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        }
    }
    refreshScriptList();
    userScriptModified = false;
    QGuiApplication::restoreOverrideCursor();
}

void MainWindow::cmdDeleteSCR_Click() {
    QListWidgetItem* item = File2->currentItem();
    if (!item || !item->isSelected())
        return;
    const QString file = item->text();
    if (!scripts::confirmDelete(*m_services.dialogs, file))
        return;
    platform::fs::removeFile(platform::path::join(m_scriptsFolder, file));
    // The editor goes with the script it holds. A script under another name, reached by the arrow
    // keys or after a No to the discard question, is not what was deleted, and its edits stay.
    const bool holdsDeleted = Text2->text().compare(batch::fileBaseName(file), Qt::CaseInsensitive) == 0;
    if (holdsDeleted) {
        {
            const QSignalBlocker block(Text1);
            Text1->clear();
        }
        Text2->clear();
    }
    refreshScriptList();
    if (holdsDeleted)
        userScriptModified = false;
}

void MainWindow::cmdClearSCREditor_Click() {
    {
        const QSignalBlocker block(Text1);
        Text1->clear();
    }
    Text2->clear();
    userScriptModified = false;
    Command1_Compile->setEnabled(false);
    cmdCreateAndRun->setEnabled(false);
}

// "Read-Only" mirrors the attribute of the named script in the program's own SCRIPTS folder.
void MainWindow::Text2_Change() {
    const std::optional<bool> ro = scripts::libraryReadOnly(m_services.dirs.scripts(), Text2->text());
    const bool locked = ro.value_or(false);
    {
        const QSignalBlocker block(chkReadOnly);
        chkReadOnly->setChecked(locked);
    }
    cmdSAVESCR->setEnabled(!locked);
    cmdDeleteSCR->setEnabled(!locked);
}

void MainWindow::chkReadOnly_Click() {
    const QString path = platform::path::join(m_services.dirs.scripts(), Text2->text() + QLatin1String(".scr"));
    if (!Text2->text().isEmpty() && platform::fs::fileExists(path))
        platform::fs::setReadOnly(path, chkReadOnly->isChecked());
    subUpdate_Queue();
}

void MainWindow::scrFilter_Change() {
    scriptFilter = scrFilter->text();
    refreshScriptList();
}

void MainWindow::chkProjDir_Click() {
    setScriptListFolder(chkProjDir->isChecked() ? selectorFolder() : scriptLibraryFolder);
}

// Every edit of the user script marks it unsaved and decides whether there is anything to create.
void MainWindow::Text1_Change() {
    userScriptModified = 1;
    // Asked of the document: a copy of a long script on every keystroke would slow typing.
    const bool ready = !Text1->document()->isEmpty() && queueCount() > 0;
    Command1_Compile->setEnabled(ready);
    cmdCreateAndRun->setEnabled(ready);
    scheduleLiveMetaScan();
}

static bool confirmTemplate(platform::Dialogs& dialogs, const QString& text) {
    return dialogs.ask(text, QStringLiteral("Warning!"), platform::Buttons::YesNo, platform::Icon::Warning) ==
           platform::Answer::Yes;
}

static const QString kTemplateQuestion = QStringLiteral(
    "By continuing, your SETTINGS tab information will be changed to a default setting.\r\n\r\nContinue?");

void MainWindow::cmdSDIDefault_Click() {
    if (!confirmTemplate(*m_services.dialogs, kTemplateQuestion))
        return;
    tbPreBatch->setPlainText(QStringLiteral("_SDI 1"));
    tbPreUserScript->clear();
    tbPostUserScript->clear();
    tbPostBatch->setPlainText(QStringLiteral("_SDI 0"));
}

void MainWindow::cmdCloseDefault_Click() {
    if (!confirmTemplate(*m_services.dialogs, kTemplateQuestion))
        return;
    tbPreBatch->clear();
    tbPostUserScript->setPlainText(QStringLiteral("_CLOSE"));
    tbPostBatch->clear();
}

void MainWindow::cmdClear_Click() {
    if (!confirmTemplate(*m_services.dialogs,
                         QStringLiteral("Are you sure you want to clear the PREBATCH COMMAND, PREUSERSCRIPT, "
                                        "POSTUSERSCRIPT and POSTBATCH Command boxes.")))
        return;
    for (QPlainTextEdit* box : {tbPreBatch, tbPreUserScript, tbPostUserScript, tbPostBatch})
        box->clear();
}

scripts::CommandBoxesEditorDialog* MainWindow::settingsEditor() {
    if (!m_settingsEditor) {
        m_settingsEditor = new scripts::CommandBoxesEditorDialog(
            [this] {
                return scripts::CommandBlocks{ui::boxText(tbPreBatch), ui::boxText(tbPreUserScript),
                                              ui::boxText(tbPostUserScript), ui::boxText(tbPostBatch)};
            },
            this);
        connect(m_settingsEditor, &scripts::CommandBoxesEditorDialog::blocksAccepted, this,
                [this](const scripts::CommandBlocks& b) {
                    tbPreBatch->setPlainText(b.preBatch);
                    tbPreUserScript->setPlainText(b.preScript);
                    tbPostUserScript->setPlainText(b.postScript);
                    tbPostBatch->setPlainText(b.postBatch);
                });
    }
    return m_settingsEditor;
}

void MainWindow::cmdSettingsEditor_Click() {
    scripts::CommandBoxesEditorDialog* w = settingsEditor();
    if (!w->isVisible())
        w->exec();
}

void MainWindow::frameUserScriptList_Click() {
    refreshScriptList();
}

} // namespace app
