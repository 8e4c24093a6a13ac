/*
 * Narrows the shared file picker to DWG files: the base gets the captions and the "*.dwg" pattern,
 * takes() decides which names count, and take() turns the choice into a path and signals it.
 */
#include "wizards/frmPageSetupWizSelect.h"

#include "wizards/OtherScripts.h"

#include <QPushButton>

namespace wizards {

frmPageSetupWizSelect::frmPageSetupWizSelect(platform::Dialogs& dialogs, QWidget* parent)
    : WizardFilePicker({"frmPageSetupWizSelect", QStringLiteral(" Select DWG file with PageSetup"),
                        QStringLiteral("*.dwg"), "cmdSelect", QStringLiteral("Select"),
                        QStringLiteral("That Drive is not responding...\rPlease select a different drive!")},
                       &dialogs, parent) {
    cmdSelect = m_take;
    cmdCancel->setText(QStringLiteral("Cancel"));
}

frmPageSetupWizSelect::~frmPageSetupWizSelect() = default;

bool frmPageSetupWizSelect::takes(const QString& fileName) const {
    return endsWithExtension(fileName, QStringLiteral("DWG"));
}

void frmPageSetupWizSelect::take(const QString& folder, const QString& fileName) {
    const QString path = pageSetupSource(folder, fileName);
    // Hidden before the signal, so that directly connected slots run with this window already off
    // the screen.
    hide();
    emit sourceChosen(path);
}

} // namespace wizards
