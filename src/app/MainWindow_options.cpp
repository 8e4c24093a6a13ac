// The options window and what it changes on the main window.

#include "app/MainWindow.h"

#include "options/OptionsDialog.h"
#include "options/OutputFolderPicker.h"
#include "platform/FileSystem.h"
#include "ui/Twips.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace app {

void MainWindow::createOptionsWindow() {
    m_options = new options::OptionsDialog(*this, this);
    m_options->loadFromSettings();
}

void MainWindow::showOptions() {
    if (m_options && !m_options->isVisible())
        m_options->showModal();
}

bool MainWindow::optionsShowing() const {
    return m_options && m_options->isVisible();
}

void MainWindow::setTestRunState(bool enabled, bool clear) {
    if (clear)
        chkTestRun->setChecked(false);
    // Simple mode keeps test runs out of reach whatever the options say.
    chkTestRun->setEnabled(enabled && !simpleMode);
}

void MainWindow::setScriptListFolder(const QString& folder) {
    m_scriptsFolder = folder;
    refreshScriptList();
}

void MainWindow::refreshScriptList() {
    File2->clear();
    File2->addItems(platform::fs::listFiles(m_scriptsFolder, QLatin1Char('*') + scriptFilter + QLatin1String("*.scr")));
}

// AutoCAD LT runs no AutoLISP: the wizards whose scripts load it are switched off with it.
void MainWindow::setLispMenusEnabled(bool enabled) {
    for (QAction* item : m_lispMenuItems)
        item->setEnabled(enabled);
}

void MainWindow::resetMainWindowGeometry() {
    if (isMinimized() || isMaximized())
        return;
    const QSize frame = ui::nominalFrame(this);
    move(ui::twipsToPixels(200, this), ui::twipsToPixels(200, this));
    resize(qMax(ui::twipsToPixels(10455, this) - frame.width(), minimumWidth()),
           qMax(ui::twipsToPixels(9225, this) - frame.height(), minimumHeight()));
}

void MainWindow::setSpecFolder(const QString& folder) {
    tbSpecFolder->setText(folder);
    optSpecFolder->setChecked(true);
}

void MainWindow::cmdOUTBrowse_Click() {
    if (!m_outDirSelect)
        m_outDirSelect = new options::OutputFolderPicker(*this, this);
    // Centred on the screen, not over this window.
    m_outDirSelect->showPicker();
}

} // namespace app
