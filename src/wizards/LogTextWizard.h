#pragma once

#include "wizards/ScriptWizard.h"

class QLineEdit;

namespace wizards {

// " Search and LOG Text Wizard": writes the regular texts of every drawing that match a wildcard
// pattern (case-sensitive) to a report file, through LOG_TEXT.LSP.
class LogTextWizard : public ScriptWizard {
    Q_OBJECT

public:
    LogTextWizard(WizardHost& host, const base::Services& services, QWidget* parent = nullptr);
    ~LogTextWizard() override;

    QLineEdit* searchEdit = nullptr;
    QLineEdit* reportFileEdit = nullptr;

protected:
    QString script(const QString& userScript) const override;
};

} // namespace wizards
