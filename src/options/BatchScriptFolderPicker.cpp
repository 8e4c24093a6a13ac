#include "options/BatchScriptFolderPicker.h"

#include "options/OptionsDialog.h"
#include "platform/Paths.h"
#include "ui/DriveList.h"
#include "ui/FolderList.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace options {

BatchScriptFolderPicker::BatchScriptFolderPicker(OptionsDialog& options)
    : PathPickerDialog(options.host(), QStringLiteral("Select AutoCAD \"SUPPORT\" Folder"), WithExplorer, QString(),
                       &options),
      m_options(options) {
    setObjectName(QStringLiteral("BatchScriptFolderPicker"));
    auto* note = new QLabel(QStringLiteral("Please Select your AutoCAD SUPPORT directory, and press OK"));
    note->setObjectName(QStringLiteral("noteLabel"));
    addNote(note);

    // Start on the CAD program's drive. Elsewhere than Windows that is the root; a program path
    // without a drive leaves the lists where they are.
    const QString exe = options.autoCadProgramEdit->text();
    const QString drive = driveList->driveOf(platform::path::root(exe));
    if (!exe.isEmpty() && !drive.isEmpty()) {
        driveList->setDrive(drive);
        moveToDrive(drive);
    }
}

void BatchScriptFolderPicker::takePath() {
    const QString file = platform::path::join(folderList->path(), QStringLiteral("brixondel.scr"));
    (m_options.defaultBatchScriptRadio->isChecked() ? m_options.defaultBatchScriptEdit : m_options.otherBatchScriptEdit)
        ->setText(file);
    hide();
}

} // namespace options
