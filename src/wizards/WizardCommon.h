#pragma once

#include <QString>
#include <QStringList>

namespace platform {
class Dialogs;
}

// What the script wizards share.
namespace wizards {

class WizardHost;

// Rows of a wizard, numbered 1 to 50 on five tabs of ten.
inline constexpr int kRows = 50;
inline constexpr int kRowsPerTab = 10;

// The comment line that separates the wizards' commands in a script.
inline const QString kRule = QStringLiteral(";-------------");

// The line that loads one of the product's AutoLISP files: "(LOAD "<appDir>/LISP/<fileName>")",
// upper-cased, with forward slashes, as AutoLISP wants them in a string.
QString lispLoadLine(const QString& appDir, const QString& fileName);

// The pick list of a row's value box: an empty entry, the built-in tags a value commonly takes,
// then $TAG1$ to $TAG50$ (80 entries).
const QStringList& tagPickList();

// The start of a wizard's create button. With "Overwrite" chosen it asks before the user script
// is thrown away and, on Yes, empties it; false when the user said No and nothing may change.
bool startScript(platform::Dialogs& dialogs, WizardHost& host, bool overwrite);

// The message after a wizard wrote its script.
void reportScriptCreated(platform::Dialogs& dialogs);

} // namespace wizards
