#pragma once

#include "platform/FileError.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace platform {
class Dialogs;
}

// "&Finalize It!": the whole set of renames is planned and checked before any file is touched,
// then carried out so that no file is ever lost: every rename refuses to replace an existing
// file, a chain of renames (A to B while B goes to C) runs from its far end, and a cycle (A to
// B, B to A) moves one file aside under a temporary name first. A failure part-way leaves every
// file under its old or its new name, and the user is told what happened to each.
namespace tools {

// The disk as the renamer sees it; tests put a failing one in its place.
class RenameDisk {
public:
    virtual ~RenameDisk() = default;
    virtual bool exists(const QString& path) = 0;
    // Renames from to to, never replacing an existing to. A file that another program holds open
    // gives InUse, a missing one NotFound.
    virtual platform::FileError rename(const QString& from, const QString& to) = 0;
};

// The real disk.
RenameDisk& realDisk();

// One rename: the file at from gets the name to (both full paths, in one folder).
struct RenameStep {
    enum Kind { Direct, ToTemporary, FromTemporary };
    int entry = -1;
    QString from;
    QString to;
    Kind kind = Direct;
};

// Renames that wait on one another: a chain, run from the rename whose new name is free back to
// the one that starts it, or a cycle, opened by moving one file to a temporary name and closed
// by giving it its new name last.
struct RenameGroup {
    QList<RenameStep> steps;
    bool cycle = false;
};

struct RenamePlan {
    bool refused = false; // a collision or a bad name: nothing may be renamed
    QList<RenameGroup> groups;
};

// The folder (with its final separator) of each queue entry and the old and new file names.
// newNames may be shorter than oldNames; the entries beyond it keep their names.
struct RenameRequest {
    QStringList folders;
    QStringList oldNames;
    QStringList newNames;
};

// The checks of the commit, in their order:
// - a new name that is empty, holds a folder separator or is "." or ".." (the commit would move
//   the file elsewhere) refuses the commit;
// - two equal new names (exactly, whatever their folders; on Windows also two in one folder that
//   differ only in letter case) show "FileName Collisions Detected, can't rename.";
// - a new name whose file exists and is not itself being renamed away asks "The file ...
//   already exists.. (Collision Detected) ... Would you like to continue?"; No ends the checks.
// Without refusal the plan holds the renames of every entry whose name changes.
RenamePlan planRenames(const RenameRequest& request, platform::Dialogs& dialogs, RenameDisk& disk);

struct CommitResult {
    bool refused = false;
    // For each entry, the name its file has now (an untouched entry keeps its old name).
    QStringList names;
    int renamed = 0;
    bool ended = false; // an unexpected error ended the commit early
};

// Plans and, unless refused, carries out the renames. A locked file and a missing file are told
// and skipped; any other failure is told and ends the commit, after the cycle it broke has been
// put back. Renames that could not run because the name they were to take stayed in use, and
// any file that could not be given a proper name again, are told in one message at the end.
CommitResult commitRenames(const RenameRequest& request, platform::Dialogs& dialogs, RenameDisk& disk);

} // namespace tools
