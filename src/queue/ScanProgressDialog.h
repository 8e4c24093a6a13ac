#pragma once

#include "ui/TimedProgress.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace queue {

// The small stop window of long queue operations: a status line and a "&Stop" button. Its
// progress() is what the operation reports to; the window repaints on a timer, not on every
// report, so that loops run at full speed.
class ScanProgressDialog : public QDialog {
    Q_OBJECT

public:
    explicit ScanProgressDialog(QWidget* parent = nullptr);

    // Shows the window, clears the stop flag and lets it paint.
    void start();
    ui::TimedProgress& progress() { return m_progress; }
    bool stopRequested() { return m_progress.stopRequested(); }

    QLabel* statusLabel = nullptr;
    QPushButton* stopButton = nullptr;

private:
    ui::TimedProgress m_progress;
};

} // namespace queue
