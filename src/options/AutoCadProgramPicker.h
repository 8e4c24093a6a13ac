#pragma once

#include "options/PathPickerDialog.h"

namespace options {
class OptionsDialog;

// "Select AutoCAD EXE": picks the CAD program for the options' AutoCAD program box and offers to put
// the batch script into its SUPPORT folder.
class AutoCadProgramPicker : public PathPickerDialog {
    Q_OBJECT

public:
    explicit AutoCadProgramPicker(OptionsDialog& options);

protected:
    void takePath() override;
    void folderChanged() override;

private:
    void filePicked(const QString& name);

    OptionsDialog& m_options;
};

} // namespace options
