#pragma once

#include "options/PickerWindow.h"

namespace options {
class frmOptions;

// "Select location for User Scripts": picks the folder of tbScriptDir.
class frmBrowseSCRIPSDir : public PickerWindow {
    Q_OBJECT

public:
    explicit frmBrowseSCRIPSDir(frmOptions& options);

protected:
    void cmdOK_Click() override;
    void folderChanged() override;

private:
    frmOptions& m_options;
};

} // namespace options
