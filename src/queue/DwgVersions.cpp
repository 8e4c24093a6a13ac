/*
 * Tells the release that saved a drawing from the first six bytes of the file. The report runs
 * from writeVersionReport through versionReportLines to dwgFileRelease, once per queue entry. The
 * search runs from findFilesByRelease into RevScan, which walks the folder tree recursively and
 * checks the files whose names match. Unexpected read failures are shown in a dialog and the work
 * goes on with the next entry.
 */
#include "queue/DwgVersions.h"

#include "base/AppDirs.h"
#include "platform/Dialogs.h"
#include "platform/FileSystem.h"
#include "platform/Like.h"
#include "platform/Paths.h"
#include "platform/Progress.h"
#include "platform/TextFile.h"

namespace queue {

namespace {

QString failureText(platform::FileError e, const QString& where) {
    return QStringLiteral("Error %1 (%2) %3").arg(platform::errorNumber(e)).arg(platform::errorDescription(e), where);
}

// State of one search, shared by every level of the recursion. findFilesByRelease fills the
// members by position, so their order matters; found and problems belong to the caller and are
// appended to, not cleared.
struct RevScan {
    const platform::LikePattern& pattern;
    // For the filter "*.dwg" this is 5: "a.dwg" goes on to the pattern, while ".dwg" with its 4
    // characters is dropped before it.
    qsizetype minLength;
    const ReleaseFlags& flags;
    QStringList& found;
    QStringList& problems;
    platform::Progress& progress;
    platform::Dialogs& dialogs;
    RevScanResult result;

    void folder(const QString& path) {
        progress.setStatus(QStringLiteral("Scanning: ") + path);
        progress.pump();
        const QString base = platform::path::withSeparator(path);
        platform::fs::forEachEntry(path, [&](const platform::fs::DirEntry& e) {
            const QString full = base + e.name;
            if (e.isDirectory) {
                // Links are skipped, so a link back to a parent folder cannot make the recursion
                // endless.
                if (!e.isSymLink && !e.unreadableName)
                    folder(full);
            } else if (e.name.size() >= minLength && pattern.matches(e.name)) {
                // A name that is not valid text here names no file the program could open.
                if (e.unreadableName)
                    problems.append(full);
                else
                    file(full);
            }
            progress.pump();
            if (progress.stopRequested())
                result.stopped = true;
            // False ends this enumeration. A stop inside a subfolder has already set the shared
            // result when folder returns, so each parent level ends too.
            return !result.stopped;
        });
    }

    void file(const QString& full) {
        const platform::fs::HeadResult head = platform::fs::readHead(full, 6);
        if (head.badName || (head.error == platform::FileError::None && head.bytes.size() < 6)) {
            problems.append(platform::path::displayCase(full));
            return;
        }
        if (head.error != platform::FileError::None) {
            dialogs.inform(failureText(head.error, QStringLiteral("SearchForFileREV - \r\n")) + full, QString());
            return;
        }
        const int release = releaseIndex(head.bytes);
        // The sign test must come first: an unknown code gives -1, which as size_t would index far
        // outside flags. "AC1009" gives 0 and so reads flags[0].
        if (release >= 0 && flags[size_t(release)]) {
            found.append(platform::path::displayCase(full));
            ++result.found;
        }
    }
};

} // namespace

QString dwgFileRelease(const QString& path, platform::Dialogs& dialogs) {
    const platform::fs::HeadResult head = platform::fs::readHead(path, 6);
    if (head.badName)
        return kUnknownVersion;
    // Tested ahead of the general error branch, so an entry whose file is gone yields a text
    // without a dialog.
    if (head.error == platform::FileError::NotFound || head.error == platform::FileError::PathNotFound)
        return kFileDoesntExist;
    if (head.error != platform::FileError::None) {
        dialogs.inform(failureText(head.error, QStringLiteral("ReturnDWGFileREV - \r\n")) + path, QString());
        return QString();
    }
    if (head.bytes.size() < 6)
        return kUnknownVersion;
    return releaseNameOf(head.bytes);
}

QString versionReportPath(const base::AppDirs& dirs, const QString& login) {
    return dirs.userDataFile(login, QStringLiteral("-DWGVersion.csv"));
}

QStringList versionReportLines(const QStringList& queue, platform::Dialogs& dialogs) {
    QStringList lines;
    lines.reserve(queue.size());
    // An entry with an empty release text still gets its line, which then starts with the comma,
    // so lines and entries stay in step.
    for (const QString& entry : queue)
        lines.append(dwgFileRelease(entry, dialogs) + QLatin1String(", ") + entry);
    return lines;
}

bool writeVersionReport(const QString& reportPath, const QStringList& queue, platform::Dialogs& dialogs) {
    const auto tell = [&](platform::FileError e) {
        dialogs.inform(failureText(e, QStringLiteral("in procedure mnuReportDWGVersion_Click of Form frmMain")) +
                           QLatin1String("\r\n") + reportPath,
                       QString());
    };
    // Checked before any drawing is read, so a long queue is not worked through for a report
    // already known to be unwritable. The write itself can still fail and is checked separately.
    if (const platform::FileError e = platform::textfile::checkReplaceable(reportPath);
        e != platform::FileError::None) {
        tell(e);
        return false;
    }
    const QStringList lines = versionReportLines(queue, dialogs);
    if (const platform::FileError e = platform::textfile::writeLines(reportPath, lines);
        e != platform::FileError::None) {
        tell(e);
        return false;
    }
    return true;
}

RevScanResult findFilesByRelease(const QString& folder, const QString& filter, const ReleaseFlags& flags,
                                 QStringList& found, QStringList& problems, platform::Progress& progress,
                                 platform::Dialogs& dialogs) {
    const platform::LikePattern pattern(filter);
    // scan keeps a reference to pattern, so pattern has to be a local that outlives it.
    RevScan scan{pattern, filter.size(), flags, found, problems, progress, dialogs, {}};
    scan.folder(folder);
    return scan.result;
}

void tellCopiedToQueue(platform::Dialogs& dialogs, int count) {
    dialogs.inform(QString::number(count) + QLatin1String(" File Names have been copied to the File Queue.\r\n") +
                       QLatin1String("You may now close the DWG Version Scan Window."),
                   QStringLiteral("File Names Copied!"), platform::Icon::Warning);
}

} // namespace queue
