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
    void showModal(const QString& outputPath);

    QLabel* createdInLabel = nullptr;
    QLabel* scriptPathLabel = nullptr;
    QLabel* instructionsLabel = nullptr;
    QLineEdit* toolbarMacroEdit = nullptr;
    QLabel* macroNoteLabel = nullptr;
    QLabel* orLabel = nullptr;
    QLabel* createAndRunNoteLabel = nullptr;
    QLabel* optionsNoteLabel = nullptr;
    QPushButton* optionsButton = nullptr;
    QCheckBox* showAgainCheckBox = nullptr;
    QPushButton* okButton = nullptr;

signals:
    // "&Options": the main window shows the options window modally over this one (unless it is
    // already showing).
    void optionsRequested();
    // The user asked not to see the window again; "Startup"/"ShowSCRComplete" is "0" already and
    // the main window turns its showScriptWrittenMessage off.
    void showAgainTurnedOff();

private:
    void confirm();

    platform::SettingsStore& m_store;
    bool m_runForm = false;
};

} // namespace batch
