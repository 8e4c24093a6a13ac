// The text search, purge and page-setup wizards, and the reset of AutoCAD's system variables.

#include "app/MainWindow.h"

#include "wizards/LogTextWizard.h"
#include "wizards/MtextReplaceWizard.h"
#include "wizards/PageSetupImportWizard.h"
#include "wizards/PurgeWizard.h"
#include "wizards/ReplaceTextWizard.h"
#include "wizards/ReportLimitsWizard.h"
#include "wizards/ResetSystemVariablesDialog.h"
#include "wizards/WizardHost.h"

#include <QAction>
#include <QMenu>

namespace app {

namespace {

QAction* item(QMenu* menu, const char* name, const QString& caption) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(QLatin1String(name));
    return a;
}

// The window made at its first use, with the main window as its parent.
template <typename W, typename... Args> W* once(W*& window, Args&&... args) {
    if (!window)
        window = new W(std::forward<Args>(args)...);
    return window;
}

} // namespace

void MainWindow::buildMoreWizardMenus() {
    mnuWizards->addSeparator();
    mnuRepTextWiz = item(mnuWizards, "mnuRepTextWiz", QStringLiteral("S&earch and Replace Text"));
    mnuLOGTextWiz = item(mnuWizards, "mnuLOGTextWiz", QStringLiteral("Search and &LOG Text"));
    mnuReportLimitsWiz = item(mnuWizards, "mnuReportLimitsWiz", QStringLiteral("R&eport Limits to File"));
    mnuMtextSNR = item(mnuWizards, "mnuMtextSNR", QStringLiteral("Seach and Replace &MTEXT"));
    // AutoCAD LT runs neither AutoLISP nor VBA.
    m_lispMenuItems.append({mnuRepTextWiz, mnuLOGTextWiz, mnuReportLimitsWiz, mnuMtextSNR});
    mnuWizards->addSeparator();
    mnuPurgeWiz = item(mnuWizards, "mnuPurgeWiz", QStringLiteral("&Purge"));
    mnuPageSetupInWiz = item(mnuWizards, "mnuPageSetupInWiz", QStringLiteral("&Import Page Setup"));

    connect(mnuRepTextWiz, &QAction::triggered, this, [this] { repTextWizard()->showModal(); });
    connect(mnuLOGTextWiz, &QAction::triggered, this, [this] { logTextWizard()->showModal(); });
    connect(mnuReportLimitsWiz, &QAction::triggered, this, [this] { reportLimitsWizard()->showModal(); });
    connect(mnuMtextSNR, &QAction::triggered, this, [this] { mtextWizard()->showModal(); });
    connect(mnuPurgeWiz, &QAction::triggered, this, [this] { purgeWizard()->showModal(); });
    connect(mnuPageSetupInWiz, &QAction::triggered, this, [this] { pageSetupWizard()->showModal(); });
}

void MainWindow::buildResetSysVarsMenu() {
    mnuResetAcadSysVars = item(mnuTools, "mnuResetAcadSysVars", QStringLiteral("&Reset AutoCAD® System Variables"));
    connect(mnuResetAcadSysVars, &QAction::triggered, this, [this] { resetSysVarsWindow()->showModal(); });
}

wizards::ReplaceTextWizard* MainWindow::repTextWizard() {
    return once(m_repTextWiz, wizardHost(), m_services, this);
}

wizards::LogTextWizard* MainWindow::logTextWizard() {
    return once(m_logTextWiz, wizardHost(), m_services, this);
}

wizards::ReportLimitsWizard* MainWindow::reportLimitsWizard() {
    return once(m_reportLimitsWiz, wizardHost(), m_services, this);
}

wizards::MtextReplaceWizard* MainWindow::mtextWizard() {
    return once(m_mtextWiz, wizardHost(), m_services, this);
}

wizards::PurgeWizard* MainWindow::purgeWizard() {
    return once(m_purgeWiz, wizardHost(), m_services, this);
}

wizards::PageSetupImportWizard* MainWindow::pageSetupWizard() {
    return once(m_pageSetupWiz, wizardHost(), m_services, this);
}

wizards::ResetSystemVariablesDialog* MainWindow::resetSysVarsWindow() {
    // The settings are read at each click, so a program set in the options meanwhile counts.
    return once(m_resetSysVars, static_cast<const base::Settings&>(*this), m_services, m_links.supportContact,
                std::function<void()>([this] { showOptions(); }), this);
}

} // namespace app
