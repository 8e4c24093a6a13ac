#include "wizards/LayoutWizard.h"

#include "ui/TextBoxes.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace wizards {

static const RowWizardLook kLook{"LayoutWizard",
                                 QStringLiteral(" Layout Wizard"),
                                 QStringLiteral(" Commands"),
                                 QString(),
                                 QString(),
                                 QStringLiteral("Tab Name"),
                                 QStringLiteral("New Tab Name"),
                                 "cmbLTWSelector",
                                 "cmdSaveLTW",
                                 "cmdDeleteLTW"};

LayoutWizard::LayoutWizard(WizardHost& host, const base::Services& services, QWidget* parent)
    : RowWizard(host, services, layoutFiles(), kLook, parent), cmbLTWSelector(m_selector), cmdSaveLTW(m_save),
      cmdDeleteLTW(m_delete) {
    const QString captions[] = {QStringLiteral("Copy"), QStringLiteral("Delete"), QStringLiteral("New"),
                                QStringLiteral("Rename")};
    auto* group = new QButtonGroup(this);
    auto* row = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        Option1[i] = new QRadioButton(captions[i]);
        Option1[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        group->addButton(Option1[i], i);
        row->addWidget(Option1[i]);
    }
    row->addStretch();
    Option1[0]->setChecked(true);
    frameLayout()->insertLayout(0, row);
    // Layout names run longer than attribute tags.
    for (int r = 0; r < kRows; ++r) {
        Text1[r]->setMinimumWidth(240);
        Combo1[r]->setMinimumWidth(240);
    }
    connect(group, &QButtonGroup::idClicked, this, &LayoutWizard::Option1_Click);
    // A value pasted with its line end stays one line of the script.
    ui::keepOneLine(this);
}

LayoutWizard::~LayoutWizard() = default;

LayoutCommand LayoutWizard::command() const {
    if (Option1[1]->isChecked())
        return LayoutCommand::Delete;
    if (Option1[2]->isChecked())
        return LayoutCommand::New;
    if (Option1[3]->isChecked())
        return LayoutCommand::Rename;
    return LayoutCommand::Copy;
}

void LayoutWizard::Option1_Click() {
    // Hidden boxes keep their text; it comes back with Copy or Rename.
    const bool shown = takesNewName(command());
    for (QLabel* head : lblValueHead)
        head->setVisible(shown);
    for (int r = 0; r < kRows; ++r) {
        lblTo[r]->setVisible(shown);
        Combo1[r]->setVisible(shown);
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
    LayoutContent c = content();
    c.applyLines(lines);
    setContent(c);
}

QString LayoutWizard::script(const QString& userScript) const {
    return layoutScript(userScript, command(), content());
}

void LayoutWizard::resetContent() {
    Option1[0]->setChecked(true);
    Option1_Click();
}

} // namespace wizards
