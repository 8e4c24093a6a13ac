#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class SettingsStore;
}

namespace batch {

// " Brixondel Message": where the batch script went and how to run it. The plain form explains
// the toolbar macro; the run form (Create && RUN) says that AutoCAD starts after OK.
class ScriptWrittenDialog : public QDialog {
    Q_OBJECT

public:
    explicit ScriptWrittenDialog(platform::SettingsStore& store, QWidget* parent = nullptr);

    void setRunForm(bool run);
    bool isRunForm() const { return m_runForm; }

    // Shows the window modally for the batch script at outputPath; returns once it is closed.
    void Show(const QString& outputPath);

    QLabel* lblCreatedIn = nullptr;
    QLabel* lblOutputPathAndFile = nullptr;
    QLabel* lblInstructions = nullptr;
    QLineEdit* tbMacro = nullptr;
    QLabel* lblMacro = nullptr;
    QLabel* lblOR = nullptr;
    QLabel* lblCreateAndRun = nullptr;
    QLabel* lblOptions = nullptr;
    QPushButton* cmdOptions = nullptr;
    QCheckBox* chkShowAgain = nullptr;
    QPushButton* cmdOK = nullptr;

signals:
    // "&Options": the main window shows the options window modally over this one (unless it is
    // already showing).
    void optionsRequested();
    // The user asked not to see the window again; "Startup"/"ShowSCRComplete" is "0" already and
    // the main window sets its ShowSCRComplete to 0.
    void ShowSCRCompleteCleared();

private:
    void cmdOK_Click();

    platform::SettingsStore& m_store;
    bool m_runForm = false;
};

} // namespace batch
