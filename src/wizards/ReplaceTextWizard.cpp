/*
 * Gathers a search text, a replacement and the kinds of text to process, and hands them as one
 * record to repTextScript(). The four kind boxes are made by the same helper, which ties their
 * clicks to the state of the create button, so a script cannot be asked for with no kind chosen.
 * The layer box stands apart, since it limits where to search and not what. input() copies the
 * widgets into the record on each call, so nothing is cached between clicks.
 */
#include "wizards/ReplaceTextWizard.h"

#include "ui/TextBoxes.h"
#include "wizards/WizardWidgets.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace wizards {

ReplaceTextWizard::ReplaceTextWizard(WizardHost& host, const base::Services& services, QWidget* parent)
    : ScriptWizard(
          host, services,
          {"ReplaceTextWizard", QStringLiteral(" Search and Replace Text Wizard"), QStringLiteral("&Create"), true},
          parent) {
    auto* grid = new QGridLayout;
    // Makes one labelled row and returns its edit for the caller to keep. The buddy link lets the
    // label stand for the edit, for example to screen readers.
    const auto box = [&](int row, const QString& caption, const char* name) {
        auto* edit = new QLineEdit;
        edit->setObjectName(QLatin1String(name));
        edit->setMinimumWidth(300);
        auto* label = new QLabel(caption);
        label->setBuddy(edit);
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row, 1);
        return edit;
    };
    searchEdit = box(0, QStringLiteral("Search for:"), "searchEdit");
    replacementEdit = box(1, QStringLiteral("Replace with:"), "replacementEdit");
    contentLayout()->addLayout(grid);

    const auto check = [&](const QString& caption, const char* name) {
        auto* c = new QCheckBox(caption);
        c->setObjectName(QLatin1String(name));
        contentLayout()->addWidget(c);
        // clicked comes from the user and not from setChecked(), so code that changes one of these
        // boxes has to call updateCreateButton() itself.
        connect(c, &QCheckBox::clicked, this, &ReplaceTextWizard::updateCreateButton);
        return c;
    };
    regularTextCheckBox = check(QStringLiteral("Process regular TEXT Entities"), "regularTextCheckBox");
    dimensionsCheckBox = check(QStringLiteral("Process DIMENSION"), "dimensionsCheckBox");
    blocksCheckBox = check(QStringLiteral("Process BLOCKS"), "blocksCheckBox");
    mtextCheckBox = check(QStringLiteral("Process MTEXT (VBA)"), "mtextCheckBox");
    // One kind is on from the start, which suits a create button that begins enabled; this call
    // does not run updateCreateButton().
    regularTextCheckBox->setChecked(true);
    // Not a kind of text: it does not count for "&Create".
    lockedLayersCheckBox = new QCheckBox(QStringLiteral("Include locked and frozen layers"));
    lockedLayersCheckBox->setObjectName(QStringLiteral("lockedLayersCheckBox"));
    contentLayout()->addWidget(lockedLayersCheckBox);
    contentLayout()->addWidget(noteLabel(
        "notesLabel", QStringLiteral("Model space and every layout are searched. BLOCKS adds the kinds checked above "
                                     "inside block definitions, and the attribute values of inserted blocks. "
                                     "One AutoLISP command does it all, MTEXT included (no VBA needed), and "
                                     "changes each text once. A text that holds a field is left as it is, so "
                                     "the field keeps working.")));
    addLispNotes();
    // A value pasted with its line end stays one line of the script.
    ui::keepOneLine(this);
}

ReplaceTextWizard::~ReplaceTextWizard() = default;

// The fields are set by name because five of them are flags: swapped in a positional list, they
// would still compile. The two texts are not trimmed, so blanks typed around a word are searched
// for and inserted too.
RepTextInput ReplaceTextWizard::input() const {
    RepTextInput in;
    in.search = searchEdit->text();
    in.replacement = replacementEdit->text();
    in.regularText = regularTextCheckBox->isChecked();
    in.dimensions = dimensionsCheckBox->isChecked();
    in.blocks = blocksCheckBox->isChecked();
    in.mtext = mtextCheckBox->isChecked();
    in.lockedLayers = lockedLayersCheckBox->isChecked();
    return in;
}

// One checked kind is enough. BLOCKS counts on its own, because it also covers the attribute
// values of inserted blocks, whatever else is checked.
void ReplaceTextWizard::updateCreateButton() {
    createButton->setEnabled(regularTextCheckBox->isChecked() || dimensionsCheckBox->isChecked() ||
                             blocksCheckBox->isChecked() || mtextCheckBox->isChecked());
}

QString ReplaceTextWizard::script(const QString& userScript) const {
    return repTextScript(userScript, m_services.dirs.appDir, input());
}

} // namespace wizards
