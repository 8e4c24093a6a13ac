#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace platform {
class Dialogs;
class Progress;
} // namespace platform

namespace queue {

// One finding of the queue verification. The line is the queue entry in upper case for a missing
// file and in lower case for a read-only or locked one; the kind travels with it so that the
// removal actions never guess from the letters (a path may have no letters at all).
struct FileErrorLine {
    enum Kind { Missing, ReadOnlyOrLocked };
    QString text;
    Kind kind = Missing;
    bool operator==(const FileErrorLine&) const = default;
};

// The state of the " File Access Error Report": its lines and which labels and buttons are live.
struct FileErrorReport {
    QList<FileErrorLine> lines;
    bool nonExistEnabled = false;       // the note on missing files is live
    bool readOnlyEnabled = false;       // the note on read-only and locked files is live
    bool removeReadOnlyEnabled = false; // read-only and locked files may be removed now
    bool stopped = false;               // the stop button ended the verification early

    bool isEmpty() const { return lines.isEmpty(); }
    QStringList texts() const;
};

// Looks at every queue entry in order: a missing file gives its upper-case line; an existing one
// gives a lower-case line when it is locked and another when it is read-only. Reports
// "Buffering File Names" and then "n% Complete" through progress and stops early when asked.
FileErrorReport collectFileErrors(const QStringList& queue, platform::Dialogs& dialogs, platform::Progress& progress,
                                  const QString& supportContact);

// "n% Complete": the share of entries looked at, taken to two decimals (half-way to even).
QString percentComplete(qsizetype processed, qsizetype total);

// The report window's buttons, carried out on the queue.
// "R&emove READ-ONLY Files from Queue": drops every entry whose lower-case form equals a read-only
// or locked line, and those lines. Returns whether any line was removed.
bool removeReadOnlyFiles(FileErrorReport& report, QStringList& queue);
// "&Continue": drops every entry whose upper-case form equals a missing line, and those lines;
// with autoCadLt also the read-only and locked ones (AutoCAD LT cannot open them without saving).
void continueReport(FileErrorReport& report, QStringList& queue, bool autoCadLt);
// "C&ancel": the caller's run is abandoned; the queue stays as it is.
void cancelReport(FileErrorReport& report, bool& abandoned);

// Shows the report modally and returns once it is hidden; the window behind it carries out the
// buttons on queue and abandoned with the functions above.
class FileErrorReportView {
public:
    virtual ~FileErrorReportView() = default;
    virtual void showReport(FileErrorReport& report, QStringList& queue, bool autoCadLt, bool& abandoned) = 0;
};

// The verification: collects the findings and, when there are any, shows the report. Callers
// that must know whether the user cancelled clear abandoned before and test it after.
// Returns whether the report was shown.
bool verifyQueueFiles(QStringList& queue, bool autoCadLt, bool& abandoned, FileErrorReportView& view,
                      platform::Dialogs& dialogs, platform::Progress& progress, const QString& supportContact);

// Queue > "&Verify Files": the verification, or "All Files in Queue are Available." when it
// looked at every file and found nothing.
void verifyFilesOnRequest(QStringList& queue, bool autoCadLt, bool& abandoned, FileErrorReportView& view,
                          platform::Dialogs& dialogs, platform::Progress& progress, const QString& supportContact);

} // namespace queue
