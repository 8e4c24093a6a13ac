#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace platform {
class Dialogs;
}

namespace queue {

// The per-user list of skipped drawings in DATA: "!Skipped_" + login + ".lst".
QString skippedListName(const QString& login);

// "S&kip Past Selected File": after the "Skip?" question, drops the queue's top entries up to and
// including the first selected one and appends that entry to the skipped-files list (created when
// missing). selected holds the selected rows in any order. Returns whether the queue changed, so
// the caller knows to refresh it.
bool skipPastSelected(QStringList& queue, const QList<int>& selected, const QString& skippedListPath,
                      platform::Dialogs& dialogs);

} // namespace queue
