#pragma once

#include "wizards/LayoutScript.h"
#include "wizards/RowWizard.h"

namespace wizards {

// " Layout Wizard": one "-LAYOUT" option (Copy, Delete, New, Rename) for fifty rows of a tab name
// and, for Copy and Rename, a new tab name. Templates are "*.ltw" files in DATA and the state file
// is "<login>-LTW.tmp"; neither keeps the option, which starts at Copy in a new window. A Delete
// row without a tab name is refused: AutoCAD would delete the current layout.
class LayoutWizard : public RowWizard {
    Q_OBJECT

public:
    LayoutWizard(WizardHost& host, const base::Services& services, QWidget* parent = nullptr);
    ~LayoutWizard() override;

    LayoutCommand command() const;
    LayoutContent content() const;
    void setContent(const LayoutContent& content);
    // Shows the new-name column for Copy and Rename, hides it for Delete and New.
    void updateNewNameColumn();

    std::array<QRadioButton*, 4> commandRadios{}; // Copy, Delete, New, Rename

protected:
    QStringList fields() const override;
    void setFields(const QStringList& lines) override;
    QString script(const QString& userScript) const override;
    bool readyToCreate() override;
    void resetContent() override;
};

} // namespace wizards
