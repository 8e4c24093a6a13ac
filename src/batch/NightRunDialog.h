#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace platform {
class Clock;
}

namespace batch {

// "&Night Run": presses Create && RUN by itself at a chosen time of day. Not modal; its timer
// ticks every second for as long as the window exists, shown or hidden, and acts only while
// "Activate" is on.
class NightRunDialog : public QDialog {
    Q_OBJECT

public:
    explicit NightRunDialog(const platform::Clock& clock, QWidget* parent = nullptr);

    QLineEdit* startTimeEdit = nullptr;
    QLabel* startTimeHintLabel = nullptr;
    QCheckBox* activateCheckBox = nullptr;
    QLabel* countdownLabel = nullptr;
    QPushButton* closeButton = nullptr;
    QTimer* tickTimer = nullptr;

public slots:
    void reject() override; // Esc, like "&Close", does nothing while a Night Run is active
    // One tick of the timer; public so that a test can drive it with its own clock.
    void tick();

signals:
    // The main window's "&Create Batch Script" and Create && RUN buttons on or off.
    void createButtonsEnabled(bool enabled);
    // The caption the main window's Create && RUN button shows.
    void createAndRunCaption(const QString& caption);
    // The start time has come: the main window marks a Night Run in progress, lets pending events run
    // once and presses Create && RUN. The Night Run is switched off and hidden by then.
    void startRun();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void activationToggled(bool on);

    const platform::Clock& m_clock;
};

} // namespace batch
