#pragma once

#include "platform/Dialogs.h"
#include "platform/FileError.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace platform {
class Shell;
}

// Where the batch script goes and what is done around writing it.
namespace batch {

// The batch script's path: the default one when useDefaultPath is 1, the other one otherwise.
QString selectOutputPath(qint16 useDefaultPath, const QString& defaultPath, const QString& otherPath);

// The batch script could not be created. message is what the user is told; showOptions says
// whether the options window comes up first (the path itself is wrong, not merely busy).
struct WriteFailure {
    platform::Message message;
    bool showOptions = false;
};
WriteFailure writeFailure(platform::FileError error, const QString& scriptPath);

// Tells the user why the batch script could not be created: calls showOptions first when the
// failure calls for the options window, then shows the message. Returns whether the options
// window was called for (a caller that passes no showOptions shows it itself). The run is
// abandoned in every case: the caller marks it so (runAbandoned).
bool reportWriteFailure(platform::FileError error, const QString& scriptPath, platform::Dialogs& dialogs,
                        const std::function<void()>& showOptions = {});

// The folder the folder scan checks for a script line, with its final separator, for a line
// that names a folder of this system (on Windows one that holds a colon directly followed
// by a backslash; elsewhere one whose folder starts at the root); empty for any other line.
QString scriptLineFolder(const QString& line);

// The first folder named in the lines that does not exist (empty when every one does).
QString firstMissingFolder(const QStringList& lines);

// Creates folder level by level (drives and existing levels are skipped). True when every level
// exists afterwards; false at the first level that could not be created.
bool makeFolders(const QString& folder);

// After the batch script is written: names the first folder it refers to that does not exist and
// offers to create them all; a folder that cannot be created gets its own message.
void scanForMissingFolders(const QString& scriptPath, platform::Dialogs& dialogs);

// The line (counted from 1) of the first project tag left in the lines, or 0.
int firstUnreplacedProjectTag(const QStringList& lines);

// After the folder scan: warns, naming the line, when project tags were left unreplaced.
void scanForUnreplacedProjectTags(const QString& scriptPath, platform::Dialogs& dialogs);

// Shows path in the text editor. With no editor set it asks the user to set one up and returns
// true: the caller then shows the options window.
bool openInTextEditor(const QString& path, const QString& textEditor, platform::Shell& shell,
                      platform::Dialogs& dialogs, const QString& supportContact);

// A path as one quoted argument of a command line (a double quote inside is tripled, the form
// the command-line splitter reads back as one literal quote).
QString quotedArgument(const QString& path);

// "Create Script in Another Location": folder, separator and name, with ".SCR" appended unless
// the name already ends with it (in any letter case).
QString scriptTargetPath(const QString& folder, const QString& name);

// Runs compose with the batch script path scriptPath set to target for this one run and restores
// it afterwards, unless the run chose a path of its own (the options window confirmed meanwhile).
// compose returns false when the run was abandoned; so does this.
bool composeInAnotherLocation(QString& scriptPath, const QString& target, const std::function<bool()>& compose);

// " Script Written": where the batch script of another location went.
void reportScriptWritten(const QString& target, platform::Dialogs& dialogs);

} // namespace batch
