#pragma once

#include <QString>

class QCheckBox;
class QDropEvent;
class QLayout;
class QPushButton;
class QWidget;

namespace app {

// The pieces the main window's panels are made of, each with the object name the program and the
// tests know it by.
QPushButton* button(const char* name, const QString& caption);
QCheckBox* checkBox(const char* name, const QString& caption);

// A button at least twips wide, but otherwise only as wide as its caption needs: the style's usual
// least width for every button would push the window past its least size.
void captionWidth(QPushButton* b, int twips);

// Margins and spacing for the tabs and frames of the main window, kept tight so that the whole
// window fits its least size.
void tight(QLayout* l);

// Takes a drag of files or folders as a copy; false when the sender allows none. The drops only
// read the paths, and a file manager removes the files it sent once the target says it moved them
// (as a drag with Shift held proposes).
bool acceptDropAsCopy(QDropEvent* e);

} // namespace app
