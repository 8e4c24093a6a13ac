/*
 * Explains the reset and offers to run its script, edit it or close the window. Both actions build
 * a fresh ResetContext from the settings and services and leave the work to runResetScript() and
 * editResetScript(). Neither closes the dialog, so the user can edit the script first and then run
 * it. Closing merely hides the window, which can be shown again.
 */
#include "wizards/ResetSystemVariablesDialog.h"

#include "base/Settings.h"
#include "wizards/ResetSysVars.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace wizards {

ResetSystemVariablesDialog::ResetSystemVariablesDialog(const base::Settings& settings, const base::Services& services,
                                                       const QString& supportContact, std::function<void()> showOptions,
                                                       QWidget* parent)
    : QDialog(parent), m_settings(settings), m_services(services), m_supportContact(supportContact),
      m_showOptions(std::move(showOptions)) {
    setObjectName(QStringLiteral("ResetSystemVariablesDialog"));
    setWindowTitle(QStringLiteral(" Reset AutoCAD System Variables"));
    // CustomizeWindowHint drops the default title bar hints, so just the title and the close
    // button named here are asked for.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    infoLabel = new QLabel(QStringLiteral(
        "Sometimes AutoCADs system variables may not get properly reset due to various reasons.  Pressing \"RESET\" "
        "below will run the RESET.SCR script in your Brixondel directory, by launching AutoCAD, running the script, "
        "then shutting AutoCAD down with the corrected settings.   You can edit/view the script by pressing the "
        "\"EDIT\" button."));
    infoLabel->setObjectName(QStringLiteral("infoLabel"));
    infoLabel->setWordWrap(true);
    // A wrapped label has no natural width; fixing one settles its height, from which the layout
    // works out the window's size.
    infoLabel->setFixedWidth(420);

    resetButton = new QPushButton(QStringLiteral("&Reset"));
    resetButton->setObjectName(QStringLiteral("resetButton"));
    // Enter means Reset. The other buttons give up auto-default, since one that had it would
    // become the default when it got the focus.
    resetButton->setDefault(true);
    editButton = new QPushButton(QStringLiteral("&Edit"));
    editButton->setObjectName(QStringLiteral("editButton"));
    editButton->setAutoDefault(false);
    cancelButton = new QPushButton(QStringLiteral("&Cancel"));
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    cancelButton->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(resetButton);
    buttons->addWidget(editButton);
    buttons->addStretch();
    buttons->addWidget(cancelButton);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(infoLabel);
    outer->addSpacing(6);
    outer->addLayout(buttons);
    // Keeps the window at the layout's preferred size, so the user cannot resize it.
    outer->setSizeConstraint(QLayout::SetFixedSize);

    connect(resetButton, &QPushButton::clicked, this, &ResetSystemVariablesDialog::resetSystemVariables);
    connect(editButton, &QPushButton::clicked, this, &ResetSystemVariablesDialog::editScript);
    // Hiding a dialog also ends its exec(), so showModal() returns.
    connect(cancelButton, &QPushButton::clicked, this, &QWidget::hide);
}

ResetSystemVariablesDialog::~ResetSystemVariablesDialog() = default;

// Blocks until the window is hidden. The test makes a call on an open dialog do nothing, instead
// of starting a second event loop inside the first.
void ResetSystemVariablesDialog::showModal() {
    if (!isVisible())
        exec();
}

// The values follow the field order of ResetContext. The first four are all strings, so a swap
// would still compile. The shell and the dialogs are dereferenced, so both pointers have to be
// set. The result is ignored, as the dialog stays open either way.
void ResetSystemVariablesDialog::resetSystemVariables() {
    runResetScript({m_settings.autoCadProgram, m_settings.textEditorProgram, resetScriptPath(m_services.dirs),
                    m_supportContact, *m_services.shell, *m_services.dialogs, m_showOptions});
}

// Needs the same field order; editing makes no use of the AutoCAD program, but the shared context
// has a place for it.
void ResetSystemVariablesDialog::editScript() {
    editResetScript({m_settings.autoCadProgram, m_settings.textEditorProgram, resetScriptPath(m_services.dirs),
                     m_supportContact, *m_services.shell, *m_services.dialogs, m_showOptions});
}

} // namespace wizards
