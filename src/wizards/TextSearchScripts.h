#pragma once

#include <QString>

// The scripts of the text search wizards: replace text, log text, report limits and the MText
// search and replace, AutoLISP commands of the product's LISP folder (the MText search and replace
// may run a VBA macro of the user's own project instead).
namespace wizards {

// What the replace-text wizard asks for.
struct RepTextInput {
    QString search;
    QString replacement;
    bool regularText = true;   // "Process regular TEXT Entities"
    bool dimensions = false;   // "Process DIMENSION"
    bool blocks = false;       // "Process BLOCKS": inside block definitions, and attribute values
    bool mtext = false;        // "Process MTEXT (VBA)", done by REPTEXT itself
    bool lockedLayers = false; // the locked and frozen layers too
};

// The user script after the replace-text wizard: userScript and a line end when it is not empty,
// the load line of REPTEXT.LSP and one REPTEXT call with its eight answers: the texts as typed, then
// Y or N for regular text, dimensions, inside blocks, attributes (the two follow "Process BLOCKS"),
// MText and the locked and frozen layers. The last line has no line end.
QString repTextScript(const QString& userScript, const QString& appDir, const RepTextInput& input);

// Where the log-text wizard looks besides model space and the layouts.
struct LogTextScope {
    bool insideBlocks = false; // the block definitions too
    bool lockedLayers = false; // the locked and frozen layers too
};

// The log-text wizard: LOG_TEXT.LSP loaded, then LOG_TEXT with the pattern, Y or N for inside
// blocks and for the locked and frozen layers, and the report file.
QString logTextScript(const QString& userScript, const QString& appDir, const QString& pattern,
                      const QString& reportFile, const LogTextScope& scope = {});

// The report-limits wizard: LIMITS_OUT.LSP loaded, then LIMITS_OUT with the report file.
QString limitsOutScript(const QString& userScript, const QString& appDir, const QString& reportFile);

// What the MText wizard asks for.
struct MtextInput {
    QString search;
    QString replacement;
    bool lockedLayers = false; // the locked and frozen layers too (the AutoLISP route)
    QString vbaProject;        // a VBA project holding MTEXT.SearchAndReplace; empty: the AutoLISP route
};

// The MText wizard. Without a VBA project: REPTEXT.LSP loaded and REPTEXT run on multi-line and
// regular text, in model space, on the layouts and inside block definitions, attributes and
// dimensions left alone. With one: the project loaded from where it is (forward slashes),
// MTEXT.SearchAndReplace run with the two texts and the project unloaded.
QString mtextScript(const QString& userScript, const QString& appDir, const MtextInput& input);

// What the VBA project box of the MText wizard names: nothing (the AutoLISP route), a .dvb file
// that exists, or anything else (which the wizard does not write into a script).
enum class VbaProjectState { None, Found, Missing };
VbaProjectState vbaProjectState(const QString& path);

// The defaults of the log-text and report-limits windows: file names without a folder, which the
// AutoLISP commands put into the user's documents folder, where a user may always write.
inline const QString kLogTextPatternDefault = QStringLiteral("*SEARCH TEXT*");
inline const QString kLogTextReportDefault = QStringLiteral("Brixondel-TextLog.txt");
inline const QString kLimitsReportDefault = QStringLiteral("Brixondel-Limits.csv");
// The log the AutoLISP commands write their problems to, in the user's documents folder.
inline const QString kWizardLogName = QStringLiteral("Brixondel-Wizards.log");

} // namespace wizards
