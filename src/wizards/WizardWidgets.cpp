#include "wizards/WizardWidgets.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

namespace wizards {

QVBoxLayout* outputModes(QWidget* owner, QRadioButton*& appendRadio, QRadioButton*& overwriteRadio) {
    appendRadio = new QRadioButton(QStringLiteral("Append to User Script"));
    appendRadio->setObjectName(QStringLiteral("appendRadio"));
    overwriteRadio = new QRadioButton(QStringLiteral("Overwrite"));
    overwriteRadio->setObjectName(QStringLiteral("overwriteRadio"));
    auto* group = new QButtonGroup(owner);
    group->addButton(appendRadio);
    group->addButton(overwriteRadio);
    appendRadio->setChecked(true);
    auto* modes = new QVBoxLayout;
    modes->addWidget(appendRadio);
    modes->addWidget(overwriteRadio);
    return modes;
}

} // namespace wizards
