#pragma once

#include <QString>
#include <QStringView>

namespace platform {

// The logged-on user's name and the computer's network name, as the system reports them,
// never with a terminator.
QString currentUserName();
QString currentComputerName();

// A name the system wrote into a fixed buffer: everything before the first NUL, with the blanks
// that fill the rest of the buffer trimmed away.
QString nameFromBuffer(QStringView buffer);

// The operating system's version as the run log names it: platform family (0 Win32s, 1 the
// 95 family, 2 the NT family, anything else for other systems), major and minor version, and a
// plain name of the system for places where the Windows names say nothing.
struct OsVersion {
    int platformId = -1;
    int major = 0;
    int minor = 0;
    QString prettyName;
};
OsVersion osVersion();

// The text editor a new installation uses: notepad.exe on Windows; elsewhere the first graphical
// editor found on PATH, else the desktop's opener (xdg-open).
QString defaultTextEditor();

} // namespace platform
