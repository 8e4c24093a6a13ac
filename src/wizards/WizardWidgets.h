#pragma once

class QRadioButton;
class QVBoxLayout;
class QWidget;

// Controls the wizard windows share.
namespace wizards {

// The output modes of a wizard: "Append to User Script" (chosen at first) and "Overwrite", one
// button group under owner, in a layout one above the other.
QVBoxLayout* outputModes(QWidget* owner, QRadioButton*& appendRadio, QRadioButton*& overwriteRadio);

} // namespace wizards
