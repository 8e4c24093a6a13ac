#pragma once

#include "platform/FileSystem.h"
#include "platform/Paths.h"

#include <QString>
#include <QStringList>

// Where a scan of a folder tree is to put each wanted file: the files of a folder in the order the
// file system lists them, each sub-folder's whole tree standing in its place, links not followed.
// Wanted is any set of full paths with contains().
template <typename Wanted = QStringList> QStringList listingOrder(const QString& folder, const Wanted& wanted) {
    QStringList out;
    platform::fs::forEachEntry(folder, [&](const platform::fs::DirEntry& e) {
        const QString p = platform::path::join(folder, e.name);
        if (e.isDirectory && !e.isSymLink)
            out += listingOrder(p, wanted);
        else if (wanted.contains(p))
            out.append(p);
        return true;
    });
    return out;
}
