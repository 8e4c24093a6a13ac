#include "wizards/TextSearchScripts.h"

#include "wizards/WizardCommon.h"

namespace wizards {

namespace {

const QLatin1String crlf("\r\n");

QString yesNo(bool yes) {
    return yes ? QStringLiteral("Y") : QStringLiteral("N");
}

// userScript with a line end before what follows, when it has any text.
QString continued(const QString& userScript) {
    return userScript.isEmpty() ? QString() : userScript + crlf;
}

// The start of every AutoLISP wizard's script: what was there, then the load line.
QString loaded(const QString& userScript, const QString& appDir, const QString& fileName) {
    return continued(userScript) + lispLoadLine(appDir, fileName) + crlf;
}

QString mtextBlock(const QString& search, const QString& replacement) {
    const QString project = QStringLiteral("\"$BRX_PATH$LISP/Mtext.dvb\"");
    QString out;
    out += QStringLiteral("-VBALOAD ") + project + crlf;
    out += QStringLiteral("-VBARUN MTEXT.SearchAndReplace") + crlf;
    out += search + crlf;
    out += replacement + crlf;
    out += QStringLiteral("VBAUNLOAD ") + project + crlf;
    out += kRule;
    return out;
}

} // namespace

QString repTextScript(const QString& userScript, const QString& appDir, const RepTextInput& input) {
    QString out = loaded(userScript, appDir, QStringLiteral("REPTEXT.LSP"));
    out += kRule + crlf;
    out += QStringLiteral("REPTEXT") + crlf;
    out += input.search + crlf;
    out += input.replacement + crlf;
    out += yesNo(input.regularText) + crlf;
    out += yesNo(input.dimensions) + crlf;
    // A yes for blocks is followed by the answer for the attributes of their insertions.
    out += input.blocks ? QStringLiteral("Y\r\nY") + crlf : QStringLiteral("N") + crlf;
    // The whole drawing, and the empty line that ends the selection.
    out += QStringLiteral("ALL") + crlf + crlf;
    out += kRule;
    if (input.mtext)
        out += crlf + mtextBlock(input.search, input.replacement);
    return out;
}

QString logTextScript(const QString& userScript, const QString& appDir, const QString& pattern,
                      const QString& reportFile) {
    QString out = loaded(userScript, appDir, QStringLiteral("LOG_TEXT.LSP"));
    out += kRule + crlf;
    out += QStringLiteral("LOG_TEXT") + crlf;
    out += pattern + crlf;
    out += QStringLiteral("ALL") + crlf + crlf;
    out += reportFile + crlf;
    out += kRule;
    return out;
}

QString limitsOutScript(const QString& userScript, const QString& appDir, const QString& reportFile) {
    QString out = loaded(userScript, appDir, QStringLiteral("LIMITS_OUT.LSP"));
    out += kRule + crlf;
    out += QStringLiteral("LIMITS_OUT") + crlf;
    out += reportFile + crlf;
    out += kRule;
    return out;
}

QString mtextScript(const QString& userScript, const QString& search, const QString& replacement) {
    return continued(userScript) + mtextBlock(search, replacement);
}

} // namespace wizards
