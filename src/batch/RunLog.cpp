#include "batch/RunLog.h"

#include "base/Settings.h"
#include "base/Version.h"
#include "batch/BatchJob.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Progress.h"
#include "platform/TextFile.h"

namespace batch {

// The words are fixed English and do not follow the regional settings, unlike the date in the
// record.
static QString trueFalse(bool b) {
    return b ? QStringLiteral("True") : QStringLiteral("False");
}

RunLogInput runLogInput(const BatchJob& job, const base::Settings& m, const QString& user, const QString& computer) {
    RunLogInput in;
    in.user = user;
    in.computer = computer;
    in.osPlatform = m.osPlatform;
    in.osName = m.osName;
    in.title = base::kProductName;
    in.version = base::programVersion();
    in.autoCadLt = m.autoCadLt;
    in.autoCadProgram = m.autoCadProgram;
    in.autoCadSwitches = m.autoCadSwitches;
    in.normalPathSelected = m.useDefaultScriptPath;
    in.defaultBatchScriptPath = m.defaultBatchScriptPath;
    in.otherBatchScriptPath = m.otherBatchScriptPath;
    in.textEditorProgram = m.textEditorProgram;
    in.preBatch = job.preBatch;
    in.preScript = job.preScript;
    in.userScript = job.userScript;
    in.postScript = job.postScript;
    in.postBatch = job.postBatch;
    in.delay = job.useDelay;
    in.testRun = job.testRun;
    in.saveAs = job.saveAs;
    in.outFormat = job.outputFormat;
    in.prefix = job.outputPrefix;
    in.suffix = job.outputSuffix;
    in.drawings = job.queue;
    return in;
}

QStringList runLogRecord(const RunLogInput& in, const QDateTime& now, const platform::Clock& clock) {
    const QString stars(91, QLatin1Char('*'));
    QStringList r;
    r << stars << QStringLiteral("DATE: ") + clock.shortDate(now.date())
      << QStringLiteral("TIME: ") + now.time().toString(QStringLiteral("HH:mm:ss"))
      << QStringLiteral("USER: ") + in.user << QStringLiteral("PC: ") + in.computer
      << QStringLiteral("Operating Platform: ") + in.osPlatform << QStringLiteral("Operating System: ") + in.osName
      << QStringLiteral("Brixondel Title: ") + in.title << QStringLiteral("Brixondel Version: ") + in.version
      << QStringLiteral("AutoCAD R14 Compatibility : 0")
      << QStringLiteral("AutoCAD LT Compatibility: ") + QString::number(in.autoCadLt)
      << QStringLiteral("AutoCAD Executable: ") + in.autoCadProgram
      << QStringLiteral("AutoCAD Switches: ") + in.autoCadSwitches
      << QStringLiteral("Standard Output Path Selected: ") + trueFalse(in.normalPathSelected)
      << QStringLiteral("Brixondel Batch Output Path: ") + in.defaultBatchScriptPath
      << QStringLiteral("Standard Alternate Output Path Selected: ") + trueFalse(!in.normalPathSelected)
      << QStringLiteral("Brixondel Altername Output Path: ") + in.otherBatchScriptPath
      << QStringLiteral("Text Editor: ") + in.textEditorProgram << QStringLiteral("PRE Batch: ") + in.preBatch
      << QStringLiteral("PRE UserScript: ") + in.preScript << QStringLiteral("User Script: ") + in.userScript
      << QStringLiteral("POST User Script: ") + in.postScript << QStringLiteral("POST Batch: ") + in.postBatch
      << QStringLiteral("Delay Checkbox: ") + QString::number(in.delay)
      << QStringLiteral("TestRun Checkbox: ") + QString::number(in.testRun)
      << QStringLiteral("SaveAS Checkbox: ") + QString::number(in.saveAs)
      << QStringLiteral("SaveAS Output Format: ") + in.outFormat << QStringLiteral("SaveAS Output Prefix: ") + in.prefix
      << QStringLiteral("SaveAS Output Suffix: ") + in.suffix;
    r << in.drawings << stars;
    return r;
}

bool appendRunLog(const QString& logPath, const RunLogInput& in, const platform::Clock& clock,
                  platform::Dialogs& dialogs, platform::Progress& progress) {
    progress.setStatus(QStringLiteral("Writing Log File"));
    progress.pump();
    const platform::FileError e = platform::textfile::appendLines(logPath, runLogRecord(in, clock.now(), clock));
    if (e != platform::FileError::None)
        dialogs.inform(QStringLiteral("The run log could not be written:\r\n") + logPath + QStringLiteral("\r\n(") +
                           platform::errorDescription(e) +
                           QStringLiteral(")\r\n\r\nThe batch script is created all the same; this run is not logged."),
                       QStringLiteral("Brixondel Alert"), platform::Icon::Warning);
    progress.setStatus(QStringLiteral("Ready"));
    progress.pump();
    return e == platform::FileError::None;
}

} // namespace batch
