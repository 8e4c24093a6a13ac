/*
 * Puts a block name box and a column of output examples around the rows that RowWizard supplies,
 * and moves their content between the boxes, the template fields and the script. Everything passes
 * through TitleBlockContent: content() reads the boxes, setContent() fills them, and fields(),
 * setFields() and script() are built on those two. Edits in a value box and activation lead to
 * refreshExamples(), which recomputes all the examples. While setContent() fills the rows,
 * m_settingContent holds that refresh back until the end.
 */
#include "wizards/TitleBlockWizard.h"

#include "ui/TextBoxes.h"
#include "wizards/WizardHost.h"
#include "wizards/WizardWidgets.h"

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
                                 QStringLiteral("Text (or Tag)")};

TitleBlockWizard::TitleBlockWizard(WizardHost& host, const base::Services& services, QWidget* parent)
    : RowWizard(host, services, titleBlockFiles(), kLook, parent) {
    auto* block = new QHBoxLayout;
    auto* caption = new QLabel(QStringLiteral("Block Name:"));
    blockNameEdit = new QLineEdit;
    blockNameEdit->setObjectName(QStringLiteral("blockNameEdit"));
    blockNameEdit->setMinimumWidth(220);
    caption->setBuddy(blockNameEdit);
    block->addWidget(caption);
    block->addWidget(blockNameEdit);
    block->addStretch();
    // Position 0 puts the block name above what the base class has already laid out in the group.
    rowsGroupLayout()->insertLayout(0, block);

    // One heading for each tab: 50 rows at 10 a tab make five. The first row of a tab stands for
    // its grid, so tab 2 asks for the grid of row 20. Column 4 must stay the same as for the
    // example labels below.
    for (int tab = 0; tab < kRows / kRowsPerTab; ++tab) {
        exampleHeadLabels[tab] = new QLabel(QStringLiteral("Output Example"));
        exampleHeadLabels[tab]->setObjectName(QStringLiteral("exampleHeadLabel%1").arg(tab));
        gridOf(tab * kRowsPerTab)->addWidget(exampleHeadLabels[tab], 0, 4);
    }
    for (int row = 0; row < kRows; ++row) {
        exampleLabels[row] = new QLabel;
        exampleLabels[row]->setObjectName(QStringLiteral("exampleLabel%1").arg(row));
        exampleLabels[row]->setMinimumWidth(220);
        exampleLabels[row]->setFrameShape(QFrame::StyledPanel);
        // A value is shown as it stands, even one that looks like markup.
        exampleLabels[row]->setTextFormat(Qt::PlainText);
        exampleLabels[row]->setTextInteractionFlags(Qt::TextSelectableByMouse);
        gridOf(row)->addWidget(exampleLabels[row], gridRow(row), 4);
        // A pick or a keystroke in any row refreshes every example.
        connect(valueCombos[row], &QComboBox::editTextChanged, this, [this] {
            // setRow() changes the combo texts and so can land here for each row; without this
            // check, loading a template could run fifty refreshes over fifty rows.
            if (!m_settingContent)
                refreshExamples();
        });
    }
    // Below the tabs: what the attribute changer does where nobody watches.
    auto* notes = new QHBoxLayout;
    notes->addWidget(noteLabel("logNoteLabel", QStringLiteral("Insertions on locked and frozen layers are changed "
                                                              "too. ") +
                                                   wizardLogNote()));
    notes->addWidget(noteLabel("unattendedNoteLabel", unattendedRunNote(services.dirs.lisp())));
    rowsGroupLayout()->addLayout(notes);
    // A value pasted with its line end stays one line of the script.
    ui::keepOneLine(this);
}

TitleBlockWizard::~TitleBlockWizard() = default;

TitleBlockContent TitleBlockWizard::content() const {
    TitleBlockContent c;
    c.blockName = blockNameEdit->text();
    c.attributes = rowNames();
    c.values = rowValues();
    return c;
}

// The flag has to be cleared before the closing refresh and on every way out, or typing would no
// longer update the examples. value(row) gives an empty text for a row the lists don't reach, so
// short lists clear the remaining rows.
void TitleBlockWizard::setContent(const TitleBlockContent& c) {
    m_settingContent = true;
    blockNameEdit->setText(c.blockName);
    for (int row = 0; row < kRows; ++row)
        setRow(row, c.attributes.value(row), c.values.value(row));
    m_settingContent = false;
    refreshExamples();
}

QStringList TitleBlockWizard::fields() const {
    return content().toLines();
}

void TitleBlockWizard::setFields(const QStringList& lines) {
    // Starting from what the boxes show lets a short list of lines change only the fields it
    // reaches: with 60 lines, the block name, all attributes and the first nine values are
    // replaced and the other values stay.
    TitleBlockContent c = content();
    c.applyLines(lines);
    setContent(c);
}

QString TitleBlockWizard::script(const QString& userScript) const {
    return titleBlockScript(userScript, m_services.dirs.appDir, content());
}

void TitleBlockWizard::resetContent() {
    // Only the block name is cleared here; this override leaves the rows alone.
    blockNameEdit->clear();
}

void TitleBlockWizard::activated() {
    // The date, the queue count and the user tags can change without a keystroke in this window,
    // so the examples are computed again.
    refreshExamples();
}

void TitleBlockWizard::refreshExamples() {
    // Built anew for each refresh, so one pass over the rows uses the same queue count and names.
    // The context refers to the services and captures this, so it mustn't be kept beyond the call.
    const ExampleContext context{*m_services.clock,
                                 *m_services.dialogs,
                                 m_services.dirs.programPath,
                                 m_host.queueCount(),
                                 m_services.login,
                                 m_services.computer,
                                 [this](int n) { return m_host.userTag(n); }};
    for (int row = 0; row < kRows; ++row) {
        // An empty example clears the label, but no value leaves it alone: while "$DATE$" is being
        // typed, "$DAT" keeps the earlier example on show.
        if (const std::optional<QString> example = outputExample(valueCombos[row]->currentText(), context))
            exampleLabels[row]->setText(*example);
    }
}

} // namespace wizards
