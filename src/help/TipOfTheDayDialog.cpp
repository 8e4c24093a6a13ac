#include "help/TipOfTheDayDialog.h"

#include "platform/SettingsStore.h"
#include "ui/Named.h"
#include "ui/Placement.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace help {

using ui::named;

TipOfTheDayDialog::TipOfTheDayDialog(platform::SettingsStore& store, const QString& tipsFile, qint16 tipsShow,
                                     QWidget* parent)
    : QDialog(parent), m_store(store), m_tips(base::Tips::read(tipsFile)) {
    setObjectName(QStringLiteral("TipOfTheDayDialog"));
    setWindowTitle(QStringLiteral(" Tip of the Day"));
    // A fixed tool window without control box, kept out of the task bar.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);

    Text1 = named(new QPlainTextEdit, "Text1");
    Text1->setReadOnly(true);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setFont(QFont(QStringLiteral("Arial"), 12));
    Text1->setMinimumSize(420, 180);
    cmdPreviousTip = named(new QPushButton(QStringLiteral("<<")), "cmdPreviousTip");
    cmdNextTip = named(new QPushButton(QStringLiteral(">>")), "cmdNextTip");
    for (QPushButton* b : {cmdPreviousTip, cmdNextTip}) {
        b->setAutoDefault(false);
        b->setFixedWidth(48);
    }
    lblTipNum = named(new QLabel, "lblTipNum");
    Check1 = named(new QCheckBox(QStringLiteral("Show Tip of the Day at Startup")), "Check1");
    cmdClose = named(new QPushButton(QStringLiteral("&Close")), "cmdClose");
    cmdClose->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Text1, 1);
    auto* browse = new QHBoxLayout;
    browse->addWidget(cmdPreviousTip);
    browse->addWidget(cmdNextTip);
    browse->addSpacing(8);
    browse->addWidget(lblTipNum);
    browse->addStretch();
    layout->addLayout(browse);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Check1);
    bottom->addStretch();
    bottom->addWidget(cmdClose);
    layout->addLayout(bottom);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdNextTip, &QPushButton::clicked, this, &TipOfTheDayDialog::cmdNextTip_Click);
    connect(cmdPreviousTip, &QPushButton::clicked, this, &TipOfTheDayDialog::cmdPreviousTip_Click);
    connect(Check1, &QCheckBox::clicked, this, &TipOfTheDayDialog::Check1_Click);
    connect(cmdClose, &QPushButton::clicked, this, &TipOfTheDayDialog::cmdClose_Click);

    if (m_tips.hasTips()) {
        m_tips.start(base::readTipNumber(m_store));
    } else {
        for (QWidget* w : std::initializer_list<QWidget*>{cmdPreviousTip, cmdNextTip, Check1, lblTipNum})
            w->hide();
    }
    showTip();
    Check1->setChecked(tipsShow == 1);
}

void TipOfTheDayDialog::showModal() {
    if (!m_placed) {
        m_placed = true;
        adjustSize();
        if (parentWidget() && parentWidget()->isVisible())
            ui::centreOver(this, parentWidget());
    }
    cmdClose->setFocus();
    exec();
}

void TipOfTheDayDialog::showTip() {
    Text1->setPlainText(m_tips.text());
    lblTipNum->setText(m_tips.label());
}

void TipOfTheDayDialog::cmdNextTip_Click() {
    m_tips.next();
    showTip();
}

void TipOfTheDayDialog::cmdPreviousTip_Click() {
    m_tips.previous();
    showTip();
}

void TipOfTheDayDialog::Check1_Click() {
    base::writeTipsShow(m_store, Check1->isChecked());
}

void TipOfTheDayDialog::cmdClose_Click() {
    // With no tip on display there is no number to keep; the stored one stays for the next start.
    if (m_tips.hasTips())
        base::writeTipNumber(m_store, m_tips.current());
    accept();
}

void TipOfTheDayDialog::reject() {}

void TipOfTheDayDialog::closeEvent(QCloseEvent* event) {
    if (event->spontaneous()) {
        event->ignore();
        return;
    }
    hide();
    event->accept();
}

} // namespace help
