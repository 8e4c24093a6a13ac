/*
 * Uses the six-byte release code of drawings in two ways: a report with one line for each queue
 * entry, and a search through a folder tree for chosen releases. The report looks up the entries
 * one by one and then writes all the lines together. The search is a recursive walk whose state
 * sits in one RevScan object, so matches, problem files and the stop flag are shared by all folder
 * levels.
 */
#include "queue/DwgVersions.h"

#include "app/AppDirs.h"
#include "ui/Dialogs.h"
#include "ui/FileSystem.h"
#include "ui/Like.h"
#include "ui/Paths.h"
#include "ui/Progress.h"
#include "ui/TextFile.h"

namespace queue {

namespace {

QString failureText(ui::FileError e, const QString& where) {
    // The two texts go in with a single arg call, so a percent sign followed by a digit in the
    // first is not taken for a place to fill with the second.
    return QStringLiteral("Error %1 (%2) %3").arg(ui::errorNumber(e)).arg(ui::errorDescription(e), where);
}

// Lives for one search. Apart from the result, its members are references to the caller's objects,
// and found and problems are appended to, not cleared.
struct RevScan {
    const ui::LikePattern& pattern;
    qsizetype minLength;
    const ReleaseFlags& flags;
    QStringList& found;
    QStringList& problems;
    ui::Progress& progress;
    ui::Dialogs& dialogs;
    RevScanResult result;

    void folder(const QString& path) {
        progress.setStatus(QStringLiteral("Scanning: ") + path);
        progress.pump();
        const QString base = ui::path::withSeparator(path);
        ui::fs::forEachEntry(path, [&](const ui::fs::DirEntry& e) {
            const QString full = base + e.name;
            if (e.isDirectory) {
                // A link to a folder could lead back to one of its parents and make the recursion
                // endless. It is skipped altogether and not tried as a file either.
                if (!e.isSymLink)
                    folder(full);
            } else if (e.name.size() >= minLength && pattern.matches(e.name)) {
                file(full);
            }
            progress.pump();
            if (progress.stopRequested())
                result.stopped = true;
            // False ends the walk of this folder. The flag is shared, so after a stop inside a
            // subfolder the calling levels end their walks as well.
            return !result.stopped;
        });
    }

    void file(const QString& full) {
        const ui::fs::HeadResult head = ui::fs::readHead(full, 6);
        // A short read counts as a problem file only when no error occurred; real errors go to the
        // dialog below.
        if (head.badName || (head.error == ui::FileError::None && head.bytes.size() < 6)) {
            problems.append(ui::path::displayCase(full));
            return;
        }
        if (head.error != ui::FileError::None) {
            dialogs.inform(failureText(head.error, QStringLiteral("SearchForFileREV - \r\n")) + full, QString());
            return;
        }
        const int release = releaseIndex(head.bytes);
        // The index is -1 for a code outside the table, so it must be tested before it is used on
        // the flags.
        if (release >= 0 && flags[size_t(release)]) {
            found.append(ui::path::displayCase(full));
            ++result.found;
        }
    }
};

} // namespace

QString ReturnDWGFileREV(const QString& path, ui::Dialogs& dialogs) {
    const ui::fs::HeadResult head = ui::fs::readHead(path, 6);
    if (head.badName)
        return kUnknownVersion;
    // Handled before the general error test, which would otherwise show a dialog for each queue
    // entry that no longer exists.
    if (head.error == ui::FileError::NotFound || head.error == ui::FileError::PathNotFound)
        return kFileDoesntExist;
    if (head.error != ui::FileError::None) {
        dialogs.inform(failureText(head.error, QStringLiteral("ReturnDWGFileREV - \r\n")) + path, QString());
        return QString();
    }
    if (head.bytes.size() < 6)
        return kUnknownVersion;
    return releaseNameOf(head.bytes);
}

QString versionReportPath(const app::AppDirs& dirs, const QString& login) {
    return dirs.userDataFile(login, QStringLiteral("-DWGVersion.csv"));
}

QStringList versionReportLines(const QStringList& queue, ui::Dialogs& dialogs) {
    QStringList lines;
    lines.reserve(queue.size());
    for (const QString& entry : queue)
        lines.append(ReturnDWGFileREV(entry, dialogs) + QLatin1String(", ") + entry);
    return lines;
}

bool writeVersionReport(const QString& reportPath, const QStringList& queue, ui::Dialogs& dialogs) {
    const auto tell = [&](ui::FileError e) {
        dialogs.inform(failureText(e, QStringLiteral("in procedure mnuReportDWGVersion_Click of Form frmMain")) +
                           QLatin1String("\r\n") + reportPath,
                       QString());
    };
    // Tested first because working out the lines opens the queued files and may show a dialog for
    // some of them. The write below can still fail and is checked separately.
    if (const ui::FileError e = ui::textfile::checkReplaceable(reportPath); e != ui::FileError::None) {
        tell(e);
        return false;
    }
    const QStringList lines = versionReportLines(queue, dialogs);
    if (const ui::FileError e = ui::textfile::writeLines(reportPath, lines); e != ui::FileError::None) {
        tell(e);
        return false;
    }
    return true;
}

RevScanResult SearchForFileREV(const QString& folder, const QString& filter, const ReleaseFlags& flags,
                               QStringList& found, QStringList& problems, ui::Progress& progress,
                               ui::Dialogs& dialogs) {
    const ui::LikePattern pattern(filter);
    // The filter's length, wildcards included, is the shortest name accepted: "*.dwg" has 5
    // characters, so "a.dwg" is tried and ".dwg" is passed over.
    RevScan scan{pattern, filter.size(), flags, found, problems, progress, dialogs, {}};
    scan.folder(folder);
    return scan.result;
}

void tellCopiedToQueue(ui::Dialogs& dialogs, int count) {
    dialogs.inform(QString::number(count) + QLatin1String(" File Names have been copied to the File Queue.\r\n") +
                       QLatin1String("You may now close the DWG Version Scan Window."),
                   QStringLiteral("File Names Copied!"), ui::Icon::Warning);
}

} // namespace queue
