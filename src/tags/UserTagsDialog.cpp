#include "tags/UserTagsDialog.h"

#include "base/Settings.h"
#include "base/SettingsKeys.h"
#include "platform/Dialogs.h"
#include "ui/ComboBoxes.h"
#include "ui/Named.h"
#include "ui/Placement.h"
#include "ui/TextBoxes.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace tags {

namespace {

using ui::named;

QLabel* label(const QString& caption) {
    return new QLabel(caption);
}

// A box for a short number: wide enough for its digits, no wider.
QLineEdit* numberBox(const char* name, int chars) {
    auto* box = named(new QLineEdit, name);
    const QFontMetrics fm(box->font());
    box->setFixedWidth(fm.horizontalAdvance(QString(chars, QLatin1Char('8'))) + 14);
    box->setAlignment(Qt::AlignRight);
    return box;
}

} // namespace

UpDownBar::UpDownBar(int minimum, int maximum, QWidget* parent) : QScrollBar(Qt::Vertical, parent) {
    setRange(-maximum, -minimum);
    setSingleStep(1);
    setPageStep(1);
    connect(this, &QAbstractSlider::valueChanged, this, [this](int v) { emit numberChanged(-v); });
}

UserTagsDialog::UserTagsDialog(base::Settings& members, const base::Services& services,
                               std::function<void(const QString&)> progress, QWidget* parent)
    : QDialog(parent), m_members(members), m_services(services), m_progress(std::move(progress)),
      m_templates(services.dirs.data()) {
    setObjectName(QStringLiteral("UserTagsDialog"));
    setWindowTitle(QStringLiteral(" User Tags - Configuration"));
    // A fixed dialog with its close box, without minimize and maximize buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    cmdOK = named(new QPushButton(QStringLiteral("&Ok")), "cmdOK");
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);

    auto* outer = new QVBoxLayout(this);
    outer->addWidget(buildDynamic());
    outer->addWidget(buildStatic());
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(cmdOK);
    outer->addLayout(bottom);
    outer->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdOK, &QPushButton::clicked, this, &UserTagsDialog::cmdOK_Click);
    connect(cmdClearAllTags, &QPushButton::clicked, this, &UserTagsDialog::cmdClearAllTags_Click);
    connect(cmdSaveTAG, &QPushButton::clicked, this, &UserTagsDialog::cmdSaveTAG_Click);
    connect(cmdDelTAG, &QPushButton::clicked, this, &UserTagsDialog::cmdDelTAG_Click);
    connect(chkLock, &QCheckBox::clicked, this, &UserTagsDialog::chkLock_Click);
    connect(cmbTAGSelector, &QComboBox::activated, this, &UserTagsDialog::cmbTAGSelector_Click);
    connect(cmbTAGSelector, &QComboBox::editTextChanged, this, &UserTagsDialog::updateLockState);
    connect(vsPadCounter, &UpDownBar::numberChanged, this, &UserTagsDialog::vsPadCounter_Change);
    tbSheetChars->installEventFilter(this);
    tbFirstFileChars->installEventFilter(this);
    tbPadCounter->installEventFilter(this);
    cmbTAGSelector->lineEdit()->installEventFilter(this);
    // A value pasted with its line end stays one line in the settings and the batch script.
    ui::keepOneLine(this);
}

QWidget* UserTagsDialog::buildDynamic() {
    frameDynamic = named(new QGroupBox(QStringLiteral("DYNAMIC Variables Settings")), "frameDynamic");
    auto* row = new QHBoxLayout(frameDynamic);

    frameCounter = named(new QGroupBox(QStringLiteral("$COUNTER$")), "frameCounter");
    auto* counter = new QGridLayout(frameCounter);
    // Room for any 32-bit whole number, sign included.
    tbCounterStart = numberBox("tbCounterStart", 11);
    tbCounterStep = numberBox("tbCounterStep", 11);
    chkPadCounter = named(new QCheckBox(QStringLiteral("Pad to")), "chkPadCounter");
    tbPadCounter = numberBox("tbPadCounter", 1);
    tbPadCounter->setReadOnly(true);
    tbPadCounter->setText(QStringLiteral("2"));
    vsPadCounter = named(new UpDownBar(2, 9), "vsPadCounter");
    vsPadCounter->setNumber(2);
    vsPadCounter->setFixedHeight(tbPadCounter->sizeHint().height());
    auto* pad = new QHBoxLayout;
    pad->setSpacing(2);
    pad->addWidget(tbPadCounter);
    pad->addWidget(vsPadCounter);
    pad->addSpacing(4);
    pad->addWidget(label(QStringLiteral("digits")));
    pad->addStretch();
    counter->addWidget(label(QStringLiteral("Start at")), 0, 0);
    counter->addWidget(tbCounterStart, 0, 1, Qt::AlignLeft);
    counter->addWidget(label(QStringLiteral("Step")), 1, 0);
    counter->addWidget(tbCounterStep, 1, 1, Qt::AlignLeft);
    counter->addWidget(chkPadCounter, 2, 0);
    counter->addLayout(pad, 2, 1);
    row->addWidget(frameCounter);

    frameSheet = named(new QGroupBox(QStringLiteral("$SHEET$")), "frameSheet");
    auto* sheet = new QGridLayout(frameSheet);
    tbSheetChars = numberBox("tbSheetChars", 3);
    chkTrimZeros = named(new QCheckBox(QStringLiteral("Trim Leading Zeros")), "chkTrimZeros");
    auto* last = new QHBoxLayout;
    last->addWidget(label(QStringLiteral("Last")));
    last->addWidget(tbSheetChars);
    last->addWidget(label(QStringLiteral("characters")));
    last->addStretch();
    sheet->addLayout(last, 0, 0);
    sheet->addWidget(label(QStringLiteral("in filename")), 1, 0);
    sheet->addWidget(chkTrimZeros, 2, 0);
    row->addWidget(frameSheet);

    frameFirstFileChars = named(new QGroupBox(QStringLiteral("$FIRSTFILECHARS$")), "frameFirstFileChars");
    auto* first = new QGridLayout(frameFirstFileChars);
    tbFirstFileChars = numberBox("tbFirstFileChars", 3);
    auto* firstRow = new QHBoxLayout;
    firstRow->addWidget(label(QStringLiteral("First")));
    firstRow->addWidget(tbFirstFileChars);
    firstRow->addWidget(label(QStringLiteral("characters")));
    firstRow->addStretch();
    first->addLayout(firstRow, 0, 0);
    first->addWidget(label(QStringLiteral("in filename")), 1, 0);
    first->setRowStretch(2, 1);
    row->addWidget(frameFirstFileChars);
    return frameDynamic;
}

QWidget* UserTagsDialog::buildTagPage(int firstTag) {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    for (int n = firstTag; n < firstTag + 10; ++n) {
        const QString tag = QStringLiteral("$TAG%1$").arg(n);
        grid->addWidget(named(label(tag), QStringLiteral("lblTag%1").arg(n)), n - firstTag, 0);
        tbTag[n] = named(new QLineEdit, QStringLiteral("tbTag%1").arg(n));
        tbTag[n]->setMinimumWidth(360);
        grid->addWidget(tbTag[n], n - firstTag, 1);
    }
    return page;
}

QWidget* UserTagsDialog::buildStatic() {
    frameStatic = named(new QGroupBox(QStringLiteral("STATIC Tags")), "frameStatic");
    auto* v = new QVBoxLayout(frameStatic);
    SSTab1 = named(new QTabWidget, "SSTab1");
    for (int first = 1; first <= kTemplateTags; first += 10)
        SSTab1->addTab(buildTagPage(first), QStringLiteral("%1-%2").arg(first).arg(first + 9));
    v->addWidget(SSTab1);

    cmdClearAllTags = named(new QPushButton(QStringLiteral("Clear All")), "cmdClearAllTags");
    cmdClearAllTags->setAutoDefault(false);

    frameTemplate = named(new QGroupBox(QStringLiteral("Template")), "frameTemplate");
    auto* t = new QHBoxLayout(frameTemplate);
    cmbTAGSelector = named(new QComboBox, "cmbTAGSelector");
    cmbTAGSelector->setEditable(true);
    // Names go into the list only through "&Save"; typing completes nothing, so what is saved is
    // what was typed.
    cmbTAGSelector->setInsertPolicy(QComboBox::NoInsert);
    cmbTAGSelector->setCompleter(nullptr);
    cmbTAGSelector->setMinimumWidth(200);
    cmdSaveTAG = named(new QPushButton(QStringLiteral("&Save")), "cmdSaveTAG");
    cmdDelTAG = named(new QPushButton(QStringLiteral("&Delete")), "cmdDelTAG");
    for (QPushButton* b : {cmdSaveTAG, cmdDelTAG})
        b->setAutoDefault(false);
    chkLock = named(new QCheckBox(QStringLiteral("Read Only")), "chkLock");
    t->addWidget(cmbTAGSelector, 1);
    t->addWidget(cmdSaveTAG);
    t->addWidget(cmdDelTAG);
    t->addWidget(chkLock);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(cmdClearAllTags, 0, Qt::AlignBottom);
    bottom->addStretch();
    bottom->addWidget(frameTemplate);
    v->addLayout(bottom);
    return frameStatic;
}

UserTagsDialog::~UserTagsDialog() = default;

void UserTagsDialog::Form_Load() {
    const base::Settings& m = m_members;
    tbCounterStart->setText(QString::number(m.counterStart));
    tbCounterStep->setText(QString::number(m.counterStep));
    tbSheetChars->setText(m.sheetChars);
    tbFirstFileChars->setText(m.firstFileChars);
    chkTrimZeros->setChecked(m.trimSheetZeros);
    chkPadCounter->setChecked(m.padCounter);
    // The bar cannot show a stored count outside its range; it shows the nearest end, which OK
    // then stores.
    vsPadCounter->setNumber(qBound(2, int(m.counterDigits), 9));
    vsPadCounter_Change(vsPadCounter->number());
    for (int n = 1; n <= kTemplateTags; ++n)
        tbTag[n]->setText(m.userTags[n]);
    refreshTemplateList();
    m_stale = false;
}

void UserTagsDialog::showModal() {
    if (m_stale)
        Form_Load();
    if (m_centre) {
        m_centre = false;
        adjustSize();
        ui::centreOnScreen(this, parentWidget() ? parentWidget()->screen() : screen());
    }
    exec();
}

void UserTagsDialog::reject() {}

void UserTagsDialog::closeEvent(QCloseEvent* event) {
    // The close box throws the window away: what it shows next comes from the members.
    m_stale = true;
    m_centre = true;
    done(QDialog::Rejected);
    event->accept();
}

// Template list and lock.

void UserTagsDialog::refreshTemplateList() {
    setCursor(Qt::WaitCursor);
    ui::refillKeepingText(cmbTAGSelector, m_templates.names());
    unsetCursor();
    updateLockState();
}

void UserTagsDialog::setButtonsLocked(bool locked) {
    cmdDelTAG->setEnabled(!locked);
    cmdSaveTAG->setEnabled(!locked);
    chkLock->setChecked(locked);
}

void UserTagsDialog::updateLockState() {
    setButtonsLocked(m_templates.isLocked(TagTemplates::fileName(cmbTAGSelector->currentText())));
}

void UserTagsDialog::cmbTAGSelector_Click(int index) {
    LoadTAG(TagTemplates::fileName(cmbTAGSelector->itemText(index)));
    updateLockState();
}

void UserTagsDialog::LoadTAG(const QString& fileName) {
    const TemplateLoad r = m_templates.loadFile(*m_services.dialogs, fileName);
    if (r.found) {
        for (int n = 1; n <= r.lines.size(); ++n)
            tbTag[n]->setText(r.lines.at(n - 1));
        applyTemplate(r.lines, m_members.userTags);
    }
    if (m_progress)
        m_progress(r.status);
}

void UserTagsDialog::loadTemplate(const QString& name) {
    if (m_stale)
        Form_Load();
    cmbTAGSelector->setEditText(name);
    LoadTAG(TagTemplates::fileName(name));
}

void UserTagsDialog::SaveTAG(const QString& fileName) {
    QStringList values;
    for (int n = 1; n <= kTemplateTags; ++n)
        values.append(tbTag[n]->text());
    m_templates.saveFile(*m_services.dialogs, fileName, values);
}

void UserTagsDialog::cmdSaveTAG_Click() {
    const QString text = cmbTAGSelector->currentText();
    const bool isEntry = cmbTAGSelector->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0;
    SaveTAG(TagTemplates::fileName(text));
    if (isEntry || text.isEmpty())
        return;
    // Sorted in as typed; the next refresh shows it in capitals.
    ui::insertSorted(cmbTAGSelector, text);
}

void UserTagsDialog::cmdDelTAG_Click() {
    const DeleteOutcome r =
        m_templates.deleteTemplate(*m_services.dialogs, TagTemplates::fileName(cmbTAGSelector->currentText()));
    if (r != DeleteOutcome::Deleted)
        return;
    repaint();
    refreshTemplateList();
}

void UserTagsDialog::chkLock_Click() {
    const bool ticked = chkLock->isChecked();
    const QString text = cmbTAGSelector->currentText();
    // The list shows names in capitals and files are found without regard to case, so an entry
    // is selected whenever the text names one in any case.
    if (cmbTAGSelector->findText(text, Qt::MatchFixedString) >= 0)
        m_templates.setLocked(TagTemplates::fileName(text), ticked);
    cmdDelTAG->setEnabled(!ticked);
    cmdSaveTAG->setEnabled(!ticked);
}

void UserTagsDialog::cmdClearAllTags_Click() {
    const platform::Answer a = m_services.dialogs->ask(
        QStringLiteral("Are you sure you want to clear the displayed user tags?"), QStringLiteral("Clear?"),
        platform::Buttons::YesNo, platform::Icon::Warning, platform::Answer::No);
    if (a != platform::Answer::Yes)
        return;
    for (int n = 1; n <= kTemplateTags; ++n)
        tbTag[n]->clear();
}

// The dynamic settings.

void UserTagsDialog::vsPadCounter_Change(int digits) {
    tbPadCounter->setText(QString::number(digits));
}

// A count box must begin with a digit 1 to 9; only the first character is looked at.
bool UserTagsDialog::checkCount(QLineEdit* box) {
    const QString t = box->text();
    return !t.isEmpty() && t.at(0) >= QLatin1Char('1') && t.at(0) <= QLatin1Char('9');
}

bool UserTagsDialog::tbSheetChars_LostFocus() {
    if (checkCount(tbSheetChars))
        return true;
    m_services.dialogs->inform(QStringLiteral("Value must be greater than \"0\".\r\nResetting to \"1\"."),
                               QStringLiteral("Sheet Value"), platform::Icon::Warning);
    tbSheetChars->setText(QStringLiteral("1"));
    return false;
}

bool UserTagsDialog::tbFirstFileChars_LostFocus() {
    if (checkCount(tbFirstFileChars))
        return true;
    m_services.dialogs->inform(QStringLiteral("Value must be greater than \"0\".\r\nResetting to \"4\"."),
                               QStringLiteral("Filename Value"), platform::Icon::Warning);
    tbFirstFileChars->setText(QStringLiteral("4"));
    return false;
}

bool UserTagsDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cmbTAGSelector->lineEdit() && event->type() == QEvent::KeyPress) {
        // Enter in the selector presses the default button, as it does everywhere else in the
        // window; it does not load a template whose name was typed (only a pick from the list does).
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            cmdOK->click();
            return true;
        }
    }
    if (watched == tbPadCounter && event->type() == QEvent::KeyPress) {
        // The box is read-only; in it the arrow keys count as the bar beside it does with the mouse.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            vsPadCounter->setNumber(vsPadCounter->number() + (key == Qt::Key_Up ? 1 : -1));
            return true;
        }
    }
    if ((watched == tbSheetChars || watched == tbFirstFileChars) && event->type() == QEvent::FocusOut) {
        // A menu or another program taking the focus is not leaving the box.
        const Qt::FocusReason why = static_cast<QFocusEvent*>(event)->reason();
        if (why != Qt::PopupFocusReason && why != Qt::ActiveWindowFocusReason)
            countBoxLeft(static_cast<QLineEdit*>(watched));
    }
    return QDialog::eventFilter(watched, event);
}

void UserTagsDialog::countBoxLeft(QLineEdit* box) {
    if (checkCount(box))
        return;
    // The message waits until the focus change is over, so that the click that took the focus is
    // not left half done behind it; OK meanwhile does nothing.
    ++m_countChecksPending;
    QTimer::singleShot(0, this, [this, box] {
        if (box == tbSheetChars)
            tbSheetChars_LostFocus();
        else
            tbFirstFileChars_LostFocus();
        --m_countChecksPending;
    });
}

// "Start at" and "Step" are kept as 32-bit whole numbers; anything else is refused before a
// single value is taken, so the counter never runs from a guess.
bool UserTagsDialog::acceptWhole(QLineEdit* box, const QString& caption, qint32& out) {
    bool ok = false;
    const int v = box->text().trimmed().toInt(&ok, 10);
    if (ok) {
        out = v;
        return true;
    }
    m_services.dialogs->inform(
        QStringLiteral("\"%1\" must be a whole number from -2147483648 to 2147483647.").arg(caption),
        QStringLiteral("Brixondel Alert"), platform::Icon::Warning);
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
    return false;
}

void UserTagsDialog::cmdOK_Click() {
    if (m_countChecksPending > 0)
        return;
    // Enter presses OK without leaving the box, so the leaving tests are made here as well; after a
    // reset the window stays, showing the value that OK would store.
    if (!tbFirstFileChars_LostFocus() || !tbSheetChars_LostFocus())
        return;
    qint32 start = 0;
    qint32 step = 0;
    if (!acceptWhole(tbCounterStart, QStringLiteral("Start at"), start) ||
        !acceptWhole(tbCounterStep, QStringLiteral("Step"), step))
        return;

    base::Settings& m = m_members;
    m.firstFileChars = tbFirstFileChars->text();
    m.sheetChars = tbSheetChars->text();
    m.trimSheetZeros = chkTrimZeros->isChecked();
    m.counterStart = start;
    m.counterStep = step;
    m.padCounter = chkPadCounter->isChecked();
    m.counterDigits = qint16(vsPadCounter->number());
    for (int n = 1; n <= kTemplateTags; ++n)
        m.userTags[n] = tbTag[n]->text();
    tbCounterStart->setText(QString::number(start));
    tbCounterStep->setText(QString::number(step));
    const int refused = base::settings::writeKeys(m, base::settings::userTagsOrder(), *m_services.store);

    done(QDialog::Accepted);

    if (refused > 0) {
        // The values hold for this run; only the next start would miss them.
        m_services.dialogs->inform(QStringLiteral("%1 of the user tag settings could not be stored; they hold until "
                                                  "Brixondel closes.")
                                       .arg(refused),
                                   QStringLiteral("Brixondel Message"), platform::Icon::Warning);
    }
}

} // namespace tags
