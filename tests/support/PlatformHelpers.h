#pragma once

// Pieces several platform tests share: the helper process (TestHelper.h), what the system under
// the tests is (root, Wine), and the means each system has for what a test sets up: a cap on the
// size of the files this process may write (a write that fails halfway), a right taken away from
// this user (mode bits here, an ACL entry on Windows), a hidden file and a symbolic link.

#include "TestHelper.h"

#include <QLibrary>
#include <QString>
#include <QTest>

#ifndef Q_OS_WIN
#include <csignal>
#include <sys/resource.h>
#include <sys/types.h>
#include <unistd.h>
#endif

// Whether this Windows build runs under Wine, which lacks some of what Windows does (ACLs that
// deny access, for one). A test that cannot run there says so in its skip message by this name.
inline bool runningUnderWine() {
#ifdef Q_OS_WIN
    return QLibrary::resolve(QStringLiteral("ntdll"), "wine_get_version") != nullptr;
#else
    return false;
#endif
}

// Root reads and writes every file whatever its permissions; on Windows no user is such a user.
inline bool runningAsRoot() {
#ifdef Q_OS_WIN
    return false;
#else
    return ::geteuid() == 0;
#endif
}

#ifndef Q_OS_WIN
// While it lives, no file this process writes may grow beyond limit bytes: the write that would
// pass it fails (EFBIG) instead of raising SIGXFSZ.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t limit) {
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit r = m_old;
        r.rlim_cur = limit;
        m_ok = ::setrlimit(RLIMIT_FSIZE, &r) == 0;
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    bool ok() const { return m_ok; }
    // Why not, when not ok(), for the skip message.
    static const char* whyNot() { return "no file-size limit can be set on this system"; }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
    bool m_ok = false;
};
#else
// Windows has no per-process file-size limit; the full-disk cases there go through the write seam.
class FileSizeLimit {
public:
    explicit FileSizeLimit(qint64) {}
    bool ok() const { return false; }
    static const char* whyNot() {
        return "Windows has no per-process file-size limit; a full disk there needs the write-failure seam";
    }
};
#endif

// Takes one right on a file or folder away from this user while it lives, and gives it back after:
// Read (for a folder: listing it) or Write (for a folder: adding files to it). Here the owner's mode
// bits; on Windows a deny entry for this user in the file's ACL, the way an administrator closes a
// share. Whether the right is really gone is found by trying; where it is not (root here) or cannot
// be taken (Wine, which does not enforce ACLs), why() says why, for the skip message.
class NoAccess {
public:
    enum Right { Read, Write };
    NoAccess(const QString& path, Right right);
    ~NoAccess();
    NoAccess(const NoAccess&) = delete;
    NoAccess& operator=(const NoAccess&) = delete;

    // Empty when the right is gone; otherwise why it is not.
    QString why() const { return m_why; }
    // Gives the right back now (the destructor does it too).
    void restore();

private:
    bool gone() const;
    QString m_path;
    Right m_right;
    bool m_folder = false;
    bool m_changed = false;
    QString m_why;
#ifdef Q_OS_WIN
    QByteArray m_oldDescriptor; // the self-relative security descriptor as it was
#else
    mode_t m_oldMode = 0;
#endif
};

// Whether the file system under folder takes two names that differ only in letter case for one
// (Windows, Wine's drives), found by trying.
bool namesIgnoreCase(const QString& folder);

// Makes path a hidden file or folder: here by its name, which must begin with "." (false when it
// does not); on Windows by the hidden attribute, which a name beginning with "." does not give there
// (Wine shows such names hidden; Windows does not).
bool makeHidden(const QString& path);

// Why this system or user cannot make symbolic links, for a skip message; empty when it can.
// Windows lets a user make them with Developer Mode on or the symbolic-link privilege; Wine's
// CreateSymbolicLinkW reports success and makes nothing.
QString symLinksUnavailable();
// Makes link a symbolic link to target (which need not exist); folder says that target is a folder
// (Windows makes the two kinds apart). True when the link is there afterwards.
bool makeSymLink(const QString& target, const QString& link, bool folder = false);
