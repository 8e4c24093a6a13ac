/*
 * Keeps favourite folders in a list owned by the caller and carries that list to and from a text
 * file. No state is held here: LoadRecentDir reads and sorts, the adding, cleaning and choosing
 * functions change the list in memory, and SaveFavorites has to follow for a change to last. The
 * sorted order matters beyond display, because addFavorite finds its insertion point by binary
 * search.
 */
#include "queue/Favorites.h"

#include "app/AppDirs.h"
#include "queue/QueueOps.h"
#include "ui/Dialogs.h"
#include "ui/FileSystem.h"
#include "ui/Paths.h"
#include "ui/TextCompare.h"
#include "ui/TextFile.h"

#include <algorithm>

namespace queue {

QString favoritesFile(const app::AppDirs& dirs) {
    return dirs.dataFile(QStringLiteral("Favorites.dat"));
}

void sortList(QStringList& list) {
    std::stable_sort(list.begin(), list.end(),
                     [](const QString& a, const QString& b) { return ui::TextCompare::compare(a, b) < 0; });
}

QStringList LoadRecentDir(const QString& file) {
    ui::textfile::LinesResult r = ui::textfile::readLines(file);
    sortList(r.lines);
    return r.lines;
}

ui::FileError SaveFavorites(const QString& file, const QStringList& favorites) {
    return ui::textfile::writeLines(file, favorites);
}

bool addFavorite(QStringList& favorites, const QString& folder) {
    if (folder.isEmpty())
        return false;
    const QString path = ui::path::withSeparator(folder);
    // The comparison uses the path with its separator, so C:\Jobs is recognised as a duplicate of
    // a stored C:\jobs\.
    for (const QString& f : favorites) {
        if (ui::TextCompare::equal(f, path))
            return false;
    }
    const auto at = std::upper_bound(favorites.begin(), favorites.end(), path, [](const QString& a, const QString& b) {
        return ui::TextCompare::compare(a, b) < 0;
    });
    favorites.insert(at, path);
    return true;
}

QList<int> deadFavorites(const QStringList& favorites) {
    QList<int> out;
    for (qsizetype i = favorites.size() - 1; i >= 0; --i) {
        if (!ui::fs::isDirectory(favorites[i]))
            out.append(int(i));
    }
    return out;
}

QString deadPathQuestion(const QString& folder) {
    return folder + QLatin1String("\r\nNo longer exists... Would you like to remove it from your Favorites list?");
}

void CleanDeadPaths(QStringList& favorites, ui::Dialogs& dialogs) {
    // The indices are collected before the first question and run downwards, so a removal never
    // shifts one still to come: with 4 and 1 dead, removing 4 leaves 1 where it was.
    for (int i : deadFavorites(favorites)) {
        if (dialogs.ask(deadPathQuestion(favorites[i]), QStringLiteral("Sure?"), ui::Buttons::YesNo,
                        ui::Icon::Question) == ui::Answer::Yes)
            favorites.removeAt(i);
    }
}

FavoriteChoice chooseFavorite(QStringList& favorites, int focused, const QList<bool>& selected, ui::Dialogs& dialogs) {
    FavoriteChoice c;
    // Without a usable focused entry the default choice goes back, not accepted, and no question
    // is asked.
    if (focused < 0 || focused >= favorites.size() || favorites[focused].isEmpty())
        return c;
    const QString folder = favorites[focused];
    if (ui::fs::isDirectory(folder)) {
        c.accepted = true;
        c.folder = folder;
        c.drive = ui::path::root(folder);
        return c;
    }
    if (dialogs.ask(QStringLiteral(" The Directory you selected was renamed or deleted... Would you like to remove it "
                                   "from the list?"),
                    QStringLiteral("Oops"), ui::Buttons::YesNo, ui::Icon::None) == ui::Answer::Yes)
        removeSelected(favorites, selected);
    return c;
}

} // namespace queue
