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
    lblStatus = new QLabel;
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setMinimumWidth(220);
    lblStatus->setAlignment(Qt::AlignCenter);
    cmdStop = new QPushButton(QStringLiteral("&Stop"));
    cmdStop->setObjectName(QStringLiteral("cmdStop"));
    v->addWidget(lblStatus);
    v->addWidget(cmdStop, 0, Qt::AlignCenter);
    m_progress.setStatusLabel(lblStatus);
    m_progress.setStopButton(cmdStop);
}

void ScanProgressDialog::start() {
    m_progress.resetStop();
    lblStatus->clear();
    show();
    raise();
    m_progress.pumpNow();
}

} // namespace queue
