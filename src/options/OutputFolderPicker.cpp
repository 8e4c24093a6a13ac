/*
 * Lets the user pick a folder, starting at the host's selector folder, and passes it to the host
 * on OK.
 */
#include "options/OutputFolderPicker.h"

#include "options/OptionsHost.h"
#include "platform/Paths.h"
#include "ui/DriveList.h"
#include "ui/FolderList.h"

namespace options {

OutputFolderPicker::OutputFolderPicker(OptionsHost& host, QWidget* parent)
    : PathPickerDialog(host, QStringLiteral("Select Output Folder"), WithExplorer, QString(), parent) {
    setObjectName(QStringLiteral("OutputFolderPicker"));
    // The first time, the drawing file selector's place.
    driveList->setDrive(host.selectorDrive());
    // Replaces the current directory that the base constructor put into the lists.
    folderList->setPath(host.selectorFolder());
}

void OutputFolderPicker::takePath() {
    host().setOutputFolder(platform::path::withSeparator(folderList->path()));
    hide();
}

} // namespace options
