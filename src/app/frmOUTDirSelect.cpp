/*
 * Opens the folder picker at the host's selector drive and folder, and on OK stores the picked
 * folder with its closing separator in the host before hiding the window.
 */
#include "app/frmOUTDirSelect.h"

#include "app/OptionsHost.h"
#include "ui/DriveList.h"
#include "ui/FolderList.h"
#include "ui/Paths.h"

namespace app {

frmOUTDirSelect::frmOUTDirSelect(OptionsHost& host, QWidget* parent)
    : PickerWindow(host, QStringLiteral("Select Output Folder"), WithExplorer, QString(), parent) {
    setObjectName(QStringLiteral("frmOUTDirSelect"));
    // The first time, the drawing file selector's place.
    Drive1->setDrive(host.selectorDrive());
    Dir1->setPath(host.selectorFolder());
}

void frmOUTDirSelect::cmdOK_Click() {
    host().setSpecFolder(ui::path::withSeparator(Dir1->path()));
    hide();
}

} // namespace app
