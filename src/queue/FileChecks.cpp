/*
 * Answers whether a drawing is read-only or locked by asking the file system at each call and
 * keeping nothing between calls.
 */
#include "queue/FileChecks.h"

#include "ui/Dialogs.h"
#include "ui/FileSystem.h"

namespace queue {

bool IsReadonly(const QString& path, ui::Dialogs& dialogs, const QString& supportContact) {
    const ui::fs::AttributeResult a = ui::fs::attributes(path);
    switch (a.error) {
    case ui::FileError::None:
        return (a.attributes & ui::fs::ReadOnly) != 0;
    case ui::FileError::NotFound:
        return true;
    case ui::FileError::PathNotFound:
        return false;
    default:
        break;
    }
    // The number is filled in first, then path and contact in one pass, so a "%3" inside the path
    // is not taken for a placeholder.
    dialogs.inform(QStringLiteral("Error #%1  %2   - In ReadOnly - Report to %3... THANKS!")
                       .arg(ui::errorNumber(a.error))
                       .arg(path, supportContact),
                   QStringLiteral("Error"), ui::Icon::Warning);
    return false;
}

bool IsLocked(const QString& path) {
    return ui::fs::isLocked(path);
}

} // namespace queue
