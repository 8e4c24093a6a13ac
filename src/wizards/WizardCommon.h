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

// What the windows of the wizards that load AutoLISP say about a run nobody watches: AutoCAD asks
// before it loads code from a folder it does not trust, in every drawing, unless lispFolder is
// one of its trusted locations; and a first run on one drawing shows what the script does.
QString unattendedRunNote(const QString& lispFolder);

// Where the AutoLISP commands note what went wrong.
QString wizardLogNote();

// Where the report of the log-text and report-limits wizards goes, and how batches share it.
QString reportFileNote();

} // namespace wizards
