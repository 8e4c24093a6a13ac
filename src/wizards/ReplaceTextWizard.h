#pragma once

#include "wizards/ScriptWizard.h"
#include "wizards/TextSearchScripts.h"

class QCheckBox;
class QLineEdit;

namespace wizards {

// " Search and Replace Text Wizard": replaces a text in the regular text, the dimension texts, the
// multi-line text and the blocks of every drawing, in one REPTEXT call of REPTEXT.LSP, on the
// unlocked and thawed layers or on all of them. "&Create" is enabled while at least one of the four
// kinds is checked.
class ReplaceTextWizard : public ScriptWizard {
    Q_OBJECT

public:
    ReplaceTextWizard(WizardHost& host, const base::Services& services, QWidget* parent = nullptr);
    ~ReplaceTextWizard() override;

    RepTextInput input() const;
    // Any click on one of the four check boxes.
    void updateCreateButton();

    QLineEdit* searchEdit = nullptr;
    QLineEdit* replacementEdit = nullptr;
    QCheckBox* regularTextCheckBox = nullptr;
    QCheckBox* dimensionsCheckBox = nullptr;
    QCheckBox* blocksCheckBox = nullptr;
    QCheckBox* mtextCheckBox = nullptr;
    QCheckBox* lockedLayersCheckBox = nullptr;

protected:
    QString script(const QString& userScript) const override;
};

} // namespace wizards
