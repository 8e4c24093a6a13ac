/*
 * Puts a status label and a stop button in a small window and hands both to a progress object for
 * use while an operation runs. start() readies the window again before each run.
 */
#include "queue/ScanProgressDialog.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace queue {

ScanProgressDialog::ScanProgressDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ScanProgressDialog"));
    setWindowTitle(QStringLiteral(" Scanning..."));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    auto* v = new QVBoxLayout(this);
    statusLabel = new QLabel;
    statusLabel->setObjectName(QStringLiteral("statusLabel"));
    statusLabel->setMinimumWidth(220);
    statusLabel->setAlignment(Qt::AlignCenter);
    stopButton = new QPushButton(QStringLiteral("&Stop"));
    stopButton->setObjectName(QStringLiteral("stopButton"));
    v->addWidget(statusLabel);
    v->addWidget(stopButton, 0, Qt::AlignCenter);
    m_progress.setStatusLabel(statusLabel);
    m_progress.setStopButton(stopButton);
}

void ScanProgressDialog::start() {
    // A stop left over from an earlier run would otherwise end the new one at its first check.
    m_progress.resetStop();
    statusLabel->clear();
    show();
    raise();
    m_progress.pumpNow();
}

} // namespace queue
