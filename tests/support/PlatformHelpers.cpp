/*
 * Takes the read or write right on a path away from the current user and gives it back, and makes
 * hidden files and symbolic links, with one implementation for Windows and one for POSIX. The
 * NoAccess constructor saves the old permissions, applies the reduced ones, and then has gone()
 * attempt the access; m_why stays empty only when that attempt is refused for lack of permission.
 * restore() works from the saved permissions and does nothing unless m_changed is set. The
 * destructor and namesIgnoreCase() are shared by both systems.
 */
#include "PlatformHelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#ifdef Q_OS_WIN
#include <windows.h>

#include <aclapi.h>
#else
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#endif

#ifdef Q_OS_WIN

static std::wstring native(const QString& path) {
    return QDir::toNativeSeparators(path).toStdWString();
}

// The SID of the user this process runs as, in a buffer of its own.
static QByteArray currentUserSid() {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
        return {};
    DWORD size = 0;
    // Called without a buffer, this fails but stores the needed size; if size stays 0, the second
    // call is skipped and the result is empty.
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    QByteArray buf(qsizetype(size), '\0');
    QByteArray sid;
    if (size && GetTokenInformation(token, TokenUser, buf.data(), size, &size)) {
        // The SID lies inside buf, so its bytes are copied out before buf goes away.
        const PSID p = reinterpret_cast<TOKEN_USER*>(buf.data())->User.Sid;
        sid = QByteArray(reinterpret_cast<const char*>(p), qsizetype(GetLengthSid(p)));
    }
    CloseHandle(token);
    return sid;
}

// The rights a deny entry takes: only the data rights, so that the test can still read and set the
// ACL, the attributes, and delete what it made.
static DWORD deniedRights(NoAccess::Right right) {
    // On a folder the same bits mean listing it, adding files and adding subfolders, so one mask
    // serves files and folders.
    return right == NoAccess::Read ? DWORD(FILE_READ_DATA) : DWORD(FILE_WRITE_DATA | FILE_APPEND_DATA);
}

NoAccess::NoAccess(const QString& path, Right right) : m_path(path), m_right(right) {
    m_folder = QFileInfo(path).isDir();
    // Wine turns a deny entry into mode bits, which root ignores and which Wine cannot always undo
    // (it opens the file to set the ACL back): nothing is changed there.
    if (runningUnderWine()) {
        m_why = QStringLiteral("Wine does not enforce ACLs");
        return;
    }
    PSECURITY_DESCRIPTOR sd = nullptr;
    PACL oldAcl = nullptr;
    const std::wstring p = native(path);
    // oldAcl points into sd, so sd may be freed only after SetEntriesInAclW has read the old
    // entries.
    DWORD e = GetNamedSecurityInfoW(p.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, &oldAcl,
                                    nullptr, &sd);
    if (e != ERROR_SUCCESS) {
        m_why = QStringLiteral("the ACL of %1 could not be read (error %2)").arg(path).arg(e);
        return;
    }
    // A self-relative descriptor holds offsets instead of pointers, so a plain copy of its bytes
    // stays valid after sd is freed.
    m_oldDescriptor = QByteArray(reinterpret_cast<const char*>(sd), qsizetype(GetSecurityDescriptorLength(sd)));
    QByteArray sid = currentUserSid();
    EXPLICIT_ACCESSW ea{};
    ea.grfAccessPermissions = deniedRights(right);
    ea.grfAccessMode = DENY_ACCESS;
    // The entry applies to the path itself; what lies inside a folder does not inherit it.
    ea.grfInheritance = NO_INHERITANCE;
    ea.Trustee.TrusteeForm = TRUSTEE_IS_SID;
    ea.Trustee.TrusteeType = TRUSTEE_IS_USER;
    // With TRUSTEE_IS_SID this field carries a pointer to the SID, not a name, so sid must live
    // until SetEntriesInAclW returns.
    ea.Trustee.ptstrName = reinterpret_cast<LPWSTR>(sid.data());
    PACL newAcl = nullptr;
    // A missing SID is turned into an error code so that it takes the same path as a failed call:
    // sd is still freed and m_why is set.
    e = sid.isEmpty() ? DWORD(ERROR_NO_TOKEN) : SetEntriesInAclW(1, &ea, oldAcl, &newAcl);
    if (e == ERROR_SUCCESS) {
        e = SetNamedSecurityInfoW(const_cast<LPWSTR>(p.c_str()), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr,
                                  nullptr, newAcl, nullptr);
        LocalFree(newAcl);
    }
    LocalFree(sd);
    if (e != ERROR_SUCCESS) {
        m_why = QStringLiteral("the ACL of %1 could not be changed (error %2)").arg(path).arg(e);
        return;
    }
    // Set before the probe, so that restore() puts the old ACL back even when the deny entry turns
    // out not to stop this user.
    m_changed = true;
    if (!gone())
        m_why = QStringLiteral("a deny entry in the ACL of %1 does not stop this user").arg(path);
}

void NoAccess::restore() {
    if (!m_changed)
        return;
    // Cleared first, so the destructor does nothing after an explicit restore().
    m_changed = false;
    auto* sd = reinterpret_cast<PSECURITY_DESCRIPTOR>(m_oldDescriptor.data());
    BOOL present = FALSE;
    BOOL defaulted = FALSE;
    PACL acl = nullptr;
    // acl points into m_oldDescriptor, so there is nothing to free here.
    if (GetSecurityDescriptorDacl(sd, &present, &acl, &defaulted))
        SetNamedSecurityInfoW(const_cast<LPWSTR>(native(m_path).c_str()), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION,
                              nullptr, nullptr, present ? acl : nullptr, nullptr);
}

// Tries the access itself instead of working it out from the ACL. Only ERROR_ACCESS_DENIED counts
// as gone; any other failure, such as a path that no longer exists, gives false.
bool NoAccess::gone() const {
    const std::wstring p = native(m_path);
    if (m_folder && m_right == Read) {
        WIN32_FIND_DATAW fd;
        const HANDLE h = FindFirstFileW((p + L"\\*").c_str(), &fd);
        if (h == INVALID_HANDLE_VALUE)
            return GetLastError() == ERROR_ACCESS_DENIED;
        FindClose(h);
        return false;
    }
    if (m_folder) {
        const std::wstring probe = p + L"\\noaccess-probe.tmp";
        // CREATE_NEW makes the probe test adding a file: a leftover probe gives an "exists" error,
        // and so false, instead of being opened.
        const HANDLE h =
            CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h == INVALID_HANDLE_VALUE)
            return GetLastError() == ERROR_ACCESS_DENIED;
        CloseHandle(h);
        DeleteFileW(probe.c_str());
        return false;
    }
    // Sharing everything lets the probe open beside handles that already read, write or delete the
    // file.
    const HANDLE h = CreateFileW(p.c_str(), m_right == Read ? GENERIC_READ : GENERIC_WRITE,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_ACCESS_DENIED;
    CloseHandle(h);
    return false;
}

bool makeHidden(const QString& path) {
    const std::wstring p = native(path);
    const DWORD a = GetFileAttributesW(p.c_str());
    // The old attributes are kept and the hidden one is added, since the call replaces the whole
    // set.
    return a != INVALID_FILE_ATTRIBUTES && SetFileAttributesW(p.c_str(), a | FILE_ATTRIBUTE_HIDDEN);
}

bool makeSymLink(const QString& target, const QString& link, bool folder) {
    DWORD flags = SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE;
    if (folder)
        flags |= SYMBOLIC_LINK_FLAG_DIRECTORY;
    const std::wstring l = native(link);
    if (!CreateSymbolicLinkW(l.c_str(), native(target).c_str(), flags))
        return false;
    // Wine says yes and makes nothing: the link must be there, as a link.
    const DWORD a = GetFileAttributesW(l.c_str());
    // The attributes are those of the link itself, so a target that does not exist does no harm.
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_REPARSE_POINT);
}

QString symLinksUnavailable() {
    // Tried once per process and remembered. The target is never created, as a link does not need
    // one, and the link goes with the temporary folder.
    static const QString why = [] {
        QTemporaryDir dir;
        if (makeSymLink(dir.filePath(QStringLiteral("target")), dir.filePath(QStringLiteral("link"))))
            return QString();
        if (runningUnderWine())
            return QStringLiteral("Wine does not make symbolic links (CreateSymbolicLinkW makes nothing there)");
        return QStringLiteral("this Windows user may not make symbolic links (Developer Mode is off and the "
                              "privilege is not held)");
    }();
    return why;
}

#else // POSIX

static QByteArray native(const QString& path) {
    return QFile::encodeName(path);
}

NoAccess::NoAccess(const QString& path, Right right) : m_path(path), m_right(right) {
    struct stat st {};
    if (::stat(native(path).constData(), &st) != 0) {
        m_why = QStringLiteral("%1 is not there").arg(path);
        return;
    }
    m_folder = S_ISDIR(st.st_mode);
    // Drops the file type and keeps the permission, set-id and sticky bits: 0100644 becomes 0644.
    // Taking Read then leaves 0200, and taking Write leaves 0444.
    m_oldMode = st.st_mode & 07777;
    const mode_t taken = right == Read ? mode_t(S_IRUSR | S_IRGRP | S_IROTH) : mode_t(S_IWUSR | S_IWGRP | S_IWOTH);
    if (::chmod(native(path).constData(), m_oldMode & ~taken) != 0) {
        m_why = QStringLiteral("the mode of %1 could not be changed").arg(path);
        return;
    }
    // From here restore() has a mode to put back, even if the probe below still gets in, as it
    // does for root.
    m_changed = true;
    if (!gone())
        m_why = runningAsRoot() ? QStringLiteral("root reads and writes every file whatever its mode")
                                : QStringLiteral("the mode bits of %1 do not stop this user").arg(path);
}

void NoAccess::restore() {
    if (!m_changed)
        return;
    m_changed = false;
    ::chmod(native(m_path).constData(), m_oldMode);
}

// Only EACCES counts as gone; other errors give false, so the constructor then fills m_why.
bool NoAccess::gone() const {
    const QByteArray p = native(m_path);
    if (m_folder && m_right == Read) {
        DIR* d = ::opendir(p.constData());
        if (!d)
            return errno == EACCES;
        ::closedir(d);
        return false;
    }
    if (m_folder) {
        const QByteArray probe = p + "/noaccess-probe.tmp";
        // O_EXCL refuses a leftover probe with EEXIST; opening it would not test the right to add
        // files.
        const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0)
            return errno == EACCES;
        ::close(fd);
        ::unlink(probe.constData());
        return false;
    }
    // O_NONBLOCK keeps the open from waiting for the other end when the path is a FIFO.
    const int fd = ::open(p.constData(), (m_right == Read ? O_RDONLY : O_WRONLY) | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return errno == EACCES;
    ::close(fd);
    return false;
}

bool makeHidden(const QString& path) {
    // Changes nothing on disk: it only checks that the name begins with a dot and that the path
    // exists.
    return QFileInfo(path).fileName().startsWith(QLatin1Char('.')) && QFileInfo::exists(path);
}

// The folder argument is ignored, as POSIX has one kind of symbolic link. An existing link path
// makes the call fail.
bool makeSymLink(const QString& target, const QString& link, bool) {
    return ::symlink(native(target).constData(), native(link).constData()) == 0;
}

QString symLinksUnavailable() {
    return QString();
}

#endif

NoAccess::~NoAccess() {
    restore();
}

// Creates a lower-case name and looks for it in upper case. The folder must be writable: when the
// probe cannot be created the answer is false, the same as for a case-sensitive file system.
bool namesIgnoreCase(const QString& folder) {
    const QString lower = QDir(folder).filePath(QStringLiteral("case-probe.tmp"));
    QFile f(lower);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.close();
    const bool same = QFileInfo::exists(QDir(folder).filePath(QStringLiteral("CASE-PROBE.TMP")));
    QFile::remove(lower);
    return same;
}
