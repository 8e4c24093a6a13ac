/*
 * Shows the state of a long loop and notes a click on its stop button. The loop runs on the
 * window's own thread, so painting and clicks get their turn only when pump() processes events,
 * and a timer limits how often it does. start() must come before each run to clear the old state.
 */
#include "queue/frmScanStop.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace queue {

// How often a running loop lets the window repaint and look at the "&Stop" button.
static constexpr qint64 kPaintInterval = 40; // milliseconds

frmScanStop::frmScanStop(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmScanStop"));
    setWindowTitle(QStringLiteral(" Scanning..."));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    auto* v = new QVBoxLayout(this);
    lblStatus = new QLabel;
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setMinimumWidth(220);
    lblStatus->setAlignment(Qt::AlignCenter);
    cmdStop = new QPushButton(QStringLiteral("&Stop"));
    cmdStop->setObjectName(QStringLiteral("cmdStop"));
    v->addWidget(lblStatus);
    v->addWidget(cmdStop, 0, Qt::AlignCenter);
    connect(cmdStop, &QPushButton::clicked, this, [this] { m_stop = true; });
}

void frmScanStop::start() {
    m_stop = false;
    // Otherwise the first pump could show the last text of the run before.
    m_pending.clear();
    lblStatus->clear();
    show();
    raise();
    QApplication::processEvents();
    m_sincePaint.start();
}

void frmScanStop::setStatus(const QString& text) {
    // Kept even when it is too early to paint: of reports at 10, 20 and 45 ms after a paint only
    // the third is shown, as the newest text replaces the older ones.
    m_pending = text;
    if (!m_sincePaint.isValid() || m_sincePaint.elapsed() >= kPaintInterval)
        pump();
}

bool frmScanStop::stopRequested() { return m_stop; }

void frmScanStop::pump() {
    if (m_sincePaint.isValid() && m_sincePaint.elapsed() < kPaintInterval)
        return;
    if (lblStatus->text() != m_pending)
        lblStatus->setText(m_pending);
    // A click on the button is delivered in here, so m_stop can change during this call.
    QApplication::processEvents();
    m_sincePaint.restart();
}

} // namespace queue
