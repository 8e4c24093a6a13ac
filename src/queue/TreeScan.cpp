#include "queue/TreeScan.h"

#include "platform/Dialogs.h"
#include "platform/FileSystem.h"
#include "platform/Like.h"
#include "platform/Paths.h"
#include "platform/Progress.h"

namespace queue {

namespace {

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
                if (!e.isSymLink)
                    folder(base + e.name);
            } else if (e.name.size() >= minLength && pattern.matches(e.name)) {
                add(base + e.name);
                ++result.found;
                progress.setStatus(QString::number(result.found) + QLatin1String(" files found"));
            }
            progress.pump();
            if (progress.stopRequested())
                result.stopped = true;
            return !result.stopped;
        });
    }
};

} // namespace

TreeScanResult addTreeToList(const QString& folder, const QString& filter,
                             const std::function<void(const QString&)>& add, platform::Progress& progress) {
    const platform::LikePattern pattern(filter);
    Scan scan{pattern, filter.size(), add, progress, {}};
    scan.folder(folder);
    return scan.result;
}

TreeScanResult addTreeToList(const QString& folder, const QString& filter, QStringList& target,
                             platform::Progress& progress) {
    return addTreeToList(
        folder, filter, [&target](const QString& path) { target.append(path); }, progress);
}

void tellScanComplete(platform::Dialogs& dialogs, int found) {
    dialogs.inform(QString::number(found) + QLatin1String(" Files Added to Queue."), QStringLiteral("Scan Complete"));
}

} // namespace queue
