#pragma once

#include "options/PathPickerDialog.h"

namespace options {
class OptionsDialog;

// "Select Text Editor EXE": picks the program of the text editor box (Text2).
class TextEditorProgramPicker : public PathPickerDialog {
    Q_OBJECT

public:
    explicit TextEditorProgramPicker(OptionsDialog& options);

protected:
    void cmdOK_Click() override;

private:
    OptionsDialog& m_options;
};

} // namespace options
