#pragma once

#include "wizards/WizardFilePicker.h"

namespace wizards {

// " Select .LSP File", the script editor's "&Load Lisp": drive, folder and "*.lsp" file lists
// starting in the current directory; "&Ok" (enabled while a file whose last three letters are
// "LSP", in any case, is picked) and "&Cancel".
//
// For the window that opens it: make it once with the editor as parent, connect lineChosen, and
// call showModal() on every click. "&Ok" emits lineChosen with the line to add to the end of the
// editor's text, already followed by CR LF: (LOAD "<FOLDER>/<FILE>.LSP") in capitals with forward
// slashes, then hides the picker (the modal showModal() returns). The receiver appends the text as
// it stands and puts the focus into its text box. "&Cancel" hides the picker and emits nothing.
class LispFilePicker : public WizardFilePicker {
    Q_OBJECT

public:
    explicit LispFilePicker(QWidget* parent = nullptr);
    ~LispFilePicker() override;

    QPushButton* okButton = nullptr;

signals:
    void lineChosen(const QString& text);

protected:
    bool takes(const QString& fileName) const override;
    void take(const QString& folder, const QString& fileName) override;
};

} // namespace wizards
