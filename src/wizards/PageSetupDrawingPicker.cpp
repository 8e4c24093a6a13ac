/*
 * Specialises the general file picker for drawings: the constructor supplies its texts and
 * pattern, takes() accepts or refuses a name, and take() sends the chosen path out as a signal.
 */
#include "wizards/PageSetupDrawingPicker.h"

#include "wizards/OtherScripts.h"

#include <QPushButton>

namespace wizards {

PageSetupDrawingPicker::PageSetupDrawingPicker(platform::Dialogs& dialogs, QWidget* parent)
    : WizardFilePicker({"PageSetupDrawingPicker", QStringLiteral(" Select DWG file with PageSetup"),
                        QStringLiteral("*.dwg"), "selectButton", QStringLiteral("Select"),
                        QStringLiteral("That Drive is not responding...\rPlease select a different drive!")},
                       &dialogs, parent) {
    // Another name for the base class's button, not a second one.
    selectButton = m_take;
    cancelButton->setText(QStringLiteral("Cancel"));
}

PageSetupDrawingPicker::~PageSetupDrawingPicker() = default;

bool PageSetupDrawingPicker::takes(const QString& fileName) const {
    return endsWithExtension(fileName, QStringLiteral("DWG"));
}

// The path is built first and sent last, so receivers run when the window is already hidden.
void PageSetupDrawingPicker::take(const QString& folder, const QString& fileName) {
    const QString path = pageSetupSource(folder, fileName);
    hide();
    emit sourceChosen(path);
}

} // namespace wizards
