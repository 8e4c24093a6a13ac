#pragma once

#include "platform/Shell.h"

#include <QString>

namespace platform {
class Dialogs;

struct SplitCommand {
    QString program;
    QString parameters;
    QString workingDir; // empty: the current directory
    QString command;    // the whole line, with the quotes around a quoted program removed
};

// Splits a command line into program and parameters: a leading double-quoted program is taken up
// to its closing quote, otherwise the text before the first blank; with no closing quote or no
// blank the whole line is the program. The working directory is the program's folder.
SplitCommand splitCommandLine(const QString& commandLine);

// Starts the program a command line names; when that fails runs the whole line directly; when
// that fails too shows the " ... string is incorrect..." message (the command with its program's
// quotes removed, in capitals) naming supportContact.
void runCommandLine(Shell& shell, Dialogs& dialogs, const QString& commandLine, WindowMode mode,
                    const QString& supportContact);

// The file manager on a folder, or on a file's folder with the file selected. On Windows these are
// the Explorer command lines ("explorer.exe /n,/e, folder" and "explorer.exe /n,/e,/select, file")
// through RunCommandLine; elsewhere the desktop's file manager. A path is always one argument.
void exploreFolder(Shell& shell, Dialogs& dialogs, const QString& folder, const QString& supportContact);
void exploreFile(Shell& shell, Dialogs& dialogs, const QString& file, const QString& supportContact);

} // namespace platform
