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
    note->setObjectName(QStringLiteral("lblNote"));
    note->setWordWrap(true);
    contentLayout()->addWidget(note);

    auto* grid = new QGridLayout;
    Text1 = new QLineEdit;
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setMinimumWidth(380);
    Text2 = new QLineEdit(QStringLiteral("<default>"));
    Text2->setObjectName(QStringLiteral("Text2"));
    cmdSelect = new QPushButton(QStringLiteral("Select"));
    cmdSelect->setObjectName(QStringLiteral("cmdSelect"));
    cmdSelect->setAutoDefault(false);
    auto* source = new QLabel(QStringLiteral("Source Drawing:"));
    source->setBuddy(Text1);
    auto* setup = new QLabel(QStringLiteral("PageSetup:"));
    setup->setBuddy(Text2);
    grid->addWidget(source, 0, 0);
    grid->addWidget(Text1, 0, 1);
    grid->addWidget(cmdSelect, 0, 2);
    grid->addWidget(setup, 1, 0);
    grid->addWidget(Text2, 1, 1);
    contentLayout()->addLayout(grid);
    connect(cmdSelect, &QPushButton::clicked, this, &PageSetupImportWizard::cmdSelect_Click);
    // A value pasted with its line end stays one line of the script.
    ui::keepOneLine(this);
}

PageSetupImportWizard::~PageSetupImportWizard() = default;

PageSetupDrawingPicker* PageSetupImportWizard::picker() {
    if (!m_picker) {
        m_picker = new PageSetupDrawingPicker(*m_services.dialogs, this);
        // Where the drawing file selector is; afterwards where the picker was left.
        const QString folder = m_host.selectorFolder();
        if (!m_picker->setFolder(folder))
            m_picker->setFolder(m_host.selectorDrive());
        connect(m_picker, &PageSetupDrawingPicker::sourceChosen, Text1, &QLineEdit::setText);
    }
    return m_picker;
}

void PageSetupImportWizard::cmdSelect_Click() {
    picker()->showModal();
}

QString PageSetupImportWizard::script(const QString& userScript) const {
    return pageSetupScript(userScript, Text1->text(), Text2->text());
}

} // namespace wizards
