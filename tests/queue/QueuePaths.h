#pragma once

// Paths in the form this system writes them, and links as this system makes them, for the queue
// tests: a queue entry on Windows is "C:\Jobs\A.dwg", not "/jobs/A.dwg".

#include "PlatformHelpers.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#ifdef Q_OS_WIN
#include <windows.h>

#include <winioctl.h>

#include <cstring>
#include <string>
#include <vector>
#endif

namespace queuepath {

// An absolute path written the POSIX way ("/jobs/A.dwg") as this system writes one: unchanged
// elsewhere, on drive C: with backslashes on Windows ("C:\jobs\A.dwg").
inline QString absolute(const QString& posix) {
#ifdef Q_OS_WIN
    return QStringLiteral("C:") + QDir::toNativeSeparators(posix);
#else
    return posix;
#endif
}

// A path below folder, given with "/" between its parts, joined with this system's separator.
inline QString under(const QString& folder, const QString& relative) {
    return platform::path::join(folder, QDir::toNativeSeparators(relative));
}

// Drives that do not answer, named as this system names drives: free drive letters on Windows,
// mount points under folder that are not there elsewhere. At least two.
inline QStringList deadDrives(const QString& folder) {
#ifdef Q_OS_WIN
    Q_UNUSED(folder);
    QStringList out;
    const QStringList used = platform::fs::drives();
    for (char letter = 'Z'; letter > 'D'; --letter) {
        const QString drive = QLatin1Char(letter) + QStringLiteral(":\\");
        if (!used.contains(drive, Qt::CaseInsensitive))
            out.append(drive);
    }
    return out;
#else
    return {under(folder, QStringLiteral("no-such-mount")), under(folder, QStringLiteral("no-such-mount-either"))};
#endif
}

// A link at link to the folder target: a symbolic link elsewhere, a junction on Windows (which any
// user may make). False when none could be made.
inline bool linkFolder(const QString& target, const QString& link) {
#ifdef Q_OS_WIN
    const std::wstring at = QDir::toNativeSeparators(link).toStdWString();
    const std::wstring print = QDir::toNativeSeparators(QFileInfo(target).absoluteFilePath()).toStdWString();
    const std::wstring substitute = L"\\??\\" + print;
    if (!CreateDirectoryW(at.c_str(), nullptr))
        return false;
    // The mount-point reparse data: tag, length, reserved, then the two names' offsets and lengths
    // in bytes and the names themselves, each ending in a null.
    const size_t names = (substitute.size() + 1 + print.size() + 1) * sizeof(wchar_t);
    std::vector<BYTE> data(16 + names, 0);
    const auto put16 = [&data](size_t at, size_t v) {
        const WORD w = WORD(v);
        std::memcpy(data.data() + at, &w, sizeof w);
    };
    const DWORD tag = IO_REPARSE_TAG_MOUNT_POINT;
    std::memcpy(data.data(), &tag, sizeof tag);
    put16(4, 8 + names);
    put16(8, 0);
    put16(10, substitute.size() * sizeof(wchar_t));
    put16(12, (substitute.size() + 1) * sizeof(wchar_t));
    put16(14, print.size() * sizeof(wchar_t));
    std::memcpy(data.data() + 16, substitute.c_str(), substitute.size() * sizeof(wchar_t));
    std::memcpy(data.data() + 16 + (substitute.size() + 1) * sizeof(wchar_t), print.c_str(),
                print.size() * sizeof(wchar_t));
    HANDLE h = CreateFileW(at.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                           FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    bool made = false;
    if (h != INVALID_HANDLE_VALUE) {
        DWORD returned = 0;
        made = DeviceIoControl(h, FSCTL_SET_REPARSE_POINT, data.data(), DWORD(data.size()), nullptr, 0, &returned,
                               nullptr);
        CloseHandle(h);
    }
    if (!made)
        RemoveDirectoryW(at.c_str());
    return made;
#else
    return QFile::link(target, link);
#endif
}

// Removes the folder link that linkFolder made, and only the link. Qt's recursive removal would
// walk into a junction (it stops only at symbolic links), and one that leads back up never ends.
inline void unlinkFolder(const QString& link) {
#ifdef Q_OS_WIN
    RemoveDirectoryW(QDir::toNativeSeparators(link).toStdWString().c_str());
#else
    QFile::remove(link);
#endif
}

// A symbolic link at link to the file target, which need not exist. False when none could be
// made: Windows makes them only with Developer Mode on or the right to make them, and Wine says
// yes without making one, so whether a link now stands there decides.
inline bool linkFile(const QString& target, const QString& link) {
#ifdef Q_OS_WIN
    const std::wstring at = QDir::toNativeSeparators(link).toStdWString();
    CreateSymbolicLinkW(at.c_str(), QDir::toNativeSeparators(target).toStdWString().c_str(),
                        0x2 /* SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE */);
    const DWORD a = GetFileAttributesW(at.c_str());
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_REPARSE_POINT);
#else
    return QFile::link(target, link);
#endif
}

// Why a test that needs links skips where linkFolder or linkFile made none.
inline const char* noLinksReason() {
    return runningUnderWine()
               ? "Wine makes neither junctions nor symbolic links; the links were left out"
               : "not every link could be made here (symbolic links need Developer Mode); those were left out";
}

} // namespace queuepath
