#include "platform/System.h"

#include <QOperatingSystemVersion>
#include <QStandardPaths>
#include <QSysInfo>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <pwd.h>
#include <unistd.h>
#endif

namespace platform {

QString nameFromBuffer(QStringView buffer) {
    qsizetype end = buffer.indexOf(QChar(0));
    if (end < 0)
        end = buffer.size();
    QStringView name = buffer.left(end);
    while (!name.isEmpty() && name.back() == QLatin1Char(' '))
        name.chop(1);
    return name.toString();
}

// Both names are asked for with a buffer of 512 characters, as the system calls want.
static constexpr int kNameBuffer = 512;

QString currentUserName() {
#ifdef Q_OS_WIN
    wchar_t buf[kNameBuffer];
    DWORD size = kNameBuffer;
    if (!GetUserNameW(buf, &size))
        return QString();
    return nameFromBuffer(QStringView(reinterpret_cast<const char16_t*>(buf), kNameBuffer).left(size));
#else
    char buf[kNameBuffer * 4];
    struct passwd pw {};
    struct passwd* result = nullptr;
    if (getpwuid_r(geteuid(), &pw, buf, sizeof buf, &result) == 0 && result && result->pw_name)
        return nameFromBuffer(QString::fromLocal8Bit(result->pw_name));
    const QString env = qEnvironmentVariable("USER", qEnvironmentVariable("LOGNAME"));
    return nameFromBuffer(env);
#endif
}

QString currentComputerName() {
#ifdef Q_OS_WIN
    wchar_t buf[kNameBuffer];
    DWORD size = kNameBuffer;
    if (!GetComputerNameW(buf, &size))
        return QString();
    return nameFromBuffer(QStringView(reinterpret_cast<const char16_t*>(buf), kNameBuffer).left(size));
#else
    char buf[kNameBuffer + 1] = {};
    if (gethostname(buf, kNameBuffer) != 0)
        return nameFromBuffer(QSysInfo::machineHostName());
    return nameFromBuffer(QString::fromLocal8Bit(buf, qstrnlen(buf, kNameBuffer)));
#endif
}

OsVersion osVersion() {
    OsVersion v;
    v.prettyName = QSysInfo::prettyProductName();
#ifdef Q_OS_WIN
    const QOperatingSystemVersion cur = QOperatingSystemVersion::current();
    v.platformId = 2; // every Windows Qt 6 runs on is of the NT family
    v.major = cur.majorVersion();
    v.minor = cur.minorVersion();
#else
    const QOperatingSystemVersion cur = QOperatingSystemVersion::current();
    v.platformId = -1;
    v.major = cur.majorVersion();
    v.minor = cur.minorVersion();
#endif
    return v;
}

QString defaultTextEditor() {
#ifdef Q_OS_WIN
    return QStringLiteral("notepad.exe");
#else
    // Graphical editors of the common desktops; a terminal editor would open nowhere visible.
    static const char* const editors[] = {"gnome-text-editor", "gedit", "kate",   "kwrite", "mousepad", "xed", "pluma",
                                          "featherpad",        "geany", "leafpad"};
    for (const char* e : editors) {
        if (!QStandardPaths::findExecutable(QLatin1String(e)).isEmpty())
            return QLatin1String(e);
    }
    return QStringLiteral("xdg-open");
#endif
}

} // namespace platform
