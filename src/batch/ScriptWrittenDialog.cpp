#include "batch/ScriptWrittenDialog.h"

#include "platform/SettingsStore.h"
#include "ui/TextBoxes.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace batch {

static const char* kPlainInstructions =
    "1) Alt-Tab into AutoCAD and click on the Brixondel toolbar button to run your Batch Script.  If this Toolbar "
    "doesn't exist, please create a new toolbar button with:";
static const char* kRunInstructions =
    "After you press the 'OK' button below, AutoCAD will be started, and the script you created will be run...";

static QLabel* label(QWidget* parent, const char* name, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setWordWrap(true);
    return l;
}

ScriptWrittenDialog::ScriptWrittenDialog(platform::SettingsStore& store, QWidget* parent)
    : QDialog(parent), m_store(store) {
    setObjectName(QStringLiteral("ScriptWrittenDialog"));
    setWindowTitle(QStringLiteral(" Brixondel Message"));
    setModal(true);

    lblCreatedIn =
        label(this, "lblCreatedIn", QStringLiteral("Brixondel Batch Script has been sucessfully created in:"));
    lblOutputPathAndFile = label(this, "lblOutputPathAndFile", QString());
    lblOutputPathAndFile->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblInstructions = label(this, "lblInstructions", QLatin1String(kPlainInstructions));
    tbMacro = new QLineEdit(QStringLiteral("^C^C_script brixondel.scr"), this);
    tbMacro->setObjectName(QStringLiteral("tbMacro"));
    tbMacro->setReadOnly(true);
    lblMacro = label(this, "lblMacro", QStringLiteral("as the macro associated with this button."));
    lblOR = label(this, "lblOR", QStringLiteral("OR"));
    lblCreateAndRun = label(this, "lblCreateAndRun",
                            QStringLiteral("2) Use the \"Create and RUN Batch\" button to RUN the batch script.  "
                                           "AutoCAD will boot and the script will be run automatically.  This will "
                                           "save you from having to configure a toolbar button."));
    lblOptions = label(this, "lblOptions",
                       QStringLiteral("Also, until you are sure as to your settings are 100%,  you may want to change "
                                      "or confirm some of Brixondels Options... Please see the menu View-->Options "
                                      "in Brixondel.  Or click the button below..."));
    cmdOptions = new QPushButton(QStringLiteral("&Options"), this);
    cmdOptions->setObjectName(QStringLiteral("cmdOptions"));
    cmdOptions->setDefault(true);
    chkShowAgain = new QCheckBox(QStringLiteral("Show this box everytime a Brixondel script is created"), this);
    chkShowAgain->setObjectName(QStringLiteral("chkShowAgain"));
    chkShowAgain->setChecked(true);
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    for (QWidget* w : std::initializer_list<QWidget*>{lblCreatedIn, lblOutputPathAndFile, lblInstructions, tbMacro,
                                                      lblMacro, lblOR, lblCreateAndRun, lblOptions})
        layout->addWidget(w);
    layout->addWidget(cmdOptions, 0, Qt::AlignHCenter);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(chkShowAgain);
    bottom->addStretch();
    bottom->addWidget(cmdOK);
    layout->addLayout(bottom);
    setMinimumWidth(520);

    connect(cmdOptions, &QPushButton::clicked, this, &ScriptWrittenDialog::optionsRequested);
    connect(cmdOK, &QPushButton::clicked, this, &ScriptWrittenDialog::cmdOK_Click);
    // A value pasted with its line end stays one line.
    ui::keepOneLine(this);
}

void ScriptWrittenDialog::setRunForm(bool run) {
    m_runForm = run;
    lblInstructions->setText(QLatin1String(run ? kRunInstructions : kPlainInstructions));
    for (QWidget* w : std::initializer_list<QWidget*>{tbMacro, lblMacro, lblOR, lblCreateAndRun})
        w->setVisible(!run);
}

void ScriptWrittenDialog::Show(const QString& outputPath) {
    lblOutputPathAndFile->setText(outputPath);
    chkShowAgain->setChecked(true);
    cmdOptions->setFocus();
    exec();
}

void ScriptWrittenDialog::cmdOK_Click() {
    if (!chkShowAgain->isChecked()) {
        m_store.writeSetting(platform::kAppName, QStringLiteral("Startup"), QStringLiteral("ShowSCRComplete"),
                             QStringLiteral("0"));
        emit ShowSCRCompleteCleared();
    }
    accept();
}

} // namespace batch
