#pragma once

#include <QDialog>
#include <QString>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace platform {
class SettingsStore;
}

namespace scripts {

// " Script Editor": the user script in a large, resizable editor, with pick lists that insert
// tags and meta-commands at the caret, a search and replace, and the buttons of the code pickers.
// Shown modally and only hidden afterwards; "&Ok" hands the text to the main window
// (scriptAccepted). Its place and size live in "SCREditLeft", "SCREditTop", "SCREditWidth" and
// "SCREditHeight".
class ScriptEditorDialog : public QDialog {
    Q_OBJECT

public:
    // autoCadLt: whether the AutoCAD LT setting is on, asked at every activation.
    ScriptEditorDialog(platform::SettingsStore& store, std::function<bool()> autoCadLt, QWidget* parent = nullptr);

    // The text to edit, with CR LF line ends; the text as edited, likewise.
    void setScript(const QString& userScript);
    QString script() const;

    // Moves and sizes the window as stored, with defaultLeftTop where no place is stored.
    void placeFromSettings(int defaultLeftTop);

    // Whether the pickers behind "&Load Lisp" and "Load &VBA" are there; a button without its
    // picker stays disabled.
    void setCodePickersAvailable(bool lisp, bool vba);

    QPlainTextEdit* txtSCREdit = nullptr;
    QGroupBox* fraInsert = nullptr; // "Click to Insert"
    QLabel* lblDynamicTags = nullptr;
    QComboBox* cmbDynamicTags = nullptr;
    QLabel* lblUserTags = nullptr;
    QComboBox* Combo1 = nullptr; // the user tags
    QLabel* lblProjectTags = nullptr;
    QComboBox* cmbProjectTags = nullptr;
    QLabel* lblMeta = nullptr;
    QComboBox* cmbMeta = nullptr;
    QPushButton* cmdSetup = nullptr;        // "&Setup": the user tag manager
    QPushButton* cmdProjectSetup = nullptr; // "Setu&p": the project tag manager
    QGroupBox* fraCode = nullptr;           // "Click to Insert Code"
    QPushButton* cmdLoadLisp = nullptr;
    QPushButton* cmdLoadVBA = nullptr;
    QGroupBox* fraSearch = nullptr; // "Search and Replace Text"
    QLineEdit* tbSearch = nullptr;
    QLineEdit* tbReplace = nullptr;
    QCheckBox* chkCase = nullptr;
    QPushButton* cmdDoIt = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;

public Q_SLOTS:
    // A line from a code picker (its line end included), added at the end of the text; the focus
    // goes into the text.
    void appendLine(const QString& text);

Q_SIGNALS:
    void scriptAccepted(const QString& script);
    // The buttons whose windows the main window owns. The editor takes the focus back afterwards.
    void userTagSetupRequested();
    void projectTagSetupRequested();
    void lispPickerRequested();
    void vbaPickerRequested();

protected:
    bool event(QEvent* e) override;

public:
    void reject() override; // the frame's close and Escape work as "&Cancel"

private:
    void applyMinimumSize();
    bool normalState() const;
    void Form_Activate();
    void Form_Deactivate();
    void pick(QComboBox* list, bool metaCommand);
    void cmdDoIt_Click();
    void cmdOk_Click();
    void cmdCancel_Click();
    void leave(int result);
    void backToText();

    platform::SettingsStore& m_store;
    std::function<bool()> m_autoCadLt;
    bool m_lispPicker = false;
    bool m_vbaPicker = false;
};

} // namespace scripts
