#pragma once

#include "options/PathPickerDialog.h"

namespace options {
class OptionsDialog;

// "Select AutoCAD EXE": picks the CAD program for tbAutoCadEXE and offers to put the batch script
// into its SUPPORT folder.
class AutoCadProgramPicker : public PathPickerDialog {
    Q_OBJECT

public:
    explicit AutoCadProgramPicker(OptionsDialog& options);

protected:
    void cmdOK_Click() override;
    void folderChanged() override;

private:
    void File1_Click(const QString& name);

    OptionsDialog& m_options;
};

} // namespace options
