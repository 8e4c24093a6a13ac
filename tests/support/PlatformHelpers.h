#pragma once

// Pieces several platform tests share: the helper process (TestHelper.h), what the system under
// the tests is (root, Wine), and a cap on the size of the files this process may write, which makes
// a write fail halfway for any user, root included.

#include "TestHelper.h"

#include <QLibrary>
#include <QString>
#include <QTest>

#ifndef Q_OS_WIN
#include <csignal>
#include <sys/resource.h>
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
};
#endif
