#pragma once

#include "platform/Progress.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QLabel>
#include <QObject>
#include <QPointer>

namespace ui {

// The progress of a long operation on the window thread: setStatus() writes a label, pump() lets
// window events run (repaints, the "&Stop" button) at most once per interval, so a loop can call
// both after every item at full speed, and stopRequested() tells whether the stop button was
// pressed since the last resetStop().
class TimedProgress : public QObject, public platform::Progress {
    Q_OBJECT

public:
    explicit TimedProgress(QLabel* status = nullptr, QAbstractButton* stopButton = nullptr, int intervalMs = 50,
                           QObject* parent = nullptr);

    void setStatus(const QString& text) override;
    bool stopRequested() override { return m_stop; }
    void pump() override;

    // Lets window events run now, whatever the interval.
    void pumpNow();
    void setStopButton(QAbstractButton* stopButton);
    void setStatusLabel(QLabel* status) { m_status = status; }
    void requestStop() { m_stop = true; }
    void resetStop() { m_stop = false; }

private:
    QPointer<QLabel> m_status;
    QPointer<QAbstractButton> m_stopButton;
    QMetaObject::Connection m_stopConnection;
    QElapsedTimer m_sincePump;
    int m_interval;
    bool m_stop = false;
};

} // namespace ui
