/*
 * Lays out the row with the counts, the Create buttons, the QuickPick button and the user set
 * radio buttons, and turns clicks on the buttons into signals. The owner does the work and reports
 * back through applyRefresh and the show methods, which change captions and states without sending
 * those signals again. One thing is carried out here: a click on the processed count offers to
 * reset it, which changes the shared settings as well as the label.
 */
#include "app/RunBar.h"

#include "app/PanelParts.h"
#include "base/Settings.h"
#include "queue/QueueOps.h"
#include "queue/QueueRefresh.h"
#include "ui/Named.h"
#include "ui/Twips.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace app {

// The counts keep the width they have always had, or that of the longest caption they show.
constexpr int kCountsTwips = 1750;
// The Create buttons are as large as they have always been where the window has room for them.
constexpr int kCreateButtonWidthTwips = 2500;
constexpr int kCreateButtonHeightTwips = 547;

RunBar::RunBar(const base::Services& services, base::Settings& settings, QWidget* parent)
    : QWidget(parent), m_services(services), m_settings(settings) {
    setObjectName(QStringLiteral("runBar"));
    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(4);
    h->addWidget(buildCounts());

    m_ui.createScriptButton = button("createScriptButton", QStringLiteral("&Create Batch Script"));
    m_ui.createAndRunButton = button("createAndRunButton", QStringLiteral("Create && &RUN Batch Script"));
    for (QPushButton* b : {m_ui.createScriptButton, m_ui.createAndRunButton}) {
        // In a narrow window a button gives up what its caption does not need.
        captionWidth(b, 0);
        b->setMinimumHeight(ui::twipsToPixels(kCreateButtonHeightTwips, this));
        // The maximum must not fall below the minimum width, so that is read here after it has
        // been settled. At 96 dpi 2500 twips are about 167 pixels; a button that needs 190 gets
        // 190 as its maximum.
        b->setMaximumWidth(qMax(ui::twipsToPixels(kCreateButtonWidthTwips, this), b->minimumWidth()));
        h->addWidget(b, 1);
    }
    // Takes the width left over once the Create buttons have reached their maximum, which keeps
    // the controls after it at the right.
    h->addStretch(1);
    m_ui.queueQuickPickButton = button("queueQuickPickButton", QStringLiteral("Quic&kQueue"));
    h->addWidget(m_ui.queueQuickPickButton, 0, Qt::AlignBottom);

    m_ui.userSetGroup = ui::named(new QGroupBox(QStringLiteral("User Set")), "userSetGroup");
    auto* sets = new QHBoxLayout(m_ui.userSetGroup);
    sets->setContentsMargins(4, 2, 4, 2);
    sets->setSpacing(2);
    for (int i = 0; i < kUserSets; ++i) {
        QRadioButton* set = m_ui.userSetRadios[i] = new QRadioButton;
        // clicked comes from the user and not from setChecked, so showUserSet can mark a set
        // without having it chosen again. The index is captured by value because i changes with
        // the loop.
        connect(set, &QRadioButton::clicked, this, [this, i] { emit userSetChosen(i); });
        // Object names count from 0 and tool tips from 1: for i = 0 they are userSetRadio0 and
        // User Set 1.
        set->setObjectName(QStringLiteral("userSetRadio%1").arg(i));
        set->setToolTip(QStringLiteral("User Set %1").arg(i + 1));
        sets->addWidget(set);
    }
    m_ui.userSetRadios[0]->setChecked(true);
    h->addWidget(m_ui.userSetGroup);

    connect(m_ui.createScriptButton, &QPushButton::clicked, this, &RunBar::createRequested);
    connect(m_ui.createAndRunButton, &QPushButton::clicked, this, &RunBar::createAndRunRequested);
    connect(m_ui.queueQuickPickButton, &QPushButton::clicked, this, &RunBar::queueQuickPickRequested);
}

// Builds the three labels in a box of fixed width, so that changing captions do not shift the
// buttons beside it.
QWidget* RunBar::buildCounts() {
    auto* labels = new QVBoxLayout;
    labels->setContentsMargins(0, 0, 0, 0);
    labels->setSpacing(0);
    m_ui.queueCountLabel = ui::named(new QLabel(QStringLiteral("Queue = 0")), "queueCountLabel");
    m_ui.processedCountLabel = ui::named(new QLabel(QStringLiteral("Processed =  0")), "processedCountLabel");
    m_ui.processedCountLabel->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so the mouse release is caught in eventFilter.
    m_ui.processedCountLabel->installEventFilter(this);
    m_ui.statusLabel = ui::named(new QLabel(QStringLiteral("Ready")), "statusLabel");
    labels->addWidget(m_ui.queueCountLabel);
    labels->addWidget(m_ui.processedCountLabel);
    labels->addWidget(m_ui.statusLabel);
    auto* labelBox = new QWidget;
    labelBox->setLayout(labels);
    // The longest captions the labels show: the sort's, or a counter of six digits.
    int captions = 0;
    for (const char* text : {"Performing AutoSort", "Processed =  999999"})
        captions = qMax(captions, m_ui.statusLabel->fontMetrics().horizontalAdvance(QLatin1String(text)));
    // At 96 dpi 1750 twips are about 117 pixels. If the longer caption measures 130 in the label's
    // font, the box becomes 130 wide.
    labelBox->setFixedWidth(qMax(ui::twipsToPixels(kCountsTwips, this), captions));
    return labelBox;
}

void RunBar::applyRefresh(const queue::QueueRefresh& r) {
    queue::applyVerdict(m_ui.createScriptButton, r.canCreateScript);
    queue::applyVerdict(m_ui.createAndRunButton, r.canCreateAndRun);
    queue::applyVerdict(m_ui.queueQuickPickButton, r.canPickFromQueue);
    m_ui.queueCountLabel->setText(r.queueCountCaption);
}

// Overrides the verdicts set by applyRefresh until the next refresh sets them anew.
void RunBar::setCreateEnabled(bool on) {
    m_ui.createScriptButton->setEnabled(on);
    m_ui.createAndRunButton->setEnabled(on);
}

void RunBar::setCreateAndRunCaption(const QString& caption) {
    m_ui.createAndRunButton->setText(caption);
}

void RunBar::showStatus(const QString& text) {
    m_ui.statusLabel->setText(text);
}

void RunBar::showStatusNow(const QString& text) {
    m_ui.statusLabel->setText(text);
    // setText merely schedules a repaint, which would wait for the event loop while a long
    // operation runs; repaint draws the label now.
    m_ui.statusLabel->repaint();
}

void RunBar::showProcessed(const QString& caption) {
    m_ui.processedCountLabel->setText(caption);
}

// A number outside 0 to 4 is ignored and the present mark stays. The radio buttons share a parent,
// so checking one unchecks the others.
void RunBar::showUserSet(int n) {
    if (n >= 0 && n < kUserSets)
        m_ui.userSetRadios[n]->setChecked(true);
}

// The release of whichever mouse button counts, as the button is not looked at.
bool RunBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_ui.processedCountLabel && event->type() == QEvent::MouseButtonRelease) {
        offerProcessedCountReset();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// If the user declines, the stored total and the label both stay; otherwise the two are set
// together so that they agree.
void RunBar::offerProcessedCountReset() {
    if (!queue::confirmResetProcessed(*m_services.dialogs))
        return;
    m_settings.processedTotal = 0;
    m_ui.processedCountLabel->setText(QStringLiteral("Processed = 0"));
}

} // namespace app
