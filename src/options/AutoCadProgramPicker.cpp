/*
 * Lets the user pick a program file and puts its full path into the options window's program box.
 * OK is enabled by filePicked only while a program is selected, and folderChanged disables it
 * again; takePath checks the selection once more before using it. Only text boxes of the options
 * window change here; the settings follow when that window is accepted.
 */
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
    okButton->setEnabled(false);
    connect(fileList, &ui::FileList::fileClicked, this, &AutoCadProgramPicker::filePicked);
}

// Only a program can be taken; a new folder has no file picked yet.
void AutoCadProgramPicker::filePicked(const QString& name) {
    okButton->setEnabled(!name.isEmpty() && platform::fs::isProgramFile(platform::path::join(fileList->path(), name)));
}

void AutoCadProgramPicker::folderChanged() {
    okButton->setEnabled(false);
}

void AutoCadProgramPicker::takePath() {
    const QString name = fileList->focusedFileName();
    // The focused name may differ from the one last clicked, so it is tested again; if it is no
    // program, the picker stays open and nothing changes.
    if (name.isEmpty() || !platform::fs::isProgramFile(platform::path::join(fileList->path(), name)))
        return;
    const QString folder = fileList->path();
    m_options.autoCadProgramEdit->setText(platform::path::join(folder, name));
    const platform::Answer a = host().services().dialogs->ask(
        QStringLiteral("Would you like your \"Batch Script Output Path (brixondel.scr)\" location set automatically?"),
        base::kProductName, platform::Buttons::YesNo, platform::Icon::Warning);
    // For a program in folder X the box gets X, then SUPPORT, then brixondel.scr. After any other
    // answer it keeps its text.
    if (a == platform::Answer::Yes)
        m_options.defaultBatchScriptEdit->setText(platform::path::join(
            platform::path::join(folder, QStringLiteral("SUPPORT")), QStringLiteral("brixondel.scr")));
    hide();
}

} // namespace options
