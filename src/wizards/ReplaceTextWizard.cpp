#include "wizards/ReplaceTextWizard.h"

#include "ui/TextBoxes.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace wizards {

ReplaceTextWizard::ReplaceTextWizard(WizardHost& host, const base::Services& services, QWidget* parent)
    : ScriptWizard(
          host, services,
          {"ReplaceTextWizard", QStringLiteral(" Search and Replace Text Wizard"), QStringLiteral("&Create"), true},
          parent) {
    auto* grid = new QGridLayout;
    const auto box = [&](int row, const QString& caption, const char* name) {
        auto* edit = new QLineEdit;
        edit->setObjectName(QLatin1String(name));
        edit->setMinimumWidth(300);
        auto* label = new QLabel(caption);
        label->setBuddy(edit);
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row, 1);
        return edit;
    };
    tbSearchFor = box(0, QStringLiteral("Search for:"), "tbSearchFor");
    tbReplaceText = box(1, QStringLiteral("Replace with:"), "tbReplaceText");
    contentLayout()->addLayout(grid);

    const auto check = [&](const QString& caption, const char* name) {
        auto* c = new QCheckBox(caption);
        c->setObjectName(QLatin1String(name));
        contentLayout()->addWidget(c);
        connect(c, &QCheckBox::clicked, this, &ReplaceTextWizard::checkBox_Click);
        return c;
    };
    chkRegText = check(QStringLiteral("Process regular TEXT Entities"), "chkRegText");
    chkDims = check(QStringLiteral("Process DIMENSION"), "chkDims");
    chkBlocks = check(QStringLiteral("Process BLOCKS"), "chkBlocks");
    chkSearchMtext = check(QStringLiteral("Process MTEXT (VBA)"), "chkSearchMtext");
    chkRegText->setChecked(true);
    // A value pasted with its line end stays one line of the script.
    ui::keepOneLine(this);
}

ReplaceTextWizard::~ReplaceTextWizard() = default;

RepTextInput ReplaceTextWizard::input() const {
    RepTextInput in;
    in.search = tbSearchFor->text();
    in.replacement = tbReplaceText->text();
    in.regularText = chkRegText->isChecked();
    in.dimensions = chkDims->isChecked();
    in.blocks = chkBlocks->isChecked();
    in.mtext = chkSearchMtext->isChecked();
    return in;
}

void ReplaceTextWizard::checkBox_Click() {
    cmdCreate->setEnabled(chkRegText->isChecked() || chkDims->isChecked() || chkBlocks->isChecked() ||
                          chkSearchMtext->isChecked());
}

QString ReplaceTextWizard::script(const QString& userScript) const {
    return repTextScript(userScript, m_services.dirs.appDir, input());
}

} // namespace wizards
