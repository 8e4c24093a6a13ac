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
    note->setObjectName(QStringLiteral("lblNote"));
    addNote(note);

    // Start on the CAD program's drive. Elsewhere than Windows that is the root; a program path
    // without a drive leaves the lists where they are.
    const QString exe = options.tbAutoCadEXE->text();
    const QString drive = Drive1->driveOf(platform::path::root(exe));
    if (!exe.isEmpty() && !drive.isEmpty()) {
        Drive1->setDrive(drive);
        Drive1_Change(drive);
    }
}

void BatchScriptFolderPicker::cmdOK_Click() {
    const QString file = platform::path::join(Dir1->path(), QStringLiteral("brixondel.scr"));
    (m_options.optNormalOutputPath->isChecked() ? m_options.Text1 : m_options.tbAltOutput)->setText(file);
    hide();
}

} // namespace options
