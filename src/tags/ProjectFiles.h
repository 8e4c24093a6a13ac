#pragma once

#include "platform/FileError.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace base {
struct AppDirs;
}
namespace platform {
class Dialogs;
}

// The project files in DATA and their index, as the Project Tag Manager keeps them and the
// project-tag substitution reads them. A project file is the associated path on its first line and
// the values of "$PROJECTTAG1$" to "$PROJECTTAG40$" on the forty lines after it; ".PRJ" marks an
// active project, ".PRX" an inactive one. The index "PTAGMAN.DAT" names the active ones.
namespace tags {

inline constexpr int kProjectValueCount = 40;

// "PTAGMAN.DAT".
QString projectIndexName();

// One project file as read: the associated path and every line after it (the manager takes them
// all, the substitution exactly forty).
struct ProjectFile {
    QString path;
    QStringList values;
    bool empty = false; // not even a first line
    platform::FileError error = platform::FileError::None;
    bool ok() const { return error == platform::FileError::None; }
};
ProjectFile readProjectFile(const QString& file);

// The 41 lines the manager writes: the path, then the forty values (missing ones empty, more
// than forty dropped).
QStringList projectFileLines(const QString& path, const QStringList& values);

// The project files of DATA, "*.PRJ" (active) or "*.PRX" (inactive), matched without regard to
// case and sorted as the file lists sort.
QStringList listProjects(const base::AppDirs& dirs, bool inactive);

// The path of the file called name in DATA. Project files are named without regard to case, as
// the listing finds them: when DATA holds no file of exactly that name but one that differs only
// in case, that one is meant.
QString findDataFile(const base::AppDirs& dirs, const QString& name);

// The file name "&Save" writes for a project name: name + ".PRX" on the inactive tab, name +
// ".PRJ" otherwise; a name that ends in ".PRJ" or ".PRX" in any case (for example JOB.PRJ) is the
// whole file name already.
QString projectFileName(const QString& projectName, bool inactive);

// Whether a file name holds a character no project file may: those Windows reserves
// (/ : * ? " < > |) and the backslash, so that a name can never reach outside DATA.
bool hasReservedCharacters(const QString& fileName);

// "&Save": writes the project file for projectName (see projectFileName) with the path and the
// forty values. An empty name does nothing. A name with reserved characters gets "File Name Error"
// and nothing is written; a write-protected file gets "File Access Error" with Retry and Cancel.
// Returns the file name written, or nothing.
std::optional<QString> saveProject(const base::AppDirs& dirs, platform::Dialogs& dialogs, const QString& projectName,
                                   bool inactive, const QString& path, const QStringList& values);

// "&Delete": removes projectName + ".PRX" (inactive) or + ".PRJ" without asking. A failure says
// so, naming cmdDelete_Click. True when the file is gone.
bool deleteProject(const base::AppDirs& dirs, platform::Dialogs& dialogs, const QString& projectName, bool inactive);

// "Make Inactive" / "Make Active": renames the listed file fileName to end in ".PRX" or ".PRJ"
// (its last four characters replaced). A file of the new name (in any case) gets the "Attempting
// to rename file to ..." message; other failures name cmdProjMode_Click. True when renamed.
bool switchProjectMode(const base::AppDirs& dirs, platform::Dialogs& dialogs, const QString& fileName,
                       bool makeInactive);

// "&Done": the index from the active list, every entry that matches "*.PRJ", in list order.
platform::FileError writeProjectIndex(const base::AppDirs& dirs, const QStringList& activeList);

// "Error n (description) in procedure routine of Form frmProjectTagManager".
void reportManagerError(platform::Dialogs& dialogs, platform::FileError error, const QString& routine);

} // namespace tags
