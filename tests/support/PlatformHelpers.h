#pragma once

// Pieces several platform tests share: the helper process (TestHelper.h), and a cap on the size of
// the files this process may write, which makes a write fail halfway for any user, root included.

#include "TestHelper.h"

#include <QString>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

inline bool runningAsRoot() {
    return ::geteuid() == 0;
}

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
