// The user tag manager and what it changes on the main window.

#include "app/frmMain.h"

#include "tags/frmVARSetup.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

namespace app {

void frmMain::buildUserTagMenu() {
    mnuUserTagManager = mnuTools->addAction(QStringLiteral("User Tag M&anager"));
    mnuUserTagManager->setObjectName(QStringLiteral("mnuUserTagManager"));
    mnuUserTagManager->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    connect(mnuUserTagManager, &QAction::triggered, this, &frmMain::mnuUserTagManager_Click);
}

// Created at its first use and afterwards only hidden, so it reopens with what was confirmed.
tags::frmVARSetup* frmMain::userTagWindow() {
    if (!m_userTags) {
        m_userTags = new tags::frmVARSetup(
            *this, m_services, [this](const QString& text) { lblUpdate->setText(text); }, this);
    }
    return m_userTags;
}

void frmMain::mnuUserTagManager_Click() {
    tags::frmVARSetup* w = userTagWindow();
    if (!w->isVisible())
        w->showModal();
}

void frmMain::loadTagTemplate(const QString& name) {
    userTagWindow()->loadTemplate(name);
}

} // namespace app
