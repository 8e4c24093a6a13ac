// The Help menu: the support site's pages, the tip of the day and the About window.

#include "app/MainWindow.h"

#include "help/AboutDialog.h"
#include "help/TipOfTheDayDialog.h"
#include "platform/Shell.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace app {

void MainWindow::buildHelpMenu() {
    mnuHelp = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    const auto link = [this](const char* name, const QString& caption, Qt::Key key, const QString& url) {
        QAction* a = mnuHelp->addAction(caption);
        a->setObjectName(QLatin1String(name));
        a->setShortcut(QKeySequence(key));
        connect(a, &QAction::triggered, this, [this, url] { openHelpLink(url); });
        return a;
    };
    mnuTutorials =
        link("mnuTutorials", QStringLiteral("&Setup Instructions && Tutorials"), Qt::Key_F1, m_links.tutorials);
    mnuHelpOnline = link("mnuHelpOnline", QStringLiteral("&Help Online (FAQ)"), Qt::Key_F2, m_links.faq);
    mnuForum = link("mnuForum", QStringLiteral("Brixondel User &Forum (Online)"), Qt::Key_F3, m_links.forum);
    mnuHomepage = link("mnuHomepage", QStringLiteral("Brixondel Home&page (%1)").arg(m_links.homepageHost), Qt::Key_F4,
                       m_links.homepage);
    mnuHelp->addSeparator();
    mnuShowTips = mnuHelp->addAction(QStringLiteral("Show &Tip of the Day"));
    mnuShowTips->setObjectName(QStringLiteral("mnuShowTips"));
    connect(mnuShowTips, &QAction::triggered, this, &MainWindow::showTips);
    mnuHelp->addSeparator();
    mnuAbout = mnuHelp->addAction(QStringLiteral("&About Brixondel"));
    mnuAbout->setObjectName(QStringLiteral("mnuAbout"));
    connect(mnuAbout, &QAction::triggered, this, &MainWindow::showAbout);
}

// The user's browser or mail program opens it; when that fails nothing is said.
void MainWindow::openHelpLink(const QString& url) {
    (void)m_services.shell->openUrl(url);
}

void MainWindow::showTips() {
    if (!m_tip)
        m_tip = new help::TipOfTheDayDialog(*m_services.store, m_services.dirs.dataFile(QStringLiteral("tips.txt")),
                                            showTipsAtStart, this);
    m_tip->showModal();
}

void MainWindow::showTipOfTheDayAtStart() {
    // The preview belongs to the load, which comes before the tip.
    openPendingPreview();
    if (showTipsAtStart)
        showTips();
}

void MainWindow::showAbout() {
    if (!m_about)
        m_about = new help::AboutDialog(m_links, *m_services.shell, this);
    m_about->showModal();
}

} // namespace app
