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

    QPlainTextEdit* scriptEdit = nullptr;
    QGroupBox* insertGroup = nullptr; // "Click to Insert"
    QLabel* dynamicTagsLabel = nullptr;
    QComboBox* dynamicTagsCombo = nullptr;
    QLabel* userTagsLabel = nullptr;
    QComboBox* userTagsCombo = nullptr;
    QLabel* projectTagsLabel = nullptr;
    QComboBox* projectTagsCombo = nullptr;
    QLabel* metaCommandsLabel = nullptr;
    QComboBox* metaCommandsCombo = nullptr;
    QPushButton* userTagSetupButton = nullptr;    // "&Setup": the user tag manager
    QPushButton* projectTagSetupButton = nullptr; // "Setu&p": the project tag manager
    QGroupBox* insertCodeGroup = nullptr;         // "Click to Insert Code"
    QPushButton* loadLispButton = nullptr;
    QPushButton* loadVbaButton = nullptr;
    QGroupBox* searchReplaceGroup = nullptr; // "Search and Replace Text"
    QLineEdit* searchEdit = nullptr;
    QLineEdit* replaceEdit = nullptr;
    QCheckBox* matchCaseCheckBox = nullptr;
    QPushButton* replaceAllButton = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;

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
    void refreshOnActivation();
    void storePlace();
    void insertPick(QComboBox* list, bool metaCommand);
    void replaceAll();
    void acceptScript();
    void cancelEditing();
    void leave(int result);
    void backToText();

    platform::SettingsStore& m_store;
    std::function<bool()> m_autoCadLt;
    bool m_lispPicker = false;
    bool m_vbaPicker = false;
};

} // namespace scripts
