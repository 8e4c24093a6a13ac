#pragma once

#include "platform/FileError.h"

#include <QString>
#include <optional>

namespace platform {
class Dialogs;
}

// The user-script library: plain AutoCAD script files ("<name>.scr") in a folder. A script file is
// the editor text without its leading and trailing blanks, followed by CR LF; reading drops that
// line end again.
namespace scripts {

// The pattern of the library list for a filter text: "*<filter>*.scr".
QString libraryPattern(const QString& filter);

enum class LoadFailure { None, PathMissing, FileMissing, Unreadable };
struct LoadedScript {
    QString text;
    LoadFailure failure = LoadFailure::None;
};
// The content of a script file less its final line end (CR LF, or a lone LF or CR). A file
// shorter than two characters counts as unreadable.
LoadedScript loadScriptFile(const QString& path);

// " The previously saved working-path is unavailable ..." for a library folder that has gone.
void reportPathMissing(platform::Dialogs& dialogs);

// The discard question before a pick replaces an edited script; true on Yes.
bool confirmDiscard(platform::Dialogs& dialogs, const QString& scriptName);

// Writes "<folder>/<name>.scr" with the trimmed text and CR LF.
platform::FileError saveScriptFile(const QString& folder, const QString& name, const QString& text);
// The personal copy of every saved script: "brixondel-<login>.scr" in the folder of the batch
// script output path, with the untrimmed text and CR LF.
QString personalCopyPath(const QString& SCROutputPath, const QString& login);
platform::FileError savePersonalCopy(const QString& path, const QString& text);
// "File names cannot contain the following characters..." for a name the file system refused.
void reportBadName(platform::Dialogs& dialogs);

// The delete question; true on Yes.
bool confirmDelete(platform::Dialogs& dialogs, const QString& fileName);

// Whether "<name>.scr" in the program's own SCRIPTS folder carries the read-only attribute:
// nullopt when there is no such file.
std::optional<bool> libraryReadOnly(const QString& scriptsFolder, const QString& name);

} // namespace scripts
