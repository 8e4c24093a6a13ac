/*
 * Supplies the VBA side of a shared file picker: the ending that a name must have, and the script
 * lines that a picked file becomes.
 */
#include "wizards/frmVBAselector.h"

#include "wizards/OtherScripts.h"

namespace wizards {

frmVBAselector::frmVBAselector(QWidget* parent)
    : WizardFilePicker({"frmVBAselector", QStringLiteral("Select VBA Routine"), QStringLiteral("*.dvb"), "cmdOK",
                        QStringLiteral("&Ok"), QString()},
                       nullptr, parent) {
    cmdOK = m_take;
}

frmVBAselector::~frmVBAselector() = default;

bool frmVBAselector::takes(const QString& fileName) const {
    return lastThreeLetters(fileName, QStringLiteral("DVB"));
}

void frmVBAselector::take(const QString& folder, const QString& fileName) {
    const QString text = vbaSelectorLines(folder, fileName);
    // The window is gone before receivers run, and the text is already complete by then.
    hide();
    emit lineChosen(text);
}

} // namespace wizards
