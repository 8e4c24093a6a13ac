#pragma once

#include "platform/FileError.h"

#include <QString>
#include <QStringList>

namespace platform {
class Dialogs;
class Progress;
} // namespace platform

// Saved drawing queues ("file lists"): text files in DATA, one queue entry a line in queue order,
// no header and no quoting. A shared list is "<name>.LST", a personal one "<login>-<name>.LST".
// Also the drops of files, folders and text files of paths on the queue.
namespace queue {

// The caption of "File&Lists" and the queue's tool tip while a loaded list is shown unchanged.
QString loadedListCaption();
QString loadedListToolTip(const QString& fileName);

// The file-list window's pattern: "*.TXT" with the text files shown, the login followed by
// "*.LST" for the personal lists, "*.LST" otherwise (text files win when both are set).
QString fileListPattern(bool showTxt, bool showPersonal, const QString& login);

// The file name a typed name is saved under.
QString fileListName(const QString& typed, bool personal, const QString& login);

// Whether a typed name holds a character no file name may carry on Windows (\ / : * ? " < > |).
// Such names are refused everywhere: a separator would write into another folder, and the others
// would make the list unusable where DATA is read from Windows.
bool isBadFileListName(const QString& typed);

// "File names cannot contain the following characters..." titled "Brixondel Alert".
void reportBadFileListName(platform::Dialogs& dialogs);

enum class SaveOutcome {
    Written,
    NoName,  // the name box was empty: nothing written
    BadName, // a character no file name may hold, or a name Windows keeps for a device ("CON"):
             // nothing written; the caller tells the user (reportBadFileListName)
    Failed,  // any other failure: nothing written, nothing said
};

// "&Save New" / "Save Personalized": writes every queue entry as one line into folder, replacing
// a list of the same name without asking.
SaveOutcome saveFileList(const QString& folder, const QString& typed, bool personal, const QString& login,
                         const QStringList& queue);

// Loads a list into the queue: appended with append, replacing the queue otherwise; every line
// is one entry, unchanged (an empty line is an empty entry). The file is read before the queue is
// touched, so a list that cannot be read leaves the queue as it was and gives its error.
platform::FileError loadFileList(const QString& path, bool append, QStringList& queue);
// "Error n (description) in procedure File1_dblClick of Form frmFileLists".
void reportLoadFailure(platform::Dialogs& dialogs, platform::FileError error);

// "&View": the text editor, a blank and the list's path (quoted, so that a name with blanks
// reaches the editor as one file).
QString viewCommandLine(const QString& textEditor, const QString& path);

// "&Delete": at once, without a question; a failure (a list in use) is ignored.
void deleteFileList(const QString& path);

// Whether a new name ends in ".LST" or ".TXT", in any case.
bool hasFileListExtension(const QString& name);

enum class RenameOutcome {
    Renamed, // the list was renamed: re-read the list, hide the dialog
    Exists,  // a file of the new name exists: told, the dialog stays
    Failed,  // told with the error number, the dialog stays
};

// Rename "&Ok": asks to add ".LST" when the new name has neither extension, then renames
// folder + oldName to folder + newName.
RenameOutcome renameFileList(const QString& folder, const QString& oldName, const QString& newName,
                             platform::Dialogs& dialogs);

// What a path dropped on the queue is taken as, in this order.
enum class DropKind {
    Folder,   // every matching file of its tree is added
    Drawing,  // matches the selector's filter over the whole path: added as dropped
    PathList, // a ".TXT" file: its lines that are drawing paths are added
    Csv,      // a ".CSV" file: recognised, adds nothing
    Ignored,
};
DropKind classifyDrop(const QString& path, const QString& filter);

// A line of a dropped text file as a queue entry: a line in double quotes loses them; it is taken
// when it is a drive path ("?:\" followed by the filter, any case) or, where paths have no drive
// letters, a path from the root ("/" followed by the filter). Empty when the line is skipped.
QString pathListEntry(const QString& line, const QString& filter);

struct DropResult {
    int added = 0;
    bool stopped = false; // a path failed in a way that ends the drop; what came before stays
};

// The drop on the queue: every path in the order given, added to the end of the queue as its
// kind says. A text file that has gone (or whose name the system refuses) is passed over; any
// other failure to read one ends the drop.
DropResult dropOnQueue(const QStringList& paths, const QString& filter, QStringList& queue,
                       platform::Progress& progress);

} // namespace queue
