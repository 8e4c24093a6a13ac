#pragma once

#include "options/PathPickerDialog.h"

namespace options {
class OptionsDialog;

// "Select location for User Scripts": picks the folder of tbScriptDir.
class ScriptLibraryFolderPicker : public PathPickerDialog {
    Q_OBJECT

public:
    explicit ScriptLibraryFolderPicker(OptionsDialog& options);

protected:
    void cmdOK_Click() override;
    void folderChanged() override;

private:
    OptionsDialog& m_options;
};

} // namespace options
