#include "wizards/ScriptWizard.h"

#include "ui/WindowOrder.h"
#include "wizards/WizardCommon.h"
#include "wizards/WizardHost.h"
#include "wizards/WizardWidgets.h"

#include <QCloseEvent>
#include <QHBoxLayout>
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

    m_content = new QVBoxLayout;

    QVBoxLayout* modes = outputModes(this, optAppend, optOverWrite);

    cmdCreate = new QPushButton(look.createCaption);
    cmdCreate->setObjectName(QStringLiteral("cmdCreate"));
    cmdCreate->setDefault(true);
    connect(cmdCreate, &QPushButton::clicked, this, &ScriptWizard::cmdCreate_Click);
    auto* buttons = new QHBoxLayout;
    buttons->addLayout(modes);
    buttons->addStretch();
    buttons->addWidget(cmdCreate, 0, Qt::AlignBottom);
    if (look.withCancel) {
        cmdCancel = new QPushButton(QStringLiteral("Cancel"));
        cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
        cmdCancel->setAutoDefault(false);
        connect(cmdCancel, &QPushButton::clicked, this, &QWidget::hide);
        buttons->addWidget(cmdCancel, 0, Qt::AlignBottom);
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

void ScriptWizard::cmdCreate_Click() {
    if (!startScript(*m_services.dialogs, m_host, optOverWrite->isChecked()))
        return;
    m_host.setUserScript(script(m_host.userScript()));
    hide();
    reportScriptCreated(*m_services.dialogs);
}

void ScriptWizard::reject() {
    if (cmdCancel)
        QDialog::reject();
}

void ScriptWizard::closeEvent(QCloseEvent* event) {
    done(QDialog::Rejected);
    event->accept();
}

void ScriptWizard::showEvent(QShowEvent* event) {
    // The kind's inputs stand above the output modes and the buttons, so Tab visits them first.
    if (!m_tabOrderSet) {
        m_tabOrderSet = true;
        moveToEndOfTabOrder({optAppend, optOverWrite, cmdCreate, cmdCancel});
    }
    QDialog::showEvent(event);
}

} // namespace wizards
