// The Project Tag Manager: Tools > "Project Tag &Manager".

#include "app/frmMain.h"

#include "tags/frmProjectTagManager.h"

#include <QAction>
#include <QMenu>

namespace app {

// Adds the menu entry with its Ctrl+P shortcut and opens the manager window, which is created at
// the first click and kept for later ones. The window receives a callback for the selector's
// folder, so it can ask for the current one.
void frmMain::buildProjectTagMenu() {
    mnuProjectTagManager = mnuTools->addAction(QStringLiteral("Project Tag &Manager"));
    mnuProjectTagManager->setObjectName(QStringLiteral("mnuProjectTagManager"));
    mnuProjectTagManager->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(mnuProjectTagManager, &QAction::triggered, this, &frmMain::mnuProjectTagManager_Click);
}

tags::frmProjectTagManager* frmMain::projectTagManager() {
    if (!m_projectTagManager)
        m_projectTagManager = new tags::frmProjectTagManager(
            m_services, m_links.supportContact, [this] { return selectorFolder(); }, this);
    return m_projectTagManager;
}

void frmMain::mnuProjectTagManager_Click() {
    // projectTagManager() has to run first: it fills m_projectTagManager, which the next line uses
    // directly. A manager that is already showing is left as it is.
    if (!projectTagManager()->isVisible())
        m_projectTagManager->showManager();
}

} // namespace app
