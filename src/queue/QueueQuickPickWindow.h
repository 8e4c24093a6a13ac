#pragma once

#include <QWidget>

class QListWidget;

namespace queue {

class QuickPickHost;

// " Quick Pick - Queue": a small always-on-top list of the queue's file names, as the queue was
// when it opened, standing in for the main window. The pointer over an entry shows its full path;
// a click shows the drawing in the preview window, a double-click opens it. Made afresh at every
// opening and deleted when closed; its place is kept in "QPQueueLeft" ... "QPQueueHeight".
class QueueQuickPickWindow : public QWidget {
    Q_OBJECT

public:
    QueueQuickPickWindow(QuickPickHost& host, QWidget* owner);

    // Lists the queue, shows itself at its stored place above all other windows and hides the
    // main window.
    void openQuickPick();
    // The closing steps (stores the place, brings back the main window), then the window goes.
    void closeQuickPick();

    QListWidget* fileNamesList = nullptr; // one file name per queue entry
    QListWidget* pathsList = nullptr;     // hidden: the entries themselves, same order

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void runClosingSteps();
    QString focusedPath() const;
    void previewFocusedEntry();
    void openFocusedEntry();

    QuickPickHost& m_host;
    bool m_closingStepsDone = false;
};

} // namespace queue
