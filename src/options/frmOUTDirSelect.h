#pragma once

#include "options/PickerWindow.h"

namespace options {

// "Select Output Folder": the main window's "This Location" folder for drawings saved elsewhere.
// The main window's "Browse" beside that folder opens it.
class frmOUTDirSelect : public PickerWindow {
    Q_OBJECT

public:
    explicit frmOUTDirSelect(OptionsHost& host, QWidget* parent = nullptr);

protected:
    void cmdOK_Click() override;
};

} // namespace options
