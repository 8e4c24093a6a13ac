#pragma once

#include "platform/FileError.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

namespace platform {
class Dialogs;
}

// Files and folders. Windows keeps attributes and share modes; elsewhere the read-only attribute
// is the owner's write bit being clear (not access(), which says yes to root for every file) and
// "in use" is another open file description holding a lock on the file.
namespace platform::fs {

// Attribute bits as the classic runtime numbers them.
enum Attribute : unsigned {
    ReadOnly = 1,
    Hidden = 2,
    System = 4,
    Directory = 16,
    Archive = 32,
};

struct AttributeResult {
    unsigned attributes = 0;
    FileError error = FileError::None;
};

AttributeResult attributes(const QString& path);
FileError setReadOnly(const QString& path, bool readOnly);

// The exclusive-open test: true when the file cannot be opened with everybody else shut out,
// because another program holds it open (Windows) or holds a lock on it (elsewhere). A file
// that cannot be found at all is also reported as locked.
bool isLocked(const QString& path);

bool exists(const QString& path);      // file or folder
bool fileExists(const QString& path);  // a file, not a folder
bool isDirectory(const QString& path); // an existing folder

// The program pickers: on Windows a program is a file ending in ".EXE" (any case); elsewhere any
// file the user may run, whatever its name. programPattern() is the file list's pattern for them.
QString programPattern();
bool isProgramFile(const QString& path);
// Whether programs here are named by their ".EXE" ending (Windows) rather than by a right to run.
bool programsEndInExe();

// True when a listing of folder holds a file whose name equals name without regard to case.
// A missing folder gives false; a folder that exists but cannot be listed shows "Error n
// (Filename Error) name in procedure Path_Exists of Module Module1" and gives false.
bool pathExists(Dialogs& dialogs, const QString& folder, const QString& name);

struct DirEntry {
    QString name;
    bool isDirectory = false;
    bool isHidden = false;
    bool isSymLink = false; // a link (Windows: a reparse point); folder scans do not follow these
    // Linux: the name's bytes are not valid in this system's encoding, so name holds a look-alike
    // that names no file. Such an entry is never handed on as a path.
    bool unreadableName = false;
};

// Calls visit for every entry of folder except "." and "..", in the order the file system gives
// them, hidden and system entries included. visit returns false to stop early. An unreadable
// folder visits nothing and reports its error (PathNotFound when it is missing).
FileError forEachEntry(const QString& folder, const std::function<bool(const DirEntry&)>& visit);

// The names of the files (not folders) of folder that match any of the ";"-separated patterns,
// in the order a file list shows them (sorted without regard to case).
QStringList listFiles(const QString& folder, const QString& patterns);
// The sub-folders of folder, sorted without regard to case.
QStringList listFolders(const QString& folder);

// The name of the file (not a folder) of folder whose name equals name without regard to case:
// name itself when a file is named exactly so, else the first such file the listing gives; empty
// when there is none. Names the program shows in capitals find their file this way on a
// case-sensitive file system too.
QString findFileName(const QString& folder, const QString& name);

// The names of the files of folder ending in extension (any case), hidden ones included, with the
// extension cut off, in capitals, sorted as file lists are, each once: two files that differ only
// in letter case (possible here, not on Windows) are one name. A file named just the extension
// gives an empty name.
QStringList namesWithExtension(const QString& folder, const QString& extension);

// Drive letters ("C:\") on Windows; mount points elsewhere.
QStringList drives();
// Whether the drive or mount point answers (it can be listed).
bool driveReady(const QString& drive);

// The first count bytes of a file (fewer when the file is shorter), opened for reading only and
// shared with other programs, so a drawing open elsewhere can still be read. badName is set when
// the path cannot name a file at all (empty, a character no file name may hold, too long); a
// folder gives AccessDenied, as Windows does.
struct HeadResult {
    QByteArray bytes;
    FileError error = FileError::None;
    bool badName = false;
};
HeadResult readHead(const QString& path, qint64 count);

// Why an existing file cannot be opened now for reading (forWriting: for writing at its end), as
// the system says it, the way the program's own reads and appends open it; None when it can. InUse
// when another program holds it so that this open is kept out (Windows' share modes).
FileError openFailure(const QString& path, bool forWriting);

// Whether this user can make a new file in folder now: AccessDenied when not, PathNotFound when the
// folder is missing. On Windows a folder's read-only attribute only marks it customized (Documents,
// a folder with its own icon) and its ACL decides, so the answer comes from making a file there and
// dropping it at once; elsewhere from the folder's write permission.
FileError canCreateFileIn(const QString& folder);

QString currentDirectory();
FileError makeDirectory(const QString& path); // one level
FileError removeFile(const QString& path);
FileError renameFile(const QString& from, const QString& to);
QDateTime lastModified(const QString& path);

} // namespace platform::fs
