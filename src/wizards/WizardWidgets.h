#pragma once

class QLabel;
class QRadioButton;
class QString;
class QVBoxLayout;
class QWidget;

// Controls the wizard windows share.
namespace wizards {

// The output modes of a wizard: "Append to User Script" (chosen at first) and "Overwrite", one
// button group under owner, in a layout one above the other.
QVBoxLayout* outputModes(QWidget* owner, QRadioButton*& appendRadio, QRadioButton*& overwriteRadio);

// A note under a wizard's inputs: plain text, wrapped, named name.
QLabel* noteLabel(const char* name, const QString& text);

} // namespace wizards
