// The stored script filters behind the library list's "Filter" button, and the command capture:
// Tools > "&Capture AutoCAD® Commands to Script".

#include "app/MainWindow.h"

#include "platform/Paths.h"
#include "scripts/CommandCapture.h"
#include "scripts/CommandCaptureDialog.h"
#include "scripts/ScriptFiltersDialog.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>

namespace app {

void MainWindow::buildCaptureMenu() {
    mnuCapture = mnuTools->addAction(QStringLiteral("&Capture AutoCAD® Commands to Script"));
    mnuCapture->setObjectName(QStringLiteral("mnuCapture"));
    connect(mnuCapture, &QAction::triggered, this, &MainWindow::mnuCapture_Click);
}

scripts::ScriptFiltersDialog* MainWindow::scriptFilterWindow() {
    if (!m_scrFilter) {
        m_scrFilter = new scripts::ScriptFiltersDialog(*m_services.store, m_services.dirs, m_services.login, this);
        // The filter box lists the matching scripts at once.
        connect(m_scrFilter, &scripts::ScriptFiltersDialog::filterChosen, this,
                [this](const QString& filter) { scrFilter->setText(filter); });
    }
    return m_scrFilter;
}

void MainWindow::cmdFilterUserScriptShow_Click() {
    scripts::ScriptFiltersDialog* w = scriptFilterWindow();
    w->filterEdit->setText(scrFilter->text());
    w->exec();
}

scripts::CommandCaptureDialog* MainWindow::captureWindow() {
    if (!m_capture) {
        m_capture = new scripts::CommandCaptureDialog(
            *m_services.dialogs, platform::path::join(m_services.dirs.appDir, QStringLiteral("temp.tmp")),
            scripts::captureInstructions(m_links.faq, m_links.supportContact), this);
        // The captured lines replace the user script; the old name no longer fits them.
        connect(m_capture, &scripts::CommandCaptureDialog::pasted, this, [this](const QString& script) {
            Text1->setPlainText(script);
            Text2->clear();
        });
    }
    return m_capture;
}

void MainWindow::mnuCapture_Click() {
    const bool pasted = captureWindow()->exec() == QDialog::Accepted;
    m_capture->resetAfterUse();
    // Closed by its frame, the window starts afresh next time, with the instructions again.
    if (!pasted) {
        delete m_capture;
        m_capture = nullptr;
    }
}

} // namespace app
