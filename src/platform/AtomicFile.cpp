/*
 * Replaces files so that a failure part way leaves the old contents in place, and appends to files
 * with each write checked. An AtomicFile passes through open, write and commit: open creates a
 * temporary file beside the target, write gathers bytes in memory and sends them on in blocks, and
 * commit empties the buffer, syncs, closes and renames. A failed step is remembered in m_error,
 * and later calls only return it. System error codes become a FileError through fromSystem, which
 * has one form per platform.
 */
#include "platform/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace platform {

namespace {

// Shared by every AtomicFile and by appendToFile and read without a lock, so it has to be set
// while no other thread is writing.
std::optional<FileError> g_writeFailure;

// Writes reach the disk in pieces of this size; the rest waits in memory.
constexpr qsizetype kBufferSize = 1 << 20;

#ifdef Q_OS_WIN

// Callers read GetLastError() before any clean-up, as CloseHandle or DeleteFileW could overwrite
// the code.
FileError fromSystem(DWORD code) {
    switch (code) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return FileError::DiskFull;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
        return FileError::AccessDenied;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return FileError::InUse;
    case ERROR_FILENAME_EXCED_RANGE:
        return FileError::PathTooLong;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_DIRECTORY:
        return FileError::PathNotFound;
    case ERROR_FILE_NOT_FOUND:
        return FileError::NotFound;
    default:
        return FileError::Other;
    }
}

// Windows takes a long path only in its "\\?\" form.
std::wstring systemPath(const QString& path) {
    // The prefixed form takes neither relative paths nor forward slashes, so both are resolved
    // before the prefix is added.
    QString p = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    // MAX_PATH is 260, so the prefix starts at 248 characters, the shorter limit Windows sets for
    // folder names.
    if (p.size() >= MAX_PATH - 12 && !p.startsWith(QLatin1String("\\\\?\\"))) {
        // A network path gives up its two leading backslashes: \\server\share\a becomes
        // \\?\UNC\server\share\a, while C:\a becomes \\?\C:\a.
        p = p.startsWith(QLatin1String("\\\\")) ? QStringLiteral("\\\\?\\UNC\\") + p.mid(2)
                                                : QStringLiteral("\\\\?\\") + p;
    }
    return p.toStdWString();
}

#else

// The opens whose errors arrive here use O_CREAT, so ENOENT from them points at a folder missing
// on the way and not at the file itself.
FileError fromSystem(int code) {
    switch (code) {
    case ENOSPC:
    case EDQUOT:
        return FileError::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
        return FileError::AccessDenied;
    case ENAMETOOLONG:
        return FileError::PathTooLong;
    case ENOENT:
    case ENOTDIR:
        return FileError::PathNotFound;
    case ETXTBSY:
    case EBUSY:
        return FileError::InUse;
    default:
        return FileError::Other;
    }
}

QByteArray systemPath(const QString& path) {
    return QFile::encodeName(path);
}

#endif

} // namespace

void setWriteFailureForTests(std::optional<FileError> kind) {
    g_writeFailure = kind;
}

std::optional<FileError> writeFailureForTests() {
    return g_writeFailure;
}

AtomicFile::AtomicFile(QString path) : m_path(std::move(path)) {}

AtomicFile::~AtomicFile() {
    if (!m_committed)
        discard();
}

// Keeps the first error. The argument is worked out before discard runs, so closing and deleting
// cannot change the system code it came from.
FileError AtomicFile::fail(FileError e) {
    if (m_error == FileError::None)
        m_error = e;
    discard();
    return m_error;
}

FileError AtomicFile::open() {
    if (m_error != FileError::None || m_open)
        return m_error;
    const QFileInfo fi(m_path);
    // Hidden and beside the old file, so that the rename stays on one file system.
    const QString name = QStringLiteral(".%1.%2.tmp")
                             .arg(fi.fileName())
                             .arg(QRandomGenerator::global()->generate() & 0xFFFFFF, 6, 16, QLatin1Char('0'));
    // With random bits 0x1A2B, data.txt gets the temporary name .data.txt.001a2b.tmp; the mask
    // keeps the number within six hex digits.
    m_temp = fi.absoluteDir().filePath(name);
#ifdef Q_OS_WIN
    const std::wstring temp = systemPath(m_temp);
    // CREATE_NEW fails on a name already taken instead of overwriting that file, and the share
    // mode of 0 keeps other programs out until the handle is closed.
    HANDLE h = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL | FILE_ATTRIBUTE_HIDDEN, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        m_error = fromSystem(GetLastError());
        return m_error;
    }
    m_handle = h;
#else
    // The new file takes the old one's permissions, as replacing its contents would have kept them.
    mode_t mode = 0666;
    struct stat st {};
    if (::stat(systemPath(m_path).constData(), &st) == 0)
        mode = st.st_mode & 07777;
    const int fd = ::open(systemPath(m_temp).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        m_error = fromSystem(errno);
        return m_error;
    }
    m_fd = fd;
    ::fchmod(m_fd, mode);
#endif
    m_open = true;
    return FileError::None;
}

FileError AtomicFile::write(QByteArrayView bytes) {
    // The first write opens the file when the caller has not, and the next check picks up an error
    // from that.
    if (!m_open && m_error == FileError::None)
        open();
    if (m_error != FileError::None)
        return m_error;
    // Tested after opening, so a simulated failure also has a temporary file to discard, like a
    // real one.
    if (g_writeFailure)
        return fail(*g_writeFailure);
    m_buffer.append(bytes.data(), bytes.size());
    // Two writes of 600,000 bytes show the effect: the first stays in memory, the second brings
    // the buffer past 1,048,576 and both go out together. A full disk may therefore be reported by
    // a later write or by commit.
    if (m_buffer.size() >= kBufferSize)
        return flushBuffer();
    return FileError::None;
}

// The system may take fewer bytes than offered, so p and left advance by the reported count until
// nothing remains. A count of zero is treated as a full disk, which also keeps the loop from
// running forever.
FileError AtomicFile::flushBuffer() {
    const char* p = m_buffer.constData();
    qsizetype left = m_buffer.size();
    while (left > 0) {
#ifdef Q_OS_WIN
        DWORD written = 0;
        // WriteFile takes a 32-bit count, so a larger buffer goes out in pieces of at most 16 MiB.
        const DWORD chunk = DWORD(qMin<qsizetype>(left, 1 << 24));
        if (!WriteFile(m_handle, p, chunk, &written, nullptr))
            return fail(fromSystem(GetLastError()));
        if (written == 0)
            return fail(FileError::DiskFull);
#else
        const ssize_t written = ::write(m_fd, p, size_t(left));
        if (written < 0) {
            // A signal interrupted the call before any byte was written, so the same bytes are
            // offered again.
            if (errno == EINTR)
                continue;
            return fail(fromSystem(errno));
        }
        if (written == 0)
            return fail(FileError::DiskFull);
#endif
        p += written;
        left -= written;
    }
    m_buffer.clear();
    return FileError::None;
}

FileError AtomicFile::commit() {
    // A commit without any write still creates the file, so the target ends up empty.
    if (!m_open && m_error == FileError::None)
        open();
    if (m_error != FileError::None)
        return m_error;
    if (g_writeFailure)
        return fail(*g_writeFailure);
    // Flushing and syncing must come before the rename; otherwise a crash could leave the target's
    // name on contents that never reached the disk.
    if (flushBuffer() != FileError::None)
        return m_error;
#ifdef Q_OS_WIN
    if (!FlushFileBuffers(m_handle))
        return fail(fromSystem(GetLastError()));
    // The handle shares nothing, so the file cannot be renamed until it is closed. Clearing
    // m_handle keeps discard from closing it twice.
    CloseHandle(m_handle);
    m_handle = nullptr;
    m_open = false;
    if (!MoveFileExW(systemPath(m_temp).c_str(), systemPath(m_path).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        const DWORD code = GetLastError();
        // Replacing a file that another program holds open can come back as access denied, so at
        // this step that code is read as InUse.
        return fail(code == ERROR_ACCESS_DENIED ? FileError::InUse : fromSystem(code));
    }
    // The temporary file was hidden; the file in its place is not.
    SetFileAttributesW(systemPath(m_path).c_str(),
                       GetFileAttributesW(systemPath(m_path).c_str()) & ~DWORD(FILE_ATTRIBUTE_HIDDEN));
#else
    if (::fsync(m_fd) != 0)
        return fail(fromSystem(errno));
    // close can still report a delayed write error. The descriptor is given up even then, so
    // discard must not close it again.
    if (::close(m_fd) != 0) {
        m_fd = -1;
        return fail(fromSystem(errno));
    }
    m_fd = -1;
    m_open = false;
    if (::rename(systemPath(m_temp).constData(), systemPath(m_path).constData()) != 0)
        return fail(fromSystem(errno));
    // The rename itself reaches the disk with the folder.
    const int dir =
        ::open(systemPath(QFileInfo(m_path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Failures here are not reported, because the rename is done and the new file is already in
    // place.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
#endif
    m_committed = true;
    return FileError::None;
}

// Closes before deleting, since Windows refuses to delete a file while a handle that does not
// share deletion is open.
void AtomicFile::discard() {
#ifdef Q_OS_WIN
    if (m_handle) {
        CloseHandle(m_handle);
        m_handle = nullptr;
    }
    if (!m_temp.isEmpty() && !m_committed)
        DeleteFileW(systemPath(m_temp).c_str());
#else
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temp.isEmpty() && !m_committed)
        ::unlink(systemPath(m_temp).constData());
#endif
    m_open = false;
    m_buffer.clear();
}

// Works on the target itself and not on a temporary copy, so bytes written before a real failure
// stay in the file.
FileError appendToFile(const QString& path, QByteArrayView bytes) {
    if (g_writeFailure)
        return *g_writeFailure;
    const char* p = bytes.data();
    qsizetype left = bytes.size();
#ifdef Q_OS_WIN
    // FILE_APPEND_DATA without general write access sends each write to the end of the file.
    // Others may read meanwhile, but a second writer is refused.
    HANDLE h = CreateFileW(systemPath(path).c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return fromSystem(GetLastError());
    FileError result = FileError::None;
    while (left > 0 && result == FileError::None) {
        DWORD written = 0;
        if (!WriteFile(h, p, DWORD(qMin<qsizetype>(left, 1 << 24)), &written, nullptr))
            result = fromSystem(GetLastError());
        else if (written == 0)
            result = FileError::DiskFull;
        p += written;
        left -= written;
    }
    if (result == FileError::None && !FlushFileBuffers(h))
        result = fromSystem(GetLastError());
    CloseHandle(h);
    return result;
#else
    const int fd = ::open(systemPath(path).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        return fromSystem(errno);
    FileError result = FileError::None;
    while (left > 0 && result == FileError::None) {
        const ssize_t written = ::write(fd, p, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            result = fromSystem(errno);
        else if (written == 0)
            result = FileError::DiskFull;
        else {
            p += written;
            left -= written;
        }
    }
    if (result == FileError::None && ::fsync(fd) != 0)
        result = fromSystem(errno);
    // Runs whatever happened before; its own error counts only when nothing failed earlier, so the
    // first cause is the one reported.
    if (::close(fd) != 0 && result == FileError::None)
        result = fromSystem(errno);
    return result;
#endif
}

// An early return needs no clean-up here, because the destructor of f removes the temporary file.
FileError replaceFile(const QString& path, QByteArrayView bytes) {
    AtomicFile f(path);
    if (const FileError e = f.open(); e != FileError::None)
        return e;
    if (const FileError e = f.write(bytes); e != FileError::None)
        return e;
    return f.commit();
}

} // namespace platform
