#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace platform {
class Dialogs;
class Progress;
} // namespace platform

namespace queue {

struct TreeScanResult {
    int found = 0; // the scan counter: files added by this scan
    bool stopped = false;
    // Matching files left out because their names are not valid text on this system (a Linux
    // name in another encoding): as the name shows, which names no file.
    QStringList unreadable;
};

// AddTreeToList: every file of the folder tree that matches the filter, depth first in the order
// the file system lists each folder (a sub-folder's files come before the entries after it),
// hidden and system entries included. The whole filter is one wildcard pattern, matched without
// regard to case, and a name shorter than the filter text is not added. Each file is handed to
// add as folder + separator + name. After every entry progress may stop the scan, which then
// ends at every level; progress shows the counter and " files found". An unreadable folder adds
// nothing and the scan goes on. Links to folders are not followed (a link loop never ends).
TreeScanResult addTreeToList(const QString& folder, const QString& filter,
                             const std::function<void(const QString&)>& add, platform::Progress& progress);
TreeScanResult addTreeToList(const QString& folder, const QString& filter, QStringList& target,
                             platform::Progress& progress);

// After "+": found + " Files Added to Queue." titled "Scan Complete"; then, when some files were
// left out for their names, a second message naming them.
void tellScanComplete(platform::Dialogs& dialogs, int found, const QStringList& unreadable = {});

} // namespace queue
