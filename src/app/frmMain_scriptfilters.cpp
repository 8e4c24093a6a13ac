// The stored script filters behind the library list's "Filter" button, and the command capture:
// Tools > "&Capture AutoCAD® Commands to Script".

#include "app/frmMain.h"

#include "platform/Paths.h"
#include "scripts/CommandCapture.h"
#include "scripts/frmSCRFilter.h"
#include "scripts/frmcapture.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>

namespace app {

void frmMain::buildCaptureMenu() {
    mnuCapture = mnuTools->addAction(QStringLiteral("&Capture AutoCAD® Commands to Script"));
    mnuCapture->setObjectName(QStringLiteral("mnuCapture"));
    connect(mnuCapture, &QAction::triggered, this, &frmMain::mnuCapture_Click);
}

scripts::frmSCRFilter* frmMain::scriptFilterWindow() {
    if (!m_scrFilter) {
        m_scrFilter = new scripts::frmSCRFilter(*m_services.store, m_services.dirs, m_services.login, this);
        // The filter box lists the matching scripts at once.
        connect(m_scrFilter, &scripts::frmSCRFilter::filterChosen, this,
                [this](const QString& filter) { scrFilter->setText(filter); });
    }
    return m_scrFilter;
}

void frmMain::cmdFilterUserScriptShow_Click() {
    scripts::frmSCRFilter* w = scriptFilterWindow();
    w->tbSCRFilter->setText(scrFilter->text());
    w->exec();
}

scripts::frmcapture* frmMain::captureWindow() {
    if (!m_capture) {
        m_capture = new scripts::frmcapture(*m_services.dialogs,
                                            platform::path::join(m_services.dirs.appDir, QStringLiteral("temp.tmp")),
                                            scripts::captureInstructions(m_links.faq, m_links.supportContact), this);
        // The captured lines replace the user script; the old name no longer fits them.
        connect(m_capture, &scripts::frmcapture::pasted, this, [this](const QString& script) {
            Text1->setPlainText(script);
            Text2->clear();
        });
    }
    return m_capture;
}

void frmMain::mnuCapture_Click() {
    const bool pasted = captureWindow()->exec() == QDialog::Accepted;
    m_capture->resetAfterUse();
    // Closed by its frame, the window starts afresh next time, with the instructions again.
    if (!pasted) {
        delete m_capture;
        m_capture = nullptr;
    }
}

} // namespace app
