/*
 * Shows one tip at a time in a read-only box, lets the user browse with two buttons, and keeps the
 * tip number and the show-at-startup choice in the settings store. m_tips holds the tips and the
 * current position; the browse slots move that position and showTip copies its text and label into
 * the widgets. The check box is stored at each click, the tip number only when the close button is
 * used.
 */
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

TipOfTheDayDialog::TipOfTheDayDialog(platform::SettingsStore& store, const QString& tipsFile, bool showAtStart,
                                     QWidget* parent)
    : QDialog(parent), m_store(store), m_tips(base::Tips::read(tipsFile)) {
    setObjectName(QStringLiteral("TipOfTheDayDialog"));
    setWindowTitle(QStringLiteral(" Tip of the Day"));
    // A fixed tool window without control box, kept out of the task bar.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);

    tipEdit = named(new QPlainTextEdit, "tipEdit");
    tipEdit->setReadOnly(true);
    tipEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    tipEdit->setFont(QFont(QStringLiteral("Arial"), 12));
    tipEdit->setMinimumSize(420, 180);
    previousTipButton = named(new QPushButton(QStringLiteral("<<")), "previousTipButton");
    nextTipButton = named(new QPushButton(QStringLiteral(">>")), "nextTipButton");
    for (QPushButton* b : {previousTipButton, nextTipButton}) {
        // An auto-default button becomes the default one while it has the focus; switched off
        // here, so that Enter keeps meaning "&Close".
        b->setAutoDefault(false);
        b->setFixedWidth(48);
    }
    tipNumberLabel = named(new QLabel, "tipNumberLabel");
    showAtStartCheckBox = named(new QCheckBox(QStringLiteral("Show Tip of the Day at Startup")), "showAtStartCheckBox");
    closeButton = named(new QPushButton(QStringLiteral("&Close")), "closeButton");
    closeButton->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tipEdit, 1);
    auto* browse = new QHBoxLayout;
    browse->addWidget(previousTipButton);
    browse->addWidget(nextTipButton);
    browse->addSpacing(8);
    browse->addWidget(tipNumberLabel);
    browse->addStretch();
    layout->addLayout(browse);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(showAtStartCheckBox);
    bottom->addStretch();
    bottom->addWidget(closeButton);
    layout->addLayout(bottom);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(nextTipButton, &QPushButton::clicked, this, &TipOfTheDayDialog::showNextTip);
    connect(previousTipButton, &QPushButton::clicked, this, &TipOfTheDayDialog::showPreviousTip);
    // clicked comes from the user and not from setChecked, so ticking the box at the end of the
    // constructor writes nothing to the store.
    connect(showAtStartCheckBox, &QCheckBox::clicked, this, &TipOfTheDayDialog::storeShowAtStart);
    connect(closeButton, &QPushButton::clicked, this, &TipOfTheDayDialog::storeTipAndClose);

    if (m_tips.hasTips()) {
        m_tips.start(base::readTipNumber(m_store));
    } else {
        // Without tips there is nothing to browse or to show at startup, so those controls go and
        // only the text box and "&Close" remain. The list's type is spelled out because the
        // pointers are of different classes and it could not be deduced.
        for (QWidget* w :
             std::initializer_list<QWidget*>{previousTipButton, nextTipButton, showAtStartCheckBox, tipNumberLabel})
            w->hide();
    }
    showTip();
    showAtStartCheckBox->setChecked(showAtStart);
}

void TipOfTheDayDialog::showModal() {
    // The flag is set on the first showing even when the parent is not visible; in that case the
    // window is not centred then or later.
    if (!m_placed) {
        m_placed = true;
        adjustSize();
        if (parentWidget() && parentWidget()->isVisible())
            ui::centreOver(this, parentWidget());
    }
    closeButton->setFocus();
    exec();
}

void TipOfTheDayDialog::showTip() {
    tipEdit->setPlainText(m_tips.text());
    tipNumberLabel->setText(m_tips.label());
}

void TipOfTheDayDialog::showNextTip() {
    m_tips.next();
    showTip();
}

void TipOfTheDayDialog::showPreviousTip() {
    m_tips.previous();
    showTip();
}

void TipOfTheDayDialog::storeShowAtStart() {
    base::writeTipsShow(m_store, showAtStartCheckBox->isChecked());
}

void TipOfTheDayDialog::storeTipAndClose() {
    // With no tip on display there is no number to keep; the stored one stays for the next start.
    if (m_tips.hasTips())
        base::writeTipNumber(m_store, m_tips.current());
    // Hides the window and ends the exec() that showModal is waiting in.
    accept();
}

// QDialog turns Esc into a call of reject(), so the empty body is what keeps the window open.
void TipOfTheDayDialog::reject() {}

void TipOfTheDayDialog::closeEvent(QCloseEvent* event) {
    // A spontaneous close comes from the window system, such as Alt+F4, and is refused. A close()
    // from the program goes through: hide() ends exec(), and the tip number is not stored.
    if (event->spontaneous()) {
        event->ignore();
        return;
    }
    hide();
    event->accept();
}

} // namespace help
