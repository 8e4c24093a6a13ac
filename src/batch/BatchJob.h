#pragma once

#include "base/Settings.h"
#include "batch/Tags.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace batch {

// Everything one batch script is made from, taken when a run starts: the batch job settings, the
// queue, the user script, the counter and tag settings, the output path and the switches of the
// optional steps. The main window fills it from its controls; the command-line companion from the
// loaded settings (fromSettings). The composer reads nothing else.
struct BatchJob {
    // Batch job settings, at their stored defaults.
    QString preBatch = QStringLiteral("_SDI 1");
    QString preScript = QStringLiteral("ZOOM E");
    QString postScript;
    QString postBatch = QStringLiteral("_SDI 0");
    base::OpenMethod openMethod = base::OpenMethod::Other;
    QString otherOpenCommand = QStringLiteral("_OPEN");
    bool autoCadLt = false; // AutoCAD LT: no AutoLISP in the open step
    bool testRun = false;
    bool useDelay = false;
    QString delayMs = QStringLiteral("2000");
    bool saveAs = false;
    QString outputPrefix;
    QString outputSuffix;
    bool overwriteExisting = true;
    QString outputFormat = QStringLiteral("Don't Change");
    bool saveInDrawingFolder = true; // otherwise in outputFolder
    QString outputFolder;
    bool debugComments = true;
    bool statusBarProgress = false;
    double processedBefore = 0; // the processed total before this run

    QStringList queue;  // the drawings, in queue order, exactly as listed
    QString userScript; // the user script as typed
    qint32 counterStart = 1;
    qint32 counterStep = 1;
    TagSettings tags;
    QString batchScriptPath; // where the batch script goes

    // The optional steps around the run; all off unless the caller switches them on.
    bool simpleMode = false;
    bool inNightRun = false; // a Night Run asks no questions: no syntax warnings, no queue check
    bool verifyFilesBeforeRun = false;
    bool writeRunLog = false;
    bool addFolderToFavoritesOnCreate = false;
    bool warnMissingFolders = false;
    bool checkUnreplacedProjectTags = false;
    bool openScriptAfterCreate = false;
    bool showScriptWrittenMessage = false;
    bool minimizeAfterCreate = false;

    // Every field that the loaded settings hold (the queue and the user script are the caller's). The window then puts
    // in what its controls show.
    static BatchJob fromSettings(const base::Settings& m);
};

} // namespace batch
