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
    QString preBatch = QStringLiteral("_SDI 1");    // tbPreBatch
    QString preScript = QStringLiteral("ZOOM E"); // tbPreUserScript
    QString postScript;                           // tbPostUserScript
    QString postBatch = QStringLiteral("_SDI 0");  // tbPostBatch
    qint16 openMethod = 2;                       // 0 OPEN, 1 RECOVER, 2 Other, 3 Tessel
    QString otherOpenCommand = QStringLiteral("_OPEN");
    qint16 autoCadLt = 0;       // AutoCAD LT: no AutoLISP in the open step
    qint16 testRun = 0;  // chkTestRun
    qint16 useDelay = 0; // chkDelay
    QString delayMs = QStringLiteral("2000");
    qint16 saveAs = 0;                                   // chkSaveAS
    QString outputPrefix;                                  // tbPrefix
    QString outputSuffix;                                  // tbSuffix
    qint16 overwriteExisting = 1;                           // chkOverwriteExistingFiles
    QString outputFormat = QStringLiteral("Don't Change"); // cmbOutFormat
    qint16 saveInDrawingFolder = -1;                  // -1: optOriginalLocation "Same Location"; 0: optSpecFolder
    QString outputFolder;                                // tbSpecFolder
    qint16 debugComments = 1;                            // cbIncludeDebugComments
    qint16 statusBarProgress = 0;                            // chkIncludeStatus
    double processedBefore = 0;                                  // TotalFilesProcessed before this run

    QStringList queue;  // List1, in queue order, exactly as listed
    QString userScript; // Text1
    qint32 counterStart = 1;
    qint32 counterStep = 1;
    TagSettings tags;
    QString batchScriptPath; // where the batch script goes

    // The optional steps around the run; all off unless the caller switches them on.
    qint16 simpleMode = 0;
    qint16 inNightRun = 0; // a Night Run asks no questions: no syntax warnings, no queue check
    qint16 verifyFilesBeforeRun = 0;
    qint16 writeRunLog = 0;
    qint16 addFolderToFavoritesOnCreate = 0;
    qint16 warnMissingFolders = 0;
    qint16 checkUnreplacedProjectTags = 0;
    qint16 openScriptAfterCreate = 0;
    qint16 showScriptWrittenMessage = 0;
    qint16 minimizeAfterCreate = 0;

    // Every field that the loaded settings hold, from the main window's members (the queue and the
    // user script are the caller's). The window then puts in what its controls show.
    static BatchJob fromMembers(const base::MainMembers& m);
};

} // namespace batch
