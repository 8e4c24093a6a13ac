#include "batch/NightRunDialog.h"

#include "batch/Launch.h"
#include "batch/NightRun.h"
#include "platform/Clock.h"
#include "ui/TextBoxes.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace batch {

NightRunDialog::NightRunDialog(const platform::Clock& clock, QWidget* parent) : QDialog(parent), m_clock(clock) {
    setObjectName(QStringLiteral("NightRunDialog"));
    setWindowTitle(kNightRunCaption);
    setModal(false);

    auto* startLabel = new QLabel(QStringLiteral("Start Time:"), this);
    startTimeEdit = new QLineEdit(kDefaultRunTime, this);
    startTimeEdit->setObjectName(QStringLiteral("startTimeEdit"));
    startTimeHintLabel = new QLabel(QStringLiteral("eg: 9:00:00 PM"), this);
    startTimeHintLabel->setObjectName(QStringLiteral("startTimeHintLabel"));
    activateCheckBox = new QCheckBox(QStringLiteral("Activate"), this);
    activateCheckBox->setObjectName(QStringLiteral("activateCheckBox"));
    countdownLabel = new QLabel(this);
    countdownLabel->setObjectName(QStringLiteral("countdownLabel"));
    countdownLabel->setMinimumWidth(260);
    closeButton = new QPushButton(QStringLiteral("&Close"), this);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    closeButton->setAutoDefault(false);

    auto* layout = new QGridLayout(this);
    layout->addWidget(startLabel, 0, 0);
    layout->addWidget(startTimeEdit, 0, 1);
    layout->addWidget(startTimeHintLabel, 0, 2);
    layout->addWidget(activateCheckBox, 1, 0);
    layout->addWidget(countdownLabel, 1, 1, 1, 2);
    layout->addWidget(closeButton, 2, 2);

    tickTimer = new QTimer(this);
    tickTimer->setObjectName(QStringLiteral("tickTimer"));
    tickTimer->setInterval(1000);
    connect(tickTimer, &QTimer::timeout, this, &NightRunDialog::tick);
    connect(activateCheckBox, &QCheckBox::toggled, this, &NightRunDialog::activationToggled);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::hide);
    tickTimer->start();
    // A value pasted with its line end stays one line.
    ui::keepOneLine(this);
}

void NightRunDialog::activationToggled(bool on) {
    setWindowTitle(on ? kNightRunActiveCaption : kNightRunCaption);
    closeButton->setEnabled(!on);
    emit createButtonsEnabled(!on);
    if (!on) {
        countdownLabel->clear();
        emit createAndRunCaption(kCreateAndRunCaption);
    }
}

void NightRunDialog::tick() {
    if (!activateCheckBox->isChecked())
        return;
    const NightRunTick t =
        nightRunTick(startTimeEdit->text(), m_clock.now().time(), m_clock.amText(), m_clock.pmText());
    if (!t.readable) {
        countdownLabel->setText(QStringLiteral(" Please Correct your Start-Time"));
        return;
    }
    countdownLabel->setText(t.countdown);
    emit createAndRunCaption(t.runCaption);
    if (!t.startNow)
        return;
    // Off first, so that a tick during the run cannot start a second one.
    activateCheckBox->setChecked(false);
    closeButton->setEnabled(true);
    closeButton->click();
    emit startRun();
}

void NightRunDialog::reject() {
    if (!activateCheckBox->isChecked())
        QDialog::reject();
}

void NightRunDialog::closeEvent(QCloseEvent* event) {
    // Like "&Close": hidden, not destroyed, and not while a Night Run is active.
    event->ignore();
    if (!activateCheckBox->isChecked())
        hide();
}

} // namespace batch
