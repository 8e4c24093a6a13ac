/*
 * Builds the form that says how saved drawings are named and where they go, and hands its values
 * out one by one. The controls are the only store: each getter reads its widget at the moment of
 * the call. Edits of the prefix or suffix go out as nameChanged, which a listener can answer
 * through showExampleName; the page itself composes no file name and opens no folder dialog. The
 * owner has to fill the formats and choose a folder option, since a new page has neither.
 */
#include "app/SaveAsPage.h"

#include "app/PanelParts.h"
#include "ui/Named.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace app {

SaveAsPage::SaveAsPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("saveAsPage"));
    auto* g = new QGridLayout(this);
    tight(g);
    m_ui.outputPrefixEdit = ui::named(new QLineEdit, "outputPrefixEdit");
    m_ui.outputSuffixEdit = ui::named(new QLineEdit, "outputSuffixEdit");
    m_ui.outputFormatCombo = ui::named(new QComboBox, "outputFormatCombo");
    // Editable, so format() can return text that matches no list entry, or no text at all.
    m_ui.outputFormatCombo->setEditable(true);
    m_ui.sameFolderRadio = ui::named(new QRadioButton(QStringLiteral("Same Location")), "sameFolderRadio");
    m_ui.otherFolderRadio = ui::named(new QRadioButton(QStringLiteral("This Location")), "otherFolderRadio");
    m_ui.outputFolderEdit = ui::named(new QLineEdit, "outputFolderEdit");
    m_ui.browseOutputFolderButton = button("browseOutputFolderButton", QStringLiteral("Browse"));
    m_ui.overwriteExistingCheckBox = checkBox("overwriteExistingCheckBox", QStringLiteral("Overwrite existing files"));
    m_ui.debugCommentsCheckBox = checkBox("debugCommentsCheckBox", QStringLiteral("Include Debug Comments (1-7)"));
    m_ui.statusBarProgressCheckBox =
        checkBox("statusBarProgressCheckBox", QStringLiteral("Include Status in AutoCAD Status Bar"));
    m_ui.exampleOutputNameEdit = ui::named(new QLineEdit, "exampleOutputNameEdit");
    m_ui.exampleOutputNameEdit->setReadOnly(true);

    auto* name = new QGroupBox(QStringLiteral("Output Filename"));
    auto* ng = new QGridLayout(name);
    tight(ng);
    ng->addWidget(new QLabel(QStringLiteral("Prefix:")), 0, 0);
    ng->addWidget(m_ui.outputPrefixEdit, 0, 1);
    ng->addWidget(new QLabel(QStringLiteral("Suffix:")), 1, 0);
    ng->addWidget(m_ui.outputSuffixEdit, 1, 1);
    ng->addWidget(new QLabel(QStringLiteral("Output Format:")), 2, 0);
    ng->addWidget(m_ui.outputFormatCombo, 2, 1);
    // The example is a whole file name: it gets the frame's full width.
    ng->addWidget(new QLabel(QStringLiteral("Example Output Filename:")), 3, 0, 1, 2);
    ng->addWidget(m_ui.exampleOutputNameEdit, 4, 0, 1, 2);
    g->addWidget(name, 0, 0);

    auto* where = new QGroupBox(QStringLiteral("Output Location"));
    auto* wg = new QGridLayout(where);
    tight(wg);
    // Both radio buttons become children of this one group box, and Qt then keeps at most one of
    // them checked. Neither is checked at first, so sameFolder() is false until a choice is made.
    wg->addWidget(m_ui.sameFolderRadio, 0, 0, 1, 2);
    // The folder box has a row of its own, wide enough for a folder path.
    wg->addWidget(m_ui.otherFolderRadio, 1, 0, 1, 2);
    wg->addWidget(m_ui.outputFolderEdit, 2, 0, 1, 2);
    wg->addWidget(m_ui.browseOutputFolderButton, 2, 2);
    wg->addWidget(m_ui.overwriteExistingCheckBox, 3, 0, 1, 3);
    // Room to spare goes to the folder box, not to its button.
    wg->setColumnStretch(1, 1);
    g->addWidget(where, 0, 1);

    auto* script = new QGroupBox(QStringLiteral("Batch Script"));
    auto* sg = new QVBoxLayout(script);
    tight(sg);
    sg->addWidget(m_ui.debugCommentsCheckBox);
    sg->addWidget(m_ui.statusBarProgressCheckBox);
    g->addWidget(script, 1, 0, 1, 2);
    // Row 2 holds nothing and takes the spare height, which keeps the three groups together at the
    // top.
    g->setRowStretch(2, 1);
    g->setColumnStretch(0, 1);
    g->setColumnStretch(1, 1);

    // textChanged fires for setPrefix and setSuffix as well as for typing, so loading stored
    // values sends nameChanged too. The other input fields send nothing when changed; their values
    // are read on demand.
    connect(m_ui.outputPrefixEdit, &QLineEdit::textChanged, this, &SaveAsPage::nameChanged);
    connect(m_ui.outputSuffixEdit, &QLineEdit::textChanged, this, &SaveAsPage::nameChanged);
    connect(m_ui.browseOutputFolderButton, &QPushButton::clicked, this, &SaveAsPage::browseRequested);
}

QString SaveAsPage::prefix() const {
    return m_ui.outputPrefixEdit->text();
}

QString SaveAsPage::suffix() const {
    return m_ui.outputSuffixEdit->text();
}

QString SaveAsPage::format() const {
    return m_ui.outputFormatCombo->currentText();
}

bool SaveAsPage::sameFolder() const {
    return m_ui.sameFolderRadio->isChecked();
}

QString SaveAsPage::folder() const {
    return m_ui.outputFolderEdit->text();
}

bool SaveAsPage::overwriteExisting() const {
    return m_ui.overwriteExistingCheckBox->isChecked();
}

bool SaveAsPage::debugComments() const {
    return m_ui.debugCommentsCheckBox->isChecked();
}

bool SaveAsPage::statusBarProgress() const {
    return m_ui.statusBarProgressCheckBox->isChecked();
}

// Rewriting a box with the text it already has would still move the cursor to the end and drop the
// selection and the undo history, which a user typing in that box would notice.
static void setText(QLineEdit* box, const QString& text) {
    if (box->text() != text)
        box->setText(text);
}

void SaveAsPage::setPrefix(const QString& prefix) {
    setText(m_ui.outputPrefixEdit, prefix);
}

void SaveAsPage::setSuffix(const QString& suffix) {
    setText(m_ui.outputSuffixEdit, suffix);
}

void SaveAsPage::setFolder(const QString& folder) {
    setText(m_ui.outputFolderEdit, folder);
}

// Both calls are needed. Qt refuses to uncheck the checked button of an exclusive pair, so with
// same false and "Same Location" checked the first call does nothing, and checking the second
// button is what clears the first.
void SaveAsPage::chooseSameFolder(bool same) {
    m_ui.sameFolderRadio->setChecked(same);
    m_ui.otherFolderRadio->setChecked(!same);
}

void SaveAsPage::setOverwriteExisting(bool on) {
    m_ui.overwriteExistingCheckBox->setChecked(on);
}

void SaveAsPage::setDebugComments(bool on) {
    m_ui.debugCommentsCheckBox->setChecked(on);
}

void SaveAsPage::setStatusBarProgress(bool on) {
    m_ui.statusBarProgressCheckBox->setChecked(on);
}

// clear() also empties the typed text, so an earlier choice does not survive a refill. With an
// empty list there is no index 0, and format() returns an empty string.
void SaveAsPage::fillFormats(const QStringList& formats) {
    m_ui.outputFormatCombo->clear();
    m_ui.outputFormatCombo->addItems(formats);
    m_ui.outputFormatCombo->setCurrentIndex(0);
}

void SaveAsPage::showExampleName(const QString& name) {
    m_ui.exampleOutputNameEdit->setText(name);
}

} // namespace app
