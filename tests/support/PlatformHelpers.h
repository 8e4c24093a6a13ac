#pragma once

// Pieces several platform tests share: the helper process (TestHelper.h), and a cap on the size of
// the files this process may write, which makes a write fail halfway for any user, root included.

#include "TestHelper.h"

#include <QString>
#include <QTest>

#ifndef Q_OS_WIN
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>
#endif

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
