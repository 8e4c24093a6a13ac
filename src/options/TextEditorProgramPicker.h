#pragma once

#include "options/PathPickerDialog.h"

namespace options {
class OptionsDialog;

// "Select Text Editor EXE": picks the program of the options' text editor box.
class TextEditorProgramPicker : public PathPickerDialog {
    Q_OBJECT

public:
    explicit TextEditorProgramPicker(OptionsDialog& options);

protected:
    void takePath() override;

private:
    OptionsDialog& m_options;
};

} // namespace options
