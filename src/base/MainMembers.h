#pragma once

#include <QString>
#include <QtGlobal>

namespace base {

// The loaded settings that the main window holds during a run and other windows read and write.
// MainWindow inherits these as its public members; the settings key table points at them; the
// command-line companion fills one without a window. Widths follow the stored forms: Number,
// Flag, Option and Index are 16-bit, Long 32-bit, Count a double.
struct MainMembers {
    // Window geometry, in twips.
    qint16 windowLeftTwips = 0;
    qint16 windowTopTwips = 0;
    qint16 windowHeightTwips = 0;
    qint16 windowWidthTwips = 0;
    qint16 tabsQueueDividerTwips = 0;
    qint16 folderFilesDividerTwips = 0;

    qint16 simpleMode = 0;
    qint16 simpleModeUsesLibrary = 0;
    qint16 autoCadLt = 0;
    qint16 warnDoubleSpace = 0;
    qint16 warnBlankLine = 0;
    qint16 warnSpaceInBlank = 0;
    qint16 warnLispOnLt = 0;
    qint16 warnTrailingSpace = 0;
    qint16 verifyFilesBeforeRun = 0;
    qint16 warnMissingFolders = 0;
    qint16 debugComments = 0;
    qint16 statusBarProgress = 0;
    qint16 openScriptAfterCreate = 0;
    qint16 addFolderToFavoritesOnCreate = 0;
    qint16 delayEditable = 0;
    qint16 minimizeAfterCreate = 0;
    qint16 R14Compatible = 0;
    qint16 useDefaultScriptPath = 0;
    qint16 showScriptWrittenMessage = 0;
    qint16 useDelay = 0;
    qint16 testRun = 0;
    qint16 saveAs = 0;
    qint16 overwriteExisting = 0;
    qint16 saveInDrawingFolder = 0;
    qint16 previewAtStart = 0;
    qint16 autoSort = 0;
    qint16 autoSortKind = 0;
    qint16 showTipsAtStart = 0;
    qint16 trimSheetZeros = 0;
    qint16 padCounter = 0;
    qint16 counterDigits = 0;
    qint16 userSet = 0;
    qint16 openMethod = 0;
    qint16 metaCommandsEnabled = 0;
    qint16 metaCommandsLive = 0;
    qint16 warnOpeningMany = 0;
    qint16 openManyLimit = 0;
    qint16 checkUnreplacedProjectTags = 0;
    qint16 writeRunLog = 0;

    bool useOwnScriptLibraryFolder = false;

    qint32 counterStart = 0;
    qint32 counterStep = 0;

    double processedTotal = 0;

    QString batchScriptPath;
    QString defaultBatchScriptPath;
    QString otherBatchScriptPath;
    QString scriptLibraryFolder;
    QString delayMs;
    QString textEditorProgram;
    QString autoCadProgram;
    QString autoCadSwitches;
    QString selectorStartFolder;
    QString drawingFilter;
    QString scriptFilter;
    QString preBatch;
    QString preScript;
    QString postScript;
    QString postBatch;
    QString outputPrefix;
    QString outputSuffix;
    QString outputFormat;
    QString outputFolder;
    QString ProgramPath;
    QString sheetChars;
    QString firstFileChars;
    QString userTags[51]; // TAG[1] to TAG[50]; TAG[0] is unused so that the numbers read as the tags do
    QString otherOpenCommand;
    QString osName;
    QString osPlatform;

    // Run state shared between windows.
    qint16 runAbandoned = 0;  // -1: the batch run was abandoned
    qint16 inNightRun = 0; // -1 while a Night Run's batch is being written
    qint16 userScriptModified = 0; // the user script has unsaved changes
};

} // namespace base
