// The user script and the command boxes of the settings tab.

#include "app/frmMain.h"

#include "ui/Dialogs.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace app {

// Every edit of the user script marks it unsaved and decides whether there is anything to create.
void frmMain::Text1_Change() {
    SCRChanged = 1;
    const bool ready = !Text1->toPlainText().isEmpty() && queueCount() > 0;
    Command1_Compile->setEnabled(ready);
    cmdCreateAndRun->setEnabled(ready);
}

static bool confirmTemplate(ui::Dialogs& dialogs, const QString& text) {
    // Anything but a clear Yes counts as a refusal.
    return dialogs.ask(text, QStringLiteral("Warning!"), ui::Buttons::YesNo, ui::Icon::Warning) == ui::Answer::Yes;
}

static const QString kTemplateQuestion = QStringLiteral(
    "By continuing, your SETTINGS tab information will be changed to a default setting.\r\n\r\nContinue?");

void frmMain::cmdSDIDefault_Click() {
    if (!confirmTemplate(*m_services.dialogs, kTemplateQuestion))
        return;
    tbPreBatch->setPlainText(QStringLiteral("_SDI 1"));
    tbPreUserScript->clear();
    tbPostUserScript->clear();
    tbPostBatch->setPlainText(QStringLiteral("_SDI 0"));
}

// Unlike the SDI template, this one leaves tbPreUserScript untouched.
void frmMain::cmdCloseDefault_Click() {
    if (!confirmTemplate(*m_services.dialogs, kTemplateQuestion))
        return;
    tbPreBatch->clear();
    tbPostUserScript->setPlainText(QStringLiteral("_CLOSE"));
    tbPostBatch->clear();
}

void frmMain::cmdClear_Click() {
    if (!confirmTemplate(*m_services.dialogs,
                         QStringLiteral("Are you sure you want to clear the PREBATCH COMMAND, PREUSERSCRIPT, "
                                        "POSTUSERSCRIPT and POSTBATCH Command boxes.")))
        return;
    for (QPlainTextEdit* box : {tbPreBatch, tbPreUserScript, tbPostUserScript, tbPostBatch})
        box->clear();
}

} // namespace app
