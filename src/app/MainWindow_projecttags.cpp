// The Project Tag Manager: Tools > "Project Tag &Manager".

#include "app/MainWindow.h"

#include "tags/ProjectTagManagerDialog.h"

#include <QAction>
#include <QMenu>

namespace app {

void MainWindow::buildProjectTagMenu() {
    mnuProjectTagManager = mnuTools->addAction(QStringLiteral("Project Tag &Manager"));
    mnuProjectTagManager->setObjectName(QStringLiteral("mnuProjectTagManager"));
    mnuProjectTagManager->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(mnuProjectTagManager, &QAction::triggered, this, &MainWindow::mnuProjectTagManager_Click);
}

tags::ProjectTagManagerDialog* MainWindow::projectTagManager() {
    if (!m_projectTagManager)
        m_projectTagManager = new tags::ProjectTagManagerDialog(
            m_services, m_links.supportContact, [this] { return selectorFolder(); }, this);
    return m_projectTagManager;
}

void MainWindow::mnuProjectTagManager_Click() {
    if (!projectTagManager()->isVisible())
        m_projectTagManager->showManager();
}

} // namespace app
