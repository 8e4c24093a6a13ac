#pragma once

#include "options/PathPickerDialog.h"

namespace options {
class OptionsDialog;

// "Select AutoCAD "SUPPORT" Folder": the folder the batch script is written to, for whichever of
// the two output paths is selected.
class BatchScriptFolderPicker : public PathPickerDialog {
    Q_OBJECT

public:
    explicit BatchScriptFolderPicker(OptionsDialog& options);

protected:
    void takePath() override;

private:
    OptionsDialog& m_options;
};

} // namespace options
