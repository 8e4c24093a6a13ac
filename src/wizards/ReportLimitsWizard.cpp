/*
 * Asks for the name of a report file and passes it, with the application directory, to
 * limitsOutScript(), which writes the script. The name is read when the script is built, so the
 * last edit counts.
 */
#include "wizards/ReportLimitsWizard.h"

#include "ui/TextBoxes.h"
#include "wizards/TextSearchScripts.h"
#include "wizards/WizardCommon.h"
#include "wizards/WizardWidgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace wizards {

ReportLimitsWizard::ReportLimitsWizard(WizardHost& host, const base::Services& services, QWidget* parent)
    : ScriptWizard(host, services,
                   {"ReportLimitsWizard", QStringLiteral(" Report Limits Wizard"), QStringLiteral("&Create"), true},
                   parent) {
    auto* row = new QHBoxLayout;
    // The default is ordinary text, so the wizard can be used without typing. Clearing the box
    // does not bring it back: limitsOutScript() then gets an empty name.
    reportFileEdit = new QLineEdit(kLimitsReportDefault);
    reportFileEdit->setObjectName(QStringLiteral("reportFileEdit"));
    reportFileEdit->setMinimumWidth(300);
    auto* label = new QLabel(QStringLiteral("Report in:"));
    label->setBuddy(reportFileEdit);
    row->addWidget(label);
    row->addWidget(reportFileEdit);
    contentLayout()->addLayout(row);
    contentLayout()->addWidget(noteLabel("reportNoteLabel", reportFileNote()));
    addLispNotes();
    // A value pasted with its line end stays one line of the script.
    ui::keepOneLine(this);
}

ReportLimitsWizard::~ReportLimitsWizard() = default;

QString ReportLimitsWizard::script(const QString& userScript) const {
    return limitsOutScript(userScript, m_services.dirs.appDir, reportFileEdit->text());
}

} // namespace wizards
