/*
 * Adds a choice of four commands to a window of name rows and turns both into a script. The
 * checked radio button is the only record of the command: command() reads it, and
 * updateNewNameColumn() shows or hides the second column to suit. content() gathers the rows for
 * fields(), script() and readyToCreate(), so they work on what the boxes hold at that moment,
 * hidden ones included.
 */
#include "wizards/LayoutWizard.h"

#include "platform/Dialogs.h"
#include "ui/TextBoxes.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace wizards {

static const RowWizardLook kLook{
    "LayoutWizard", QStringLiteral(" Layout Wizard"), QStringLiteral(" Commands"),   QString(),
    QString(),      QStringLiteral("Tab Name"),       QStringLiteral("New Tab Name")};

LayoutWizard::LayoutWizard(WizardHost& host, const base::Services& services, QWidget* parent)
    : RowWizard(host, services, layoutFiles(), kLook, parent) {
    const QString captions[] = {QStringLiteral("Copy"), QStringLiteral("Delete"), QStringLiteral("New"),
                                QStringLiteral("Rename")};
    auto* group = new QButtonGroup(this);
    auto* row = new QHBoxLayout;
    // The index is both the place in commandRadios and the group id; command() relies on this
    // order: 1 Delete, 2 New, 3 Rename.
    for (int i = 0; i < 4; ++i) {
        commandRadios[i] = new QRadioButton(captions[i]);
        commandRadios[i]->setObjectName(QStringLiteral("commandRadio%1").arg(i));
        group->addButton(commandRadios[i], i);
        row->addWidget(commandRadios[i]);
    }
    row->addStretch();
    commandRadios[0]->setChecked(true);
    rowsGroupLayout()->insertLayout(0, row);
    // Layout names run longer than attribute tags.
    for (int r = 0; r < kRows; ++r) {
        nameEdits[r]->setMinimumWidth(240);
        valueCombos[r]->setMinimumWidth(240);
    }
    // idClicked comes from user clicks only, so code that checks a button itself, as
    // resetContent() does, has to call updateNewNameColumn() afterwards.
    connect(group, &QButtonGroup::idClicked, this, &LayoutWizard::updateNewNameColumn);
    // A value pasted with its line end stays one line of the script.
    ui::keepOneLine(this);
}

LayoutWizard::~LayoutWizard() = default;

LayoutCommand LayoutWizard::command() const {
    if (commandRadios[1]->isChecked())
        return LayoutCommand::Delete;
    if (commandRadios[2]->isChecked())
        return LayoutCommand::New;
    if (commandRadios[3]->isChecked())
        return LayoutCommand::Rename;
    return LayoutCommand::Copy;
}

void LayoutWizard::updateNewNameColumn() {
    // Hidden boxes keep their text; it comes back with Copy or Rename.
    const bool shown = takesNewName(command());
    for (QLabel* head : valueHeadLabels)
        head->setVisible(shown);
    for (int r = 0; r < kRows; ++r) {
        toLabels[r]->setVisible(shown);
        valueCombos[r]->setVisible(shown);
    }
}

LayoutContent LayoutWizard::content() const {
    LayoutContent c;
    c.tabNames = rowNames();
    c.newNames = rowValues();
    return c;
}

void LayoutWizard::setContent(const LayoutContent& c) {
    for (int r = 0; r < kRows; ++r)
        setRow(r, c.tabNames.value(r), c.newNames.value(r));
}

QStringList LayoutWizard::fields() const {
    return content().toLines();
}

void LayoutWizard::setFields(const QStringList& lines) {
    // Starts from the present rows, so a short list leaves the rest as it is: with 60 lines, the
    // new names from row 11 on stay.
    LayoutContent c = content();
    c.applyLines(lines);
    setContent(c);
}

QString LayoutWizard::script(const QString& userScript) const {
    return layoutScript(userScript, command(), content());
}

// Returns false, after a message naming the row, when Delete would run without a tab name. Text
// left in a hidden new-name box is enough for that, although the row looks empty.
bool LayoutWizard::readyToCreate() {
    const int row = unnamedDeleteRow(command(), content());
    if (row == 0)
        return true;
    m_services.dialogs->inform(QStringLiteral("Row %1 has no tab name. \"-LAYOUT\" DELETE without one deletes the "
                                              "current layout of every drawing, so the script is not created."
                                              "\r\n\r\nEnter the name of the layout to delete, or clear the row.")
                                   .arg(row),
                               QStringLiteral("Brixondel"), platform::Icon::Warning);
    return false;
}

void LayoutWizard::resetContent() {
    // Only the command goes back to its start here; the row texts are not touched.
    commandRadios[0]->setChecked(true);
    updateNewNameColumn();
}

} // namespace wizards
