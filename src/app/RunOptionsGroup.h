#pragma once

#include <QGroupBox>

class QCheckBox;

namespace app {

// The run options beside the queue: SAVEAS, Delay and Test Run for the next batch script. A test run
// saves nothing, so a click on one of Test Run and SAVEAS takes the other off.
class RunOptionsGroup : public QGroupBox {
    Q_OBJECT

public:
    explicit RunOptionsGroup(QWidget* parent = nullptr);

    bool saveAs() const;
    bool useDelay() const;
    bool testRun() const;
    // As stored, without the clicks' effect on each other.
    void showChoices(bool saveAs, bool useDelay, bool testRun);
    // As a click would set them, taking the other off; a box already so is left alone.
    void chooseSaveAs(bool on);
    void chooseTestRun(bool on);
    void setUseDelay(bool on);

    void setTestRunEnabled(bool on);
    void clearTestRun();
    // Simple mode: none of the three can be changed.
    void lock();

private:
    void testRunClicked();
    void saveAsClicked();

    // The controls, each with its name as its object name.
    struct Ui {
        QCheckBox* saveAsCheckBox = nullptr;
        QCheckBox* delayCheckBox = nullptr;
        QCheckBox* testRunCheckBox = nullptr;
    } m_ui;
};

} // namespace app
