/*
 * Looks up, lists, probes, renames and deletes files and folders, turning system error codes into
 * FileError. Work that depends on the system has a Windows and a POSIX version with the same
 * signature, and the shared functions at the end build on these or on Qt. The name listings and
 * searches run on forEachEntry, which hands entries to a visitor until it returns false. Renaming
 * checks first and then acts, and since another program can step in between, nativeRename also
 * refuses an existing target by itself.
 */
#include "platform/FileSystem.h"

#include "platform/Dialogs.h"
#include "platform/Like.h"
#include "platform/Paths.h"
#include "platform/TextCompare.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <algorithm>
#include <atomic>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace platform::fs {

// Why a path that does not exist could not be found: its own name, or a folder on the way.
static FileError missingKind(const QString& path) {
    if (path.isEmpty())
        return FileError::PathNotFound;
    // For /a/b/c.dwg this gives NotFound when /a/b is a folder, and PathNotFound when /a/b is
    // missing or is a file.
    return QFileInfo(QFileInfo(path).absolutePath()).isDir() ? FileError::NotFound : FileError::PathNotFound;
}

#ifdef Q_OS_WIN

static std::wstring native(const QString& path) {
    return QDir::toNativeSeparators(path).toStdWString();
}

// The path is used only for ERROR_FILE_NOT_FOUND, where missingKind looks at the disk again to
// tell a missing file from a missing folder.
static FileError fromWin32(DWORD e, const QString& path) {
    switch (e) {
    case ERROR_FILE_NOT_FOUND:
        return missingKind(path);
    case ERROR_PATH_NOT_FOUND:
    case ERROR_DIRECTORY: // a file where a folder should be, as ENOTDIR elsewhere
    case ERROR_INVALID_NAME:
    case ERROR_BAD_NETPATH:
    case ERROR_NOT_READY:
        return FileError::PathNotFound;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
        return FileError::AccessDenied;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return FileError::InUse;
    default:
        return FileError::Other;
    }
}

AttributeResult attributes(const QString& path) {
    const DWORD a = GetFileAttributesW(native(path).c_str());
    if (a == INVALID_FILE_ATTRIBUTES)
        return {0, fromWin32(GetLastError(), path)};
    // Only the low six bits are passed on, among them read-only (1), hidden (2) and directory
    // (16); the Windows flags above them are dropped.
    return {unsigned(a) & 0x3F, FileError::None};
}

FileError setReadOnly(const QString& path, bool readOnly) {
    const DWORD a = GetFileAttributesW(native(path).c_str());
    if (a == INVALID_FILE_ATTRIBUTES)
        return fromWin32(GetLastError(), path);
    // SetFileAttributesW replaces the whole set, so the new value starts from the present one to
    // keep flags such as hidden and system.
    const DWORD b = readOnly ? (a | FILE_ATTRIBUTE_READONLY) : (a & ~DWORD(FILE_ATTRIBUTE_READONLY));
    return SetFileAttributesW(native(path).c_str(), b) ? FileError::None : fromWin32(GetLastError(), path);
}

// Asks for the file without sharing, which fails while another program has it open for reading or
// writing. A missing path or any other failed open also counts as locked, so false means the file
// was there and free at that moment.
bool isLocked(const QString& path) {
    if (!exists(path))
        return true;
    // CreateFileW opens a folder only with FILE_FLAG_BACKUP_SEMANTICS, so this flag lets folders
    // be tested too.
    HANDLE h =
        CreateFileW(native(path).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return true;
    CloseHandle(h);
    return false;
}

FileError forEachEntry(const QString& folder, const std::function<bool(const DirEntry&)>& visit) {
    WIN32_FIND_DATAW fd;
    const QString pattern = path::withSeparator(folder) + QLatin1Char('*');
    HANDLE h = FindFirstFileW(native(pattern).c_str(), &fd);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD e = GetLastError();
        // Nothing matched the pattern, as in an empty drive root, which has no . and .. entries.
        // That is an empty listing and not a failure.
        return e == ERROR_FILE_NOT_FOUND ? FileError::None : fromWin32(e, folder);
    }
    do {
        const QString name = QString::fromWCharArray(fd.cFileName);
        if (name == QLatin1String(".") || name == QLatin1String(".."))
            continue;
        DirEntry e;
        e.name = name;
        e.isDirectory = fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY;
        e.isHidden = fd.dwFileAttributes & FILE_ATTRIBUTE_HIDDEN;
        // Only links and junctions count as links: cloud-synced folders are reparse points too and
        // must still be walked.
        e.isSymLink = (fd.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) &&
                      (fd.dwReserved0 == IO_REPARSE_TAG_SYMLINK || fd.dwReserved0 == IO_REPARSE_TAG_MOUNT_POINT);
        // A visitor that has seen enough ends the walk; the search handle is still closed and the
        // result is still None.
        if (!visit(e))
            break;
    } while (FindNextFileW(h, &fd));
    FindClose(h);
    return FileError::None;
}

// MoveFileEx without MOVEFILE_REPLACE_EXISTING never replaces a file; it does carry out a change
// of letter case alone, since that names the same file.
static FileError nativeRename(const QString& from, const QString& to) {
    if (MoveFileExW(native(from).c_str(), native(to).c_str(), 0))
        return FileError::None;
    const DWORD e = GetLastError();
    // A target that already exists gives AccessDenied, the same answer renameFile gives when it
    // finds the target beforehand.
    if (e == ERROR_ALREADY_EXISTS || e == ERROR_FILE_EXISTS)
        return FileError::AccessDenied;
    return fromWin32(e, from);
}

// Whether a name on the path is longer than any Windows file system lets a name be (255
// characters): no file carries it, whatever the system answers when asked (Wine: "not found").
static bool nameTooLong(const QString& path) {
    qsizetype start = 0;
    // Goes one step past the end so that the last name is measured too: for C:\ab, start is 3 and
    // i reaches 5, a length of 2. The length of the whole path does not matter.
    for (qsizetype i = 0; i <= path.size(); ++i) {
        if (i == path.size() || path::isSeparator(path[i])) {
            if (i - start > 255)
                return true;
            start = i + 1;
        }
    }
    return false;
}

HeadResult readHead(const QString& path, qint64 count) {
    HeadResult r;
    // A zero character would end the string early in the system call, which would then open a
    // different, shorter path.
    if (path.isEmpty() || path.contains(QChar(0)) || nameTooLong(path)) {
        r.error = FileError::PathNotFound;
        r.badName = true;
        return r;
    }
    // Sharing everything lets a file be read while another program has it open for writing, as
    // long as that program allows readers.
    HANDLE h = CreateFileW(native(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                           nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD e = GetLastError();
        // badName sets apart a path the system rejects as a name from a file that is merely absent
        // or refused.
        r.badName = e == ERROR_INVALID_NAME || e == ERROR_BAD_PATHNAME || e == ERROR_FILENAME_EXCED_RANGE;
        r.error = fromWin32(e, path);
        return r;
    }
    // A negative count becomes 0, which only tests the open. A file shorter than count is no
    // error: 128 bytes asked of a 100-byte file return 100.
    r.bytes.resize(qsizetype(qMax<qint64>(count, 0)));
    qsizetype got = 0;
    while (got < r.bytes.size()) {
        DWORD n = 0;
        if (!ReadFile(h, r.bytes.data() + got, DWORD(r.bytes.size() - got), &n, nullptr)) {
            r.error = fromWin32(GetLastError(), path);
            break;
        }
        if (n == 0)
            break;
        got += qsizetype(n);
    }
    CloseHandle(h);
    r.bytes.truncate(got);
    return r;
}

FileError openFailure(const QString& path, bool forWriting) {
    // The access and the sharing that Qt's own open asks for.
    const HANDLE h =
        CreateFileW(native(path).c_str(), forWriting ? GENERIC_WRITE : GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return fromWin32(GetLastError(), path);
    CloseHandle(h);
    return FileError::None;
}

// Creates a real file, because the attempt takes in access lists, write protection and network
// rights that the folder's attributes do not show.
FileError canCreateFileIn(const QString& folder) {
    if (!isDirectory(folder))
        return FileError::PathNotFound;
    // A hidden temporary file that the system removes when it is closed, even after a crash.
    static std::atomic<unsigned> counter = 0;
    for (int attempt = 0; attempt < 16; ++attempt) {
        // The process number keeps two running programs apart, and the atomic counter keeps
        // threads apart and gives each attempt a new name.
        const QString name = QStringLiteral("~brixondel-%1-%2.tmp").arg(GetCurrentProcessId()).arg(++counter);
        const HANDLE h =
            CreateFileW(native(path::join(folder, name)).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                        FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (h != INVALID_HANDLE_VALUE) {
            CloseHandle(h);
            return FileError::None;
        }
        const DWORD e = GetLastError();
        // Only a name already in use is worth another attempt; any other error would come back
        // with the next name as well.
        if (e != ERROR_FILE_EXISTS && e != ERROR_ALREADY_EXISTS)
            return fromWin32(e, folder);
    }
    return FileError::Other;
}

QStringList drives() {
    QStringList out;
    for (const QFileInfo& fi : QDir::drives())
        out.append(QDir::toNativeSeparators(fi.absoluteFilePath()));
    return out;
}

#else // POSIX

static QByteArray native(const QString& path) {
    return QFile::encodeName(path);
}

// Only ENOENT needs the path, to tell a missing file from a missing folder. An overlong name or a
// loop of symbolic links counts as a path that leads nowhere.
static FileError fromErrno(int e, const QString& path) {
    switch (e) {
    case ENOENT:
        return missingKind(path);
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return FileError::PathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return FileError::AccessDenied;
    case EBUSY:
    case ETXTBSY:
    case EAGAIN:
        return FileError::InUse;
    default:
        return FileError::Other;
    }
}

AttributeResult attributes(const QString& path) {
    struct stat st {};
    if (path.isEmpty())
        return {0, FileError::PathNotFound};
    if (::stat(native(path).constData(), &st) != 0)
        return {0, fromErrno(errno, path)};
    // POSIX has no such attributes, so they are derived from the mode and the name: .b.dwg with
    // mode 0444 is both ReadOnly and Hidden.
    unsigned a = 0;
    if (S_ISDIR(st.st_mode))
        a |= Directory;
    // Only the owner's write bit counts, whoever runs the program. setReadOnly changes that same
    // bit, so the two agree.
    if (!(st.st_mode & S_IWUSR))
        a |= ReadOnly;
    const QString name = path.mid(path::lastSeparator(path) + 1);
    if (name.startsWith(QLatin1Char('.')) && name != QLatin1String(".") && name != QLatin1String(".."))
        a |= Hidden;
    return {a, FileError::None};
}

FileError setReadOnly(const QString& path, bool readOnly) {
    struct stat st {};
    const QByteArray p = native(path);
    if (::stat(p.constData(), &st) != 0)
        return fromErrno(errno, path);
    mode_t m = st.st_mode & 07777;
    // Setting takes the write bit from everyone, while clearing returns it to the owner alone:
    // 0664 becomes 0444 and then 0644.
    m = readOnly ? (m & ~mode_t(S_IWUSR | S_IWGRP | S_IWOTH)) : (m | S_IWUSR);
    return ::chmod(p.constData(), m) == 0 ? FileError::None : fromErrno(errno, path);
}

bool isLocked(const QString& path) {
    if (!exists(path))
        return true;
    // A file that cannot be opened, for lack of permission for instance, counts as locked.
    // O_NONBLOCK keeps a named pipe from holding up the call.
    const int fd = ::open(native(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return true;
    bool locked = false;
    // A record lock held by anyone else (the lock AutoCAD-like programs take on Wine and Samba),
    // found without taking one ourselves.
    struct flock fl {};
    // Asking about a write lock finds other programs' read locks as well, and a length of 0 covers
    // the file to its end. F_OFD_GETLK requires l_pid to be 0, which the empty initialiser
    // ensures.
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = 0;
    fl.l_len = 0;
    // The system sets l_type to F_UNLCK when nothing stands in the way, and otherwise describes
    // the lock it found.
    if (::fcntl(fd, F_OFD_GETLK, &fl) == 0 && fl.l_type != F_UNLCK)
        locked = true;
    // A whole-file lock taken with flock(); these live apart from record locks on Linux.
    if (!locked) {
        // This can only be tested by trying, so a lock that is gained is released at once. Only
        // EWOULDBLOCK means that someone else holds it; a file system without flock does not make
        // the file locked.
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
            locked = errno == EWOULDBLOCK;
        else
            ::flock(fd, LOCK_UN);
    }
    ::close(fd);
    return locked;
}

HeadResult readHead(const QString& path, qint64 count) {
    HeadResult r;
    if (path.isEmpty() || path.contains(QChar(0))) {
        r.error = FileError::PathNotFound;
        r.badName = true;
        return r;
    }
    // Not blocking: a pipe given a drawing's name must not hang the scan.
    const int fd = ::open(native(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        const int e = errno;
        r.badName = e == ENAMETOOLONG || e == EILSEQ;
        r.error = fromErrno(e, path);
        return r;
    }
    r.bytes.resize(qsizetype(qMax<qint64>(count, 0)));
    qsizetype got = 0;
    while (got < r.bytes.size()) {
        const ssize_t n = ::read(fd, r.bytes.data() + got, size_t(r.bytes.size() - got));
        // Interrupted by a signal before any byte arrived, so the same read is repeated.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            r.error = fromErrno(errno, path); // EISDIR: a folder
            break;
        }
        if (n == 0)
            break;
        got += qsizetype(n);
    }
    ::close(fd);
    // Cuts the buffer to the bytes that arrived. After a read error these are still returned, so
    // callers have to look at error as well.
    r.bytes.truncate(got);
    return r;
}

FileError forEachEntry(const QString& folder, const std::function<bool(const DirEntry&)>& visit) {
    // An empty folder name stands for the current directory.
    const QByteArray base = native(folder.isEmpty() ? QStringLiteral(".") : folder);
    DIR* dir = ::opendir(base.constData());
    if (!dir) {
        const int e = errno;
        return e == ENOENT ? FileError::PathNotFound : fromErrno(e, folder); // the folder is the path
    }
    QByteArray full = base;
    if (!full.endsWith('/'))
        full += '/';
    // One buffer serves all entries: it is cut back to the folder's length before each name is
    // added.
    const qsizetype baseLen = full.size();
    while (dirent* d = ::readdir(dir)) {
        const char* n = d->d_name;
        if (n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0)))
            continue;
        DirEntry e;
        e.name = QFile::decodeName(n);
        // A name whose bytes do not survive decoding and encoding cannot be opened again through
        // its QString. It is marked here, and the functions that return names leave it out.
        e.unreadableName = QFile::encodeName(e.name) != QByteArrayView(n);
        e.isHidden = n[0] == '.';
        unsigned char type = d->d_type;
        // readdir usually gives the type by itself, which saves a system call per entry; only
        // links and unknown types need a closer look.
        if (type == DT_UNKNOWN || type == DT_LNK) {
            full.truncate(baseLen);
            full += n;
            struct stat st {};
            // lstat describes the link and stat its target, so a link to a folder is both a link
            // and a directory. When the target is gone, stat fails and isDirectory keeps its
            // initial value.
            if (type == DT_UNKNOWN && ::lstat(full.constData(), &st) == 0 && S_ISLNK(st.st_mode))
                type = DT_LNK;
            e.isSymLink = type == DT_LNK;
            if (::stat(full.constData(), &st) == 0)
                e.isDirectory = S_ISDIR(st.st_mode);
        } else {
            e.isDirectory = type == DT_DIR;
        }
        if (!visit(e))
            break;
    }
    ::closedir(dir);
    return FileError::None;
}

// A rename that never replaces an existing file, even one that appears at the last moment: the
// kernel's no-replace rename, or on file systems without it a hard link (which refuses an existing
// name) and the removal of the old name.
static FileError nativeRename(const QString& from, const QString& to) {
    const QByteArray f = native(from);
    const QByteArray t = native(to);
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, f.constData(), AT_FDCWD, t.constData(), RENAME_NOREPLACE) == 0)
        return FileError::None;
    if (errno == EEXIST)
        return FileError::AccessDenied;
    // These three codes mean that the kernel or the file system has no such rename, so the hard
    // link is tried next; anything else is a real failure.
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
        return fromErrno(errno, from);
#endif
    if (::link(f.constData(), t.constData()) == 0) {
        // Between the two calls the file has both names, so its contents stay reachable if the
        // program stops here.
        if (::unlink(f.constData()) == 0)
            return FileError::None;
        const int e = errno;
        ::unlink(t.constData()); // the file keeps its old name
        return fromErrno(e, from);
    }
    if (errno == EEXIST)
        return FileError::AccessDenied;
    // Linux answers EPERM both where hard links are not supported and when the source is a folder,
    // so renaming a folder can also reach the last step.
    if (errno != EPERM && errno != EOPNOTSUPP && errno != EMLINK)
        return fromErrno(errno, from);
    // No hard links here either (some network and removable file systems): look, then rename.
    struct stat st {};
    if (::lstat(t.constData(), &st) == 0)
        return FileError::AccessDenied;
    return ::rename(f.constData(), t.constData()) == 0 ? FileError::None : fromErrno(errno, from);
}

FileError openFailure(const QString& path, bool forWriting) {
    // Without O_CREAT and O_TRUNC, an open for writing neither creates a missing file nor empties
    // an existing one.
    const int fd =
        ::open(native(path).constData(), (forWriting ? O_WRONLY | O_APPEND : O_RDONLY) | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return fromErrno(errno, path);
    ::close(fd);
    return FileError::None;
}

FileError canCreateFileIn(const QString& folder) {
    if (!isDirectory(folder))
        return FileError::PathNotFound;
    // Goes by the folder's permissions and leaves no trace in it, unlike the Windows version,
    // which creates a file.
    return QFileInfo(folder).isWritable() ? FileError::None : FileError::AccessDenied;
}

QStringList drives() {
    // The file-system root and the mount points a user would pick a drawing from: local disks,
    // removable media and network shares, not the kernel's pseudo file systems.
    QStringList out{QStringLiteral("/")};
    for (const QStorageInfo& s : QStorageInfo::mountedVolumes()) {
        const QString root = s.rootPath();
        if (root == QLatin1String("/") || !s.isValid() || !QFileInfo(root).isDir())
            continue;
        const QByteArray dev = s.device();
        const QByteArray type = s.fileSystemType();
        // Network mounts are recognised by their device, //server/share for SMB or host:/export
        // for NFS, or else by the type of the file system.
        const bool network = dev.startsWith("//") || dev.contains(':') || type.startsWith("nfs") || type == "cifs" ||
                             type == "smb3" || type.startsWith("fuse.");
        const bool userPlace = root.startsWith(QLatin1String("/media/")) || root.startsWith(QLatin1String("/mnt")) ||
                               root.startsWith(QLatin1String("/run/media/")) || root.startsWith(QLatin1String("/home"));
        // /dev/sda1 on /data is listed but on /boot it is not; a tmpfs on /mnt/x is listed for its
        // place alone.
        if ((dev.startsWith("/dev/") && !root.startsWith(QLatin1String("/boot"))) || network || userPlace)
            out.append(root);
    }
    out.removeDuplicates();
    // Sorting starts at the second entry, so the root stays first; with the root alone the range
    // is empty.
    std::sort(out.begin() + 1, out.end());
    return out;
}

#endif

bool exists(const QString& path) {
    // Follows symbolic links, so a link whose target is missing does not exist here.
    return !path.isEmpty() && QFileInfo::exists(path);
}

bool fileExists(const QString& path) {
    if (path.isEmpty())
        return false;
    const QFileInfo fi(path);
    // Whatever is there and is not a folder counts as a file, pipes and devices included.
    return fi.exists() && !fi.isDir();
}

bool isDirectory(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isDir();
}

QString programPattern() {
#ifdef Q_OS_WIN
    return QStringLiteral("*.exe");
#else
    return QStringLiteral("*");
#endif
}

bool isProgramFile(const QString& path) {
#ifdef Q_OS_WIN
    // Goes by the name alone, so the file need not exist; elsewhere it must exist and be
    // executable by the current user.
    return path.endsWith(QLatin1String(".EXE"), Qt::CaseInsensitive);
#else
    const QFileInfo fi(path);
    return fi.isFile() && fi.isExecutable();
#endif
}

bool programsEndInExe() {
#ifdef Q_OS_WIN
    return true;
#else
    return false;
#endif
}

bool pathExists(Dialogs& dialogs, const QString& folder, const QString& name) {
    bool found = false;
    // Walks the folder instead of asking for the path, so that the name is found in any letter
    // case even where the file system tells cases apart.
    const FileError e = forEachEntry(folder, [&](const DirEntry& entry) {
        if (!entry.isDirectory && entry.name.compare(name, Qt::CaseInsensitive) == 0) {
            found = true;
            return false;
        }
        return true;
    });
    if (e != FileError::None) {
        // A folder that is not there holds no such file; only one that exists but cannot be
        // listed is worth a message.
        if (!exists(folder))
            return false;
        dialogs.inform(QStringLiteral("Error %1 (Filename Error) %2 in procedure Path_Exists of Module Module1")
                           .arg(errorNumber(e))
                           .arg(name),
                       QString());
        return false;
    }
    return found;
}

// "*.dwg; *.dxf;" gives two patterns: blanks around a piece are cut off, and empty pieces are
// dropped.
static QList<LikePattern> compilePatterns(const QString& patterns) {
    QList<LikePattern> out;
    for (const QString& p : patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString t = p.trimmed();
        if (!t.isEmpty())
            out.append(LikePattern(t));
    }
    return out;
}

static void sortNames(QStringList& names) {
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int c = TextCompare::compare(a, b);
        // Names that TextCompare finds equal are ordered by their characters, so the result does
        // not depend on the order in which the system lists them.
        return c != 0 ? c < 0 : a < b;
    });
}

QStringList listFiles(const QString& folder, const QString& patterns) {
    const QList<LikePattern> pats = compilePatterns(patterns);
    QStringList names;
    // Without a usable pattern nothing can match, so the folder is not read at all.
    if (pats.isEmpty())
        return names;
    // The result of the walk is dropped, so a missing or unreadable folder gives an empty list,
    // just like an empty one.
    forEachEntry(folder, [&](const DirEntry& e) {
        if (e.isDirectory || e.isHidden || e.unreadableName)
            return true;
        for (const LikePattern& p : pats) {
            if (p.matches(e.name)) {
                names.append(e.name);
                // One match is enough; a name that fits two patterns must not be listed twice.
                break;
            }
        }
        return true;
    });
    sortNames(names);
    return names;
}

QStringList listFolders(const QString& folder) {
    QStringList names;
    forEachEntry(folder, [&](const DirEntry& e) {
        // isSymLink is not looked at, so linked folders are listed too; a caller that descends
        // into them has to guard against loops.
        if (e.isDirectory && !e.isHidden && !e.unreadableName)
            names.append(e.name);
        return true;
    });
    sortNames(names);
    return names;
}

QString findFileName(const QString& folder, const QString& name) {
    QString match;
    forEachEntry(folder, [&](const DirEntry& e) {
        if (e.isDirectory || e.unreadableName || e.name.compare(name, Qt::CaseInsensitive) != 0)
            return true;
        // The first match in any letter case is kept until the exact spelling turns up, which
        // replaces it and ends the walk. With A.DWG and a.dwg in the folder, a.dwg is found in
        // either order; no match gives an empty string.
        if (match.isEmpty() || e.name == name)
            match = e.name;
        return e.name != name;
    });
    return match;
}

QStringList namesWithExtension(const QString& folder, const QString& extension) {
    QStringList names;
    forEachEntry(folder, [&](const DirEntry& e) {
        // The extension has to include its dot: with ".scr", Plan.scr becomes PLAN. Hidden files
        // are taken too, unlike in listFiles.
        if (!e.isDirectory && !e.unreadableName && e.name.endsWith(extension, Qt::CaseInsensitive))
            names.append(e.name.left(e.name.size() - extension.size()).toUpper());
        return true;
    });
    // After the change to capitals, Plan.scr and PLAN.SCR are both PLAN and must appear only once.
    names.removeDuplicates();
    sortNames(names);
    return names;
}

bool driveReady(const QString& drive) {
    const QFileInfo fi(drive);
    // A drive can have a letter or mount point and still not be usable, so it must also be a
    // folder that can be read.
    return fi.exists() && fi.isDir() && fi.isReadable() && QDir(drive).exists();
}

QString currentDirectory() {
    return QDir::toNativeSeparators(QDir::currentPath());
}

FileError makeDirectory(const QString& path) {
    if (isDirectory(path))
        return FileError::None;
    // Makes one level only and gives no error code, so the reason is worked out afterwards: a
    // missing parent is PathNotFound, and anything else, such as a file of that name, is
    // AccessDenied.
    if (QDir().mkdir(path))
        return FileError::None;
    if (!isDirectory(QFileInfo(path).absolutePath()))
        return FileError::PathNotFound;
    return FileError::AccessDenied;
}

FileError removeFile(const QString& path) {
    // A folder fails this test as well, so it is not deleted and gives NotFound.
    if (!fileExists(path))
        return missingKind(path);
    // A read-only file is not deleted, on every system: unlink would ignore the missing write bit
    // that stands for the attribute here, and a script or project locked by the user would go.
    if (attributes(path).attributes & ReadOnly)
        return FileError::AccessDenied;
    return QFile::remove(path) ? FileError::None : FileError::AccessDenied;
}

FileError renameFile(const QString& from, const QString& to) {
    if (!exists(from))
        return missingKind(from);
    // Where the file system ignores letter case, renaming plan.dwg to PLAN.dwg finds the file
    // itself under the new name, so an existing target is refused only when it is a different
    // file.
    if (exists(to) && !path::sameFile(from, to))
        return FileError::AccessDenied;
    return nativeRename(from, to);
}

QDateTime lastModified(const QString& path) {
    return QFileInfo(path).lastModified();
}

} // namespace platform::fs
