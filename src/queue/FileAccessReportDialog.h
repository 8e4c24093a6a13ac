#pragma once

#include "queue/VerifyQueue.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

namespace platform {
class Dialogs;
}

namespace queue {

// " File Access Error Report": the findings of the queue verification and what to do about them.
// Shown modal over the main window, hidden (never closed) between verifications.
class FileAccessReportDialog : public QDialog, public FileErrorReportView {
    Q_OBJECT

public:
    explicit FileAccessReportDialog(platform::Dialogs& dialogs, QWidget* parent = nullptr);

    // Fills the window from report, shows it modally and returns once it is hidden. The buttons
    // work on queue (and abandoned for "C&ancel").
    void showReport(FileErrorReport& report, QStringList& queue, bool autoCadLt, bool& abandoned) override;

    QListWidget* fileErrorsList = nullptr;
    QLabel* missingFilesLabel = nullptr;
    QLabel* readOnlyFilesLabel = nullptr;
    QLabel* orLabel = nullptr;
    QPushButton* copyListButton = nullptr;
    QPushButton* removeReadOnlyButton = nullptr;
    QPushButton* continueButton = nullptr;
    QPushButton* cancelButton = nullptr;

signals:
    // The queue lost entries: the main window shows them and runs its queue refresh.
    void queueChanged(const QStringList& queue);

public slots:
    void reject() override; // no title-bar buttons: Esc does not leave the report either

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void refresh();
    void copyToClipboard();
    void removeReadOnly();
    void continueRun();
    void cancelRun();

    platform::Dialogs& m_dialogs;
    FileErrorReport* m_report = nullptr;
    QStringList* m_queue = nullptr;
    bool* m_abandoned = nullptr;
    bool m_lt = false;
};

} // namespace queue
