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

UserTagsDialog::UserTagsDialog(base::Settings& settings, const base::Services& services,
                               std::function<void(const QString&)> progress, QWidget* parent)
    : QDialog(parent), m_settings(settings), m_services(services), m_progress(std::move(progress)),
      m_templates(services.dirs.data()) {
    setObjectName(QStringLiteral("UserTagsDialog"));
    setWindowTitle(QStringLiteral(" User Tags - Configuration"));
    // A fixed dialog with its close box, without minimize and maximize buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    okButton = named(new QPushButton(QStringLiteral("&Ok")), "okButton");
    okButton->setDefault(true);
    okButton->setAutoDefault(true);

    auto* outer = new QVBoxLayout(this);
    outer->addWidget(buildDynamic());
    outer->addWidget(buildStatic());
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(okButton);
    outer->addLayout(bottom);
    outer->setSizeConstraint(QLayout::SetFixedSize);

    connect(okButton, &QPushButton::clicked, this, &UserTagsDialog::storeAndClose);
    connect(clearAllTagsButton, &QPushButton::clicked, this, &UserTagsDialog::clearAllTags);
    connect(saveTemplateButton, &QPushButton::clicked, this, &UserTagsDialog::saveTemplate);
    connect(deleteTemplateButton, &QPushButton::clicked, this, &UserTagsDialog::deleteTemplate);
    connect(templateReadOnlyCheckBox, &QCheckBox::clicked, this, &UserTagsDialog::setTemplateReadOnly);
    connect(templateCombo, &QComboBox::activated, this, &UserTagsDialog::loadPickedTemplate);
    connect(templateCombo, &QComboBox::editTextChanged, this, &UserTagsDialog::updateLockState);
    connect(padDigitsBar, &UpDownBar::numberChanged, this, &UserTagsDialog::showPadDigits);
    sheetCharsEdit->installEventFilter(this);
    firstFileCharsEdit->installEventFilter(this);
    padDigitsEdit->installEventFilter(this);
    templateCombo->lineEdit()->installEventFilter(this);
    // A value pasted with its line end stays one line in the settings and the batch script.
    ui::keepOneLine(this);
}

QWidget* UserTagsDialog::buildDynamic() {
    dynamicGroup = named(new QGroupBox(QStringLiteral("DYNAMIC Variables Settings")), "dynamicGroup");
    auto* row = new QHBoxLayout(dynamicGroup);

    counterGroup = named(new QGroupBox(QStringLiteral("$COUNTER$")), "counterGroup");
    auto* counter = new QGridLayout(counterGroup);
    // Room for any 32-bit whole number, sign included.
    counterStartEdit = numberBox("counterStartEdit", 11);
    counterStepEdit = numberBox("counterStepEdit", 11);
    padCounterCheckBox = named(new QCheckBox(QStringLiteral("Pad to")), "padCounterCheckBox");
    padDigitsEdit = numberBox("padDigitsEdit", 1);
    padDigitsEdit->setReadOnly(true);
    padDigitsEdit->setText(QStringLiteral("2"));
    padDigitsBar = named(new UpDownBar(2, 9), "padDigitsBar");
    padDigitsBar->setNumber(2);
    padDigitsBar->setFixedHeight(padDigitsEdit->sizeHint().height());
    auto* pad = new QHBoxLayout;
    pad->setSpacing(2);
    pad->addWidget(padDigitsEdit);
    pad->addWidget(padDigitsBar);
    pad->addSpacing(4);
    pad->addWidget(label(QStringLiteral("digits")));
    pad->addStretch();
    counter->addWidget(label(QStringLiteral("Start at")), 0, 0);
    counter->addWidget(counterStartEdit, 0, 1, Qt::AlignLeft);
    counter->addWidget(label(QStringLiteral("Step")), 1, 0);
    counter->addWidget(counterStepEdit, 1, 1, Qt::AlignLeft);
    counter->addWidget(padCounterCheckBox, 2, 0);
    counter->addLayout(pad, 2, 1);
    row->addWidget(counterGroup);

    sheetGroup = named(new QGroupBox(QStringLiteral("$SHEET$")), "sheetGroup");
    auto* sheet = new QGridLayout(sheetGroup);
    sheetCharsEdit = numberBox("sheetCharsEdit", 3);
    trimZerosCheckBox = named(new QCheckBox(QStringLiteral("Trim Leading Zeros")), "trimZerosCheckBox");
    auto* last = new QHBoxLayout;
    last->addWidget(label(QStringLiteral("Last")));
    last->addWidget(sheetCharsEdit);
    last->addWidget(label(QStringLiteral("characters")));
    last->addStretch();
    sheet->addLayout(last, 0, 0);
    sheet->addWidget(label(QStringLiteral("in filename")), 1, 0);
    sheet->addWidget(trimZerosCheckBox, 2, 0);
    row->addWidget(sheetGroup);

    firstFileCharsGroup = named(new QGroupBox(QStringLiteral("$FIRSTFILECHARS$")), "firstFileCharsGroup");
    auto* first = new QGridLayout(firstFileCharsGroup);
    firstFileCharsEdit = numberBox("firstFileCharsEdit", 3);
    auto* firstRow = new QHBoxLayout;
    firstRow->addWidget(label(QStringLiteral("First")));
    firstRow->addWidget(firstFileCharsEdit);
    firstRow->addWidget(label(QStringLiteral("characters")));
    firstRow->addStretch();
    first->addLayout(firstRow, 0, 0);
    first->addWidget(label(QStringLiteral("in filename")), 1, 0);
    first->setRowStretch(2, 1);
    row->addWidget(firstFileCharsGroup);
    return dynamicGroup;
}

QWidget* UserTagsDialog::buildTagPage(int firstTag) {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    for (int n = firstTag; n < firstTag + 10; ++n) {
        const QString tag = QStringLiteral("$TAG%1$").arg(n);
        grid->addWidget(named(label(tag), QStringLiteral("tagLabel%1").arg(n)), n - firstTag, 0);
        tagEdits[n] = named(new QLineEdit, QStringLiteral("tagEdit%1").arg(n));
        tagEdits[n]->setMinimumWidth(360);
        grid->addWidget(tagEdits[n], n - firstTag, 1);
    }
    return page;
}

QWidget* UserTagsDialog::buildStatic() {
    staticTagsGroup = named(new QGroupBox(QStringLiteral("STATIC Tags")), "staticTagsGroup");
    auto* v = new QVBoxLayout(staticTagsGroup);
    tagTabs = named(new QTabWidget, "tagTabs");
    for (int first = 1; first <= kTemplateTags; first += 10)
        tagTabs->addTab(buildTagPage(first), QStringLiteral("%1-%2").arg(first).arg(first + 9));
    v->addWidget(tagTabs);

    clearAllTagsButton = named(new QPushButton(QStringLiteral("Clear All")), "clearAllTagsButton");
    clearAllTagsButton->setAutoDefault(false);

    templateGroup = named(new QGroupBox(QStringLiteral("Template")), "templateGroup");
    auto* t = new QHBoxLayout(templateGroup);
    templateCombo = named(new QComboBox, "templateCombo");
    templateCombo->setEditable(true);
    // Names go into the list only through "&Save"; typing completes nothing, so what is saved is
    // what was typed.
    templateCombo->setInsertPolicy(QComboBox::NoInsert);
    templateCombo->setCompleter(nullptr);
    templateCombo->setMinimumWidth(200);
    saveTemplateButton = named(new QPushButton(QStringLiteral("&Save")), "saveTemplateButton");
    deleteTemplateButton = named(new QPushButton(QStringLiteral("&Delete")), "deleteTemplateButton");
    for (QPushButton* b : {saveTemplateButton, deleteTemplateButton})
        b->setAutoDefault(false);
    templateReadOnlyCheckBox = named(new QCheckBox(QStringLiteral("Read Only")), "templateReadOnlyCheckBox");
    t->addWidget(templateCombo, 1);
    t->addWidget(saveTemplateButton);
    t->addWidget(deleteTemplateButton);
    t->addWidget(templateReadOnlyCheckBox);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(clearAllTagsButton, 0, Qt::AlignBottom);
    bottom->addStretch();
    bottom->addWidget(templateGroup);
    v->addLayout(bottom);
    return staticTagsGroup;
}

UserTagsDialog::~UserTagsDialog() = default;

void UserTagsDialog::loadFromSettings() {
    const base::Settings& m = m_settings;
    counterStartEdit->setText(QString::number(m.counterStart));
    counterStepEdit->setText(QString::number(m.counterStep));
    sheetCharsEdit->setText(m.sheetChars);
    firstFileCharsEdit->setText(m.firstFileChars);
    trimZerosCheckBox->setChecked(m.trimSheetZeros);
    padCounterCheckBox->setChecked(m.padCounter);
    // The bar cannot show a stored count outside its range; it shows the nearest end, which OK
    // then stores.
    padDigitsBar->setNumber(qBound(2, int(m.counterDigits), 9));
    showPadDigits(padDigitsBar->number());
    for (int n = 1; n <= kTemplateTags; ++n)
        tagEdits[n]->setText(m.userTags[n]);
    refreshTemplateList();
    m_stale = false;
}

void UserTagsDialog::showModal() {
    if (m_stale)
        loadFromSettings();
    if (m_centre) {
        m_centre = false;
        adjustSize();
        ui::centreOnScreen(this, parentWidget() ? parentWidget()->screen() : screen());
    }
    exec();
}

void UserTagsDialog::reject() {}

void UserTagsDialog::closeEvent(QCloseEvent* event) {
    // The close box throws the window away: what it shows next comes from the settings.
    m_stale = true;
    m_centre = true;
    done(QDialog::Rejected);
    event->accept();
}

// Template list and lock.

void UserTagsDialog::refreshTemplateList() {
    setCursor(Qt::WaitCursor);
    ui::refillKeepingText(templateCombo, m_templates.names());
    unsetCursor();
    updateLockState();
}

void UserTagsDialog::setButtonsLocked(bool locked) {
    deleteTemplateButton->setEnabled(!locked);
    saveTemplateButton->setEnabled(!locked);
    templateReadOnlyCheckBox->setChecked(locked);
}

void UserTagsDialog::updateLockState() {
    setButtonsLocked(m_templates.isLocked(TagTemplates::fileName(templateCombo->currentText())));
}

void UserTagsDialog::loadPickedTemplate(int index) {
    loadTemplateFile(TagTemplates::fileName(templateCombo->itemText(index)));
    updateLockState();
}

void UserTagsDialog::loadTemplateFile(const QString& fileName) {
    const TemplateLoad r = m_templates.loadFile(*m_services.dialogs, fileName);
    if (r.found) {
        for (int n = 1; n <= r.lines.size(); ++n)
            tagEdits[n]->setText(r.lines.at(n - 1));
        applyTemplate(r.lines, m_settings.userTags);
    }
    if (m_progress)
        m_progress(r.status);
}

void UserTagsDialog::loadTemplate(const QString& name) {
    if (m_stale)
        loadFromSettings();
    templateCombo->setEditText(name);
    loadTemplateFile(TagTemplates::fileName(name));
}

void UserTagsDialog::saveTemplateFile(const QString& fileName) {
    QStringList values;
    for (int n = 1; n <= kTemplateTags; ++n)
        values.append(tagEdits[n]->text());
    m_templates.saveFile(*m_services.dialogs, fileName, values);
}

void UserTagsDialog::saveTemplate() {
    const QString text = templateCombo->currentText();
    const bool isEntry = templateCombo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0;
    saveTemplateFile(TagTemplates::fileName(text));
    if (isEntry || text.isEmpty())
        return;
    // Sorted in as typed; the next refresh shows it in capitals.
    ui::insertSorted(templateCombo, text);
}

void UserTagsDialog::deleteTemplate() {
    const DeleteOutcome r =
        m_templates.deleteTemplate(*m_services.dialogs, TagTemplates::fileName(templateCombo->currentText()));
    if (r != DeleteOutcome::Deleted)
        return;
    repaint();
    refreshTemplateList();
}

void UserTagsDialog::setTemplateReadOnly() {
    const bool ticked = templateReadOnlyCheckBox->isChecked();
    const QString text = templateCombo->currentText();
    // The list shows names in capitals and files are found without regard to case, so an entry
    // is selected whenever the text names one in any case.
    if (templateCombo->findText(text, Qt::MatchFixedString) >= 0)
        m_templates.setLocked(TagTemplates::fileName(text), ticked);
    deleteTemplateButton->setEnabled(!ticked);
    saveTemplateButton->setEnabled(!ticked);
}

void UserTagsDialog::clearAllTags() {
    const platform::Answer a = m_services.dialogs->ask(
        QStringLiteral("Are you sure you want to clear the displayed user tags?"), QStringLiteral("Clear?"),
        platform::Buttons::YesNo, platform::Icon::Warning, platform::Answer::No);
    if (a != platform::Answer::Yes)
        return;
    for (int n = 1; n <= kTemplateTags; ++n)
        tagEdits[n]->clear();
}

// The dynamic settings.

void UserTagsDialog::showPadDigits(int digits) {
    padDigitsEdit->setText(QString::number(digits));
}

// A count box must begin with a digit 1 to 9; only the first character is looked at.
bool UserTagsDialog::checkCount(QLineEdit* box) {
    const QString t = box->text();
    return !t.isEmpty() && t.at(0) >= QLatin1Char('1') && t.at(0) <= QLatin1Char('9');
}

bool UserTagsDialog::checkSheetChars() {
    if (checkCount(sheetCharsEdit))
        return true;
    m_services.dialogs->inform(QStringLiteral("Value must be greater than \"0\".\r\nResetting to \"1\"."),
                               QStringLiteral("Sheet Value"), platform::Icon::Warning);
    sheetCharsEdit->setText(QStringLiteral("1"));
    return false;
}

bool UserTagsDialog::checkFirstFileChars() {
    if (checkCount(firstFileCharsEdit))
        return true;
    m_services.dialogs->inform(QStringLiteral("Value must be greater than \"0\".\r\nResetting to \"4\"."),
                               QStringLiteral("Filename Value"), platform::Icon::Warning);
    firstFileCharsEdit->setText(QStringLiteral("4"));
    return false;
}

bool UserTagsDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == templateCombo->lineEdit() && event->type() == QEvent::KeyPress) {
        // Enter in the selector presses the default button, as it does everywhere else in the
        // window; it does not load a template whose name was typed (only a pick from the list does).
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            okButton->click();
            return true;
        }
    }
    if (watched == padDigitsEdit && event->type() == QEvent::KeyPress) {
        // The box is read-only; in it the arrow keys count as the bar beside it does with the mouse.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            padDigitsBar->setNumber(padDigitsBar->number() + (key == Qt::Key_Up ? 1 : -1));
            return true;
        }
    }
    if ((watched == sheetCharsEdit || watched == firstFileCharsEdit) && event->type() == QEvent::FocusOut) {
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
        if (box == sheetCharsEdit)
            checkSheetChars();
        else
            checkFirstFileChars();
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

void UserTagsDialog::storeAndClose() {
    if (m_countChecksPending > 0)
        return;
    // Enter presses OK without leaving the box, so the leaving tests are made here as well; after a
    // reset the window stays, showing the value that OK would store.
    if (!checkFirstFileChars() || !checkSheetChars())
        return;
    qint32 start = 0;
    qint32 step = 0;
    if (!acceptWhole(counterStartEdit, QStringLiteral("Start at"), start) ||
        !acceptWhole(counterStepEdit, QStringLiteral("Step"), step))
        return;

    base::Settings& m = m_settings;
    m.firstFileChars = firstFileCharsEdit->text();
    m.sheetChars = sheetCharsEdit->text();
    m.trimSheetZeros = trimZerosCheckBox->isChecked();
    m.counterStart = start;
    m.counterStep = step;
    m.padCounter = padCounterCheckBox->isChecked();
    m.counterDigits = qint16(padDigitsBar->number());
    for (int n = 1; n <= kTemplateTags; ++n)
        m.userTags[n] = tagEdits[n]->text();
    counterStartEdit->setText(QString::number(start));
    counterStepEdit->setText(QString::number(step));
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
