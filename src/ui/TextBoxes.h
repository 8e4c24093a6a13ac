#pragma once

#include <QString>

class QPlainTextEdit;
class QWidget;

namespace ui {

// The text of a multi-line box with its lines joined by CR LF, the program's line end everywhere
// (the box itself separates lines with a bare line feed).
QString boxText(const QPlainTextEdit* box);

// Makes every single-line box under window (those of editable lists too) drop the line breaks of
// what is pasted or set, so that a value copied with its line end (a spreadsheet cell, a line of a
// text file) stays one line wherever it is written.
void keepOneLine(QWidget* window);

} // namespace ui
