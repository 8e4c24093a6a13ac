/*
 * Holds the three run option check boxes and keeps SAVEAS and Test Run from being chosen together:
 * turning one on turns the other off, while both may be off. The rule sits in the two clicked
 * handlers, which setChecked does not trigger, so the choose methods call them directly.
 */
#include "app/RunOptionsGroup.h"

#include "app/PanelParts.h"

#include <QCheckBox>
#include <QVBoxLayout>

namespace app {

RunOptionsGroup::RunOptionsGroup(QWidget* parent) : QGroupBox(QStringLiteral("Options"), parent) {
    setObjectName(QStringLiteral("runOptionsGroup"));
    auto* v = new QVBoxLayout(this);
    tight(v);
    m_ui.saveAsCheckBox = checkBox("saveAsCheckBox", QStringLiteral("SA&VEAS"));
    m_ui.delayCheckBox = checkBox("delayCheckBox", QStringLiteral("Delay"));
    m_ui.testRunCheckBox = checkBox("testRunCheckBox", QStringLiteral("&Test Run"));
    v->addWidget(m_ui.saveAsCheckBox);
    v->addWidget(m_ui.delayCheckBox);
    v->addWidget(m_ui.testRunCheckBox);
    connect(m_ui.testRunCheckBox, &QCheckBox::clicked, this, &RunOptionsGroup::testRunClicked);
    connect(m_ui.saveAsCheckBox, &QCheckBox::clicked, this, &RunOptionsGroup::saveAsClicked);
}

bool RunOptionsGroup::saveAs() const {
    return m_ui.saveAsCheckBox->isChecked();
}

bool RunOptionsGroup::useDelay() const {
    return m_ui.delayCheckBox->isChecked();
}

bool RunOptionsGroup::testRun() const {
    return m_ui.testRunCheckBox->isChecked();
}

// Sets the boxes exactly as given, without the rule between SAVEAS and Test Run, so the caller
// answers for the combination.
void RunOptionsGroup::showChoices(bool saveAs, bool useDelay, bool testRun) {
    m_ui.delayCheckBox->setChecked(useDelay);
    m_ui.testRunCheckBox->setChecked(testRun);
    m_ui.saveAsCheckBox->setChecked(saveAs);
}

void RunOptionsGroup::chooseSaveAs(bool on) {
    if (m_ui.saveAsCheckBox->isChecked() == on)
        return;
    m_ui.saveAsCheckBox->setChecked(on);
    // Does what a click would: with Test Run on, chooseSaveAs(true) ends with SAVEAS on and Test
    // Run off. Turning SAVEAS off leaves Test Run alone.
    saveAsClicked();
}

void RunOptionsGroup::chooseTestRun(bool on) {
    if (m_ui.testRunCheckBox->isChecked() == on)
        return;
    m_ui.testRunCheckBox->setChecked(on);
    testRunClicked();
}

void RunOptionsGroup::setUseDelay(bool on) {
    m_ui.delayCheckBox->setChecked(on);
}

void RunOptionsGroup::setTestRunEnabled(bool on) {
    m_ui.testRunCheckBox->setEnabled(on);
}

void RunOptionsGroup::clearTestRun() {
    m_ui.testRunCheckBox->setChecked(false);
}

// Disabled boxes keep their check marks, so the options can still be read.
void RunOptionsGroup::lock() {
    for (QCheckBox* box : {m_ui.delayCheckBox, m_ui.saveAsCheckBox, m_ui.testRunCheckBox})
        box->setEnabled(false);
}

// The box chosen last wins.
void RunOptionsGroup::testRunClicked() {
    if (m_ui.testRunCheckBox->isChecked())
        m_ui.saveAsCheckBox->setChecked(false);
}

void RunOptionsGroup::saveAsClicked() {
    if (m_ui.saveAsCheckBox->isChecked())
        m_ui.testRunCheckBox->setChecked(false);
}

} // namespace app
