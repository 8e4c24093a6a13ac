#include "options/AutoCadProgramPicker.h"

#include "base/Services.h"
#include "base/Version.h"
#include "options/OptionsDialog.h"
#include "options/OptionsHost.h"
#include "platform/Dialogs.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "ui/FileList.h"

#include <QLineEdit>
#include <QPushButton>

namespace options {

AutoCadProgramPicker::AutoCadProgramPicker(OptionsDialog& options)
    : PathPickerDialog(options.host(), QStringLiteral("Select AutoCAD EXE"), WithFiles, platform::fs::programPattern(),
                       &options),
      m_options(options) {
    setObjectName(QStringLiteral("AutoCadProgramPicker"));
    cmdOK->setEnabled(false);
    connect(File1, &ui::FileList::fileClicked, this, &AutoCadProgramPicker::File1_Click);
}

// Only a program can be taken; a new folder has no file picked yet.
void AutoCadProgramPicker::File1_Click(const QString& name) {
    cmdOK->setEnabled(!name.isEmpty() && platform::fs::isProgramFile(platform::path::join(File1->path(), name)));
}

void AutoCadProgramPicker::folderChanged() {
    cmdOK->setEnabled(false);
}

void AutoCadProgramPicker::cmdOK_Click() {
    const QString name = File1->focusedFileName();
    if (name.isEmpty() || !platform::fs::isProgramFile(platform::path::join(File1->path(), name)))
        return;
    const QString folder = File1->path();
    m_options.tbAutoCadEXE->setText(platform::path::join(folder, name));
    const platform::Answer a = host().services().dialogs->ask(
        QStringLiteral("Would you like your \"Batch Script Output Path (brixondel.scr)\" location set automatically?"),
        base::kProductName, platform::Buttons::YesNo, platform::Icon::Warning);
    if (a == platform::Answer::Yes)
        m_options.Text1->setText(platform::path::join(platform::path::join(folder, QStringLiteral("SUPPORT")),
                                                      QStringLiteral("brixondel.scr")));
    hide();
}

} // namespace options
