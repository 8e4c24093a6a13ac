#pragma once

// The helper program the tests start as "another process" (testhelper.cpp), and LockHolder, which
// holds a file locked through it the way a CAD program holds an open drawing.

#include <QProcess>
#include <QString>

// The path of the helper program, built beside the tests; empty where it is not built.
inline QString testHelper() {
#ifdef BRIXONDEL_TEST_HELPER
    return QStringLiteral(BRIXONDEL_TEST_HELPER);
#else
    return QString();
#endif
}

// Another process holding a lock on a file until release() or destruction. The helper says when
// it holds the lock, so nothing here has to poll the lock test that the tests exercise.
class LockHolder {
public:
    LockHolder() = default;
    // Locks file at once; held() tells whether that worked (a test skips where it did not).
    explicit LockHolder(const QString& file, const QString& kind = QStringLiteral("flock")) {
        m_held = lock(file, kind);
    }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;
    ~LockHolder() {
        if (!release()) {
            m_proc.kill();
            m_proc.waitForFinished();
        }
    }

    // kind: "ofd" (an open file description lock), "posix" (a process record lock) or "flock"
    // (a whole-file lock); on Windows every kind is an open that shares reading only, except
    // "exclusive", which shares nothing (elsewhere it is "ofd"). False when the helper is missing
    // or could not take the lock.
    bool lock(const QString& file, const QString& kind) {
        if (testHelper().isEmpty())
            return false;
        m_proc.start(testHelper(), {QStringLiteral("lock"), kind, file});
        if (!m_proc.waitForStarted(10000))
            return false;
        while (!m_proc.canReadLine()) {
            if (!m_proc.waitForReadyRead(10000))
                return false;
        }
        m_held = m_proc.readLine().trimmed() == "locked";
        return m_held;
    }
    bool held() const { return m_held; }
    // Lets the helper go; true when it ended cleanly (or never ran).
    bool release() {
        m_held = false;
        if (m_proc.state() == QProcess::NotRunning)
            return true;
        m_proc.closeWriteChannel();
        return m_proc.waitForFinished(10000) && m_proc.exitCode() == 0;
    }

private:
    QProcess m_proc;
    bool m_held = false;
};
