/*
 * Gives each FileError the number and the English text that messages show, through two switches
 * that must be kept in step when a kind is added.
 */
#include "platform/FileError.h"

namespace platform {

int errorNumber(FileError e) {
    // There is no default label, so the compiler can warn about a kind that was left out. Other
    // leaves the switch and gets 57, as would a value outside the enumeration.
    switch (e) {
    case FileError::None:
        return 0;
    case FileError::NotFound:
        return 53;
    case FileError::PathNotFound:
        return 76;
    case FileError::AccessDenied:
        return 75;
    case FileError::InUse:
        return 70;
    case FileError::DiskFull:
        return 61;
    case FileError::PathTooLong:
        return 52;
    case FileError::CannotEncode:
        return 5;
    case FileError::Other:
        break;
    }
    return 57;
}

QString errorDescription(FileError e) {
    switch (e) {
    case FileError::None:
        // No error gives an empty text, matching the number 0.
        return QString();
    case FileError::NotFound:
        return QStringLiteral("File not found");
    case FileError::PathNotFound:
        return QStringLiteral("Path not found");
    case FileError::AccessDenied:
        return QStringLiteral("Path/File access error");
    case FileError::InUse:
        return QStringLiteral("Permission denied");
    case FileError::DiskFull:
        return QStringLiteral("Disk full");
    case FileError::PathTooLong:
        return QStringLiteral("Path too long");
    case FileError::CannotEncode:
        return QStringLiteral("Characters the system's code page cannot hold");
    case FileError::Other:
        break;
    }
    return QStringLiteral("Device I/O error");
}

} // namespace platform
