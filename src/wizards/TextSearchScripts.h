#pragma once

#include <QString>

// The scripts of the text search wizards: replace text, log text, report limits (AutoLISP commands
// of the product's LISP folder) and the MText search and replace (a VBA macro).
namespace wizards {

// What the replace-text wizard asks for.
struct RepTextInput {
    QString search;
    QString replacement;
    bool regularText = true; // "Process regular TEXT Entities"
    bool dimensions = false; // "Process DIMENSION"
    bool blocks = false;     // "Process BLOCKS"
    bool mtext = false;      // "Process MTEXT (VBA)"
};

// The user script after the replace-text wizard: userScript and a line end when it is not empty,
// the load line of REPTEXT.LSP, the REPTEXT call with its answers, and with mtext the MText block
// with the same texts. The last line has no line end. Texts are written as typed.
QString repTextScript(const QString& userScript, const QString& appDir, const RepTextInput& input);

// The log-text wizard: LOG_TEXT.LSP loaded, then LOG_TEXT with the pattern, the whole drawing as
// the selection and the report file.
QString logTextScript(const QString& userScript, const QString& appDir, const QString& pattern,
                      const QString& reportFile);

// The report-limits wizard: LIMITS_OUT.LSP loaded, then LIMITS_OUT with the report file.
QString limitsOutScript(const QString& userScript, const QString& appDir, const QString& reportFile);

// The MText wizard: the VBA project Mtext.dvb loaded from the LISP folder (named by the
// $BRX_PATH$ tag, which the batch script replaces), MTEXT.SearchAndReplace run with the two texts,
// the project unloaded. No load line of AutoLISP.
QString mtextScript(const QString& userScript, const QString& search, const QString& replacement);

// The defaults of the log-text and report-limits windows.
inline const QString kLogTextPatternDefault = QStringLiteral("*SEARCH TEXT*");
inline const QString kLogTextReportDefault = QStringLiteral("$BRX_PATH$DATA/$USER$-TextLog.lst");
inline const QString kLimitsReportDefault = QStringLiteral("C:\\LIMITS_OUT.CSV");

} // namespace wizards
