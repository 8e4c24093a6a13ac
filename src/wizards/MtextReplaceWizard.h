#pragma once

#include "wizards/ScriptWizard.h"

class QLineEdit;

namespace wizards {

// "MText Search and Replace": replaces a text in the multi-line and regular text of every drawing
// through the VBA macro MTEXT.SearchAndReplace of Mtext.dvb. It has no "Cancel".
class MtextReplaceWizard : public ScriptWizard {
    Q_OBJECT

public:
    explicit MtextReplaceWizard(WizardHost& host, const base::Services& services, QWidget* parent = nullptr);
    ~MtextReplaceWizard() override;

    QLineEdit* searchEdit = nullptr;
    QLineEdit* replacementEdit = nullptr;

protected:
    QString script(const QString& userScript) const override;
};

} // namespace wizards
