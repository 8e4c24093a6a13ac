/*
 * Keeps the favourite folders as a sorted list of strings owned by the caller. Loading sorts
 * whatever the file holds, and adding relies on that order to find its place by binary search, so
 * a list must be sorted before addFavorite gets it. Changes stay in memory until saveFavorites is
 * called.
 */
#include "queue/Favorites.h"

#include "base/AppDirs.h"
#include "platform/Dialogs.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/TextCompare.h"
#include "platform/TextFile.h"
#include "queue/QueueOps.h"

#include <algorithm>

namespace queue {

QString favoritesFile(const base::AppDirs& dirs) {
    return dirs.dataFile(QStringLiteral("Favorites.dat"));
}

void sortList(QStringList& list) {
    std::stable_sort(list.begin(), list.end(),
                     [](const QString& a, const QString& b) { return platform::TextCompare::compare(a, b) < 0; });
}

QStringList loadFavorites(const QString& file) {
    platform::textfile::LinesResult r = platform::textfile::readLines(file);
    sortList(r.lines);
    return r.lines;
}

platform::FileError saveFavorites(const QString& file, const QStringList& favorites) {
    return platform::textfile::writeLines(file, favorites);
}

bool addFavorite(QStringList& favorites, const QString& folder) {
    if (folder.isEmpty())
        return false;
    // The separator goes on before the comparison, so "C:\Work" is recognised as the stored
    // "C:\Work\".
    const QString path = platform::path::withSeparator(folder);
    for (const QString& f : favorites) {
        if (platform::TextCompare::equal(f, path))
            return false;
    }
    // Finds the place behind every entry that sorts at or before path, which needs a sorted list:
    // "C:\B\" goes to index 1 between "C:\A\" and "C:\C\".
    const auto at = std::upper_bound(favorites.begin(), favorites.end(), path, [](const QString& a, const QString& b) {
        return platform::TextCompare::compare(a, b) < 0;
    });
    favorites.insert(at, path);
    return true;
}

QList<int> deadFavorites(const QStringList& favorites) {
    QList<int> out;
    for (qsizetype i = favorites.size() - 1; i >= 0; --i) {
        if (!platform::fs::isDirectory(favorites[i]))
            out.append(int(i));
    }
    return out;
}

QString deadPathQuestion(const QString& folder) {
    return folder + QLatin1String("\r\nNo longer exists... Would you like to remove it from your Favorites list?");
}

void cleanDeadPaths(QStringList& favorites, platform::Dialogs& dialogs) {
    // The indices are worked out once, before the first removal, and run downwards: with 3 and 1
    // dead, removing 3 leaves 1 valid.
    for (int i : deadFavorites(favorites)) {
        if (dialogs.ask(deadPathQuestion(favorites[i]), QStringLiteral("Sure?"), platform::Buttons::YesNo,
                        platform::Icon::Question) == platform::Answer::Yes)
            favorites.removeAt(i);
    }
}

FavoriteChoice chooseFavorite(QStringList& favorites, int focused, const QList<bool>& selected,
                              platform::Dialogs& dialogs) {
    FavoriteChoice c;
    // No focused row (-1), a row past the end or an empty entry gives an unaccepted choice without
    // a question.
    if (focused < 0 || focused >= favorites.size() || favorites[focused].isEmpty())
        return c;
    const QString folder = favorites[focused];
    if (platform::fs::isDirectory(folder)) {
        c.accepted = true;
        c.folder = folder;
        c.drive = platform::path::root(folder);
        return c;
    }
    // Yes passes on the rows marked in selected, which need not include the focused one; c stays
    // unaccepted whatever the answer.
    if (dialogs.ask(QStringLiteral(" The Directory you selected was renamed or deleted... Would you like to remove it "
                                   "from the list?"),
                    QStringLiteral("Oops"), platform::Buttons::YesNo, platform::Icon::None) == platform::Answer::Yes)
        removeSelected(favorites, selected);
    return c;
}

} // namespace queue
