#pragma once

#include "batch/Tags.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace base {
struct MainMembers;
}

namespace batch {

// Everything one batch script is made from, taken when a run starts: the batch job settings (named
// by their settings keys), the queue, the user script, the counter and tag settings, the output
// path and the switches of the optional steps. The main window fills it from its controls; the
// command-line companion from the loaded settings (fromMembers). The composer reads nothing else.
struct BatchJob {
    // Batch job settings, at their stored defaults.
    QString Initialize = QStringLiteral("_SDI 1");    // tbPreBatch
    QString PreUserScript = QStringLiteral("ZOOM E"); // tbPreUserScript
    QString PostUserScript;                           // tbPostUserScript
    QString Uninitialize = QStringLiteral("_SDI 0");  // tbPostBatch
    qint16 LoadMethod_Open = 2;                       // 0 OPEN, 1 RECOVER, 2 Other, 3 Tessel
    QString LoadMethod_Other = QStringLiteral("_OPEN");
    qint16 LT = 0;       // AutoCAD LT: no AutoLISP in the open step
    qint16 TestRun = 0;  // chkTestRun
    qint16 UseDelay = 0; // chkDelay
    QString Delay = QStringLiteral("2000");
    qint16 SAVEAS = 0;                                   // chkSaveAS
    QString NamePrefix;                                  // tbPrefix
    QString NameSuffix;                                  // tbSuffix
    qint16 OverWriteFiles = 1;                           // chkOverwriteExistingFiles
    QString SaveAsType = QStringLiteral("Don't Change"); // cmbOutFormat
    qint16 SaveAsOriginalLocation = -1;                  // -1: optOriginalLocation "Same Location"; 0: optSpecFolder
    QString DWGOutFolder;                                // tbSpecFolder
    qint16 DebugComments = 1;                            // cbIncludeDebugComments
    qint16 IncludeStatus = 0;                            // chkIncludeStatus
    double Counter = 0;                                  // TotalFilesProcessed before this run

    QStringList queue;  // List1, in queue order, exactly as listed
    QString userScript; // Text1
    qint32 COUNTERSTART = 1;
    qint32 COUNTERSTEP = 1;
    TagSettings tags;
    QString SCROutputPath; // where the batch script goes

    // The optional steps around the run; all off unless the caller switches them on.
    qint16 SimpleMode = 0;
    qint16 InNightRun = 0; // a Night Run asks no questions: no syntax warnings, no queue check
    qint16 VerifyFilesBit = 0;
    qint16 EnableLogging = 0;
    qint16 AutoADDFavorites = 0;
    qint16 WarnFoldersNotExist = 0;
    qint16 ScanForRogueTags = 0;
    qint16 AutoLaunchEditor = 0;
    qint16 ShowSCRComplete = 0;
    qint16 AutoMinimize = 0;

    // Every field that the loaded settings hold, from the main window's members (the queue and the
    // user script are the caller's). The window then puts in what its controls show.
    static BatchJob fromMembers(const base::MainMembers& m);
};

} // namespace batch
