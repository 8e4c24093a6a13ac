/*
 * Builds the window of a row wizard and moves its content between the boxes, the template and
 * state files and the host's user script. A derived kind supplies the field order and the script
 * text through virtual methods; the code here decides when they are called. showModal loads a
 * stale window before it runs the dialog, and createScript checks the rows, settles append or
 * overwrite, saves the state and hides the window. The m_stale flag tells a hidden window, whose
 * boxes still count, from a closed one, which is read again.
 */
#include "wizards/RowWizard.h"

#include "ui/ComboBoxes.h"
#include "ui/Named.h"
#include "ui/WindowOrder.h"
#include "wizards/WizardHost.h"
#include "wizards/WizardWidgets.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace wizards {

namespace {

using ui::named;

// With auto-default off, Enter on one of these buttons goes on to the dialog's default button,
// createButton, instead of pressing the focused one.
QPushButton* button(const char* name, const QString& caption) {
    auto* b = named(new QPushButton(caption), name);
    b->setAutoDefault(false);
    return b;
}

// An editable list that takes what is typed as it stands: no completion, nothing inserted.
QComboBox* editableList(const QString& name) {
    auto* c = named(new QComboBox, name);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setCompleter(nullptr);
    return c;
}

} // namespace

// Calls none of the virtual methods, as the derived part does not exist yet; the loading that
// needs them waits for showModal. The host is held by reference and must outlive the window.
RowWizard::RowWizard(WizardHost& host, const base::Services& services, const WizardFileKind& kind,
                     const RowWizardLook& look, QWidget* parent)
    : QDialog(parent), m_host(host), m_services(services), m_files(services.dirs.data(), kind) {
    setObjectName(QLatin1String(look.objectName));
    setWindowTitle(look.caption);
    // A fixed dialog with its close box, without minimize and maximize buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    rowsGroup = named(new QGroupBox(look.rowsCaption), "rowsGroup");
    m_rowsGroupLayout = new QVBoxLayout(rowsGroup);
    rowTabs = named(new QTabWidget, "rowTabs");
    // Tab texts count from 1 while rows count from 0: with ten rows to a tab, first = 10 gives
    // "11-20".
    for (int first = 0; first < kRows; first += kRowsPerTab)
        rowTabs->addTab(buildPage(first, look),
                        look.tabPrefix + QStringLiteral("%1-%2").arg(first + 1).arg(first + kRowsPerTab));
    m_rowsGroupLayout->addWidget(rowTabs);

    auto* outer = new QVBoxLayout(this);
    outer->addWidget(rowsGroup);
    outer->addWidget(buildBottom());
    outer->setSizeConstraint(QLayout::SetFixedSize);

    const QStringList& picks = tagPickList();
    for (QComboBox* c : valueCombos) {
        // Filling an empty list makes its first entry the current text; startFresh blanks these
        // boxes again before the first showing.
        c->addItems(picks);
        c->lineEdit()->installEventFilter(this);
    }
    templateCombo->lineEdit()->installEventFilter(this);
    templateGroup->installEventFilter(this);

    connect(createButton, &QPushButton::clicked, this, &RowWizard::createScript);
    connect(clearButton, &QPushButton::clicked, this, &RowWizard::clearRows);
    connect(configureTagsButton, &QPushButton::clicked, this, &RowWizard::configureTags);
    connect(saveTemplateButton, &QPushButton::clicked, this, &RowWizard::saveTemplate);
    connect(deleteTemplateButton, &QPushButton::clicked, this, &RowWizard::deleteTemplate);
    // activated comes only from a choice by the user, so setting the text in code loads no
    // template. editTextChanged also follows changes made in code, which keeps the buttons in
    // step.
    connect(templateCombo, &QComboBox::activated, this, &RowWizard::loadTemplate);
    connect(templateCombo, &QComboBox::editTextChanged, this, &RowWizard::updateTemplateButtons);
}

RowWizard::~RowWizard() = default;

// Places ten rows under a line of headings. Row 17, for example, goes to tab 1 (17 / 10) and grid
// row 8 (17 % 10 + 1), as grid row 0 holds the headings. Without a lead caption leadLabels stays
// null, so code that uses it must check.
QWidget* RowWizard::buildPage(int first, const RowWizardLook& look) {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    const int tab = first / kRowsPerTab;
    m_grids[tab] = grid;
    nameHeadLabels[tab] = named(new QLabel(look.nameHead), QStringLiteral("nameHeadLabel%1").arg(tab));
    valueHeadLabels[tab] = named(new QLabel(look.valueHead), QStringLiteral("valueHeadLabel%1").arg(tab));
    grid->addWidget(nameHeadLabels[tab], 0, 1);
    grid->addWidget(valueHeadLabels[tab], 0, 3);
    for (int row = first; row < first + kRowsPerTab; ++row) {
        if (!look.leadCaption.isEmpty()) {
            leadLabels[row] = named(new QLabel(look.leadCaption), QStringLiteral("leadLabel%1").arg(row));
            grid->addWidget(leadLabels[row], gridRow(row), 0);
        }
        nameEdits[row] = named(new QLineEdit, QStringLiteral("nameEdit%1").arg(row));
        nameEdits[row]->setMinimumWidth(170);
        toLabels[row] = named(new QLabel(QStringLiteral("to")), QStringLiteral("toLabel%1").arg(row));
        valueCombos[row] = editableList(QStringLiteral("valueCombo%1").arg(row));
        valueCombos[row]->setMinimumWidth(200);
        valueCombos[row]->setMaxVisibleItems(20);
        grid->addWidget(nameEdits[row], gridRow(row), 1);
        grid->addWidget(toLabels[row], gridRow(row), 2);
        grid->addWidget(valueCombos[row], gridRow(row), 3);
    }
    grid->setRowStretch(kRowsPerTab + 1, 1);
    // Room a hidden column leaves stays empty; the other boxes keep their places.
    grid->setColumnStretch(5, 1);
    return page;
}

QWidget* RowWizard::buildBottom() {
    auto* bottom = new QWidget;
    auto* grid = new QGridLayout(bottom);
    grid->setContentsMargins(0, 0, 0, 0);

    QVBoxLayout* modes = outputModes(this, appendRadio, overwriteRadio);
    modes->addStretch();
    grid->addLayout(modes, 0, 0);

    templateGroup = named(new QGroupBox(QStringLiteral("Template")), "templateGroup");
    auto* t = new QHBoxLayout(templateGroup);
    templateCombo = editableList(QStringLiteral("templateCombo"));
    templateCombo->setMinimumWidth(200);
    deleteTemplateButton = button("deleteTemplateButton", QStringLiteral("&Delete"));
    saveTemplateButton = button("saveTemplateButton", QStringLiteral("&Save"));
    t->addWidget(templateCombo, 1);
    t->addWidget(deleteTemplateButton);
    t->addWidget(saveTemplateButton);
    grid->addWidget(templateGroup, 0, 2);
    grid->setColumnStretch(1, 1);

    auto* buttons = new QHBoxLayout;
    clearButton = button("clearButton", QStringLiteral("C&lear"));
    configureTagsButton = button("configureTagsButton", QStringLiteral("Configure &Tags"));
    createButton = named(new QPushButton(QStringLiteral("&Create Script")), "createButton");
    createButton->setDefault(true);
    buttons->addWidget(clearButton);
    buttons->addWidget(configureTagsButton);
    buttons->addStretch();
    buttons->addWidget(createButton);
    grid->addLayout(buttons, 1, 0, 1, 3);
    return bottom;
}

void RowWizard::showModal() {
    if (m_stale)
        startFresh();
    refreshOnActivate();
    exec();
}

// Blanks the boxes before reading, because a state file that is absent or short may leave some of
// them untouched. The buttons are updated by hand at the end: setting an empty text in a box that
// is empty already sends no editTextChanged.
void RowWizard::startFresh() {
    m_stale = false;
    for (int row = 0; row < kRows; ++row)
        setRow(row, QString(), QString());
    appendRadio->setChecked(true);
    templateCombo->setEditText(QString());
    // A new window shows rows 1 to 10.
    rowTabs->setCurrentIndex(0);
    resetContent();
    readFile(m_files.statePath(m_services.login));
    refreshTemplateList();
    updateTemplateButtons();
}

void RowWizard::refreshOnActivate() {
    refreshTemplateList();
    activated();
}

// QDialog turns Escape into a call of reject, so the empty body keeps the window up. QDialog's own
// close handling goes through reject as well, which is why closeEvent calls done itself.
void RowWizard::reject() {}

void RowWizard::closeEvent(QCloseEvent* event) {
    writeState();
    // Closed, not hidden: the next showing is a new window's, read back from the state file.
    m_stale = true;
    done(QDialog::Rejected);
    event->accept();
}

void RowWizard::showEvent(QShowEvent* event) {
    // What a kind puts above the tabs comes first in the Tab order, then the rows and the bottom.
    if (!m_tabOrderSet) {
        // Done at the first showing, not in the constructor, because a kind adds its own boxes
        // after this constructor has run.
        m_tabOrderSet = true;
        moveToEndOfTabOrder({rowTabs, appendRadio, overwriteRadio, templateCombo, deleteTemplateButton,
                             saveTemplateButton, clearButton, configureTagsButton, createButton});
    }
    QDialog::showEvent(event);
}

bool RowWizard::eventFilter(QObject* watched, QEvent* event) {
    if (watched == templateGroup && event->type() == QEvent::MouseButtonRelease) {
        refreshTemplateList();
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        // Enter in a list box presses the default button, as in every other box of the window; it
        // does not pick the entry that the typed text happens to name.
        const int key = static_cast<QKeyEvent*>(event)->key();
        // The filter also watches templateGroup, so the cast limits this to the line edits of the
        // lists. Returning true keeps the key from being handled a second time.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && qobject_cast<QLineEdit*>(watched)) {
            createButton->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Rows.

QStringList RowWizard::rowNames() const {
    QStringList out;
    for (const QLineEdit* e : nameEdits)
        out.append(e->text());
    return out;
}

// Gives one entry per row, blank rows included, so the same index in rowNames and here means the
// same row.
QStringList RowWizard::rowValues() const {
    QStringList out;
    for (const QComboBox* c : valueCombos)
        out.append(c->currentText());
    return out;
}

void RowWizard::setRow(int row, const QString& name, const QString& value) {
    nameEdits[row]->setText(name);
    valueCombos[row]->setEditText(value);
}

void RowWizard::clearRows() {
    for (int row = 0; row < kRows; ++row)
        setRow(row, QString(), QString());
}

void RowWizard::configureTags() {
    m_host.showUserTagManager();
    // Back from the tag manager: this window comes to the front again.
    refreshOnActivate();
}

// Creating the script.

void RowWizard::createScript() {
    if (!readyToCreate())
        return;
    if (!startScript(*m_services.dialogs, m_host, overwriteRadio->isChecked()))
        return;
    writeState();
    // script is not told which output mode is chosen: it works on the host's text as startScript
    // left it, so that text must be read after startScript.
    m_host.setUserScript(script(m_host.userScript()));
    // Hiding ends exec but leaves m_stale false, so the next showing keeps the rows.
    hide();
    reportScriptCreated(*m_services.dialogs);
}

// Files.

void RowWizard::readFile(const QString& path) {
    // Each override cursor needs its restore, so nothing may return in between, and the short-file
    // message waits until this cursor is gone. A file that is not found changes no box.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const WizardFileRead r = m_files.read(*m_services.dialogs, path);
    if (r.found)
        setFields(r.lines);
    QGuiApplication::restoreOverrideCursor();
    if (r.found && !r.complete)
        m_files.reportShortFile(*m_services.dialogs, path);
}

// The kind's fields must list the values in the order its setFields takes them, as readFile passes
// the lines of this file back to it.
void RowWizard::writeState() {
    m_files.saveState(*m_services.dialogs, m_services.login, fields());
}

void RowWizard::refreshTemplateList() {
    ui::refillKeepingText(templateCombo, m_files.names());
}

void RowWizard::loadTemplate(int index) {
    readFile(m_files.templatePath(templateCombo->itemText(index)));
    updateTemplateButtons();
}

void RowWizard::updateTemplateButtons() {
    const bool named = !templateCombo->currentText().isEmpty();
    deleteTemplateButton->setEnabled(named);
    saveTemplateButton->setEnabled(named);
}

void RowWizard::saveTemplate() {
    const QString name = templateCombo->currentText();
    // The comparison minds case: with PUMP in the list, a typed pump counts as new and gets an
    // entry of its own until the next refill.
    const bool isEntry = templateCombo->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0;
    m_files.saveTemplate(*m_services.dialogs, name, fields());
    if (isEntry || name.isEmpty())
        return;
    // Sorted in as typed, whether or not the file could be written; the next refill shows the
    // templates that are there, in capitals.
    ui::insertSorted(templateCombo, name);
}

// Goes by the text in the box, typed or picked, and refills the list unless no such template was
// found. The rows keep their content.
void RowWizard::deleteTemplate() {
    if (m_files.deleteTemplate(*m_services.dialogs, templateCombo->currentText()) == DeleteOutcome::NotFound)
        return;
    refreshTemplateList();
}

} // namespace wizards
