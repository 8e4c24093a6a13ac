/*
 * Walks a folder tree by recursion and passes matching files to a callback, while one shared
 * result collects the count, the stop flag and the unreadable names. The list version only
 * supplies a callback that appends. tellScanComplete() turns such a count and such names into
 * messages.
 */
#include "queue/TreeScan.h"

#include "platform/Dialogs.h"
#include "platform/FileSystem.h"
#include "platform/Like.h"
#include "platform/Paths.h"
#include "platform/Progress.h"

namespace queue {

namespace {

// One scan's state, shared by every level of the recursion. It refers to the caller's objects, so
// it must not outlive the call that made it.
struct Scan {
    const platform::LikePattern& pattern;
    qsizetype minLength;
    const std::function<void(const QString&)>& add;
    platform::Progress& progress;
    TreeScanResult result;

    void folder(const QString& path) {
        progress.pump();
        const QString base = platform::path::withSeparator(path);
        platform::fs::forEachEntry(path, [&](const platform::fs::DirEntry& e) {
            if (e.isDirectory) {
                // A folder whose name cannot be read is passed over without a line in unreadable,
                // which takes files only.
                if (!e.isSymLink && !e.unreadableName)
                    folder(base + e.name);
            } else if (e.name.size() >= minLength && pattern.matches(e.name)) {
                if (e.unreadableName) {
                    result.unreadable.append(base + e.name);
                    return true;
                }
                add(base + e.name);
                ++result.found;
                progress.setStatus(QString::number(result.found) + QLatin1String(" files found"));
            }
            progress.pump();
            if (progress.stopRequested())
                result.stopped = true;
            // After a stop inside a sub-folder the flag is already set when control comes back
            // here, so the outer levels end too.
            return !result.stopped;
        });
    }
};

} // namespace

TreeScanResult addTreeToList(const QString& folder, const QString& filter,
                             const std::function<void(const QString&)>& add, platform::Progress& progress) {
    const platform::LikePattern pattern(filter);
    // The filter's length, wildcards included, is the shortest name accepted: "*.dwg" asks for 5
    // characters, so "a.dwg" can pass but ".dwg" cannot.
    Scan scan{pattern, filter.size(), add, progress, {}};
    scan.folder(folder);
    return scan.result;
}

TreeScanResult addTreeToList(const QString& folder, const QString& filter, QStringList& target,
                             platform::Progress& progress) {
    return addTreeToList(
        folder, filter, [&target](const QString& path) { target.append(path); }, progress);
}

void tellScanComplete(platform::Dialogs& dialogs, int found, const QStringList& unreadable) {
    dialogs.inform(QString::number(found) + QLatin1String(" Files Added to Queue."), QStringLiteral("Scan Complete"));
    if (unreadable.isEmpty())
        return;
    // 25 names show 20 and then "..."; exactly 20 show no dots.
    const QStringList shown = unreadable.mid(0, 20);
    QString text = QStringLiteral("%1 matching files were not added: their names are not valid text on this system, "
                                  "so the program cannot name them to AutoCAD. Rename them and scan again.\r\n\r\n")
                       .arg(unreadable.size()) +
                   shown.join(QStringLiteral("\r\n"));
    if (unreadable.size() > shown.size())
        text += QStringLiteral("\r\n...");
    dialogs.inform(text, QStringLiteral("Scan Complete"), platform::Icon::Warning);
}

} // namespace queue
