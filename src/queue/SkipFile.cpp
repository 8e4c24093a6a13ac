/*
 * Names the skipped-files list of a login and, once the user agrees, cuts the head off a queue.
 * The list file is written only after the queue has changed.
 */
#include "queue/SkipFile.h"

#include "platform/Dialogs.h"
#include "platform/TextFile.h"

namespace queue {

QString skippedListName(const QString& login) {
    return QStringLiteral("!Skipped_") + login + QStringLiteral(".lst");
}

bool skipPastSelected(QStringList& queue, const QList<int>& selected, const QString& skippedListPath,
                      platform::Dialogs& dialogs) {
    const platform::Answer a =
        dialogs.ask(QStringLiteral("Are you sure you want to remove all files in the Queue, up to the "
                                   "selected file, and then add the selected filename to the "
                                   "'skipped' file list?"),
                    QStringLiteral("Skip?"), platform::Buttons::YesNo, platform::Icon::Warning);
    if (a != platform::Answer::Yes)
        return false;
    // The topmost valid row wins and rows outside the queue are ignored: 7, 3 and 12 in a queue of
    // 10 give 3. -1 means none was found.
    int s = -1;
    for (int row : selected) {
        if (row >= 0 && row < queue.size() && (s < 0 || row < s))
            s = row;
    }
    if (s < 0)
        return false;
    // Copied before the removal, which destroys the entry; with s = 3 the next line drops four,
    // rows 0 to 3.
    const QString skipped = queue.at(s);
    queue.remove(0, s + 1);
    // A list that cannot be written loses the line quietly; the queue has moved on regardless.
    platform::textfile::appendLines(skippedListPath, {skipped});
    return true;
}

} // namespace queue
