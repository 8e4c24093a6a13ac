// Simple mode: for users who only pick a prepared script and run it. The "Script Selector" stands
// where the tabs are, and what could change how a run works is out of reach.

#include "app/MainWindow.h"

#include "platform/Paths.h"
#include "scripts/ScriptLibrary.h"
#include "scripts/SimpleScriptFiltersDialog.h"
#include "ui/FileList.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace app {

// The menu entries simple mode hides, by object name. Entries the window does not have are passed
// over, so a menu built later only needs its name here.
static const char* const kHiddenInSimpleMode[] = {
    "mnuWizards",           // the whole "&Wizards" menu
    "mnuCapture",           // "&Capture AutoCAD® Commands to Script"
    "mnuFileRenamer",       // "&File Renamer"
    "mnuScriptBrowser",     // "Script &Browser"
    "mnuScriptEditor",      // "Script &Editor"
    "mnuCheckSyntax",       // "&Check Script Syntax"
    "mnuOptions",           // "&Options"
    "mnuProjectTagManager", // "Project Tag &Manager"
    "mnuUserTagManager",    // "User Tag M&anager"
    "mnubreak001",          "mnubreak002", "mnuPlaceholder1", "mnublank001",
};

QWidget* MainWindow::withScriptSelector(QWidget* tabs) {
    frameSimpleScrSelect = new QGroupBox(QStringLiteral("Script Selector"));
    frameSimpleScrSelect->setObjectName(QStringLiteral("frameSimpleScrSelect"));
    auto* v = new QVBoxLayout(frameSimpleScrSelect);

    auto* row = new QHBoxLayout;
    auto* label = new QLabel(QStringLiteral("Filter:"));
    label->setObjectName(QStringLiteral("lblScrSelFilter"));
    tbScrSelFilter = new QLineEdit;
    tbScrSelFilter->setObjectName(QStringLiteral("tbScrSelFilter"));
    tbScrSelFilter->setToolTip(QStringLiteral("Show only the scripts whose names contain this text"));
    label->setBuddy(tbScrSelFilter);
    Command1 = new QPushButton(QStringLiteral("Filter"));
    Command1->setObjectName(QStringLiteral("Command1"));
    row->addWidget(label);
    row->addWidget(tbScrSelFilter, 1);
    row->addWidget(Command1);
    v->addLayout(row);

    fsSimpleScript = new ui::FileList;
    fsSimpleScript->setObjectName(QStringLiteral("fsSimpleScript"));
    fsSimpleScript->setSelectionMode(QAbstractItemView::SingleSelection);
    fsSimpleScript->setPattern(scripts::libraryPattern(QString()));
    v->addWidget(fsSimpleScript, 1);
    frameSimpleScrSelect->hide();

    connect(tbScrSelFilter, &QLineEdit::textChanged, this, &MainWindow::tbScrSelFilter_Change);
    connect(Command1, &QPushButton::clicked, this, &MainWindow::Command1_Click);
    // A click on the script already picked reads it again, as a click on any other does.
    connect(fsSimpleScript, &ui::FileList::picked, this, &MainWindow::fsSimpleScript_Click);

    // Tabs and selector share one place; only one of them is ever shown.
    auto* place = new QWidget;
    auto* pv = new QVBoxLayout(place);
    pv->setContentsMargins(0, 0, 0, 0);
    pv->addWidget(tabs);
    pv->addWidget(frameSimpleScrSelect);
    return place;
}

void MainWindow::applySimpleMode(const QString& scriptsFolder) {
    if (!simpleMode) {
        frameSimpleScrSelect->hide();
        return;
    }
    SSTab1->hide();
    frameSimpleScrSelect->show();
    fsSimpleScript->setPath(scriptsFolder);
    for (QCheckBox* box : {chkDelay, chkSaveAS, chkTestRun})
        box->setEnabled(false);

    for (const char* name : kHiddenInSimpleMode) {
        const QString objectName = QLatin1String(name);
        for (QAction* a : findChildren<QAction*>(objectName))
            a->setVisible(false);
        for (QMenu* m : findChildren<QMenu*>(objectName))
            m->menuAction()->setVisible(false);
    }
    // A menu left with nothing to offer goes from the menu bar as well.
    for (QAction* top : menuBar()->actions()) {
        if (!top->menu())
            continue;
        const QList<QAction*> entries = top->menu()->actions();
        const bool anyLeft = std::any_of(entries.begin(), entries.end(),
                                         [](const QAction* a) { return a->isVisible() && !a->isSeparator(); });
        if (!anyLeft)
            top->setVisible(false);
    }
}

void MainWindow::tbScrSelFilter_Change() {
    fsSimpleScript->setPattern(scripts::libraryPattern(tbScrSelFilter->text()));
}

// A pick replaces the user script; there is nothing to save in simple mode, so nothing is asked.
void MainWindow::fsSimpleScript_Click() {
    const QList<QListWidgetItem*> picked = fsSimpleScript->selectedItems();
    if (picked.isEmpty())
        return;
    const scripts::LoadedScript loaded =
        scripts::loadScriptFile(platform::path::join(fsSimpleScript->path(), picked.first()->text()));
    if (loaded.failure == scripts::LoadFailure::PathMissing) {
        scripts::reportPathMissing(*m_services.dialogs);
        return;
    }
    if (loaded.failure != scripts::LoadFailure::None)
        return;
    Text1->setPlainText(loaded.text);
    if (queueCount() > 0) {
        Command1_Compile->setEnabled(true);
        cmdCreateAndRun->setEnabled(true);
    }
    if (chkAppend->isChecked())
        userScriptModified = 1;
    else if (metaCommandsEnabled)
        ScanForMetaCommands(true);
}

scripts::SimpleScriptFiltersDialog* MainWindow::simpleScriptFilterWindow() {
    if (!m_scrFilterSimple) {
        m_scrFilterSimple =
            new scripts::SimpleScriptFiltersDialog(*m_services.store, m_services.dirs, m_services.login, this);
        // The filter box lists the matching scripts at once.
        connect(m_scrFilterSimple, &scripts::SimpleScriptFiltersDialog::filterChosen, tbScrSelFilter,
                &QLineEdit::setText);
    }
    return m_scrFilterSimple;
}

void MainWindow::Command1_Click() {
    simpleScriptFilterWindow()->exec();
}

} // namespace app
