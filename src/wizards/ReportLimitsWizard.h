#pragma once

#include "wizards/ScriptWizard.h"

class QLineEdit;

namespace wizards {

// " Report Limits Wizard": writes the limits of every drawing to a report file, through
// LIMITS_OUT.LSP.
class ReportLimitsWizard : public ScriptWizard {
    Q_OBJECT

public:
    ReportLimitsWizard(WizardHost& host, const base::Services& services, QWidget* parent = nullptr);
    ~ReportLimitsWizard() override;

    QLineEdit* reportFileEdit = nullptr;

protected:
    QString script(const QString& userScript) const override;
};

} // namespace wizards
