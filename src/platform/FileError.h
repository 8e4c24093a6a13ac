#pragma once

#include <QString>

namespace platform {

// The kinds of file failure that the program words differently for the user. Everything the
// platform reports is mapped onto one of these, so messages never depend on errno or GetLastError.
enum class FileError {
    None,
    NotFound,     // the file is missing, its folder exists
    PathNotFound, // a folder on the way is missing (or is not a folder)
    AccessDenied, // read-only file, protected folder, or no permission
    InUse,        // another program holds the file open or locked
    DiskFull,     // no room left on the disk (or the user's quota)
    PathTooLong,  // a name or path longer than the system takes
    CannotEncode, // text that no encoding the file may have can hold (nothing was written)
    Other,
};

// The number the classic runtime gave each kind; some messages show it ("Error # 76 ...").
int errorNumber(FileError e);

// A short English description, for the "Error n (description)" messages.
QString errorDescription(FileError e);

} // namespace platform
