/*
 * Offers one radio button per purge choice and builds the script for the one that is checked. The
 * index of a button is also its row in purgeChoices(), which gives both the caption shown and the
 * letter sent.
 */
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
    frame->setObjectName(QStringLiteral("kindsGroup"));
    auto* column = new QVBoxLayout(frame);
    auto* group = new QButtonGroup(this);
    // The bound is the size of kindRadios, so purgeChoices() must have at least as many rows.
    for (int i = 0; i < int(kindRadios.size()); ++i) {
        kindRadios[i] = new QRadioButton(purgeChoices()[i].caption);
        kindRadios[i]->setObjectName(QStringLiteral("kindRadio%1").arg(i));
        group->addButton(kindRadios[i], i);
        column->addWidget(kindRadios[i]);
    }
    // Starting with one checked means the exclusive group has a choice from then on.
    kindRadios[0]->setChecked(true);
    contentLayout()->addWidget(frame);
}

PurgeWizard::~PurgeWizard() = default;

QString PurgeWizard::letter() const {
    for (int i = 0; i < int(kindRadios.size()); ++i) {
        if (kindRadios[i]->isChecked())
            return purgeChoices()[i].letter;
    }
    // A fallback for when no button is checked: the first row, letter "A".
    return purgeChoices()[0].letter;
}

QString PurgeWizard::script(const QString& userScript) const {
    return purgeScript(userScript, letter());
}

} // namespace wizards
