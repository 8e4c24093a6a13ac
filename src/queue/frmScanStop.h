#pragma once

#include "ui/Progress.h"

#include <QDialog>
#include <QElapsedTimer>

class QLabel;
class QPushButton;

namespace queue {

// The small stop window of long queue operations: a status line and a "&Stop" button. It is the
// operation's ui::Progress: the status text is shown, and the window repaints at most every few
// hundredths of a second however often the loop reports, so that loops run at full speed.
class frmScanStop : public QDialog, private ui::Progress {
    Q_OBJECT

public:
    explicit frmScanStop(QWidget* parent = nullptr);

    // Shows the window, clears the stop flag and lets it paint.
    void start();
    ui::Progress& progress() { return *this; }
    bool STOPSCAN() const { return m_stop; }

    QLabel* lblStatus = nullptr;
    QPushButton* cmdStop = nullptr;

private:
    void setStatus(const QString& text) override;
    bool stopRequested() override;
    void pump() override;

    bool m_stop = false;
    QString m_pending;
    QElapsedTimer m_sincePaint;
};

} // namespace queue
