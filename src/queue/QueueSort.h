#pragma once

#include "base/Settings.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// The reorderings of the drawing queue. Every sort gives exactly the order of the classic
// swap-based selection sort the program has always used (which is not stable: entries that
// compare equal, such as one path in two cases, come out in that procedure's order, and users
// rely on that order being the same as before), but reaches it in O(n log n).
namespace queue {

// The status captions the window shows under the queue ("Sorting", "Ready", "Performing AutoSort").
// The window also lets pending events run when it is told.
using StatusFn = std::function<void(const QString&)>;

// The order the selection procedure leaves, for elements given by their rank (equal ranks
// compare equal, a higher rank compares greater): result[i] is the index of the element that ends
// at position i. Exposed for the tests and for callers that sort their own keys.
std::vector<int> selectionOrder(const std::vector<int>& ranks);

// Ranks (0 to the number of texts) under the program's text comparison: equal texts share a rank.
std::vector<int> textRanks(const QStringList& texts);

// Sort ascending: reports "Sorting" at its start and "Ready" at its end.
QStringList sortAscending(const QStringList& queue, const StatusFn& status = {});
// Sort descending: ascending, then reversed.
QStringList sortDescending(const QStringList& queue, const StatusFn& status = {});
// SmartSort: by folder, then by stem length (shorter names first), then as text.
QStringList smartSort(const QStringList& queue);
// The smart-sort key of every entry (folder, "_" padding up to the longest stem, name).
QStringList smartSortKeys(const QStringList& queue);
QStringList reversed(const QStringList& queue);

// The automatic sort: ascending, descending, smart sort, or smart sort reversed ("Reverse" as the
// automatic sort means the smart order turned round). Reports "Performing AutoSort" first and
// "Ready" last (sort ascending adds its own captions in between).
QStringList autoSorted(const QStringList& queue, base::SortKind kind, const StatusFn& status = {});

} // namespace queue
