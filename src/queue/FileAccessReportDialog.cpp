/*
 * Shows the findings of a queue check and lets the user act on them while the caller waits.
 * showReport borrows the caller's report, queue and abandoned flag through pointers while exec
 * runs, and the button handlers work on them directly. After an action on the report, refresh
 * copies its texts and enable flags into the widgets. Continue and Cancel leave the window through
 * done, while Esc and close requests are swallowed.
 */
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

// CustomizeWindowHint with only the title hint leaves out the default title-bar buttons, the close
// button among them.
FileAccessReportDialog::FileAccessReportDialog(platform::Dialogs& dialogs, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_dialogs(dialogs) {
    setObjectName(QStringLiteral("FileAccessReportDialog"));
    setWindowTitle(QStringLiteral(" File Access Error Report"));
    setModal(true);

    fileErrorsList = new QListWidget(this);
    fileErrorsList->setObjectName(QStringLiteral("fileErrorsList"));
    fileErrorsList->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    missingFilesLabel = new QLabel(QStringLiteral("Files shown in \"uppercase\" - DO NOT EXIST - (They will be "
                                                  "AUTOMATICALLY be removed from the queue)"),
                                   this);
    missingFilesLabel->setObjectName(QStringLiteral("missingFilesLabel"));
    missingFilesLabel->setWordWrap(true);
    readOnlyFilesLabel = new QLabel(this);
    readOnlyFilesLabel->setObjectName(QStringLiteral("readOnlyFilesLabel"));
    readOnlyFilesLabel->setWordWrap(true);
    copyListButton = new QPushButton(QStringLiteral("Copy &List to Clipboard"), this);
    copyListButton->setObjectName(QStringLiteral("copyListButton"));
    removeReadOnlyButton = new QPushButton(QStringLiteral("R&emove READ-ONLY Files from Queue"), this);
    removeReadOnlyButton->setObjectName(QStringLiteral("removeReadOnlyButton"));
    removeReadOnlyButton->setEnabled(false);
    continueButton = new QPushButton(QStringLiteral("&Continue"), this);
    continueButton->setObjectName(QStringLiteral("continueButton"));
    orLabel = new QLabel(QStringLiteral("OR"), this);
    orLabel->setObjectName(QStringLiteral("orLabel"));
    cancelButton = new QPushButton(QStringLiteral("C&ancel"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    // Push buttons in a dialog are auto-default unless told otherwise; without this, Enter could
    // press one of them unintentionally.
    for (QPushButton* b : {copyListButton, removeReadOnlyButton, continueButton, cancelButton})
        b->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(copyListButton);
    buttons->addWidget(removeReadOnlyButton);
    buttons->addStretch();
    buttons->addWidget(continueButton);
    buttons->addWidget(orLabel);
    buttons->addWidget(cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fileErrorsList, 1);
    layout->addWidget(missingFilesLabel);
    layout->addWidget(readOnlyFilesLabel);
    layout->addLayout(buttons);
    resize(720, 360);

    connect(copyListButton, &QPushButton::clicked, this, &FileAccessReportDialog::copyToClipboard);
    connect(removeReadOnlyButton, &QPushButton::clicked, this, &FileAccessReportDialog::removeReadOnly);
    connect(continueButton, &QPushButton::clicked, this, &FileAccessReportDialog::continueRun);
    connect(cancelButton, &QPushButton::clicked, this, &FileAccessReportDialog::cancelRun);
}

void FileAccessReportDialog::showReport(FileErrorReport& report, QStringList& queue, bool autoCadLt, bool& abandoned) {
    m_report = &report;
    m_queue = &queue;
    m_abandoned = &abandoned;
    m_lt = autoCadLt;
    removeReadOnlyButton->setVisible(true);
    orLabel->setVisible(true);
    readOnlyFilesLabel->setText(QLatin1String(kReadOnlyText));
    refresh();
    ui::centreOnScreen(this, parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen());
    // Blocks in its own event loop until a handler calls done, so the handlers' changes to queue
    // and abandoned are complete when showReport returns.
    exec();
    // Cleared so that a later refresh or handler finds no report and does not touch objects the
    // caller may have destroyed.
    m_report = nullptr;
    m_queue = nullptr;
    m_abandoned = nullptr;
}

void FileAccessReportDialog::refresh() {
    if (!m_report)
        return;
    fileErrorsList->clear();
    fileErrorsList->addItems(m_report->texts());
    missingFilesLabel->setEnabled(m_report->nonExistEnabled);
    readOnlyFilesLabel->setEnabled(m_report->readOnlyEnabled);
    removeReadOnlyButton->setEnabled(m_report->removeReadOnlyEnabled);
}

void FileAccessReportDialog::copyToClipboard() {
    // The texts come from the report, not from the widget's rows; without a report the list is
    // empty.
    const ClipboardText t = copyListToClipboard(m_report ? m_report->texts() : QStringList());
    QGuiApplication::clipboard()->clear();
    QGuiApplication::clipboard()->setText(t.text);
    tellCopied(m_dialogs, t.count);
}

void FileAccessReportDialog::removeReadOnly() {
    if (!m_report)
        return;
    // The size is kept to detect a loss: 10 entries before and 10 after emit nothing, 10 and then
    // 8 emit the signal once.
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
    // Sent before done, so a directly connected receiver gets the shortened queue while showReport
    // is still running.
    if (m_queue->size() != before)
        emit queueChanged(*m_queue);
    done(QDialog::Accepted);
}

void FileAccessReportDialog::cancelRun() {
    // The outcome reaches the caller through the abandoned flag handed over here, since showReport
    // returns nothing and ignores the result of exec.
    if (m_report)
        cancelReport(*m_report, *m_abandoned);
    refresh();
    done(QDialog::Rejected);
}

// QDialog calls this for Esc, and the empty body keeps the window open. cancelRun is unaffected
// because it calls done directly.
void FileAccessReportDialog::reject() {}

void FileAccessReportDialog::closeEvent(QCloseEvent* event) {
    // An ignored close event leaves the window shown, so a close request from the system does not
    // end the report without a choice.
    event->ignore();
}

} // namespace queue
