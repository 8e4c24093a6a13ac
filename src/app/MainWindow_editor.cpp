// The script editor window and the script browser: both work on the user script.

#include "app/MainWindow.h"

#include "scripts/ScriptBrowserDialog.h"
#include "scripts/ScriptEditing.h"
#include "scripts/ScriptEditorDialog.h"
#include "ui/TextBoxes.h"
#include "wizards/LispFilePicker.h"
#include "wizards/VbaRoutinePicker.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

namespace app {

void MainWindow::buildEditorMenus() {
    mnuScriptBrowser = mnuScript->addAction(QStringLiteral("Script &Browser"));
    mnuScriptBrowser->setObjectName(QStringLiteral("mnuScriptBrowser"));
    mnuScriptEditor = mnuScript->addAction(QStringLiteral("Script &Editor"));
    mnuScriptEditor->setObjectName(QStringLiteral("mnuScriptEditor"));
    mnuScriptEditor->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    connect(mnuScriptBrowser, &QAction::triggered, this, &MainWindow::mnuScriptBrowser_Click);
    connect(mnuScriptEditor, &QAction::triggered, this, &MainWindow::cmdSCREditOpen_Click);
    connect(cmdSCREditOpen, &QPushButton::clicked, this, &MainWindow::cmdSCREditOpen_Click);
    connect(cmdBrowse, &QPushButton::clicked, this, &MainWindow::cmdBrowse_Click);
    // The first click of the two has loaded the script already.
    connect(File2, &QListWidget::itemDoubleClicked, this, &MainWindow::cmdSCREditOpen_Click);
}

scripts::ScriptEditorDialog* MainWindow::scriptEditor() {
    if (m_scriptEditor)
        return m_scriptEditor;
    m_scriptEditor = new scripts::ScriptEditorDialog(
        *m_services.store, [this] { return autoCadLt; }, this);
    // Through the user script's own change handler: an edit like any other. Unchanged text is no
    // edit and leaves the script as saved.
    connect(m_scriptEditor, &scripts::ScriptEditorDialog::scriptAccepted, this, [this](const QString& script) {
        if (script != ui::boxText(Text1))
            Text1->setPlainText(script);
    });
    connect(m_scriptEditor, &scripts::ScriptEditorDialog::userTagSetupRequested, this,
            &MainWindow::mnuUserTagManager_Click);
    connect(m_scriptEditor, &scripts::ScriptEditorDialog::projectTagSetupRequested, this,
            &MainWindow::mnuProjectTagManager_Click);
    // "&Load Lisp" and "Load &VBA": the AutoLISP file picker and the VBA routine picker, made once
    // over the editor; the line a picker gives goes to the end of the editor's text.
    auto* lisp = new wizards::LispFilePicker(m_scriptEditor);
    auto* vba = new wizards::VbaRoutinePicker(m_scriptEditor);
    connect(m_scriptEditor, &scripts::ScriptEditorDialog::lispPickerRequested, lisp,
            &wizards::LispFilePicker::showModal);
    connect(m_scriptEditor, &scripts::ScriptEditorDialog::vbaPickerRequested, vba,
            &wizards::VbaRoutinePicker::showModal);
    connect(lisp, &wizards::LispFilePicker::lineChosen, m_scriptEditor, &scripts::ScriptEditorDialog::appendLine);
    connect(vba, &wizards::VbaRoutinePicker::lineChosen, m_scriptEditor, &scripts::ScriptEditorDialog::appendLine);
    m_scriptEditor->setCodePickersAvailable(true, true);
    return m_scriptEditor;
}

void MainWindow::cmdSCREditOpen_Click() {
    scripts::ScriptEditorDialog* w = scriptEditor();
    if (w->isVisible())
        return;
    w->setScript(ui::boxText(Text1));
    w->placeFromSettings(scripts::kEditorLeftTopFromMain);
    w->exec();
}

scripts::ScriptBrowserDialog* MainWindow::scriptBrowser() {
    if (m_scriptBrowser)
        return m_scriptBrowser;
    m_scriptBrowser = new scripts::ScriptBrowserDialog(
        *m_services.dialogs, [this] { return ui::boxText(Text1); }, this);
    connect(m_scriptBrowser, &scripts::ScriptBrowserDialog::copied, this,
            [this](const QString& script, const QString& name) {
                Text1->setPlainText(script);
                Text2->setText(name);
            });
    return m_scriptBrowser;
}

void MainWindow::cmdBrowse_Click() {
    scripts::ScriptBrowserDialog* w = scriptBrowser();
    if (w->isVisible())
        return;
    w->setFolder(selectorDrive(), selectorFolder());
    w->exec();
}

void MainWindow::mnuScriptBrowser_Click() {
    scripts::ScriptBrowserDialog* w = scriptBrowser();
    if (!w->isVisible())
        w->exec();
}

} // namespace app
