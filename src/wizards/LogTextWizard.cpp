/*
 * Builds a form with a search pattern, a report file and two options, and turns it into a script.
 * The constructor fills the base window's content layout from top to bottom, so the order of its
 * calls is the order on the screen. Nothing is copied out of the boxes as the user types; script()
 * reads them when it is called and leaves the script text itself to logTextScript().
 */
#include "wizards/LogTextWizard.h"

#include "ui/TextBoxes.h"
#include "wizards/TextSearchScripts.h"
#include "wizards/WizardCommon.h"
#include "wizards/WizardWidgets.h"

#include <QCheckBox>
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
    heading->setObjectName(QStringLiteral("headingLabel"));
    // font() gives the label's font to a copy, so the bold version has to be set back on the
    // label.
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    contentLayout()->addWidget(heading);

    auto* grid = new QGridLayout;
    searchEdit = new QLineEdit(kLogTextPatternDefault);
    searchEdit->setObjectName(QStringLiteral("searchEdit"));
    reportFileEdit = new QLineEdit(kLogTextReportDefault);
    reportFileEdit->setObjectName(QStringLiteral("reportFileEdit"));
    reportFileEdit->setMinimumWidth(340);
    auto* search = new QLabel(QStringLiteral("Search for:"));
    search->setBuddy(searchEdit);
    auto* output = new QLabel(QStringLiteral("Report in:"));
    output->setBuddy(reportFileEdit);
    auto* caseNote = new QLabel(QStringLiteral("(CaSe SeNsItIvE)"));
    caseNote->setObjectName(QStringLiteral("caseNoteLabel"));
    grid->addWidget(search, 0, 0);
    grid->addWidget(searchEdit, 0, 1);
    grid->addWidget(caseNote, 0, 2);
    grid->addWidget(output, 1, 0);
    // Spans columns 1 and 2, so the report path also runs below the case note.
    grid->addWidget(reportFileEdit, 1, 1, 1, 2);
    contentLayout()->addLayout(grid);

    auto* wildcards = new QGroupBox(QStringLiteral("Remember to use Wildcards such as:"));
    wildcards->setObjectName(QStringLiteral("wildcardsGroup"));
    auto* lines = new QVBoxLayout(wildcards);
    for (const QString& text : {QStringLiteral("* (asterisk) - matches any character sequence"),
                                QStringLiteral("? (question mark) - matches any single character"),
                                QStringLiteral("~ (tilde) - if this is the first character, it matches anything "
                                               "except the matchstring"),
                                QStringLiteral("@ (at) - matches any single alphabetic character"),
                                QStringLiteral("# (pound) - matches any single numeric digit")})
        lines->addWidget(new QLabel(text));
    contentLayout()->addWidget(wildcards);

    // Makes a check box, adds it at the current end of the content layout and returns it for the
    // member. The lambda captures by reference and is used only inside the constructor.
    const auto check = [&](const QString& caption, const char* name) {
        auto* c = new QCheckBox(caption);
        c->setObjectName(QLatin1String(name));
        contentLayout()->addWidget(c);
        return c;
    };
    blocksCheckBox = check(QStringLiteral("Search inside BLOCKS too"), "blocksCheckBox");
    lockedLayersCheckBox = check(QStringLiteral("Include locked and frozen layers"), "lockedLayersCheckBox");
    contentLayout()->addWidget(noteLabel("reportNoteLabel", reportFileNote()));
    addLispNotes();
    // A value pasted with its line end stays one line of the script.
    ui::keepOneLine(this);
}

// The boxes are children in Qt's object tree and go with the window, so the pointers to them are
// not deleted here.
LogTextWizard::~LogTextWizard() = default;

QString LogTextWizard::script(const QString& userScript) const {
    // The two flags are passed by position: blocks first, then locked and frozen layers. Swapping
    // them would still compile, as both are bool.
    return logTextScript(userScript, m_services.dirs.appDir, searchEdit->text(), reportFileEdit->text(),
                         {blocksCheckBox->isChecked(), lockedLayersCheckBox->isChecked()});
}

} // namespace wizards
