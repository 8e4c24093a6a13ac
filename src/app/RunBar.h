#pragma once

#include "base/Services.h"

#include <QWidget>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace base {
struct Settings;
}

namespace queue {
struct QueueRefresh;
}

namespace app {

// The row under the queue: its count, the drawings processed so far and the status line, the two
// Create buttons, the queue's QuickPick button and the five user sets.
class RunBar : public QWidget {
    Q_OBJECT

public:
    static constexpr int kUserSets = 5;

    RunBar(const base::Services& services, base::Settings& settings, QWidget* parent = nullptr);

    void applyRefresh(const queue::QueueRefresh& r);
    // Both Create buttons together.
    void setCreateEnabled(bool on);
    void setCreateAndRunCaption(const QString& caption);

    // The status line; showStatusNow paints it at once, in the middle of a long operation.
    void showStatus(const QString& text);
    void showStatusNow(const QString& text);
    // Where a long operation writes its progress.
    QLabel* statusLabel() const { return m_ui.statusLabel; }
    void showProcessed(const QString& caption);
    // Marks user set n (0 to 4) as the one in the window.
    void showUserSet(int n);

signals:
    void createRequested();
    void createAndRunRequested();
    void queueQuickPickRequested();
    // A user set's button was clicked; n is 0 to 4.
    void userSetChosen(int n);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildCounts();
    void offerProcessedCountReset();

    base::Services m_services;
    base::Settings& m_settings;
    // The controls, each with its name as its object name.
    struct Ui {
        QLabel* queueCountLabel = nullptr;
        QLabel* processedCountLabel = nullptr;
        QLabel* statusLabel = nullptr;
        QPushButton* createScriptButton = nullptr;
        QPushButton* createAndRunButton = nullptr;
        QPushButton* queueQuickPickButton = nullptr;
        QGroupBox* userSetGroup = nullptr;
        QRadioButton* userSetRadios[kUserSets] = {};
    } m_ui;
};

} // namespace app
