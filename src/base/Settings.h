#pragma once

#include <QString>
#include <QtGlobal>
#include <array>

namespace base {

// How a drawing is opened in the batch script, numbered as "LoadMethod_Open" stores it.
enum class OpenMethod { Open = 0, Recover = 1, Other = 2, Tessel = 3 };

// The automatic sort after drawings were added, numbered as "AutoSortType" stores it.
enum class SortKind { Ascending = 0, Descending = 1, Smart = 2, Reverse = 3 };

// The loaded settings that the main window holds during a run and other windows read and write.
// The settings key table (SettingsKeys.h) points at each member and alone converts between it and
// the stored text, so a member's type says what it means and the stored forms stay as they were:
// switches are bool, choices are enums with their stored numbers, whole numbers keep the 16-bit
// or 32-bit range of their stored form, the processed count is a double.
struct Settings {
    // Window geometry, in twips.
    qint16 windowLeftTwips = 0;
    qint16 windowTopTwips = 0;
    qint16 windowHeightTwips = 0;
    qint16 windowWidthTwips = 0;
    qint16 tabsQueueDividerTwips = 0;
    qint16 folderFilesDividerTwips = 0;

    // Read at start, never written.
    bool simpleMode = false;
    bool simpleModeUsesLibrary = false; // simple mode lists SCRIPTS instead of SCRIPTS-SIMPLE
    bool delayEditable = false;         // the options window's delay box can be edited

    bool autoCadLt = false; // AutoCAD LT: no AutoLISP anywhere in the batch script
    bool warnDoubleSpace = false;
    bool warnBlankLine = false;
    bool warnSpaceInBlank = false;
    bool warnLispOnLt = false;
    bool warnTrailingSpace = false;
    bool verifyFilesBeforeRun = false;
    bool warnMissingFolders = false;
    bool debugComments = false;
    bool statusBarProgress = false;
    bool openScriptAfterCreate = false;
    bool addFolderToFavoritesOnCreate = false;
    bool minimizeAfterCreate = false;
    bool useDefaultScriptPath = false; // the batch script goes to the default path, not the other one
    bool showScriptWrittenMessage = false;
    bool useDelay = false;
    bool testRun = false;
    bool saveAs = false;
    bool overwriteExisting = false;
    bool saveInDrawingFolder = false; // save-as output beside each drawing, not in outputFolder
    bool previewAtStart = false;
    bool autoSort = false;
    SortKind autoSortKind = SortKind::Ascending;
    bool showTipsAtStart = false;
    bool trimSheetZeros = false;
    bool padCounter = false;
    qint16 counterDigits = 0;
    qint16 userSet = 0; // the active user set, 0 to 4
    OpenMethod openMethod = OpenMethod::Open;
    bool metaCommandsEnabled = false;
    bool metaCommandsLive = false; // meta-commands apply while the script is typed
    bool warnOpeningMany = false;
    qint16 openManyLimit = 0;
    bool checkUnreplacedProjectTags = false;
    bool writeRunLog = false;

    bool useOwnScriptLibraryFolder = false;

    qint32 counterStart = 0;
    qint32 counterStep = 0;

    double processedTotal = 0;

    QString batchScriptPath; // where the batch script goes: one of the two paths below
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
    QString sheetChars;
    QString firstFileChars;
    std::array<QString, 51> userTags; // userTags[1] to userTags[50], numbered as the tags are
    QString otherOpenCommand;
    QString osName;
    QString osPlatform;

    // Run state shared between windows, never stored.
    bool runAbandoned = false;       // the batch run was abandoned
    bool inNightRun = false;         // a Night Run's batch is being written
    bool userScriptModified = false; // the user script has unsaved changes
};

} // namespace base
