#pragma once

#include <QString>

class QPlainTextEdit;

namespace ui {

// The text of a multi-line box with its lines joined by CR LF, the program's line end everywhere
// (the box itself separates lines with a bare line feed).
QString boxText(const QPlainTextEdit* box);

} // namespace ui
