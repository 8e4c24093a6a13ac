#pragma once

#include <QString>
#include <QStringList>

namespace wizards {

// The option of AutoCAD's "-LAYOUT" command that every row of the layout wizard runs.
enum class LayoutCommand { Copy, Delete, New, Rename };

// Whether the command takes a second name (the new tab name column).
bool takesNewName(LayoutCommand command);

// What the layout wizard holds: fifty rows of a tab name and a new tab name. The command is not
// part of it: a reopened wizard starts with Copy.
struct LayoutContent {
    QStringList tabNames = QStringList(50); // rows 1 to 50
    QStringList newNames = QStringList(50);

    // The 100 fields of a template or state file: the tab names, then the new tab names.
    QStringList toLines() const;
    // Takes fields in that order from lines; fields past the end of lines keep their content.
    void applyLines(const QStringList& lines);
};

// The user script after "&Create Script": userScript and a line end when it is not empty, then a
// "-LAYOUT" sequence for every row that has a tab name or a new tab name (a hidden new name counts),
// then a closing rule without a line end. Names are written as they stand.
QString layoutScript(const QString& userScript, LayoutCommand command, const LayoutContent& content);

// The first row (1 to 50) that the script would turn into a "-LAYOUT" DELETE without a tab name
// (empty or blanks only), which AutoCAD takes as the current layout; 0 when there is none.
int unnamedDeleteRow(LayoutCommand command, const LayoutContent& content);

} // namespace wizards
