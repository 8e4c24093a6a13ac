/*
 * Asks for a source drawing and the name of a page setup, and turns both into the lines that
 * import it. The drawing can be typed or picked; the picker writes its path into the same box, so
 * script() has a single place to read. The picker is created on first use and then kept for the
 * life of the wizard. Neither value is checked here: the note asks the user to make sure the name
 * exists in the source file.
 */
#include "wizards/PageSetupImportWizard.h"

#include "ui/TextBoxes.h"
#include "wizards/OtherScripts.h"
#include "wizards/PageSetupDrawingPicker.h"
#include "wizards/WizardHost.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace wizards {

PageSetupImportWizard::PageSetupImportWizard(WizardHost& host, const base::Services& services, QWidget* parent)
    : ScriptWizard(host, services,
                   {"PageSetupImportWizard",
                    QStringLiteral(" PageSetup Wizard (Copies PageSetups from another DWG file)"),
                    QStringLiteral("&Create Script"), true},
                   parent) {
    auto* note = new QLabel(QStringLiteral("Select the source file from which the PageSetup will be copied from, and "
                                           "enter the PageSetup name.  (Make sure that the source file DOES have the "
                                           "PageSetup name!!)"));
    note->setObjectName(QStringLiteral("noteLabel"));
    note->setWordWrap(true);
    contentLayout()->addWidget(note);

    auto* grid = new QGridLayout;
    sourceDrawingEdit = new QLineEdit;
    sourceDrawingEdit->setObjectName(QStringLiteral("sourceDrawingEdit"));
    sourceDrawingEdit->setMinimumWidth(380);
    // This is real text, not a placeholder, so it goes into the script as it stands unless the
    // user replaces it.
    pageSetupEdit = new QLineEdit(QStringLiteral("<default>"));
    pageSetupEdit->setObjectName(QStringLiteral("pageSetupEdit"));
    selectSourceButton = new QPushButton(QStringLiteral("Select"));
    selectSourceButton->setObjectName(QStringLiteral("selectSourceButton"));
    // In a dialog, an auto-default button can react to Enter pressed in a line edit; this one opts
    // out, so Enter does not open the picker.
    selectSourceButton->setAutoDefault(false);
    auto* source = new QLabel(QStringLiteral("Source Drawing:"));
    source->setBuddy(sourceDrawingEdit);
    auto* setup = new QLabel(QStringLiteral("PageSetup:"));
    setup->setBuddy(pageSetupEdit);
    grid->addWidget(source, 0, 0);
    grid->addWidget(sourceDrawingEdit, 0, 1);
    grid->addWidget(selectSourceButton, 0, 2);
    grid->addWidget(setup, 1, 0);
    grid->addWidget(pageSetupEdit, 1, 1);
    contentLayout()->addLayout(grid);
    connect(selectSourceButton, &QPushButton::clicked, this, &PageSetupImportWizard::pickSourceDrawing);
    // A value pasted with its line end stays one line of the script.
    ui::keepOneLine(this);
}

PageSetupImportWizard::~PageSetupImportWizard() = default;

// Later calls return the same window. The wizard is its parent and deletes it, so callers must
// not.
PageSetupDrawingPicker* PageSetupImportWizard::picker() {
    if (!m_picker) {
        m_picker = new PageSetupDrawingPicker(*m_services.dialogs, this);
        // Where the drawing file selector is; afterwards where the picker was left.
        const QString folder = m_host.selectorFolder();
        // setFolder() reports whether the folder could be used. If not, the selector's drive is
        // tried as a last resort, and the result of that is not looked at.
        if (!m_picker->setFolder(folder))
            m_picker->setFolder(m_host.selectorDrive());
        // Connected inside the creation branch so that it happens once; a connection on each call
        // would set the box several times per pick. A pick replaces the whole text of the box, and
        // closing the picker without one leaves it alone.
        connect(m_picker, &PageSetupDrawingPicker::sourceChosen, sourceDrawingEdit, &QLineEdit::setText);
    }
    return m_picker;
}

void PageSetupImportWizard::pickSourceDrawing() {
    picker()->showModal();
}

// Both texts are read at the time of the call, and pageSetupScript() adds the quotes, so they are
// passed without any. An empty box becomes a line of just two quotes.
QString PageSetupImportWizard::script(const QString& userScript) const {
    return pageSetupScript(userScript, sourceDrawingEdit->text(), pageSetupEdit->text());
}

} // namespace wizards
