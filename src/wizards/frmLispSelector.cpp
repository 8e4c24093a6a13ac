/*
 * Supplies the LISP side of a shared file picker: the ending that a name must have, and the script
 * line that a picked file becomes.
 */
#include "wizards/frmLispSelector.h"

#include "wizards/OtherScripts.h"

namespace wizards {

frmLispSelector::frmLispSelector(QWidget* parent)
    : WizardFilePicker({"frmLispSelector", QStringLiteral(" Select .LSP File"), QStringLiteral("*.lsp"), "cmdOK",
                        QStringLiteral("&Ok"), QString()},
                       nullptr, parent) {
    cmdOK = m_take;
}

frmLispSelector::~frmLispSelector() = default;

bool frmLispSelector::takes(const QString& fileName) const {
    return lastThreeLetters(fileName, QStringLiteral("LSP"));
}

void frmLispSelector::take(const QString& folder, const QString& fileName) {
    const QString text = lispSelectorLine(folder, fileName);
    // Hiding first means directly connected slots run with the picker already off the screen.
    hide();
    emit lineChosen(text);
}

} // namespace wizards
