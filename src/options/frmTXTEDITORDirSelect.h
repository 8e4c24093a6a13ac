#pragma once

#include "options/PickerWindow.h"

namespace options {
class frmOptions;

// "Select Text Editor EXE": picks the program of the text editor box (Text2).
class frmTXTEDITORDirSelect : public PickerWindow {
    Q_OBJECT

public:
    explicit frmTXTEDITORDirSelect(frmOptions& options);

protected:
    void cmdOK_Click() override;

private:
    frmOptions& m_options;
};

} // namespace options
