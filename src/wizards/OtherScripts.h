#pragma once

#include <QString>
#include <array>

// The scripts of the purge and page-setup import wizards, and the lines the VBA routine and
// AutoLISP file pickers give the script editor.
namespace wizards {

// The nine choices of the purge wizard, in the order the window shows them.
struct PurgeChoice {
    QString caption;
    QString letter; // the option "-PURGE" expects
};
const std::array<PurgeChoice, 9>& purgeChoices();

// The user script after the purge wizard: userScript and a line end when it is not empty, then
// "-PURGE", the option letter, "*" (every name), "N" (no question per name) and a closing rule
// without a line end.
QString purgeScript(const QString& userScript, const QString& letter);

// The user script after the page-setup import wizard: userScript and a line end when it is not
// empty, then "_-PSETUPIN" between rules, with the source drawing and the page setup name in double
// quotes as typed, and EXPERT at 2 around it so that an existing page setup of that name is
// replaced without a question. The last line has no line end.
QString pageSetupScript(const QString& userScript, const QString& sourceDrawing, const QString& pageSetup);

// What the page-setup file picker puts into "Source Drawing:": the folder, a backslash (the
// separator elsewhere) and the name, also when the folder is a root and ends in one already.
QString pageSetupSource(const QString& folder, const QString& fileName);

// Whether a picked name is one a picker takes: it ends in "." + extension (page setup), or its last
// three letters are extension (VBA, AutoLISP), in any letter case.
bool endsWithExtension(const QString& fileName, const QString& extension);
bool lastThreeLetters(const QString& fileName, const QString& letters);

// "&Ok" of the VBA routine picker: a reminder comment and a "-VBARUN" call of a placeholder macro
// in the project folder/fileName, each with CR LF, backslashes made fit for an AutoLISP string.
QString vbaSelectorLines(const QString& folder, const QString& fileName);

// "&Ok" of the AutoLISP file picker: the load line of folder/fileName with CR LF.
QString lispSelectorLine(const QString& folder, const QString& fileName);

} // namespace wizards
