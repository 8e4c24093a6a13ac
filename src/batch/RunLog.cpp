#include "batch/RunLog.h"

#include "base/MainMembers.h"
#include "base/Version.h"
#include "batch/BatchJob.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Progress.h"
#include "platform/TextFile.h"

namespace batch {

static QString trueFalse(bool b) {
    return b ? QStringLiteral("True") : QStringLiteral("False");
}

RunLogInput runLogInput(const BatchJob& job, const base::MainMembers& m, const QString& user, const QString& computer) {
    RunLogInput in;
    in.user = user;
    in.computer = computer;
    in.OS_Platform = m.OS_Platform;
    in.OS = m.OS;
    in.title = base::kProductName;
    in.version = base::programVersion();
    in.LT = m.LT;
    in.AutoCADEXE = m.AutoCADEXE;
    in.Switches = m.Switches;
    in.normalPathSelected = m.OutputToDefaultPath == 1;
    in.SCROutputPathNorm = m.SCROutputPathNorm;
    in.SCROutputPathAlt = m.SCROutputPathAlt;
    in.TextEditor = m.TextEditor;
    in.preBatch = job.Initialize;
    in.preUserScript = job.PreUserScript;
    in.userScript = job.userScript;
    in.postUserScript = job.PostUserScript;
    in.postBatch = job.Uninitialize;
    in.delay = job.UseDelay;
    in.testRun = job.TestRun;
    in.saveAs = job.SAVEAS;
    in.outFormat = job.SaveAsType;
    in.prefix = job.NamePrefix;
    in.suffix = job.NameSuffix;
    in.drawings = job.queue;
    return in;
}

QStringList runLogRecord(const RunLogInput& in, const QDateTime& now, const platform::Clock& clock) {
    const QString stars(91, QLatin1Char('*'));
    QStringList r;
    r << stars << QStringLiteral("DATE: ") + clock.shortDate(now.date())
      << QStringLiteral("TIME: ") + now.time().toString(QStringLiteral("HH:mm:ss"))
      << QStringLiteral("USER: ") + in.user << QStringLiteral("PC: ") + in.computer
      << QStringLiteral("Operating Platform: ") + in.OS_Platform << QStringLiteral("Operating System: ") + in.OS
      << QStringLiteral("Brixondel Title: ") + in.title << QStringLiteral("Brixondel Version: ") + in.version
      << QStringLiteral("AutoCAD R14 Compatibility : 0")
      << QStringLiteral("AutoCAD LT Compatibility: ") + QString::number(in.LT)
      << QStringLiteral("AutoCAD Executable: ") + in.AutoCADEXE << QStringLiteral("AutoCAD Switches: ") + in.Switches
      << QStringLiteral("Standard Output Path Selected: ") + trueFalse(in.normalPathSelected)
      << QStringLiteral("Brixondel Batch Output Path: ") + in.SCROutputPathNorm
      << QStringLiteral("Standard Alternate Output Path Selected: ") + trueFalse(!in.normalPathSelected)
      << QStringLiteral("Brixondel Altername Output Path: ") + in.SCROutputPathAlt
      << QStringLiteral("Text Editor: ") + in.TextEditor << QStringLiteral("PRE Batch: ") + in.preBatch
      << QStringLiteral("PRE UserScript: ") + in.preUserScript << QStringLiteral("User Script: ") + in.userScript
      << QStringLiteral("POST User Script: ") + in.postUserScript << QStringLiteral("POST Batch: ") + in.postBatch
      << QStringLiteral("Delay Checkbox: ") + QString::number(in.delay)
      << QStringLiteral("TestRun Checkbox: ") + QString::number(in.testRun)
      << QStringLiteral("SaveAS Checkbox: ") + QString::number(in.saveAs)
      << QStringLiteral("SaveAS Output Format: ") + in.outFormat << QStringLiteral("SaveAS Output Prefix: ") + in.prefix
      << QStringLiteral("SaveAS Output Suffix: ") + in.suffix;
    r << in.drawings << stars;
    return r;
}

bool WriteRunLog(const QString& logPath, const RunLogInput& in, const platform::Clock& clock,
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
