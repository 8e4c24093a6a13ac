// The script wizards and what they change on the main window: the user script.

#include "app/frmMain.h"

#include "ui/TextBoxes.h"
#include "wizards/WizardHost.h"
#include "wizards/frmLayoutWiz.h"
#include "wizards/frmTBWiz.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>

namespace app {

class frmMain::WizardHost : public QObject, public wizards::WizardHost {
public:
    explicit WizardHost(frmMain& w) : QObject(&w), m_w(w) {}
    QString userScript() const override { return ui::boxText(m_w.Text1); }
    // Through the editor's own change handler, so that the script counts as edited.
    void setUserScript(const QString& text) override { m_w.Text1->setPlainText(text); }
    int queueCount() const override { return m_w.queueCount(); }
    QString userTag(int n) const override { return n >= 1 && n <= 50 ? m_w.TAG[n] : QString(); }
    void showUserTagManager() override { m_w.mnuUserTagManager_Click(); }

private:
    frmMain& m_w;
};

void frmMain::buildWizardMenus() {
    mnuWizards = menuBar()->addMenu(QStringLiteral("&Wizards"));
    mnuWizards->setObjectName(QStringLiteral("mnuWizards"));
    mnuTBWiz = mnuWizards->addAction(QStringLiteral("&Title-Block Update"));
    mnuTBWiz->setObjectName(QStringLiteral("mnuTBWiz"));
    m_lispMenuItems.append(mnuTBWiz);
    mnuLayoutWiz = mnuWizards->addAction(QStringLiteral("L&ayouts"));
    mnuLayoutWiz->setObjectName(QStringLiteral("mnuLayoutWiz"));
    connect(mnuTBWiz, &QAction::triggered, this, &frmMain::mnuTBWiz_Click);
    connect(mnuLayoutWiz, &QAction::triggered, this, &frmMain::mnuLayoutWiz_Click);
}

wizards::frmTBWiz* frmMain::titleBlockWizard() {
    if (!m_wizardHost)
        m_wizardHost = new WizardHost(*this);
    if (!m_tbWiz)
        m_tbWiz = new wizards::frmTBWiz(*m_wizardHost, m_services, this);
    return m_tbWiz;
}

wizards::frmLayoutWiz* frmMain::layoutWizard() {
    if (!m_wizardHost)
        m_wizardHost = new WizardHost(*this);
    if (!m_layoutWiz)
        m_layoutWiz = new wizards::frmLayoutWiz(*m_wizardHost, m_services, this);
    return m_layoutWiz;
}

void frmMain::mnuTBWiz_Click() {
    wizards::frmTBWiz* w = titleBlockWizard();
    if (!w->isVisible())
        w->showModal();
}

void frmMain::mnuLayoutWiz_Click() {
    wizards::frmLayoutWiz* w = layoutWizard();
    if (!w->isVisible())
        w->showModal();
}

} // namespace app
