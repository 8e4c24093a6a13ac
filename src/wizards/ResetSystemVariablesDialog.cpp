#include "wizards/ResetSystemVariablesDialog.h"

#include "base/Settings.h"
#include "wizards/ResetSysVars.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace wizards {

ResetSystemVariablesDialog::ResetSystemVariablesDialog(const base::Settings& members, const base::Services& services,
                                                       const QString& supportContact, std::function<void()> showOptions,
                                                       QWidget* parent)
    : QDialog(parent), m_members(members), m_services(services), m_supportContact(supportContact),
      m_showOptions(std::move(showOptions)) {
    setObjectName(QStringLiteral("ResetSystemVariablesDialog"));
    setWindowTitle(QStringLiteral(" Reset AutoCAD System Variables"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    lblInfo = new QLabel(QStringLiteral(
        "Sometimes AutoCADs system variables may not get properly reset due to various reasons.  Pressing \"RESET\" "
        "below will run the RESET.SCR script in your Brixondel directory, by launching AutoCAD, running the script, "
        "then shutting AutoCAD down with the corrected settings.   You can edit/view the script by pressing the "
        "\"EDIT\" button."));
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setWordWrap(true);
    lblInfo->setFixedWidth(420);

    cmdReset = new QPushButton(QStringLiteral("&Reset"));
    cmdReset->setObjectName(QStringLiteral("cmdReset"));
    cmdReset->setDefault(true);
    cmdEdit = new QPushButton(QStringLiteral("&Edit"));
    cmdEdit->setObjectName(QStringLiteral("cmdEdit"));
    cmdEdit->setAutoDefault(false);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdReset);
    buttons->addWidget(cmdEdit);
    buttons->addStretch();
    buttons->addWidget(cmdCancel);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(lblInfo);
    outer->addSpacing(6);
    outer->addLayout(buttons);
    outer->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdReset, &QPushButton::clicked, this, &ResetSystemVariablesDialog::cmdReset_Click);
    connect(cmdEdit, &QPushButton::clicked, this, &ResetSystemVariablesDialog::cmdEdit_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QWidget::hide);
}

ResetSystemVariablesDialog::~ResetSystemVariablesDialog() = default;

void ResetSystemVariablesDialog::showModal() {
    if (!isVisible())
        exec();
}

void ResetSystemVariablesDialog::cmdReset_Click() {
    runResetScript({m_members.autoCadProgram, m_members.textEditorProgram, resetScriptPath(m_services.dirs),
                    m_supportContact, *m_services.shell, *m_services.dialogs, m_showOptions});
}

void ResetSystemVariablesDialog::cmdEdit_Click() {
    editResetScript({m_members.autoCadProgram, m_members.textEditorProgram, resetScriptPath(m_services.dirs),
                     m_supportContact, *m_services.shell, *m_services.dialogs, m_showOptions});
}

} // namespace wizards
