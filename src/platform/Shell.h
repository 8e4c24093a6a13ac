#pragma once

#include "platform/FileError.h"

#include <QString>

namespace platform {

// Window mode of a started program, numbered as the classic shell numbers them.
enum class WindowMode { Hidden = 0, Normal = 1, Minimized = 2, Maximized = 3 };

// Starting other programs. Programs are always started with the program and its arguments kept
// apart, never through a command shell. Tests use a recording double that starts nothing.
class Shell {
public:
    virtual ~Shell() = default;

    // Runs program with the parameter text (split into arguments the way the platform splits a
    // command line) in workingDir. False when the program cannot be found or started.
    virtual bool startProgram(const QString& program, const QString& parameters, const QString& workingDir,
                              WindowMode mode) = 0;
    // Runs a whole command line directly (the fallback when the program alone was not found).
    virtual bool runDirect(const QString& commandLine, WindowMode mode) = 0;
    // The shell's "open" verb on a file or folder: its associated program opens it.
    virtual FileError openDocument(const QString& path, const QString& workingDir) = 0;
    // A web page or a mail address in the user's handler for it.
    virtual bool openUrl(const QString& url) = 0;
    // The desktop's file manager on a folder.
    virtual bool openFolder(const QString& folder) = 0;
    // The desktop's file manager on a file's folder, with the file selected where that exists.
    virtual bool showFile(const QString& file) = 0;
};

} // namespace platform
