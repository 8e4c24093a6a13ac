#pragma once

#include "options/PickerWindow.h"

namespace options {
class frmOptions;

// "Select AutoCAD "SUPPORT" Folder": the folder the batch script is written to, for whichever of
// the two output paths is selected.
class frmSCRDirSelect : public PickerWindow {
    Q_OBJECT

public:
    explicit frmSCRDirSelect(frmOptions& options);

protected:
    void cmdOK_Click() override;

private:
    frmOptions& m_options;
};

} // namespace options
