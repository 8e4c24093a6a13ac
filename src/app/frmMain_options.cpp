// The options window and what it changes on the main window.

#include "app/frmMain.h"

#include "options/frmOUTDirSelect.h"
#include "options/frmOptions.h"
#include "platform/FileSystem.h"
#include "ui/Twips.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace app {

void frmMain::createOptionsWindow() {
    m_options = new options::frmOptions(*this, this);
    m_options->Form_Load();
}

void frmMain::showOptions() {
    if (m_options && !m_options->isVisible())
        m_options->showModal();
}

bool frmMain::optionsShowing() const {
    return m_options && m_options->isVisible();
}

void frmMain::setTestRunState(bool enabled, bool clear) {
    if (clear)
        chkTestRun->setChecked(false);
    // Simple mode keeps test runs out of reach whatever the options say.
    chkTestRun->setEnabled(enabled && SimpleMode != 1);
}

void frmMain::setScriptListFolder(const QString& folder) {
    m_scriptsFolder = folder;
    refreshScriptList();
}

void frmMain::refreshScriptList() {
    File2->clear();
    File2->addItems(platform::fs::listFiles(m_scriptsFolder, QLatin1Char('*') + SCRPattern + QLatin1String("*.scr")));
}

// AutoCAD LT runs no AutoLISP: the wizards whose scripts load it are switched off with it.
void frmMain::setLispMenusEnabled(bool enabled) {
    for (QAction* item : m_lispMenuItems)
        item->setEnabled(enabled);
}

void frmMain::resetMainWindowGeometry() {
    if (isMinimized() || isMaximized())
        return;
    const QSize frame = ui::nominalFrame(this);
    move(ui::twipsToPixels(200, this), ui::twipsToPixels(200, this));
    resize(qMax(ui::twipsToPixels(10455, this) - frame.width(), minimumWidth()),
           qMax(ui::twipsToPixels(9225, this) - frame.height(), minimumHeight()));
}

void frmMain::setSpecFolder(const QString& folder) {
    tbSpecFolder->setText(folder);
    optSpecFolder->setChecked(true);
}

void frmMain::cmdOUTBrowse_Click() {
    if (!m_outDirSelect)
        m_outDirSelect = new options::frmOUTDirSelect(*this, this);
    // Centred on the screen, not over this window.
    m_outDirSelect->showPicker();
}

} // namespace app
