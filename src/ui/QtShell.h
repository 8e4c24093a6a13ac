#pragma once

#include "platform/Shell.h"

namespace ui {

// Starts programs with QProcess::startDetached (Windows: the shell's open action) and opens
// documents, folders and web addresses with the desktop's handlers.
class QtShell : public platform::Shell {
public:
    bool startProgram(const QString& program, const QString& parameters, const QString& workingDir,
                      platform::WindowMode mode) override;
    bool runDirect(const QString& commandLine, platform::WindowMode mode) override;
    platform::FileError openDocument(const QString& path, const QString& workingDir) override;
    bool openUrl(const QString& url) override;
    bool openFolder(const QString& folder) override;
    bool showFile(const QString& file) override;
};

} // namespace ui
