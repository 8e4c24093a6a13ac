#pragma once

#include <QString>

namespace platform {
class Dialogs;
}

namespace queue {

// True when the drawing carries the read-only attribute, and also when the file itself is
// missing from an existing folder; false when its folder is missing. Other failures show the
// " - In ReadOnly - Report to ..." message naming supportContact and give false.
bool isReadOnly(const QString& path, platform::Dialogs& dialogs, const QString& supportContact);

// True when the drawing cannot be opened with everybody else shut out (held open or locked by
// another program), and when it cannot be found at all.
bool isLocked(const QString& path);

} // namespace queue
