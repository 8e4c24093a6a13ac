/*
 * Builds the frame that the small script wizards share: an area for the kind's inputs above the
 * output modes and the buttons. The create button runs createScript, which lets the kind refuse,
 * settles append or overwrite through startScript, then hands the host the text that the kind's
 * script method makes and hides the window. Since the window is only hidden, the inputs are still
 * there at the next showing.
 */
#include "wizards/ScriptWizard.h"

#include "ui/WindowOrder.h"
#include "wizards/WizardCommon.h"
#include "wizards/WizardHost.h"
#include "wizards/WizardWidgets.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace wizards {

ScriptWizard::ScriptWizard(WizardHost& host, const base::Services& services, const Look& look, QWidget* parent)
    : QDialog(parent), m_host(host), m_services(services) {
    setObjectName(QLatin1String(look.objectName));
    setWindowTitle(look.caption);
    // A fixed dialog with its close box, without minimize and maximize buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    // Stays empty here; a kind fills it after this constructor has run, and the fixed-size
    // constraint lets the window grow with it.
    m_content = new QVBoxLayout;

    QVBoxLayout* modes = outputModes(this, appendRadio, overwriteRadio);

    createButton = new QPushButton(look.createCaption);
    createButton->setObjectName(QStringLiteral("createButton"));
    createButton->setDefault(true);
    connect(createButton, &QPushButton::clicked, this, &ScriptWizard::createScript);
    auto* buttons = new QHBoxLayout;
    buttons->addLayout(modes);
    buttons->addStretch();
    buttons->addWidget(createButton, 0, Qt::AlignBottom);
    if (look.withCancel) {
        cancelButton = new QPushButton(QStringLiteral("Cancel"));
        cancelButton->setObjectName(QStringLiteral("cancelButton"));
        cancelButton->setAutoDefault(false);
        connect(cancelButton, &QPushButton::clicked, this, &QWidget::hide);
        buttons->addWidget(cancelButton, 0, Qt::AlignBottom);
    }

    auto* outer = new QVBoxLayout(this);
    outer->addLayout(m_content);
    outer->addSpacing(6);
    outer->addLayout(buttons);
    outer->setSizeConstraint(QLayout::SetFixedSize);
}

ScriptWizard::~ScriptWizard() = default;

void ScriptWizard::showModal() {
    if (!isVisible())
        exec();
}

void ScriptWizard::addLispNotes() {
    m_content->addWidget(noteLabel("logNoteLabel", wizardLogNote()));
    m_content->addWidget(noteLabel("unattendedNoteLabel", unattendedRunNote(m_services.dirs.lisp())));
}

void ScriptWizard::createScript() {
    if (!readyToCreate())
        return;
    if (!startScript(*m_services.dialogs, m_host, overwriteRadio->isChecked()))
        return;
    // The host's text is read only now, as startScript has left it; script itself is not told the
    // output mode.
    m_host.setUserScript(script(m_host.userScript()));
    hide();
    reportScriptCreated(*m_services.dialogs);
}

void ScriptWizard::reject() {
    if (cancelButton)
        QDialog::reject();
}

void ScriptWizard::closeEvent(QCloseEvent* event) {
    // Goes past reject, which does nothing in a window without "Cancel" and would keep the close
    // box from working there.
    done(QDialog::Rejected);
    event->accept();
}

void ScriptWizard::showEvent(QShowEvent* event) {
    // The kind's inputs stand above the output modes and the buttons, so Tab visits them first.
    if (!m_tabOrderSet) {
        m_tabOrderSet = true;
        moveToEndOfTabOrder({appendRadio, overwriteRadio, createButton, cancelButton});
    }
    QDialog::showEvent(event);
}

} // namespace wizards
