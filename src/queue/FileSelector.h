#pragma once

#include <QString>
#include <QStringList>

namespace platform {
class Dialogs;
class Shell;
} // namespace platform

// The logic behind the drawing file selector's lists (the windows hold the lists themselves).
namespace queue {

// The path of a file of the file list: its folder, a separator unless present, the name.
QString selectorFilePath(const QString& folder, const QString& name);

// Double-click or Enter in the file list: the shell's "open" verb on the file, in the root of its
// folder (the drive on Windows). A file the shell cannot find gets the " Please contact ..."
// message titled with the error number; other failures are left to the shell.
void openSelectorFile(platform::Shell& shell, platform::Dialogs& dialogs, const QString& folder, const QString& name,
                      const QString& supportContact);

// A drive change: false, after "That Drive is not responding..." (titled "Brixondel Alert"), when
// the drive or mount point does not answer; the window then goes back to platform::path::systemDrive().
bool driveResponds(const QString& drive, platform::Dialogs& dialogs);

// A drop on the folder list: the first dropped item when it is an existing folder, else empty
// (the drop then changes nothing).
QString droppedFolder(const QStringList& droppedPaths);

} // namespace queue
