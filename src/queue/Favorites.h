#pragma once

#include "platform/FileError.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace base {
struct AppDirs;
}
namespace platform {
class Dialogs;
}

// The favourite folders: folder paths ending in a separator, kept sorted without regard to case,
// stored in DATA as "Favorites.dat", one a line.
namespace queue {

QString favoritesFile(const base::AppDirs& dirs);

// Sorts a list the way the favourites and the stored filters are shown: without regard to case;
// entries that compare equal keep their order.
void sortList(QStringList& list);

// LoadRecentDir: the favourites in the file, sorted; a missing or unreadable file gives what
// could be read (nothing when missing).
QStringList loadFavorites(const QString& file);
// SaveFavorites: every favourite in list order, replacing the file. A failure ends it quietly; the
// error is returned for callers that care.
platform::FileError saveFavorites(const QString& file, const QStringList& favorites);

// Adds folder (with a separator appended unless present) at its sorted place, unless it is empty
// or a favourite already equals it without regard to case. True when added. The caller saves.
bool addFavorite(QStringList& favorites, const QString& folder);

// "Clean &Dead Paths": from the bottom up, every favourite that is no existing folder is offered
// for removal (Yes removes it).
void cleanDeadPaths(QStringList& favorites, platform::Dialogs& dialogs);
// The indices, bottom first, of the favourites that are no existing folder.
QList<int> deadFavorites(const QStringList& favorites);
QString deadPathQuestion(const QString& folder);

// "&Ok" (or a double-click) in the favourites window.
struct FavoriteChoice {
    bool accepted = false; // the selector moves to folder, the window hides and the list is saved
    QString folder;
    QString drive; // the first three characters (the drive); on other systems the root of the path
};
// Takes the focused favourite. A folder that no longer exists gets the "Oops" question; Yes
// removes the selected favourites; either way the window stays open.
FavoriteChoice chooseFavorite(QStringList& favorites, int focused, const QList<bool>& selected,
                              platform::Dialogs& dialogs);

} // namespace queue
