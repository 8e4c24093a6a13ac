#pragma once

// Pieces several platform tests share: another process holding a lock, and a cap on the size of
// the files this process may write, which makes a write fail halfway for any user, root included.

#include <QProcess>
#include <QString>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

// The path of the helper program, built beside the tests.
inline QString testHelper() {
    return QStringLiteral(UI_TEST_HELPER);
}

inline bool runningAsRoot() {
    return ::geteuid() == 0;
}

// Another process holding a lock on a file until release() or destruction.
class LockHolder {
public:
    // kind: "ofd", "posix" or "flock".
    bool lock(const QString& file, const QString& kind) {
        m_proc.start(testHelper(), {QStringLiteral("lock"), kind, file});
        if (!m_proc.waitForStarted(10000))
            return false;
        while (!m_proc.canReadLine()) {
            if (!m_proc.waitForReadyRead(10000))
                return false;
        }
        return m_proc.readLine().trimmed() == "locked";
    }
    bool release() {
        if (m_proc.state() == QProcess::NotRunning)
            return true;
        m_proc.closeWriteChannel();
        return m_proc.waitForFinished(10000) && m_proc.exitCode() == 0;
    }
    ~LockHolder() {
        if (!release()) {
            m_proc.kill();
            m_proc.waitForFinished();
        }
    }

private:
    QProcess m_proc;
};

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
