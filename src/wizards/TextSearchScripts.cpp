#include "wizards/TextSearchScripts.h"

#include "platform/FileSystem.h"
#include "platform/Paths.h"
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

// The eight answers of REPTEXT, in the order it reads them.
struct RepTextAnswers {
    QString search;
    QString replacement;
    bool regularText;
    bool dimensions;
    bool insideBlocks;
    bool attributes;
    bool mtext;
    bool lockedLayers;
};

QString repTextCall(const RepTextAnswers& a) {
    QString out = kRule + crlf;
    out += QStringLiteral("REPTEXT") + crlf;
    out += a.search + crlf;
    out += a.replacement + crlf;
    for (bool yes : {a.regularText, a.dimensions, a.insideBlocks, a.attributes, a.mtext, a.lockedLayers})
        out += yesNo(yes) + crlf;
    out += kRule;
    return out;
}

// The lines that run the MText macro of the user's VBA project.
QString vbaMtextBlock(const MtextInput& input) {
    const QString project = QLatin1Char('"') + platform::path::toForwardSlashes(input.vbaProject) + QLatin1Char('"');
    QString out;
    out += QStringLiteral("-VBALOAD ") + project + crlf;
    out += QStringLiteral("-VBARUN MTEXT.SearchAndReplace") + crlf;
    out += input.search + crlf;
    out += input.replacement + crlf;
    out += QStringLiteral("VBAUNLOAD ") + project + crlf;
    out += kRule;
    return out;
}

} // namespace

QString repTextScript(const QString& userScript, const QString& appDir, const RepTextInput& input) {
    // "Process BLOCKS" is both: the block definitions, and the attributes of the insertions.
    return loaded(userScript, appDir, QStringLiteral("REPTEXT.LSP")) +
           repTextCall({input.search, input.replacement, input.regularText, input.dimensions, input.blocks,
                        input.blocks, input.mtext, input.lockedLayers});
}

QString logTextScript(const QString& userScript, const QString& appDir, const QString& pattern,
                      const QString& reportFile, const LogTextScope& scope) {
    QString out = loaded(userScript, appDir, QStringLiteral("LOG_TEXT.LSP"));
    out += kRule + crlf;
    out += QStringLiteral("LOG_TEXT") + crlf;
    out += pattern + crlf;
    out += yesNo(scope.insideBlocks) + crlf;
    out += yesNo(scope.lockedLayers) + crlf;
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

QString mtextScript(const QString& userScript, const QString& appDir, const MtextInput& input) {
    if (!input.vbaProject.isEmpty())
        return continued(userScript) + vbaMtextBlock(input);
    // What the VBA macro does: multi-line and regular text, inside block definitions too;
    // attributes and dimensions left alone.
    return loaded(userScript, appDir, QStringLiteral("REPTEXT.LSP")) +
           repTextCall({input.search, input.replacement, true, false, true, false, true, input.lockedLayers});
}

VbaProjectState vbaProjectState(const QString& path) {
    if (path.isEmpty())
        return VbaProjectState::None;
    const bool dvb = path.endsWith(QLatin1String(".dvb"), Qt::CaseInsensitive);
    return dvb && platform::fs::fileExists(path) ? VbaProjectState::Found : VbaProjectState::Missing;
}

} // namespace wizards
