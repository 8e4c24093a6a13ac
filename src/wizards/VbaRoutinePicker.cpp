/*
 * Narrows the shared file picker to VBA projects and hands the chosen file on as script text
 * through a signal.
 */
#include "wizards/VbaRoutinePicker.h"

#include "wizards/OtherScripts.h"

namespace wizards {

VbaRoutinePicker::VbaRoutinePicker(QWidget* parent)
    : WizardFilePicker({"VbaRoutinePicker", QStringLiteral("Select VBA Routine"), QStringLiteral("*.dvb"), "okButton",
                        QStringLiteral("&Ok"), QString()},
                       nullptr, parent) {
    okButton = m_take;
}

VbaRoutinePicker::~VbaRoutinePicker() = default;

bool VbaRoutinePicker::takes(const QString& fileName) const {
    return lastThreeLetters(fileName, QStringLiteral("DVB"));
}

void VbaRoutinePicker::take(const QString& folder, const QString& fileName) {
    // The text is built and the picker hidden before the signal goes out, so the receiver's slot
    // runs with this window already gone.
    const QString text = vbaSelectorLines(folder, fileName);
    hide();
    emit lineChosen(text);
}

} // namespace wizards
