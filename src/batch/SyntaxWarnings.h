#pragma once

#include "platform/Dialogs.h"

#include <QList>
#include <QString>

namespace batch {

// What the syntax check looks at: the user script, the four command boxes, and the switches of
// the options window (each true when its setting is 1).
struct SyntaxCheckInput {
    QString userScript;
    QString preBatch;
    QString preScript;
    QString postScript;
    QString postBatch;
    bool warnSpaceInBlank = true;
    bool warnTrailingSpace = true;
    bool warnDoubleSpace = true;
    bool warnBlankLine = true;
    bool warnLispOnLt = true;
    bool autoCadLt = false;
};

inline const QString kSyntaxWarningTitle = QStringLiteral("(Only a Warning - Script will still be created)");

// The warnings, in the order they are shown: at most one per kind of finding in the user script,
// one per command box that ends in a blank or a line break, and the closing hint when any of the
// user-script warnings was given.
QList<platform::Message> syntaxWarnings(const SyntaxCheckInput& input);

// "&Check Script Syntax": shows the warnings one after another. They only inform.
void checkScriptSyntax(const SyntaxCheckInput& input, platform::Dialogs& dialogs);

} // namespace batch
