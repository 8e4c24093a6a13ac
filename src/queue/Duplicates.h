#pragma once

#include <QString>
#include <QStringList>

namespace platform {
class Dialogs;
class Progress;
} // namespace platform

namespace queue {

struct DuplicatesResult {
    int removed = 0;
    bool stopped = false;
};

// Removes duplicates from any list: of each group of entries equal under the program's text
// comparison (case does not count) the one lowest in the list survives, in its own case, and the
// survivors keep their order. Entries go in the order the classic one-by-one walk removed them
// (groups by their survivor from the bottom up, each group's others from the bottom up), and the
// stop button is honoured after every removal: what was removed so far stays removed. Shows
// "Buffering File Names" and then "<n>% Complete" through progress.
DuplicatesResult removeDuplicates(QStringList& list, platform::Progress& progress);

// RemoveDuplicateItems: removeDuplicates, then tells removed + " Duplicate Items Removed " titled
// with the application's title (also after a stop). The window refreshes the queue afterwards.
DuplicatesResult removeDuplicateItems(QStringList& list, platform::Progress& progress, platform::Dialogs& dialogs);

// removed + " Duplicate Items Removed ", titled with the application's title.
void tellDuplicatesRemoved(platform::Dialogs& dialogs, int removed);

// The stop window's text after `removed` removals when the list had last + 1 entries:
// 100 x (removed / last, rounded to two places) and "% Complete".
QString duplicatesProgressText(int removed, int last);

} // namespace queue
