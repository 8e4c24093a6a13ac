/*
 * Narrows the general file picker to LSP files and passes the picked one on as a finished script
 * line through lineChosen.
 */
#include "wizards/LispFilePicker.h"

#include "wizards/OtherScripts.h"

namespace wizards {

LispFilePicker::LispFilePicker(QWidget* parent)
    : WizardFilePicker({"LispFilePicker", QStringLiteral(" Select .LSP File"), QStringLiteral("*.lsp"), "okButton",
                        QStringLiteral("&Ok"), QString()},
                       nullptr, parent) {
    okButton = m_take;
}

LispFilePicker::~LispFilePicker() = default;

bool LispFilePicker::takes(const QString& fileName) const {
    return lastThreeLetters(fileName, QStringLiteral("LSP"));
}

void LispFilePicker::take(const QString& folder, const QString& fileName) {
    const QString text = lispSelectorLine(folder, fileName);
    // Hidden first, so a directly connected receiver runs with the picker already gone.
    hide();
    emit lineChosen(text);
}

} // namespace wizards
