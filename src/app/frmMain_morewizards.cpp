// The text search, purge and page-setup wizards, and the reset of AutoCAD's system variables.

#include "app/frmMain.h"

#include "wizards/WizardHost.h"
#include "wizards/frmLOGTextWiz.h"
#include "wizards/frmMtextSNR.h"
#include "wizards/frmPageSetupInWiz.h"
#include "wizards/frmPurgeWiz.h"
#include "wizards/frmRepTextWiz.h"
#include "wizards/frmReportLimitsWiz.h"
#include "wizards/frmResetAcadSysVars.h"

#include <QAction>
#include <QMenu>

namespace app {

namespace {

// Adds the menu entries for these windows and makes each window only when it is first needed. The
// two build functions create the actions and connect them, so they need mnuWizards and mnuTools to
// exist already. A click calls the accessor of its window, which passes the member pointer to
// once(): the first call creates the window and stores it there, later calls return the same one.
// showModal() then opens it.
QAction* item(QMenu* menu, const char* name, const QString& caption) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(QLatin1String(name));
    return a;
}

// The window made at its first use, with the main window as its parent.
template <typename W, typename... Args> W* once(W*& window, Args&&... args) {
    // The pointer comes in by reference, so the new window is stored in the caller's member, which
    // must be null before the first call. The arguments are evaluated at every call, but used only
    // by the one that creates the window.
    if (!window)
        window = new W(std::forward<Args>(args)...);
    return window;
}

} // namespace

void frmMain::buildMoreWizardMenus() {
    mnuWizards->addSeparator();
    mnuRepTextWiz = item(mnuWizards, "mnuRepTextWiz", QStringLiteral("S&earch and Replace Text"));
    mnuLOGTextWiz = item(mnuWizards, "mnuLOGTextWiz", QStringLiteral("Search and &LOG Text"));
    mnuReportLimitsWiz = item(mnuWizards, "mnuReportLimitsWiz", QStringLiteral("R&eport Limits to File"));
    mnuMtextSNR = item(mnuWizards, "mnuMtextSNR", QStringLiteral("Seach and Replace &MTEXT"));
    // AutoCAD LT runs neither AutoLISP nor VBA.
    m_lispMenuItems.append({mnuRepTextWiz, mnuLOGTextWiz, mnuReportLimitsWiz, mnuMtextSNR});
    mnuWizards->addSeparator();
    // These two stay out of m_lispMenuItems, so setLispMenusEnabled(false) leaves them usable.
    mnuPurgeWiz = item(mnuWizards, "mnuPurgeWiz", QStringLiteral("&Purge"));
    mnuPageSetupInWiz = item(mnuWizards, "mnuPageSetupInWiz", QStringLiteral("&Import Page Setup"));

    // The accessor runs inside the lambda, at the click, so building the menu creates no wizard.
    connect(mnuRepTextWiz, &QAction::triggered, this, [this] { repTextWizard()->showModal(); });
    connect(mnuLOGTextWiz, &QAction::triggered, this, [this] { logTextWizard()->showModal(); });
    connect(mnuReportLimitsWiz, &QAction::triggered, this, [this] { reportLimitsWizard()->showModal(); });
    connect(mnuMtextSNR, &QAction::triggered, this, [this] { mtextWizard()->showModal(); });
    connect(mnuPurgeWiz, &QAction::triggered, this, [this] { purgeWizard()->showModal(); });
    connect(mnuPageSetupInWiz, &QAction::triggered, this, [this] { pageSetupWizard()->showModal(); });
}

void frmMain::buildResetSysVarsMenu() {
    mnuResetAcadSysVars = item(mnuTools, "mnuResetAcadSysVars", QStringLiteral("&Reset AutoCAD® System Variables"));
    connect(mnuResetAcadSysVars, &QAction::triggered, this, [this] { resetSysVarsWindow()->showModal(); });
}

wizards::frmRepTextWiz* frmMain::repTextWizard() {
    return once(m_repTextWiz, wizardHost(), m_services, this);
}

wizards::frmLOGTextWiz* frmMain::logTextWizard() {
    return once(m_logTextWiz, wizardHost(), m_services, this);
}

wizards::frmReportLimitsWiz* frmMain::reportLimitsWizard() {
    return once(m_reportLimitsWiz, wizardHost(), m_services, this);
}

wizards::frmMtextSNR* frmMain::mtextWizard() {
    return once(m_mtextWiz, wizardHost(), m_services, this);
}

wizards::frmPurgeWiz* frmMain::purgeWizard() {
    return once(m_purgeWiz, wizardHost(), m_services, this);
}

wizards::frmPageSetupInWiz* frmMain::pageSetupWizard() {
    return once(m_pageSetupWiz, wizardHost(), m_services, this);
}

wizards::frmResetAcadSysVars* frmMain::resetSysVarsWindow() {
    // The settings are read at each click, so a program set in the options meanwhile counts.
    return once(m_resetSysVars, static_cast<const base::MainMembers&>(*this), m_services, m_links.supportContact,
                std::function<void()>([this] { showOptions(); }), this);
}

} // namespace app
