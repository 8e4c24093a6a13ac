#pragma once

#include "ui/FileSystem.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

// Another process holding a file locked, the way AutoCAD holds an open drawing. Uses flock(1)
// from util-linux; held() is false where that is not available, and the test should skip.
class HeldLock {
public:
    explicit HeldLock(const QString& path) {
        const QString flock = QStandardPaths::findExecutable(QStringLiteral("flock"));
        if (flock.isEmpty())
            return;
        // cat holds on until its input closes; -o keeps the lock with flock itself, so it goes when
        // flock ends.
        m_process.start(flock, {QStringLiteral("-x"), QStringLiteral("-o"), path, QStringLiteral("cat")});
        if (!m_process.waitForStarted(5000))
            return;
        QElapsedTimer t;
        t.start();
        while (!ui::fs::isLocked(path) && t.elapsed() < 5000)
            QThread::msleep(20);
        m_held = ui::fs::isLocked(path);
    }
    ~HeldLock() {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;

    bool held() const { return m_held; }

private:
    QProcess m_process;
    bool m_held = false;
};
