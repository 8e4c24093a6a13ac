#pragma once

#include "wizards/ScriptWizard.h"

class QCheckBox;
class QLineEdit;

namespace wizards {

// " Search and LOG Text Wizard": writes the regular texts of every drawing that match a wildcard
// pattern (case-sensitive) to a report file, through LOG_TEXT.LSP: in model space and on every
// layout, inside block definitions and on locked and frozen layers when asked.
class LogTextWizard : public ScriptWizard {
    Q_OBJECT

public:
    LogTextWizard(WizardHost& host, const base::Services& services, QWidget* parent = nullptr);
    ~LogTextWizard() override;

    QLineEdit* searchEdit = nullptr;
    QLineEdit* reportFileEdit = nullptr;
    QCheckBox* blocksCheckBox = nullptr;
    QCheckBox* lockedLayersCheckBox = nullptr;

protected:
    QString script(const QString& userScript) const override;
};

} // namespace wizards
