/*
 * Starts programs and opens documents, folders and web addresses through the desktop. Starting
 * programs and opening documents have two builds: Windows uses ShellExecuteW and CreateProcessW,
 * other systems use QProcess and QDesktopServices after resolveProgram has found the executable.
 * The address and folder methods are shared, and showFile ends in openFolder. No state is kept
 * between calls, and success means that the start was accepted, not that the program has finished.
 */
#include "ui/QtShell.h"

#include "platform/FileSystem.h"
#include "platform/Paths.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#ifdef Q_OS_WIN
// shellapi.h uses the types windows.h declares, so it comes second.
#include <windows.h>

#include <shellapi.h>
#endif

namespace ui {

#ifdef Q_OS_WIN

static std::wstring w(const QString& s) {
    return s.toStdWString();
}

bool QtShell::startProgram(const QString& program, const QString& parameters, const QString& workingDir,
                           platform::WindowMode mode) {
    // ShellExecuteW reports success as a value above 32, hence the cast to a number. The temporary
    // strings made by w live until the whole expression ends, so their c_str pointers stay valid
    // for the call. The number of mode is passed on unchanged as the show command.
    const auto r = reinterpret_cast<INT_PTR>(
        ShellExecuteW(nullptr, L"open", w(program).c_str(), parameters.isEmpty() ? nullptr : w(parameters).c_str(),
                      workingDir.isEmpty() ? nullptr : w(workingDir).c_str(), int(mode)));
    return r > 32;
}

bool QtShell::runDirect(const QString& commandLine, platform::WindowMode mode) {
    // CreateProcessW may write into the command line, so it gets a buffer of its own. As no
    // application name is passed, the program is taken from the start of that line.
    std::wstring line = w(commandLine);
    STARTUPINFOW si{};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESHOWWINDOW;
    si.wShowWindow = WORD(mode);
    PROCESS_INFORMATION pi{};
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
        return false;
    // Closing the handles does not end the program; leaving them open would leak two handles on
    // each run.
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return true;
}

platform::FileError QtShell::openDocument(const QString& path, const QString& workingDir) {
    const auto r =
        reinterpret_cast<INT_PTR>(ShellExecuteW(nullptr, L"open", w(path).c_str(), nullptr,
                                                workingDir.isEmpty() ? nullptr : w(workingDir).c_str(), SW_SHOWNORMAL));
    if (r > 32)
        return platform::FileError::None;
    // Both a missing file and a missing folder on the way to it count as NotFound.
    return (r == ERROR_FILE_NOT_FOUND || r == ERROR_PATH_NOT_FOUND) ? platform::FileError::NotFound
                                                                    : platform::FileError::Other;
}

#else

// The program named, found on PATH when it is a bare name.
static QString resolveProgram(const QString& program) {
    if (program.isEmpty())
        return QString();
    if (platform::path::lastSeparator(program) < 0)
        return QStandardPaths::findExecutable(program);
    const QFileInfo fi(program);
    // isFile is needed because a folder can carry the execute permission too. The absolute path
    // keeps naming the same file when the child starts in another directory.
    return fi.isFile() && fi.isExecutable() ? fi.absoluteFilePath() : QString();
}

bool QtShell::startProgram(const QString& program, const QString& parameters, const QString& workingDir,
                           platform::WindowMode mode) {
    (void)mode; // window placement is the window manager's business here
    const QString exe = resolveProgram(program);
    // exe is also empty for a document named by a path, such as /a/notes.txt without execute
    // permission. It is opened only when no parameters came with it; otherwise the start fails.
    if (exe.isEmpty()) {
        // The shell's default action on a document: its associated program.
        if (parameters.isEmpty() && platform::fs::fileExists(program))
            return openDocument(program, workingDir) == platform::FileError::None;
        return false;
    }
    // A working directory that does not exist falls back to the current one instead of making the
    // start fail.
    const QString wd =
        workingDir.isEmpty() || !platform::fs::isDirectory(workingDir) ? QDir::currentPath() : workingDir;
    return QProcess::startDetached(exe, QProcess::splitCommand(parameters), wd);
}

bool QtShell::runDirect(const QString& commandLine, platform::WindowMode mode) {
    (void)mode;
    QStringList args = QProcess::splitCommand(commandLine);
    if (args.isEmpty())
        return false;
    // takeFirst removes the program, so args is left with the parameters: for ls -l /a they are -l
    // and /a.
    const QString exe = resolveProgram(args.takeFirst());
    if (exe.isEmpty())
        return false;
    return QProcess::startDetached(exe, args);
}

platform::FileError QtShell::openDocument(const QString& path, const QString& workingDir) {
    (void)workingDir;
    // Tested first because openUrl returns only a bool, which cannot tell a missing file from a
    // failed start.
    if (!platform::fs::exists(path))
        return platform::FileError::NotFound;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path)) ? platform::FileError::None
                                                                : platform::FileError::Other;
}

#endif

bool QtShell::openUrl(const QString& url) {
    return QDesktopServices::openUrl(QUrl(url));
}

bool QtShell::openFolder(const QString& folder) {
    if (!platform::fs::isDirectory(folder))
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

bool QtShell::showFile(const QString& file) {
    // Desktops differ in how a file is selected; opening its folder works on all of them.
    const qsizetype cut = platform::path::lastSeparator(file);
    // /a/b.txt gives /a; /b.txt has its only separator at 0 and gives the root; a bare b.txt is
    // taken to lie in the current directory.
    const QString folder = cut > 0 ? file.left(cut) : (cut == 0 ? file.left(1) : platform::fs::currentDirectory());
    return openFolder(folder);
}

} // namespace ui
