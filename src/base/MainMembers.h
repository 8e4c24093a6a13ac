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
    qint16 LeftCoord = 0;
    qint16 TopCoord = 0;
    qint16 FormHeight = 0;
    qint16 FormWidth = 0;
    qint16 HDividerTop = 0;
    qint16 HLeftDividerTop = 0;

    qint16 SimpleMode = 0;
    qint16 SimpleScriptPathOverride = 0;
    qint16 LT = 0;
    qint16 WarnDoubleSpace = 0;
    qint16 WarnBlankLine = 0;
    qint16 WarnSpaceInBlank = 0;
    qint16 WarnLTLisp = 0;
    qint16 WarnLineEndsWithSpace = 0;
    qint16 VerifyFilesBit = 0;
    qint16 WarnFoldersNotExist = 0;
    qint16 DebugComments = 0;
    qint16 IncludeStatus = 0;
    qint16 AutoLaunchEditor = 0;
    qint16 AutoADDFavorites = 0;
    qint16 EnableDelay = 0;
    qint16 AutoMinimize = 0;
    qint16 R14Compatible = 0;
    qint16 OutputToDefaultPath = 0;
    qint16 ShowSCRComplete = 0;
    qint16 UseDelay = 0;
    qint16 TestRun = 0;
    qint16 SAVEAS = 0;
    qint16 OverWriteFiles = 0;
    qint16 SaveAsOriginalLocation = 0;
    qint16 DWGPreviewShow = 0;
    qint16 AutoSortEnabled = 0;
    qint16 AutoSortType = 0;
    qint16 TipsShow = 0;
    qint16 TRIMZEROS = 0;
    qint16 PADCOUNTER = 0;
    qint16 PADDIGITS = 0;
    qint16 Face = 0;
    qint16 LoadOpen = 0;
    qint16 METAEnabled = 0;
    qint16 METAImmediate = 0;
    qint16 ResourceWarning = 0;
    qint16 ResourceFileLimit = 0;
    qint16 ScanForRogueTags = 0;
    qint16 EnableLogging = 0;

    bool SCRIPTSPathOption = false;

    qint32 COUNTERSTART = 0;
    qint32 COUNTERSTEP = 0;

    double TotalFilesProcessed = 0;

    QString SCROutputPath;
    QString SCROutputPathNorm;
    QString SCROutputPathAlt;
    QString SCRIPTSDir;
    QString Delay;
    QString TextEditor;
    QString AutoCADEXE;
    QString Switches;
    QString SourcePath;
    QString DWGPattern;
    QString SCRPattern;
    QString PreBatch;
    QString PreUserScript;
    QString PostUserScript;
    QString PostBatch;
    QString NamePrefix;
    QString NameSuffix;
    QString SaveAsType;
    QString DWGOutFolder;
    QString ProgramPath;
    QString SHEETCHARS;
    QString FIRSTFILECHARS;
    QString TAG[51]; // TAG[1] to TAG[50]; TAG[0] is unused so that the numbers read as the tags do
    QString OpenOther;
    QString OS;
    QString OS_Platform;

    // Run state shared between windows.
    qint16 StopBatch = 0;  // -1: the batch run was abandoned
    qint16 InNightRun = 0; // -1 while a Night Run's batch is being written
    qint16 SCRChanged = 0; // the user script has unsaved changes
};

} // namespace base
