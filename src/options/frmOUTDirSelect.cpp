/*
 * Lets the user pick a folder, starting at the host's selector folder, and hands it to the host
 * through setSpecFolder().
 */
#include "options/frmOUTDirSelect.h"

#include "options/OptionsHost.h"
#include "platform/Paths.h"
#include "ui/DriveList.h"
#include "ui/FolderList.h"

namespace options {

frmOUTDirSelect::frmOUTDirSelect(OptionsHost& host, QWidget* parent)
    : PickerWindow(host, QStringLiteral("Select Output Folder"), WithExplorer, QString(), parent) {
    setObjectName(QStringLiteral("frmOUTDirSelect"));
    // The first time, the drawing file selector's place.
    Drive1->setDrive(host.selectorDrive());
    // Set only in the constructor, so showing the same object again does not return to the
    // selector's folder.
    Dir1->setPath(host.selectorFolder());
}

void frmOUTDirSelect::cmdOK_Click() {
    host().setSpecFolder(platform::path::withSeparator(Dir1->path()));
    hide();
}

} // namespace options
