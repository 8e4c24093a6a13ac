#include "wizards/TitleBlockWizard.h"

#include "ui/TextBoxes.h"
#include "wizards/WizardHost.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace wizards {

static const RowWizardLook kLook{"TitleBlockWizard",
                                 QStringLiteral(" Title-Block Update Wizard"),
                                 QStringLiteral(" Attribute Changer"),
                                 QStringLiteral("Tags "),
                                 QStringLiteral("Change"),
                                 QStringLiteral("Attribute Name"),
                                 QStringLiteral("Text (or Tag)"),
                                 "cmbTBWSelector",
                                 "cmdSaveTBW",
                                 "cmdDeleteTBW"};

TitleBlockWizard::TitleBlockWizard(WizardHost& host, const base::Services& services, QWidget* parent)
    : RowWizard(host, services, titleBlockFiles(), kLook, parent), cmbTBWSelector(m_selector), cmdSaveTBW(m_save),
      cmdDeleteTBW(m_delete) {
    auto* block = new QHBoxLayout;
    auto* caption = new QLabel(QStringLiteral("Block Name:"));
    tbBlockName = new QLineEdit;
    tbBlockName->setObjectName(QStringLiteral("tbBlockName"));
    tbBlockName->setMinimumWidth(220);
    caption->setBuddy(tbBlockName);
    block->addWidget(caption);
    block->addWidget(tbBlockName);
    block->addStretch();
    frameLayout()->insertLayout(0, block);

    for (int tab = 0; tab < kRows / kRowsPerTab; ++tab) {
        lblExampleHead[tab] = new QLabel(QStringLiteral("Output Example"));
        lblExampleHead[tab]->setObjectName(QStringLiteral("lblExampleHead%1").arg(tab));
        gridOf(tab * kRowsPerTab)->addWidget(lblExampleHead[tab], 0, 4);
    }
    for (int row = 0; row < kRows; ++row) {
        Label7[row] = new QLabel;
        Label7[row]->setObjectName(QStringLiteral("Label7_%1").arg(row));
        Label7[row]->setMinimumWidth(220);
        Label7[row]->setFrameShape(QFrame::StyledPanel);
        // A value is shown as it stands, even one that looks like markup.
        Label7[row]->setTextFormat(Qt::PlainText);
        Label7[row]->setTextInteractionFlags(Qt::TextSelectableByMouse);
        gridOf(row)->addWidget(Label7[row], gridRow(row), 4);
        // A pick or a keystroke in any row refreshes every example.
        connect(Combo1[row], &QComboBox::editTextChanged, this, [this] {
            if (!m_settingContent)
                refreshExamples();
        });
    }
    // A value pasted with its line end stays one line of the script.
    ui::keepOneLine(this);
}

TitleBlockWizard::~TitleBlockWizard() = default;

TitleBlockContent TitleBlockWizard::content() const {
    TitleBlockContent c;
    c.blockName = tbBlockName->text();
    c.attributes = rowNames();
    c.values = rowValues();
    return c;
}

void TitleBlockWizard::setContent(const TitleBlockContent& c) {
    m_settingContent = true;
    tbBlockName->setText(c.blockName);
    for (int row = 0; row < kRows; ++row)
        setRow(row, c.attributes.value(row), c.values.value(row));
    m_settingContent = false;
    refreshExamples();
}

QStringList TitleBlockWizard::fields() const {
    return content().toLines();
}

void TitleBlockWizard::setFields(const QStringList& lines) {
    TitleBlockContent c = content();
    c.applyLines(lines);
    setContent(c);
}

QString TitleBlockWizard::script(const QString& userScript) const {
    return titleBlockScript(userScript, m_services.dirs.appDir, content());
}

void TitleBlockWizard::resetContent() {
    tbBlockName->clear();
}

void TitleBlockWizard::activated() {
    refreshExamples();
}

void TitleBlockWizard::refreshExamples() {
    const ExampleContext context{*m_services.clock,
                                 *m_services.dialogs,
                                 m_services.dirs.programPath,
                                 m_host.queueCount(),
                                 m_services.login,
                                 m_services.computer,
                                 [this](int n) { return m_host.userTag(n); }};
    for (int row = 0; row < kRows; ++row) {
        if (const std::optional<QString> example = outputExample(Combo1[row]->currentText(), context))
            Label7[row]->setText(*example);
    }
}

} // namespace wizards
