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

    createdInLabel =
        label(this, "createdInLabel", QStringLiteral("Brixondel Batch Script has been sucessfully created in:"));
    scriptPathLabel = label(this, "scriptPathLabel", QString());
    scriptPathLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    instructionsLabel = label(this, "instructionsLabel", QLatin1String(kPlainInstructions));
    toolbarMacroEdit = new QLineEdit(QStringLiteral("^C^C_script brixondel.scr"), this);
    toolbarMacroEdit->setObjectName(QStringLiteral("toolbarMacroEdit"));
    toolbarMacroEdit->setReadOnly(true);
    macroNoteLabel = label(this, "macroNoteLabel", QStringLiteral("as the macro associated with this button."));
    orLabel = label(this, "orLabel", QStringLiteral("OR"));
    createAndRunNoteLabel =
        label(this, "createAndRunNoteLabel",
              QStringLiteral("2) Use the \"Create and RUN Batch\" button to RUN the batch script.  "
                             "AutoCAD will boot and the script will be run automatically.  This will "
                             "save you from having to configure a toolbar button."));
    optionsNoteLabel =
        label(this, "optionsNoteLabel",
              QStringLiteral("Also, until you are sure as to your settings are 100%,  you may want to change "
                             "or confirm some of Brixondels Options... Please see the menu View-->Options "
                             "in Brixondel.  Or click the button below..."));
    optionsButton = new QPushButton(QStringLiteral("&Options"), this);
    optionsButton->setObjectName(QStringLiteral("optionsButton"));
    optionsButton->setDefault(true);
    showAgainCheckBox = new QCheckBox(QStringLiteral("Show this box everytime a Brixondel script is created"), this);
    showAgainCheckBox->setObjectName(QStringLiteral("showAgainCheckBox"));
    showAgainCheckBox->setChecked(true);
    okButton = new QPushButton(QStringLiteral("&OK"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    for (QWidget* w :
         std::initializer_list<QWidget*>{createdInLabel, scriptPathLabel, instructionsLabel, toolbarMacroEdit,
                                         macroNoteLabel, orLabel, createAndRunNoteLabel, optionsNoteLabel})
        layout->addWidget(w);
    layout->addWidget(optionsButton, 0, Qt::AlignHCenter);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(showAgainCheckBox);
    bottom->addStretch();
    bottom->addWidget(okButton);
    layout->addLayout(bottom);
    setMinimumWidth(520);

    connect(optionsButton, &QPushButton::clicked, this, &ScriptWrittenDialog::optionsRequested);
    connect(okButton, &QPushButton::clicked, this, &ScriptWrittenDialog::confirm);
    // A value pasted with its line end stays one line.
    ui::keepOneLine(this);
}

void ScriptWrittenDialog::setRunForm(bool run) {
    m_runForm = run;
    instructionsLabel->setText(QLatin1String(run ? kRunInstructions : kPlainInstructions));
    for (QWidget* w : std::initializer_list<QWidget*>{toolbarMacroEdit, macroNoteLabel, orLabel, createAndRunNoteLabel})
        w->setVisible(!run);
}

void ScriptWrittenDialog::showModal(const QString& outputPath) {
    scriptPathLabel->setText(outputPath);
    showAgainCheckBox->setChecked(true);
    optionsButton->setFocus();
    exec();
}

void ScriptWrittenDialog::confirm() {
    if (!showAgainCheckBox->isChecked()) {
        m_store.writeSetting(platform::kAppName, QStringLiteral("Startup"), QStringLiteral("ShowSCRComplete"),
                             QStringLiteral("0"));
        emit showAgainTurnedOff();
    }
    accept();
}

} // namespace batch
