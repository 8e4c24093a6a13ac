#pragma once

#include "options/PathPickerDialog.h"

namespace options {
class OptionsDialog;

// "Select location for User Scripts": picks the folder of the options' user-script box.
class ScriptLibraryFolderPicker : public PathPickerDialog {
    Q_OBJECT

public:
    explicit ScriptLibraryFolderPicker(OptionsDialog& options);

protected:
    void takePath() override;
    void folderChanged() override;

private:
    OptionsDialog& m_options;
};

} // namespace options
