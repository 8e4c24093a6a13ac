// The user tag manager and what it changes on the main window.

#include "app/MainWindow.h"

#include "tags/UserTagsDialog.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

namespace app {

void MainWindow::buildUserTagMenu() {
    mnuUserTagManager = mnuTools->addAction(QStringLiteral("User Tag M&anager"));
    mnuUserTagManager->setObjectName(QStringLiteral("mnuUserTagManager"));
    mnuUserTagManager->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    connect(mnuUserTagManager, &QAction::triggered, this, &MainWindow::mnuUserTagManager_Click);
}

// Created at its first use and afterwards only hidden, so it reopens with what was confirmed.
tags::UserTagsDialog* MainWindow::userTagWindow() {
    if (!m_userTags) {
        m_userTags = new tags::UserTagsDialog(
            *this, m_services, [this](const QString& text) { lblUpdate->setText(text); }, this);
    }
    return m_userTags;
}

void MainWindow::mnuUserTagManager_Click() {
    tags::UserTagsDialog* w = userTagWindow();
    if (!w->isVisible())
        w->showModal();
}

void MainWindow::loadTagTemplate(const QString& name) {
    userTagWindow()->loadTemplate(name);
}

} // namespace app
