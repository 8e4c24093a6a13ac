#include "wizards/MtextReplaceWizard.h"

#include "ui/TextBoxes.h"
#include "wizards/TextSearchScripts.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace wizards {

MtextReplaceWizard::MtextReplaceWizard(WizardHost& host, const base::Services& services, QWidget* parent)
    : ScriptWizard(host, services,
                   {"MtextReplaceWizard", QStringLiteral("MText Search and Replace"), QStringLiteral("&Create"), false},
                   parent) {
    auto* note = new QLabel(QStringLiteral("This Wizard creates a script to perform a \"search and replace\" on MTEXT "
                                           "and regular text in your drawings."));
    note->setObjectName(QStringLiteral("noteLabel"));
    note->setWordWrap(true);
    contentLayout()->addWidget(note);

    auto* grid = new QGridLayout;
    searchEdit = new QLineEdit;
    searchEdit->setObjectName(QStringLiteral("searchEdit"));
    searchEdit->setMinimumWidth(300);
    replacementEdit = new QLineEdit;
    replacementEdit->setObjectName(QStringLiteral("replacementEdit"));
    auto* search = new QLabel(QStringLiteral("Search for:"));
    search->setBuddy(searchEdit);
    auto* replace = new QLabel(QStringLiteral("Replace With:"));
    replace->setBuddy(replacementEdit);
    grid->addWidget(search, 0, 0);
    grid->addWidget(searchEdit, 0, 1);
    grid->addWidget(replace, 1, 0);
    grid->addWidget(replacementEdit, 1, 1);
    contentLayout()->addLayout(grid);
    // A value pasted with its line end stays one line of the script.
    ui::keepOneLine(this);
}

MtextReplaceWizard::~MtextReplaceWizard() = default;

QString MtextReplaceWizard::script(const QString& userScript) const {
    return mtextScript(userScript, searchEdit->text(), replacementEdit->text());
}

} // namespace wizards
