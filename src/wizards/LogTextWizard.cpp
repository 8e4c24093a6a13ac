#include "wizards/LogTextWizard.h"

#include "ui/TextBoxes.h"
#include "wizards/TextSearchScripts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace wizards {

LogTextWizard::LogTextWizard(WizardHost& host, const base::Services& services, QWidget* parent)
    : ScriptWizard(host, services,
                   {"LogTextWizard", QStringLiteral(" Search and LOG Text Wizard"), QStringLiteral("&Create"), true},
                   parent) {
    auto* heading = new QLabel(QStringLiteral("This Wizard creates scripts that search through TEXT entities only!"));
    heading->setObjectName(QStringLiteral("lblHeading"));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    contentLayout()->addWidget(heading);

    auto* grid = new QGridLayout;
    tbSearchFor = new QLineEdit(kLogTextPatternDefault);
    tbSearchFor->setObjectName(QStringLiteral("tbSearchFor"));
    tbOutput = new QLineEdit(kLogTextReportDefault);
    tbOutput->setObjectName(QStringLiteral("tbOutput"));
    tbOutput->setMinimumWidth(340);
    auto* search = new QLabel(QStringLiteral("Search for:"));
    search->setBuddy(tbSearchFor);
    auto* output = new QLabel(QStringLiteral("Report in:"));
    output->setBuddy(tbOutput);
    auto* caseNote = new QLabel(QStringLiteral("(CaSe SeNsItIvE)"));
    caseNote->setObjectName(QStringLiteral("lblCase"));
    grid->addWidget(search, 0, 0);
    grid->addWidget(tbSearchFor, 0, 1);
    grid->addWidget(caseNote, 0, 2);
    grid->addWidget(output, 1, 0);
    grid->addWidget(tbOutput, 1, 1, 1, 2);
    contentLayout()->addLayout(grid);

    auto* wildcards = new QGroupBox(QStringLiteral("Remember to use Wildcards such as:"));
    wildcards->setObjectName(QStringLiteral("fraWildcards"));
    auto* lines = new QVBoxLayout(wildcards);
    for (const QString& text : {QStringLiteral("* (asterisk) - matches any character sequence"),
                                QStringLiteral("? (question mark) - matches any single character"),
                                QStringLiteral("~ (tilde) - if this is the first character, it matches anything "
                                               "except the matchstring"),
                                QStringLiteral("@ (at) - matches any single alphabetic character"),
                                QStringLiteral("# (pound) - matches any single numeric digit")})
        lines->addWidget(new QLabel(text));
    contentLayout()->addWidget(wildcards);
    // A value pasted with its line end stays one line of the script.
    ui::keepOneLine(this);
}

LogTextWizard::~LogTextWizard() = default;

QString LogTextWizard::script(const QString& userScript) const {
    return logTextScript(userScript, m_services.dirs.appDir, tbSearchFor->text(), tbOutput->text());
}

} // namespace wizards
