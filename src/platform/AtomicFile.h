#pragma once

#include "platform/FileError.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

namespace platform {

// A file replaced as one unit: the bytes go to a new file beside it, and only when every write,
// the flush and the sync to the disk succeeded is that file renamed over the old one (and, on
// Linux, the folder synced too). Until then the old file is untouched, and a write that fails, for
// a full disk or anything else, leaves it so and says what failed. Every writer of the program's
// files goes through here.
class AtomicFile {
public:
    explicit AtomicFile(QString path);
    ~AtomicFile(); // an uncommitted file is discarded
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Creates the new file. The first failure sticks: later calls do nothing and return it.
    FileError open();
    // Buffered; a failure of any earlier write is returned by every later call.
    FileError write(QByteArrayView bytes);
    // Writes what is buffered, syncs, and puts the new file in place of the old one.
    FileError commit();
    // Drops the new file; the old one stays.
    void discard();

    FileError error() const { return m_error; }
    const QString& path() const { return m_path; }

private:
    FileError flushBuffer();
    FileError fail(FileError e);

    QString m_path;
    QString m_temp;
    QByteArray m_buffer;
    FileError m_error = FileError::None;
    bool m_open = false;
    bool m_committed = false;
#ifdef Q_OS_WIN
    void* m_handle = nullptr;
#else
    int m_fd = -1;
#endif
};

// The whole file in one call.
FileError replaceFile(const QString& path, QByteArrayView bytes);

// Adds bytes at the end of the file, creating it when missing; every write checked and synced.
// A file another program holds gives InUse; a full disk DiskFull.
FileError appendToFile(const QString& path, QByteArrayView bytes);

// For tests: while set, every write of a file (replace or append) fails at its first write as a
// full disk would, with this kind, and leaves the old file as it was. nullopt ends it.
void setWriteFailureForTests(std::optional<FileError> kind);
std::optional<FileError> writeFailureForTests();

} // namespace platform
