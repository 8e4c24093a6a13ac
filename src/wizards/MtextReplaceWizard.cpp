/*
 * Collects a search text, its replacement, a layer choice and an optional VBA project path, and
 * turns them into script text. input() is the one place where the boxes are read; the state label,
 * the script and the check before creating all go through it, so they judge the same trimmed
 * project path. Each edit of the project box works out its state again, which sets the label below
 * it and whether the layer choice can be used. A missing project is merely reported while the user
 * types and is refused in readyToCreate().
 */
#include "wizards/MtextReplaceWizard.h"

#include "platform/Dialogs.h"
#include "ui/TextBoxes.h"
#include "wizards/WizardWidgets.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace wizards {

MtextReplaceWizard::MtextReplaceWizard(WizardHost& host, const base::Services& services, QWidget* parent)
    : ScriptWizard(host, services,
                   {"MtextReplaceWizard", QStringLiteral("MText Search and Replace"), QStringLiteral("&Create"), false},
                   parent) {
    auto* note = new QLabel(QStringLiteral("This Wizard creates a script to perform a \"search and replace\" on MTEXT "
                                           "and regular text in your drawings."));
    note->setObjectName(QStringLiteral("noteLabel"));
    note->setWordWrap(true);
    contentLayout()->addWidget(note);

    auto* grid = new QGridLayout;
    searchEdit = new QLineEdit;
    searchEdit->setObjectName(QStringLiteral("searchEdit"));
    searchEdit->setMinimumWidth(300);
    replacementEdit = new QLineEdit;
    replacementEdit->setObjectName(QStringLiteral("replacementEdit"));
    auto* search = new QLabel(QStringLiteral("Search for:"));
    search->setBuddy(searchEdit);
    auto* replace = new QLabel(QStringLiteral("Replace With:"));
    replace->setBuddy(replacementEdit);
    grid->addWidget(search, 0, 0);
    grid->addWidget(searchEdit, 0, 1);
    grid->addWidget(replace, 1, 0);
    grid->addWidget(replacementEdit, 1, 1);
    contentLayout()->addLayout(grid);

    lockedLayersCheckBox = new QCheckBox(QStringLiteral("Include locked and frozen layers"));
    lockedLayersCheckBox->setObjectName(QStringLiteral("lockedLayersCheckBox"));
    contentLayout()->addWidget(lockedLayersCheckBox);
    contentLayout()->addWidget(noteLabel(
        "notesLabel", QStringLiteral("Model space, every layout and the block definitions are searched; attributes "
                                     "and dimensions are left alone. A text that holds a field is left as it is, so "
                                     "the field keeps working.")));

    auto* vba = new QGridLayout;
    vbaProjectEdit = new QLineEdit;
    vbaProjectEdit->setObjectName(QStringLiteral("vbaProjectEdit"));
    auto* vbaCaption = new QLabel(QStringLiteral("VBA project (optional):"));
    vbaCaption->setBuddy(vbaProjectEdit);
    vba->addWidget(vbaCaption, 0, 0);
    vba->addWidget(vbaProjectEdit, 0, 1);
    contentLayout()->addLayout(vba);
    // Made empty and filled by updateVbaProjectState(). It has to exist before that slot first
    // runs, because the slot writes to it unconditionally.
    vbaProjectStateLabel = noteLabel("vbaProjectStateLabel", QString());
    contentLayout()->addWidget(vbaProjectStateLabel);
    connect(vbaProjectEdit, &QLineEdit::textChanged, this, &MtextReplaceWizard::updateVbaProjectState);
    // textChanged does not fire for the text a box starts with, so the first state is set by hand;
    // otherwise the label would stay blank until the first edit. The call reads every box through
    // input(), so it has to come after all of them are created.
    updateVbaProjectState();

    addLispNotes();
    // A value pasted with its line end stays one line of the script.
    ui::keepOneLine(this);
}

MtextReplaceWizard::~MtextReplaceWizard() = default;

// The search and replacement texts go out exactly as typed, since blanks at either end can be part
// of what is sought. The project path alone is trimmed, so a box holding just blanks counts as
// empty. A disabled check box still reports its mark, so the layer flag can be true while a
// project is in use.
MtextInput MtextReplaceWizard::input() const {
    return {searchEdit->text(), replacementEdit->text(), lockedLayersCheckBox->isChecked(),
            vbaProjectEdit->text().trimmed()};
}

// Runs on every keystroke, so a half-typed path shows as Missing until it names the project in
// full. The layer box is disabled but never unchecked here: once the path is emptied, the user's
// earlier choice applies again.
void MtextReplaceWizard::updateVbaProjectState() {
    const VbaProjectState state = vbaProjectState(input().vbaProject);
    switch (state) {
    case VbaProjectState::None:
        vbaProjectStateLabel->setText(QStringLiteral("Empty: the AutoLISP command REPTEXT of the LISP folder does "
                                                     "the search and replace; there is nothing to build."));
        break;
    case VbaProjectState::Found:
        vbaProjectStateLabel->setText(QStringLiteral("The script runs the macro MTEXT.SearchAndReplace of this "
                                                     "project, which also decides about locked layers."));
        break;
    case VbaProjectState::Missing:
        vbaProjectStateLabel->setText(QStringLiteral("There is no such .dvb file: a script that loads it would go "
                                                     "wrong in every drawing. Empty the box to use REPTEXT."));
        break;
    }
    // The macro has no such choice.
    lockedLayersCheckBox->setEnabled(state != VbaProjectState::Found);
}

QString MtextReplaceWizard::script(const QString& userScript) const {
    return mtextScript(userScript, m_services.dirs.appDir, input());
}

// None and Found both let the script be created; Missing alone stops it. The state is worked out
// anew instead of being taken from the label, since the file can appear or vanish after the last
// edit of the box.
bool MtextReplaceWizard::readyToCreate() {
    const QString project = input().vbaProject;
    if (vbaProjectState(project) != VbaProjectState::Missing)
        return true;
    m_services.dialogs->inform(QStringLiteral("The VBA project\r\n") + project +
                                   QStringLiteral("\r\ndoes not exist or is not a .dvb file, so the script "
                                                  "is not created.\r\n\r\nEmpty the box to let the AutoLISP "
                                                  "command REPTEXT do the search and replace, or enter the "
                                                  "path of the Mtext.dvb you built."),
                               QStringLiteral("Brixondel"), platform::Icon::Warning);
    return false;
}

} // namespace wizards
