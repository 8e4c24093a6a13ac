/*
 * Shows progress in a label and lets a loop on the window thread notice a stop click, which can
 * only arrive while pump() runs the pending events.
 */
#include "ui/TimedProgress.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>

namespace ui {

TimedProgress::TimedProgress(QLabel* status, QAbstractButton* stopButton, int intervalMs, QObject* parent)
    : QObject(parent), m_status(status), m_interval(intervalMs) {
    setStopButton(stopButton);
}

void TimedProgress::setStopButton(QAbstractButton* stopButton) {
    // Without this the previous button would go on setting the stop flag.
    disconnect(m_stopConnection);
    m_stopButton = stopButton;
    if (stopButton)
        m_stopConnection = connect(stopButton, &QAbstractButton::clicked, this, &TimedProgress::requestStop);
}

void TimedProgress::setStatus(const QString& text) {
    if (m_status)
        m_status->setText(text);
}

void TimedProgress::pump() {
    // The first call runs the events at once (the stop window has just been shown).
    if (m_sincePump.isValid() && m_sincePump.elapsed() < m_interval)
        return;
    pumpNow();
}

void TimedProgress::pumpNow() {
    QCoreApplication::processEvents();
    // Started after the events have run, so the time they took does not count towards the
    // interval.
    m_sincePump.start();
}

} // namespace ui
