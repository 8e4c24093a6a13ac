#pragma once

#include "wizards/ScriptWizard.h"

class QLineEdit;

namespace wizards {

class PageSetupDrawingPicker;

// " PageSetup Wizard (Copies PageSetups from another DWG file)": imports a named page setup from a
// source drawing into every drawing with "_-PSETUPIN". "Select" opens the file picker, which starts
// where the main window's drawing file selector is the first time.
class PageSetupImportWizard : public ScriptWizard {
    Q_OBJECT

public:
    PageSetupImportWizard(WizardHost& host, const base::Services& services, QWidget* parent = nullptr);
    ~PageSetupImportWizard() override;

    void pickSourceDrawing();
    PageSetupDrawingPicker* picker();

    QLineEdit* sourceDrawingEdit = nullptr; // "Source Drawing:"
    QLineEdit* pageSetupEdit = nullptr;     // "PageSetup:"
    QPushButton* selectSourceButton = nullptr;

protected:
    QString script(const QString& userScript) const override;

private:
    PageSetupDrawingPicker* m_picker = nullptr;
};

} // namespace wizards
