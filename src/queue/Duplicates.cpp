#include "queue/Duplicates.h"

#include "base/Version.h"
#include "platform/Dialogs.h"
#include "platform/Progress.h"
#include "queue/QueueSort.h"

#include <cmath>
#include <vector>

namespace queue {

QString duplicatesProgressText(int removed, int last) {
    // Round half to even, as the classic Round did.
    const double share = std::nearbyint(double(removed) / double(last) * 100.0) / 100.0;
    return QString::number(100.0 * share, 'g', 15) + QLatin1String("% Complete");
}

DuplicatesResult removeDuplicates(QStringList& list, platform::Progress& progress) {
    DuplicatesResult result;
    progress.setStatus(QStringLiteral("Buffering File Names"));
    progress.pump();
    if (progress.stopRequested()) {
        result.stopped = true;
        return result;
    }
    const qsizetype n = list.size();
    if (n < 2)
        return result;

    // The removal order of the classic walk: it takes each survivor in turn from the bottom of the
    // list up and removes the others of its group from the bottom up. Grouping by rank gives the
    // same groups as comparing every pair.
    const std::vector<int> ranks = textRanks(list);
    std::vector<std::vector<int>> groups(static_cast<size_t>(n) + 1); // by rank: members, bottom first
    for (qsizetype i = n - 1; i >= 0; --i)
        groups[size_t(ranks[size_t(i)])].push_back(int(i));

    std::vector<char> removed(static_cast<size_t>(n), 0);
    const int last = int(n - 1);
    QString shown;
    for (qsizetype i = n - 1; i >= 0 && !result.stopped; --i) {
        const std::vector<int>& group = groups[size_t(ranks[size_t(i)])];
        if (group.front() != int(i))
            continue; // not the survivor of its group
        for (size_t k = 1; k < group.size(); ++k) {
            removed[size_t(group[k])] = 1;
            ++result.removed;
            progress.pump();
            QString text = duplicatesProgressText(result.removed, last);
            if (text != shown) {
                progress.setStatus(text);
                shown = std::move(text);
            }
            if (progress.stopRequested()) {
                result.stopped = true;
                break;
            }
        }
    }

    if (result.removed > 0) {
        QStringList kept;
        kept.reserve(n - result.removed);
        for (qsizetype i = 0; i < n; ++i) {
            if (!removed[size_t(i)])
                kept.append(list[i]);
        }
        list = std::move(kept);
    }
    return result;
}

DuplicatesResult removeDuplicateItems(QStringList& list, platform::Progress& progress, platform::Dialogs& dialogs) {
    const DuplicatesResult r = removeDuplicates(list, progress);
    tellDuplicatesRemoved(dialogs, r.removed);
    return r;
}

void tellDuplicatesRemoved(platform::Dialogs& dialogs, int removed) {
    dialogs.inform(QString::number(removed) + QLatin1String(" Duplicate Items Removed "), base::kProductName,
                   platform::Icon::Information);
}

} // namespace queue
