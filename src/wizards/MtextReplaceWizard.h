#pragma once

#include "wizards/ScriptWizard.h"
#include "wizards/TextSearchScripts.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace wizards {

// "MText Search and Replace": replaces a text in the multi-line and regular text of every drawing,
// inside block definitions too, through the AutoLISP command REPTEXT; or, when the user names a VBA
// project (a Mtext.dvb built from Mtext.bas) that exists, through its macro MTEXT.SearchAndReplace.
// A named project that does not exist is shown as such and refused by "&Create". It has no
// "Cancel".
class MtextReplaceWizard : public ScriptWizard {
    Q_OBJECT

public:
    explicit MtextReplaceWizard(WizardHost& host, const base::Services& services, QWidget* parent = nullptr);
    ~MtextReplaceWizard() override;

    MtextInput input() const;
    // After every change of the VBA project box: what it names, and whether the layer choice applies.
    void updateVbaProjectState();

    QLineEdit* searchEdit = nullptr;
    QLineEdit* replacementEdit = nullptr;
    QCheckBox* lockedLayersCheckBox = nullptr;
    QLineEdit* vbaProjectEdit = nullptr;
    QLabel* vbaProjectStateLabel = nullptr;

protected:
    QString script(const QString& userScript) const override;
    bool readyToCreate() override;
};

} // namespace wizards
