/*
 * Builds, as plain strings, the lines that the purge and page setup wizards and the file pickers
 * contribute to a script. Each line after a command answers that command's next prompt, so the
 * order of the lines is part of the result. The two script builders append to the user's text and
 * put CR LF in between when there is some, because a blank line at the start would act as Enter in
 * AutoCAD. The two selector functions return whole lines to insert, line end included.
 */
#include "wizards/OtherScripts.h"

#include "platform/Paths.h"
#include "wizards/WizardCommon.h"

namespace wizards {

namespace {

const QLatin1String crlf("\r\n");

QString quoted(const QString& text) {
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

// PurgeWizard uses the position in this table as the index of its radio button, so order and count
// have to match there. The first entry is also its initial choice.
const std::array<PurgeChoice, 9>& purgeChoices() {
    static const std::array<PurgeChoice, 9> choices{{
        {QStringLiteral("Purge All"), QStringLiteral("A")},
        {QStringLiteral("Purge Unused Blocks"), QStringLiteral("B")},
        {QStringLiteral("Purge Unused Dimstyles"), QStringLiteral("D")},
        {QStringLiteral("Purge Unused Layers"), QStringLiteral("LA")},
        {QStringLiteral("Purge Unused LineTypes"), QStringLiteral("LT")},
        {QStringLiteral("Purge Unused PlotStyles"), QStringLiteral("P")},
        {QStringLiteral("Purge Unused Shapes"), QStringLiteral("SH")},
        {QStringLiteral("Purge Unused TextStyles"), QStringLiteral("ST")},
        {QStringLiteral("Purge Unused MLineStyles"), QStringLiteral("M")},
    }};
    return choices;
}

// With "QSAVE" and "LA" the lines are QSAVE, -PURGE, LA, *, N and the rule. A line end already
// closing userScript would leave a blank line before -PURGE.
QString purgeScript(const QString& userScript, const QString& letter) {
    QString out = userScript;
    if (!out.isEmpty())
        out += crlf;
    out += QStringLiteral("-PURGE") + crlf;
    out += letter + crlf;
    out += QStringLiteral("*") + crlf;
    out += QStringLiteral("N") + crlf;
    out += kRule;
    return out;
}

QString pageSetupScript(const QString& userScript, const QString& sourceDrawing, const QString& pageSetup) {
    QString out = userScript;
    if (!out.isEmpty())
        out += crlf;
    out += kRule + crlf;
    // Has to come before the import: a question about an existing name would take the next script
    // line as its answer.
    out += QStringLiteral("_EXPERT 2") + crlf;
    out += QStringLiteral("_-PSETUPIN") + crlf;
    out += quoted(sourceDrawing) + crlf;
    out += quoted(pageSetup) + crlf;
    out += QStringLiteral("_EXPERT 0") + crlf;
    out += kRule;
    return out;
}

QString pageSetupSource(const QString& folder, const QString& fileName) {
    return folder + platform::path::separator() + fileName;
}

// The dot is part of the test: for "DWG", "plan.dwg" passes and "plandwg" does not.
bool endsWithExtension(const QString& fileName, const QString& extension) {
    return fileName.endsWith(QLatin1Char('.') + extension, Qt::CaseInsensitive);
}

// No dot is needed here, so "mydvb" passes for "dvb". The letters have to be exactly three, as
// they are compared with the name's last three as a whole.
bool lastThreeLetters(const QString& fileName, const QString& letters) {
    return fileName.right(3).compare(letters, Qt::CaseInsensitive) == 0;
}

// For the folder C:\A and the file b.dvb the call becomes (COMMAND "-VBARUN"
// "C:\\A\\B.DVB!YOURMODULE.YOURMACRO").
QString vbaSelectorLines(const QString& folder, const QString& fileName) {
    const QString macro = QStringLiteral("YOURMODULE.YOURMACRO");
    QString reminder =
        QStringLiteral(";REPLACE ") + quoted(macro) + QStringLiteral(" WITH THE APPROPRIATE SUBROUTINE CALL");
    QString call = QStringLiteral("(command ") + quoted(QStringLiteral("-vbarun")) + QLatin1Char(' ') +
                   quoted(folder + QLatin1Char('/') + fileName + QLatin1Char('!') + macro) + QLatin1Char(')');
    call = call.toUpper();
    // AutoLISP strings take a backslash as "\\": the folder's own backslashes are doubled first,
    // then every slash becomes such a pair.
    for (QString* line : {&reminder, &call}) {
        // In the other order, the pair made from each slash would be doubled again into four
        // backslashes.
        line->replace(QLatin1String("\\"), QLatin1String("\\\\"));
        line->replace(QLatin1String("/"), QLatin1String("\\\\"));
    }
    return reminder + crlf + call + crlf;
}

// Forward slashes need no doubling in an AutoLISP string: C:\A and b.lsp give (LOAD "C:/A/B.LSP").
QString lispSelectorLine(const QString& folder, const QString& fileName) {
    QString line = QStringLiteral("(LOAD ") + quoted(folder + QLatin1Char('/') + fileName) + QLatin1Char(')');
    return line.toUpper().replace(QLatin1Char('\\'), QLatin1Char('/')) + crlf;
}

} // namespace wizards
