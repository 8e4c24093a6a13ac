/*
 * Answers whether a drawing is read-only or locked by asking the platform layer, and turns its
 * error codes into a plain yes or no for the caller.
 */
#include "queue/FileChecks.h"

#include "platform/Dialogs.h"
#include "platform/FileSystem.h"

namespace queue {

bool isReadOnly(const QString& path, platform::Dialogs& dialogs, const QString& supportContact) {
    const platform::fs::AttributeResult a = platform::fs::attributes(path);
    switch (a.error) {
    case platform::FileError::None:
        return (a.attributes & platform::fs::ReadOnly) != 0;
    case platform::FileError::NotFound:
        return true;
    case platform::FileError::PathNotFound:
        return false;
    default:
        break;
    }
    // Path and contact go in through one arg call, so a path that itself holds "%3" is not
    // mistaken for a place marker.
    dialogs.inform(QStringLiteral("Error #%1  %2   - In ReadOnly - Report to %3... THANKS!")
                       .arg(platform::errorNumber(a.error))
                       .arg(path, supportContact),
                   QStringLiteral("Error"), platform::Icon::Warning);
    return false;
}

bool isLocked(const QString& path) {
    return platform::fs::isLocked(path);
}

} // namespace queue
