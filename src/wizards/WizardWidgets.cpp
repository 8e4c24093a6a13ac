/*
 * Builds the output mode pair and the note label that wizard windows put into their own layouts;
 * the caller must place both results, as neither gets a parent here.
 */
#include "wizards/WizardWidgets.h"

#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace wizards {

QVBoxLayout* outputModes(QWidget* owner, QRadioButton*& appendRadio, QRadioButton*& overwriteRadio) {
    appendRadio = new QRadioButton(QStringLiteral("Append to User Script"));
    appendRadio->setObjectName(QStringLiteral("appendRadio"));
    overwriteRadio = new QRadioButton(QStringLiteral("Overwrite"));
    overwriteRadio->setObjectName(QStringLiteral("overwriteRadio"));
    // A QButtonGroup is no widget and no layout takes it over, so owner is what deletes it.
    auto* group = new QButtonGroup(owner);
    group->addButton(appendRadio);
    group->addButton(overwriteRadio);
    appendRadio->setChecked(true);
    auto* modes = new QVBoxLayout;
    modes->addWidget(appendRadio);
    modes->addWidget(overwriteRadio);
    return modes;
}

QLabel* noteLabel(const char* name, const QString& text) {
    auto* label = new QLabel(text);
    label->setObjectName(QLatin1String(name));
    // Plain text keeps a "<" or "&" in the note from being read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    // Wide enough for a folder path, and no wider than the window's inputs.
    label->setFixedWidth(420);
    return label;
}

} // namespace wizards
