#include "batch/BatchJob.h"

#include "base/Settings.h"

namespace batch {

BatchJob BatchJob::fromSettings(const base::Settings& m) {
    BatchJob j;
    j.preBatch = m.preBatch;
    j.preScript = m.preScript;
    j.postScript = m.postScript;
    j.postBatch = m.postBatch;
    j.openMethod = m.openMethod;
    j.otherOpenCommand = m.otherOpenCommand;
    j.autoCadLt = m.autoCadLt;
    j.testRun = m.testRun;
    j.useDelay = m.useDelay;
    j.delayMs = m.delayMs;
    j.saveAs = m.saveAs;
    j.outputPrefix = m.outputPrefix;
    j.outputSuffix = m.outputSuffix;
    j.overwriteExisting = m.overwriteExisting;
    j.outputFormat = m.outputFormat;
    j.saveInDrawingFolder = m.saveInDrawingFolder;
    j.outputFolder = m.outputFolder;
    j.debugComments = m.debugComments;
    j.statusBarProgress = m.statusBarProgress;
    j.processedBefore = m.processedTotal;

    j.counterStart = m.counterStart;
    j.counterStep = m.counterStep;
    j.tags.padCounter = m.padCounter;
    j.tags.counterDigits = m.counterDigits;
    j.tags.sheetChars = m.sheetChars;
    j.tags.firstFileChars = m.firstFileChars;
    j.tags.trimSheetZeros = m.trimSheetZeros;
    for (int n = 1; n <= 50; ++n)
        j.tags.userTags[n] = m.userTags[n];
    j.batchScriptPath = m.batchScriptPath;

    j.simpleMode = m.simpleMode;
    j.inNightRun = m.inNightRun;
    j.verifyFilesBeforeRun = m.verifyFilesBeforeRun;
    j.writeRunLog = m.writeRunLog;
    j.addFolderToFavoritesOnCreate = m.addFolderToFavoritesOnCreate;
    j.warnMissingFolders = m.warnMissingFolders;
    j.checkUnreplacedProjectTags = m.checkUnreplacedProjectTags;
    j.openScriptAfterCreate = m.openScriptAfterCreate;
    j.showScriptWrittenMessage = m.showScriptWrittenMessage;
    j.minimizeAfterCreate = m.minimizeAfterCreate;
    return j;
}

} // namespace batch
