#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace base {
struct Settings;
}
namespace platform {
class Clock;
class Dialogs;
class Progress;
} // namespace platform

namespace batch {

// What one run log record holds. Texts are the boxes' own texts, tags and all.
struct RunLogInput {
    QString user;     // the login name
    QString computer; // the computer name
    QString osPlatform;
    QString osName;
    QString title; // the program's title, "Brixondel"
    QString version;
    int autoCadLt = 0;
    QString autoCadProgram;
    QString autoCadSwitches;
    bool normalPathSelected = true; // useDefaultScriptPath
    QString defaultBatchScriptPath; // as the options window shows them
    QString otherBatchScriptPath;
    QString textEditorProgram;
    QString preBatch;
    QString preScript;
    QString userScript;
    QString postScript;
    QString postBatch;
    int delay = 0; // the run's switches, 1 or 0
    int testRun = 0;
    int saveAs = 0;
    QString outFormat; // the save-as release
    QString prefix;    // of the save-as names
    QString suffix;
    QStringList drawings; // the run's queue, in order
};

struct BatchJob;

// The record of one run: the boxes, switches and queue as the run took them from job, the
// programs, paths and system names from the loaded settings m, and who ran it on which computer.
RunLogInput runLogInput(const BatchJob& job, const base::Settings& m, const QString& user, const QString& computer);

// The file in DATA the records go to.
inline const QString kRunLogName = QStringLiteral("brixondel.log");

// The record's lines for a run at moment now (the date in the regional short form, the time as
// hh:mm:ss on the 24-hour clock).
QStringList runLogRecord(const RunLogInput& in, const QDateTime& now, const platform::Clock& clock);

// Appends one record to the log file, saying "Writing Log File" and then "Ready" through
// progress. A log that cannot be written is reported and does not stop the run: returns false.
bool appendRunLog(const QString& logPath, const RunLogInput& in, const platform::Clock& clock,
                  platform::Dialogs& dialogs, platform::Progress& progress);

} // namespace batch
