#pragma once

#include <QString>
#include <QStringList>

namespace ui {
class Dialogs;
}

// What the row wizards (title-block update, layouts) share.
namespace wizards {

// Rows of a wizard, numbered 1 to 50 on five tabs of ten.
inline constexpr int kRows = 50;
inline constexpr int kRowsPerTab = 10;

// The comment line that separates the wizards' commands in a script.
inline const QString kRule = QStringLiteral(";-------------");

// The pick list of a row's value box: an empty entry, the built-in tags a value commonly takes,
// then $TAG1$ to $TAG50$ (80 entries).
const QStringList& tagPickList();

// "Overwrite" asks before the user script is thrown away; true on Yes.
bool confirmOverwrite(ui::Dialogs& dialogs);

// The message after a wizard wrote its script.
void reportScriptCreated(ui::Dialogs& dialogs);

// A value as one line of a template or state file: a line end inside it would shift every later
// field, so it is written as a blank, which means the same to AutoCAD.
QString fileLine(const QString& value);

} // namespace wizards
