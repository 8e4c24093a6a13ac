#pragma once

#include "queue/DwgFile.h"

#include <QString>
#include <QStringList>
#include <array>

namespace base {
struct AppDirs;
}
namespace platform {
class Dialogs;
class Progress;
} // namespace platform

// Which release of the CAD program saved a drawing: the version report of the queue and the
// search of a folder tree for drawings of chosen releases.
namespace queue {

inline const QString kUnknownVersion = QStringLiteral("Unknown Version");
inline const QString kFileDoesntExist = QStringLiteral("File Doesn't Exist");

// ReturnDWGFileREV: the report's name for the release that saved the file (empty for a code the
// table does not name). A file shorter than six bytes or a bad file name gives "Unknown
// Version", a missing file (or a missing folder on its way) "File Doesn't Exist"; any other
// failure shows "Error n (description) ReturnDWGFileREV - " CR LF path and gives the empty text.
QString dwgFileRelease(const QString& path, platform::Dialogs& dialogs);

// The version report file: DATA, the login name, "-DWGVersion.csv".
QString versionReportPath(const base::AppDirs& dirs, const QString& login);

// One line per queue entry, in queue order: ReturnDWGFileREV, ", " and the entry unchanged.
QStringList versionReportLines(const QStringList& queue, platform::Dialogs& dialogs);

// Writes the report of the queue to reportPath, replacing it. False, after telling the user,
// when the file cannot be written; the lines are then not worked out at all when that is
// known beforehand.
bool writeVersionReport(const QString& reportPath, const QStringList& queue, platform::Dialogs& dialogs);

// The release boxes of the scan, in table order: true for a release to find.
using ReleaseFlags = std::array<bool, kDwgReleaseCount>;

struct RevScanResult {
    int found = 0; // matches added to the found list
    bool stopped = false;
};

// SearchForFileREV: every file of the folder tree whose name matches filter (a wildcard pattern,
// without regard to case, a name shorter than the filter never matching) and whose first six
// bytes are the code of a release whose flag is set goes to found; a file shorter than six bytes
// or with a bad name goes to problems; any other failure shows "Error n (description)
// SearchForFileREV - " CR LF path and the search goes on. Both lists get the path in the case the
// program writes paths in (capitals on Windows). Each folder shows "Scanning: " and its path in
// the progress; after every entry a stop request ends the search at every level. Each file is
// opened once and only its first six bytes are read. Links to folders are not followed.
RevScanResult findFilesByRelease(const QString& folder, const QString& filter, const ReleaseFlags& flags,
                                 QStringList& found, QStringList& problems, platform::Progress& progress,
                                 platform::Dialogs& dialogs);

// After "&Copy list to Queue": the number copied, " File Names have been copied to the File
// Queue." CR LF "You may now close the DWG Version Scan Window.", a warning titled "File Names
// Copied!".
void tellCopiedToQueue(platform::Dialogs& dialogs, int count);

} // namespace queue
