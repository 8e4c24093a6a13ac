// The script editor window and the script browser: both work on the user script.

#include "app/frmMain.h"

#include "scripts/ScriptEditing.h"
#include "scripts/frmSCREdit.h"
#include "scripts/frmScrBrowser.h"
#include "ui/TextBoxes.h"
#include "wizards/frmLispSelector.h"
#include "wizards/frmVBAselector.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

namespace app {

void frmMain::buildEditorMenus() {
    mnuScriptBrowser = mnuScript->addAction(QStringLiteral("Script &Browser"));
    mnuScriptBrowser->setObjectName(QStringLiteral("mnuScriptBrowser"));
    mnuScriptEditor = mnuScript->addAction(QStringLiteral("Script &Editor"));
    mnuScriptEditor->setObjectName(QStringLiteral("mnuScriptEditor"));
    mnuScriptEditor->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    connect(mnuScriptBrowser, &QAction::triggered, this, &frmMain::mnuScriptBrowser_Click);
    connect(mnuScriptEditor, &QAction::triggered, this, &frmMain::cmdSCREditOpen_Click);
    connect(cmdSCREditOpen, &QPushButton::clicked, this, &frmMain::cmdSCREditOpen_Click);
    connect(cmdBrowse, &QPushButton::clicked, this, &frmMain::cmdBrowse_Click);
    // The first click of the two has loaded the script already.
    connect(File2, &QListWidget::itemDoubleClicked, this, &frmMain::cmdSCREditOpen_Click);
}

scripts::frmSCREdit* frmMain::scriptEditor() {
    if (m_scriptEditor)
        return m_scriptEditor;
    m_scriptEditor = new scripts::frmSCREdit(
        *m_services.store, [this] { return LT == 1; }, this);
    // Through the user script's own change handler: an edit like any other. Unchanged text is no
    // edit and leaves the script as saved.
    connect(m_scriptEditor, &scripts::frmSCREdit::scriptAccepted, this, [this](const QString& script) {
        if (script != ui::boxText(Text1))
            Text1->setPlainText(script);
    });
    connect(m_scriptEditor, &scripts::frmSCREdit::userTagSetupRequested, this, &frmMain::mnuUserTagManager_Click);
    connect(m_scriptEditor, &scripts::frmSCREdit::projectTagSetupRequested, this, &frmMain::mnuProjectTagManager_Click);
    // "&Load Lisp" and "Load &VBA": the AutoLISP file picker and the VBA routine picker, made once
    // over the editor; the line a picker gives goes to the end of the editor's text.
    auto* lisp = new wizards::frmLispSelector(m_scriptEditor);
    auto* vba = new wizards::frmVBAselector(m_scriptEditor);
    connect(m_scriptEditor, &scripts::frmSCREdit::lispPickerRequested, lisp, &wizards::frmLispSelector::showModal);
    connect(m_scriptEditor, &scripts::frmSCREdit::vbaPickerRequested, vba, &wizards::frmVBAselector::showModal);
    connect(lisp, &wizards::frmLispSelector::lineChosen, m_scriptEditor, &scripts::frmSCREdit::appendLine);
    connect(vba, &wizards::frmVBAselector::lineChosen, m_scriptEditor, &scripts::frmSCREdit::appendLine);
    m_scriptEditor->setCodePickersAvailable(true, true);
    return m_scriptEditor;
}

void frmMain::cmdSCREditOpen_Click() {
    scripts::frmSCREdit* w = scriptEditor();
    if (w->isVisible())
        return;
    w->setScript(ui::boxText(Text1));
    w->placeFromSettings(scripts::kEditorLeftTopFromMain);
    w->exec();
}

scripts::frmScrBrowser* frmMain::scriptBrowser() {
    if (m_scriptBrowser)
        return m_scriptBrowser;
    m_scriptBrowser = new scripts::frmScrBrowser(
        *m_services.dialogs, [this] { return ui::boxText(Text1); }, this);
    connect(m_scriptBrowser, &scripts::frmScrBrowser::copied, this, [this](const QString& script, const QString& name) {
        Text1->setPlainText(script);
        Text2->setText(name);
    });
    return m_scriptBrowser;
}

void frmMain::cmdBrowse_Click() {
    scripts::frmScrBrowser* w = scriptBrowser();
    if (w->isVisible())
        return;
    w->setFolder(selectorDrive(), selectorFolder());
    w->exec();
}

void frmMain::mnuScriptBrowser_Click() {
    scripts::frmScrBrowser* w = scriptBrowser();
    if (!w->isVisible())
        w->exec();
}

} // namespace app
