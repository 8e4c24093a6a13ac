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

RowWizard::RowWizard(WizardHost& host, const base::Services& services, const WizardFileKind& kind,
                     const RowWizardLook& look, QWidget* parent)
    : QDialog(parent), m_host(host), m_services(services), m_files(services.dirs.data(), kind) {
    setObjectName(QLatin1String(look.objectName));
    setWindowTitle(look.caption);
    // A fixed dialog with its close box, without minimize and maximize buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    Frame1 = named(new QGroupBox(look.frameCaption), "Frame1");
    m_frameLayout = new QVBoxLayout(Frame1);
    SSTab1 = named(new QTabWidget, "SSTab1");
    for (int first = 0; first < kRows; first += kRowsPerTab)
        SSTab1->addTab(buildPage(first, look),
                       look.tabPrefix + QStringLiteral("%1-%2").arg(first + 1).arg(first + kRowsPerTab));
    m_frameLayout->addWidget(SSTab1);

    auto* outer = new QVBoxLayout(this);
    outer->addWidget(Frame1);
    outer->addWidget(buildBottom(look));
    outer->setSizeConstraint(QLayout::SetFixedSize);

    const QStringList& picks = tagPickList();
    for (QComboBox* c : Combo1) {
        c->addItems(picks);
        c->lineEdit()->installEventFilter(this);
    }
    m_selector->lineEdit()->installEventFilter(this);
    Frame2->installEventFilter(this);

    connect(Command1, &QPushButton::clicked, this, &RowWizard::Command1_Click);
    connect(cmdClear, &QPushButton::clicked, this, &RowWizard::cmdClear_Click);
    connect(cmdConfigureVars, &QPushButton::clicked, this, &RowWizard::cmdConfigureVars_Click);
    connect(m_save, &QPushButton::clicked, this, &RowWizard::cmdSaveTemplate_Click);
    connect(m_delete, &QPushButton::clicked, this, &RowWizard::cmdDeleteTemplate_Click);
    connect(m_selector, &QComboBox::activated, this, &RowWizard::templateSelector_Click);
    connect(m_selector, &QComboBox::editTextChanged, this, &RowWizard::templateSelector_Change);
}

RowWizard::~RowWizard() = default;

QWidget* RowWizard::buildPage(int first, const RowWizardLook& look) {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    const int tab = first / kRowsPerTab;
    m_grids[tab] = grid;
    lblNameHead[tab] = named(new QLabel(look.nameHead), QStringLiteral("lblNameHead%1").arg(tab));
    lblValueHead[tab] = named(new QLabel(look.valueHead), QStringLiteral("lblValueHead%1").arg(tab));
    grid->addWidget(lblNameHead[tab], 0, 1);
    grid->addWidget(lblValueHead[tab], 0, 3);
    for (int row = first; row < first + kRowsPerTab; ++row) {
        if (!look.leadCaption.isEmpty()) {
            lblLead[row] = named(new QLabel(look.leadCaption), QStringLiteral("lblLead%1").arg(row));
            grid->addWidget(lblLead[row], gridRow(row), 0);
        }
        Text1[row] = named(new QLineEdit, QStringLiteral("Text1_%1").arg(row));
        Text1[row]->setMinimumWidth(170);
        lblTo[row] = named(new QLabel(QStringLiteral("to")), QStringLiteral("lblTo%1").arg(row));
        Combo1[row] = editableList(QStringLiteral("Combo1_%1").arg(row));
        Combo1[row]->setMinimumWidth(200);
        Combo1[row]->setMaxVisibleItems(20);
        grid->addWidget(Text1[row], gridRow(row), 1);
        grid->addWidget(lblTo[row], gridRow(row), 2);
        grid->addWidget(Combo1[row], gridRow(row), 3);
    }
    grid->setRowStretch(kRowsPerTab + 1, 1);
    // Room a hidden column leaves stays empty; the other boxes keep their places.
    grid->setColumnStretch(5, 1);
    return page;
}

QWidget* RowWizard::buildBottom(const RowWizardLook& look) {
    auto* bottom = new QWidget;
    auto* grid = new QGridLayout(bottom);
    grid->setContentsMargins(0, 0, 0, 0);

    QVBoxLayout* modes = outputModes(this, optAppend, optOverWrite);
    modes->addStretch();
    grid->addLayout(modes, 0, 0);

    Frame2 = named(new QGroupBox(QStringLiteral("Template")), "Frame2");
    auto* t = new QHBoxLayout(Frame2);
    m_selector = editableList(QLatin1String(look.selectorName));
    m_selector->setMinimumWidth(200);
    m_delete = button(look.deleteName, QStringLiteral("&Delete"));
    m_save = button(look.saveName, QStringLiteral("&Save"));
    t->addWidget(m_selector, 1);
    t->addWidget(m_delete);
    t->addWidget(m_save);
    grid->addWidget(Frame2, 0, 2);
    grid->setColumnStretch(1, 1);

    auto* buttons = new QHBoxLayout;
    cmdClear = button("cmdClear", QStringLiteral("C&lear"));
    cmdConfigureVars = button("cmdConfigureVars", QStringLiteral("Configure &Tags"));
    Command1 = named(new QPushButton(QStringLiteral("&Create Script")), "Command1");
    Command1->setDefault(true);
    buttons->addWidget(cmdClear);
    buttons->addWidget(cmdConfigureVars);
    buttons->addStretch();
    buttons->addWidget(Command1);
    grid->addLayout(buttons, 1, 0, 1, 3);
    return bottom;
}

void RowWizard::showModal() {
    if (m_stale)
        Form_Load();
    Form_Activate();
    exec();
}

void RowWizard::Form_Load() {
    m_stale = false;
    for (int row = 0; row < kRows; ++row)
        setRow(row, QString(), QString());
    optAppend->setChecked(true);
    m_selector->setEditText(QString());
    // A new window shows rows 1 to 10.
    SSTab1->setCurrentIndex(0);
    resetContent();
    readFile(m_files.statePath(m_services.login));
    refreshTemplateList();
    templateSelector_Change();
}

void RowWizard::Form_Activate() {
    refreshTemplateList();
    activated();
}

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
        m_tabOrderSet = true;
        moveToEndOfTabOrder(
            {SSTab1, optAppend, optOverWrite, m_selector, m_delete, m_save, cmdClear, cmdConfigureVars, Command1});
    }
    QDialog::showEvent(event);
}

bool RowWizard::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Frame2 && event->type() == QEvent::MouseButtonRelease) {
        refreshTemplateList();
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        // Enter in a list box presses the default button, as in every other box of the window; it
        // does not pick the entry that the typed text happens to name.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && qobject_cast<QLineEdit*>(watched)) {
            Command1->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Rows.

QStringList RowWizard::rowNames() const {
    QStringList out;
    for (const QLineEdit* e : Text1)
        out.append(e->text());
    return out;
}

QStringList RowWizard::rowValues() const {
    QStringList out;
    for (const QComboBox* c : Combo1)
        out.append(c->currentText());
    return out;
}

void RowWizard::setRow(int row, const QString& name, const QString& value) {
    Text1[row]->setText(name);
    Combo1[row]->setEditText(value);
}

void RowWizard::cmdClear_Click() {
    for (int row = 0; row < kRows; ++row)
        setRow(row, QString(), QString());
}

void RowWizard::cmdConfigureVars_Click() {
    m_host.showUserTagManager();
    // Back from the tag manager: this window comes to the front again.
    Form_Activate();
}

// Creating the script.

void RowWizard::Command1_Click() {
    if (!startScript(*m_services.dialogs, m_host, optOverWrite->isChecked()))
        return;
    writeState();
    m_host.setUserScript(script(m_host.userScript()));
    hide();
    reportScriptCreated(*m_services.dialogs);
}

// Files.

void RowWizard::readFile(const QString& path) {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const WizardFileRead r = m_files.read(*m_services.dialogs, path);
    if (r.found)
        setFields(r.lines);
    QGuiApplication::restoreOverrideCursor();
    if (r.found && !r.complete)
        m_files.reportShortFile(*m_services.dialogs, path);
}

void RowWizard::writeState() {
    m_files.saveState(*m_services.dialogs, m_services.login, fields());
}

void RowWizard::refreshTemplateList() {
    ui::refillKeepingText(m_selector, m_files.names());
}

void RowWizard::templateSelector_Click(int index) {
    readFile(m_files.templatePath(m_selector->itemText(index)));
    templateSelector_Change();
}

void RowWizard::templateSelector_Change() {
    const bool named = !m_selector->currentText().isEmpty();
    m_delete->setEnabled(named);
    m_save->setEnabled(named);
}

void RowWizard::cmdSaveTemplate_Click() {
    const QString name = m_selector->currentText();
    const bool isEntry = m_selector->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0;
    m_files.saveTemplate(*m_services.dialogs, name, fields());
    if (isEntry || name.isEmpty())
        return;
    // Sorted in as typed, whether or not the file could be written; the next refill shows the
    // templates that are there, in capitals.
    ui::insertSorted(m_selector, name);
}

void RowWizard::cmdDeleteTemplate_Click() {
    if (m_files.deleteTemplate(*m_services.dialogs, m_selector->currentText()) == DeleteOutcome::NotFound)
        return;
    refreshTemplateList();
}

} // namespace wizards
