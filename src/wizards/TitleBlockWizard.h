#pragma once

#include "wizards/RowWizard.h"
#include "wizards/TitleBlockScript.h"

namespace wizards {

// " Title-Block Update Wizard": a block name and fifty rows of "Change" attribute "to" text or
// tag, each with an example of what the tag gives today. Its script loads the attribute changer
// TB_WIZ1.LSP from the LISP folder and calls TB_WIZ1 once per filled row; templates are "*.TBW"
// files in DATA and the state file is "<login>-tbw.tmp".
class TitleBlockWizard : public RowWizard {
    Q_OBJECT

public:
    TitleBlockWizard(WizardHost& host, const base::Services& services, QWidget* parent = nullptr);
    ~TitleBlockWizard() override;

    TitleBlockContent content() const;
    void setContent(const TitleBlockContent& content);
    // Runs the example of every row.
    void refreshExamples();

    QLineEdit* blockNameEdit = nullptr;
    std::array<QLabel*, kRows> exampleLabels{}; // the output examples
    std::array<QLabel*, kRows / kRowsPerTab> exampleHeadLabels{};

protected:
    QStringList fields() const override;
    void setFields(const QStringList& lines) override;
    QString script(const QString& userScript) const override;
    void resetContent() override;
    void activated() override;

private:
    bool m_settingContent = false; // one refresh for a whole template, not one per box
};

} // namespace wizards
