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
    tbRunTime = new QLineEdit(kDefaultRunTime, this);
    tbRunTime->setObjectName(QStringLiteral("tbRunTime"));
    lblRunTimeHint = new QLabel(QStringLiteral("eg: 9:00:00 PM"), this);
    lblRunTimeHint->setObjectName(QStringLiteral("lblRunTimeHint"));
    chkActivate = new QCheckBox(QStringLiteral("Activate"), this);
    chkActivate->setObjectName(QStringLiteral("chkActivate"));
    lblCountDown = new QLabel(this);
    lblCountDown->setObjectName(QStringLiteral("lblCountDown"));
    lblCountDown->setMinimumWidth(260);
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setAutoDefault(false);

    auto* layout = new QGridLayout(this);
    layout->addWidget(startLabel, 0, 0);
    layout->addWidget(tbRunTime, 0, 1);
    layout->addWidget(lblRunTimeHint, 0, 2);
    layout->addWidget(chkActivate, 1, 0);
    layout->addWidget(lblCountDown, 1, 1, 1, 2);
    layout->addWidget(cmdClose, 2, 2);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &NightRunDialog::Timer1_Timer);
    connect(chkActivate, &QCheckBox::toggled, this, &NightRunDialog::chkActivate_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::hide);
    Timer1->start();
    // A value pasted with its line end stays one line.
    ui::keepOneLine(this);
}

void NightRunDialog::chkActivate_Click(bool on) {
    setWindowTitle(on ? kNightRunActiveCaption : kNightRunCaption);
    cmdClose->setEnabled(!on);
    emit createButtonsEnabled(!on);
    if (!on) {
        lblCountDown->clear();
        emit createAndRunCaption(kCreateAndRunCaption);
    }
}

void NightRunDialog::Timer1_Timer() {
    if (!chkActivate->isChecked())
        return;
    const NightRunTick t = nightRunTick(tbRunTime->text(), m_clock.now().time(), m_clock.amText(), m_clock.pmText());
    if (!t.readable) {
        lblCountDown->setText(QStringLiteral(" Please Correct your Start-Time"));
        return;
    }
    lblCountDown->setText(t.countdown);
    emit createAndRunCaption(t.runCaption);
    if (!t.startNow)
        return;
    // Off first, so that a tick during the run cannot start a second one.
    chkActivate->setChecked(false);
    cmdClose->setEnabled(true);
    cmdClose->click();
    emit startRun();
}

void NightRunDialog::reject() {
    if (!chkActivate->isChecked())
        QDialog::reject();
}

void NightRunDialog::closeEvent(QCloseEvent* event) {
    // Like "&Close": hidden, not destroyed, and not while a Night Run is active.
    event->ignore();
    if (!chkActivate->isChecked())
        hide();
}

} // namespace batch
