// The script wizards and what they change on the main window: the user script.

#include "app/MainWindow.h"

#include "ui/TextBoxes.h"
#include "wizards/LayoutWizard.h"
#include "wizards/TitleBlockWizard.h"
#include "wizards/WizardHost.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>

namespace app {

// Connects the script wizards to the main window. buildWizardMenus wires two menu entries to their
// click handlers, and each handler fetches its wizard through a getter that creates it at first
// use. Both wizards get the same WizardHost, whose overrides ask the window at each call, so a
// wizard sees the present script, queue count, tags and folder and not a copy taken when it was
// built.
class MainWindow::WizardHost : public QObject, public wizards::WizardHost {
public:
    explicit WizardHost(MainWindow& w) : QObject(&w), m_w(w) {}
    QString userScript() const override { return ui::boxText(m_w.Text1); }
    // Through the editor's own change handler, so that the script counts as edited.
    void setUserScript(const QString& text) override { m_w.Text1->setPlainText(text); }
    int queueCount() const override { return m_w.queueCount(); }
    // Tags count from 1: 1 and 50 are read from userTags, while 0 or 51 gives an empty string and
    // never reaches the array.
    QString userTag(int n) const override { return n >= 1 && n <= 50 ? m_w.userTags[n] : QString(); }
    void showUserTagManager() override { m_w.mnuUserTagManager_Click(); }
    QString selectorFolder() const override { return m_w.selectorFolder(); }
    QString selectorDrive() const override { return m_w.selectorDrive(); }

private:
    MainWindow& m_w;
};

void MainWindow::buildWizardMenus() {
    mnuWizards = menuBar()->addMenu(QStringLiteral("&Wizards"));
    // applySimpleMode finds this menu by its object name, so a change here must be made in
    // kHiddenInSimpleMode too, or the wizards stay reachable in simple mode.
    mnuWizards->setObjectName(QStringLiteral("mnuWizards"));
    mnuTBWiz = mnuWizards->addAction(QStringLiteral("&Title-Block Update"));
    mnuTBWiz->setObjectName(QStringLiteral("mnuTBWiz"));
    m_lispMenuItems.append(mnuTBWiz);
    mnuLayoutWiz = mnuWizards->addAction(QStringLiteral("L&ayouts"));
    mnuLayoutWiz->setObjectName(QStringLiteral("mnuLayoutWiz"));
    connect(mnuTBWiz, &QAction::triggered, this, &MainWindow::mnuTBWiz_Click);
    connect(mnuLayoutWiz, &QAction::triggered, this, &MainWindow::mnuLayoutWiz_Click);
    buildMoreWizardMenus();
}

wizards::WizardHost& MainWindow::wizardHost() {
    // The window is the QObject parent of the host, so Qt deletes it and the wizards can keep the
    // reference.
    if (!m_wizardHost)
        m_wizardHost = new WizardHost(*this);
    return *m_wizardHost;
}

wizards::TitleBlockWizard* MainWindow::titleBlockWizard() {
    if (!m_tbWiz)
        m_tbWiz = new wizards::TitleBlockWizard(wizardHost(), m_services, this);
    return m_tbWiz;
}

wizards::LayoutWizard* MainWindow::layoutWizard() {
    if (!m_layoutWiz)
        m_layoutWiz = new wizards::LayoutWizard(wizardHost(), m_services, this);
    return m_layoutWiz;
}

void MainWindow::mnuTBWiz_Click() {
    wizards::TitleBlockWizard* w = titleBlockWizard();
    // Triggering the entry while the wizard is already up does nothing, so showModal is not
    // entered twice.
    if (!w->isVisible())
        w->showModal();
}

void MainWindow::mnuLayoutWiz_Click() {
    wizards::LayoutWizard* w = layoutWizard();
    if (!w->isVisible())
        w->showModal();
}

} // namespace app
