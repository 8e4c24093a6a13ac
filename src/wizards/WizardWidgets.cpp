/*
 * Builds the pair of radio buttons with which a wizard chooses between appending and overwriting,
 * and returns them in a layout the caller has to place.
 */
#include "wizards/WizardWidgets.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

namespace wizards {

QVBoxLayout* outputModes(QWidget* owner, QRadioButton*& optAppend, QRadioButton*& optOverWrite) {
    optAppend = new QRadioButton(QStringLiteral("Append to User Script"));
    optAppend->setObjectName(QStringLiteral("optAppend"));
    optOverWrite = new QRadioButton(QStringLiteral("Overwrite"));
    optOverWrite->setObjectName(QStringLiteral("optOverWrite"));
    // The group makes the two exclude each other wherever the layout is placed, and owner deletes
    // it.
    auto* group = new QButtonGroup(owner);
    group->addButton(optAppend);
    group->addButton(optOverWrite);
    optAppend->setChecked(true);
    auto* modes = new QVBoxLayout;
    modes->addWidget(optAppend);
    modes->addWidget(optOverWrite);
    return modes;
}

} // namespace wizards
