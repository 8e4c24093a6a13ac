/*
 * Checks the queued files one by one, gathers the findings in a report and lets a view show it.
 * The view's buttons act through the functions here, which change the report and the queue
 * together, matching entries to lines by their upper- or lower-case text. Two entry points share
 * the collecting step: one stays silent when nothing is found, the other then says that all files
 * are available.
 */
#include "queue/VerifyQueue.h"

#include "platform/Dialogs.h"
#include "platform/FileSystem.h"
#include "platform/Progress.h"
#include "queue/FileChecks.h"

#include <QSet>

namespace queue {

QStringList FileErrorReport::texts() const {
    QStringList out;
    out.reserve(lines.size());
    for (const FileErrorLine& l : lines)
        out.append(l.text);
    return out;
}

// Rounds in whole numbers by comparing twice the remainder with the total. 2 of 3 gives 66
// remainder 2, and 4 > 3 makes it 67. A tie goes to the even number: 1 of 8 gives 12 remainder 4
// and stays 12, while 3 of 8 gives 37 remainder 4 and becomes 38. An empty total gives 0%, which
// also avoids a division by zero.
QString percentComplete(qsizetype processed, qsizetype total) {
    if (total <= 0)
        return QStringLiteral("0% Complete");
    // 100 x (processed / total rounded to two decimals) is a whole number; work it out exactly so
    // that no binary fraction turns 57 into 56.99999.
    const qint64 num = qint64(processed) * 100;
    qint64 q = num / total;
    const qint64 rem = num % total;
    if (2 * rem > total || (2 * rem == total && (q % 2) != 0))
        ++q;
    return QString::number(q) + QStringLiteral("% Complete");
}

FileErrorReport collectFileErrors(const QStringList& queue, platform::Dialogs& dialogs, platform::Progress& progress,
                                  const QString& supportContact) {
    progress.setStatus(QStringLiteral("Buffering File Names"));
    progress.pump();
    // The loop walks its own copy, so a change to the queue during a pump disturbs neither the
    // iteration nor the total. Qt lists share their data until written to, so the copy costs
    // little.
    const QStringList scratch = queue;
    FileErrorReport report;
    qsizetype processed = 0;
    for (const QString& entry : scratch) {
        if (!platform::fs::fileExists(entry)) {
            report.lines.append({entry.toUpper(), FileErrorLine::Missing});
            report.nonExistEnabled = true;
        } else {
            const bool locked = isLocked(entry);
            if (locked)
                report.lines.append({entry.toLower(), FileErrorLine::ReadOnlyOrLocked});
            // Asked even when the file is locked, so a file that is both gives two lines with the
            // same text.
            const bool readOnly = isReadOnly(entry, dialogs, supportContact);
            if (readOnly)
                report.lines.append({entry.toLower(), FileErrorLine::ReadOnlyOrLocked});
            if (locked || readOnly)
                report.removeReadOnlyEnabled = report.readOnlyEnabled = true;
        }
        ++processed;
        progress.pump();
        progress.setStatus(percentComplete(processed, scratch.size()));
        progress.pump();
        // Looked at only after the entry has been recorded and counted, so findings made before a
        // stop are kept. A stop during the last entry still marks the report as stopped.
        if (progress.stopRequested()) {
            report.stopped = true;
            break;
        }
    }
    return report;
}

// Removes every queue entry that a line of the kind names, and then those lines. Returns whether
// any line went. One pass over each list: a report of thousands of missing files must not compare
// every line with every entry.
static bool removeLines(FileErrorReport& report, QStringList& queue, FileErrorLine::Kind kind) {
    // A set, so the double lines of a locked and read-only file count once and each lookup stays
    // quick.
    QSet<QString> named;
    for (const FileErrorLine& line : std::as_const(report.lines)) {
        if (line.kind == kind)
            named.insert(line.text);
    }
    if (named.isEmpty())
        return false;
    // The case change must be the one collectFileErrors() used for this kind, or nothing would
    // match. Entries that differ only in case, and repeated entries, go together.
    queue.removeIf([&](const QString& entry) {
        return named.contains(kind == FileErrorLine::Missing ? entry.toUpper() : entry.toLower());
    });
    report.lines.removeIf([kind](const FileErrorLine& line) { return line.kind == kind; });
    return true;
}

bool removeReadOnlyFiles(FileErrorReport& report, QStringList& queue) {
    const bool removed = removeLines(report, queue, FileErrorLine::ReadOnlyOrLocked);
    if (removed)
        report.removeReadOnlyEnabled = report.readOnlyEnabled = false;
    return removed;
}

// Without autoCadLt the read-only and locked files stay in the queue, and their lines stay in the
// report.
void continueReport(FileErrorReport& report, QStringList& queue, bool autoCadLt) {
    if (removeLines(report, queue, FileErrorLine::Missing))
        report.nonExistEnabled = false;
    if (autoCadLt)
        removeReadOnlyFiles(report, queue);
}

// Only sets abandoned, never clears it, and leaves the report's lines in place.
void cancelReport(FileErrorReport& report, bool& abandoned) {
    abandoned = true;
    report.removeReadOnlyEnabled = false;
    report.nonExistEnabled = report.readOnlyEnabled = false;
}

// The result tells whether the report was shown, not what the user chose there; that is in
// abandoned. False covers a full pass without findings as well as one stopped before the first
// finding.
bool verifyQueueFiles(QStringList& queue, bool autoCadLt, bool& abandoned, FileErrorReportView& view,
                      platform::Dialogs& dialogs, platform::Progress& progress, const QString& supportContact) {
    FileErrorReport report = collectFileErrors(queue, dialogs, progress, supportContact);
    if (report.isEmpty())
        return false;
    view.showReport(report, queue, autoCadLt, abandoned);
    return true;
}

void verifyFilesOnRequest(QStringList& queue, bool autoCadLt, bool& abandoned, FileErrorReportView& view,
                          platform::Dialogs& dialogs, platform::Progress& progress, const QString& supportContact) {
    FileErrorReport report = collectFileErrors(queue, dialogs, progress, supportContact);
    if (!report.isEmpty()) {
        view.showReport(report, queue, autoCadLt, abandoned);
        return;
    }
    // A verification stopped early has not looked at every file, so it cannot vouch for them.
    if (!report.stopped)
        dialogs.inform(QStringLiteral("All Files in Queue are Available."), QStringLiteral("Files Verified"),
                       platform::Icon::Warning);
}

} // namespace queue
