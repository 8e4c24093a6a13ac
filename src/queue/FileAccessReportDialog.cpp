#include "queue/FileAccessReportDialog.h"

#include "queue/QueueOps.h"
#include "ui/Placement.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace queue {

static const char* kReadOnlyText = "Files shown in 'lowercase' are marked READONLY or are LOCKED by another user - "
                                   "(These files can be processed, but the changes WILL NOT BE SAVED)";

FileAccessReportDialog::FileAccessReportDialog(platform::Dialogs& dialogs, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_dialogs(dialogs) {
    setObjectName(QStringLiteral("FileAccessReportDialog"));
    setWindowTitle(QStringLiteral(" File Access Error Report"));
    setModal(true);

    lstFileErrors = new QListWidget(this);
    lstFileErrors->setObjectName(QStringLiteral("lstFileErrors"));
    lstFileErrors->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    lblNonExist = new QLabel(QStringLiteral("Files shown in \"uppercase\" - DO NOT EXIST - (They will be "
                                            "AUTOMATICALLY be removed from the queue)"),
                             this);
    lblNonExist->setObjectName(QStringLiteral("lblNonExist"));
    lblNonExist->setWordWrap(true);
    lblReadOnly = new QLabel(this);
    lblReadOnly->setObjectName(QStringLiteral("lblReadOnly"));
    lblReadOnly->setWordWrap(true);
    cmdCopytoClip = new QPushButton(QStringLiteral("Copy &List to Clipboard"), this);
    cmdCopytoClip->setObjectName(QStringLiteral("cmdCopytoClip"));
    cmdRemoveREADONLY = new QPushButton(QStringLiteral("R&emove READ-ONLY Files from Queue"), this);
    cmdRemoveREADONLY->setObjectName(QStringLiteral("cmdRemoveREADONLY"));
    cmdRemoveREADONLY->setEnabled(false);
    cmdContinue = new QPushButton(QStringLiteral("&Continue"), this);
    cmdContinue->setObjectName(QStringLiteral("cmdContinue"));
    lblOR = new QLabel(QStringLiteral("OR"), this);
    lblOR->setObjectName(QStringLiteral("lblOR"));
    cmdCancel = new QPushButton(QStringLiteral("C&ancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    for (QPushButton* b : {cmdCopytoClip, cmdRemoveREADONLY, cmdContinue, cmdCancel})
        b->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdCopytoClip);
    buttons->addWidget(cmdRemoveREADONLY);
    buttons->addStretch();
    buttons->addWidget(cmdContinue);
    buttons->addWidget(lblOR);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lstFileErrors, 1);
    layout->addWidget(lblNonExist);
    layout->addWidget(lblReadOnly);
    layout->addLayout(buttons);
    resize(720, 360);

    connect(cmdCopytoClip, &QPushButton::clicked, this, &FileAccessReportDialog::copyToClipboard);
    connect(cmdRemoveREADONLY, &QPushButton::clicked, this, &FileAccessReportDialog::removeReadOnly);
    connect(cmdContinue, &QPushButton::clicked, this, &FileAccessReportDialog::continueRun);
    connect(cmdCancel, &QPushButton::clicked, this, &FileAccessReportDialog::cancelRun);
}

void FileAccessReportDialog::showReport(FileErrorReport& report, QStringList& queue, bool LT, bool& abandoned) {
    m_report = &report;
    m_queue = &queue;
    m_abandoned = &abandoned;
    m_lt = LT;
    cmdRemoveREADONLY->setVisible(true);
    lblOR->setVisible(true);
    lblReadOnly->setText(QLatin1String(kReadOnlyText));
    refresh();
    ui::centreOnScreen(this, parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen());
    exec();
    m_report = nullptr;
    m_queue = nullptr;
    m_abandoned = nullptr;
}

void FileAccessReportDialog::refresh() {
    if (!m_report)
        return;
    lstFileErrors->clear();
    lstFileErrors->addItems(m_report->texts());
    lblNonExist->setEnabled(m_report->nonExistEnabled);
    lblReadOnly->setEnabled(m_report->readOnlyEnabled);
    cmdRemoveREADONLY->setEnabled(m_report->removeReadOnlyEnabled);
}

void FileAccessReportDialog::copyToClipboard() {
    const ClipboardText t = copyListToClipboard(m_report ? m_report->texts() : QStringList());
    QGuiApplication::clipboard()->clear();
    QGuiApplication::clipboard()->setText(t.text);
    tellCopied(m_dialogs, t.count);
}

void FileAccessReportDialog::removeReadOnly() {
    if (!m_report)
        return;
    const qsizetype before = m_queue->size();
    removeReadOnlyFiles(*m_report, *m_queue);
    refresh();
    if (m_queue->size() != before)
        emit queueChanged(*m_queue);
}

void FileAccessReportDialog::continueRun() {
    if (!m_report)
        return;
    const qsizetype before = m_queue->size();
    continueReport(*m_report, *m_queue, m_lt);
    refresh();
    if (m_queue->size() != before)
        emit queueChanged(*m_queue);
    done(QDialog::Accepted);
}

void FileAccessReportDialog::cancelRun() {
    if (m_report)
        cancelReport(*m_report, *m_abandoned);
    refresh();
    done(QDialog::Rejected);
}

void FileAccessReportDialog::reject() {}

void FileAccessReportDialog::closeEvent(QCloseEvent* event) {
    event->ignore();
}

} // namespace queue
