#include "wizards/PurgeWizard.h"

#include "wizards/OtherScripts.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace wizards {

PurgeWizard::PurgeWizard(WizardHost& host, const base::Services& services, QWidget* parent)
    : ScriptWizard(host, services, {"PurgeWizard", QStringLiteral(" Purge Wizard"), QStringLiteral("&Create"), false},
                   parent) {
    auto* frame = new QGroupBox;
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* column = new QVBoxLayout(frame);
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < int(Option1.size()); ++i) {
        Option1[i] = new QRadioButton(purgeChoices()[i].caption);
        Option1[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        group->addButton(Option1[i], i);
        column->addWidget(Option1[i]);
    }
    Option1[0]->setChecked(true);
    contentLayout()->addWidget(frame);
}

PurgeWizard::~PurgeWizard() = default;

QString PurgeWizard::letter() const {
    for (int i = 0; i < int(Option1.size()); ++i) {
        if (Option1[i]->isChecked())
            return purgeChoices()[i].letter;
    }
    return purgeChoices()[0].letter;
}

QString PurgeWizard::script(const QString& userScript) const {
    return purgeScript(userScript, letter());
}

} // namespace wizards
