#pragma once

#include "wizards/WizardFilePicker.h"

namespace wizards {

// "Select VBA Routine", the script editor's "Load &VBA": drive, folder and "*.dvb" file lists
// starting in the current directory; "&Ok" (enabled while a file whose last three letters are
// "DVB", in any case, is picked) and "&Cancel".
//
// For the window that opens it: make it once with the editor as parent, connect lineChosen, and
// call showModal() on every click. "&Ok" emits lineChosen with the two lines to add to the end of
// the editor's text, each already followed by CR LF: a reminder comment and
// (COMMAND "-VBARUN" "<FOLDER>\\<FILE>.DVB!YOURMODULE.YOURMACRO"), then hides the picker (the
// modal showModal() returns). The receiver appends the text as it stands and puts the focus into
// its text box. "&Cancel" hides the picker and emits nothing.
class VbaRoutinePicker : public WizardFilePicker {
    Q_OBJECT

public:
    explicit VbaRoutinePicker(QWidget* parent = nullptr);
    ~VbaRoutinePicker() override;

    QPushButton* okButton = nullptr;

signals:
    void lineChosen(const QString& text);

protected:
    bool takes(const QString& fileName) const override;
    void take(const QString& folder, const QString& fileName) override;
};

} // namespace wizards
