#pragma once

#include "wizards/ScriptWizard.h"

#include <array>

namespace wizards {

// " Purge Wizard": one "-PURGE" of all unused named objects of one kind (or of every kind). It has
// no cancel button; its close box closes it.
class PurgeWizard : public ScriptWizard {
    Q_OBJECT

public:
    explicit PurgeWizard(WizardHost& host, const base::Services& services, QWidget* parent = nullptr);
    ~PurgeWizard() override;

    // The letter of the option selected.
    QString letter() const;

    std::array<QRadioButton*, 9> kindRadios{}; // in the order of purgeChoices()

protected:
    QString script(const QString& userScript) const override;
};

} // namespace wizards
