#pragma once

#include "options/PickerWindow.h"

namespace options {
class frmOptions;

// "Select AutoCAD EXE": picks the CAD program for tbAutoCadEXE and offers to put the batch script
// into its SUPPORT folder.
class frmAutoCADEXEBrowse : public PickerWindow {
    Q_OBJECT

public:
    explicit frmAutoCADEXEBrowse(frmOptions& options);

protected:
    void cmdOK_Click() override;
    void folderChanged() override;

private:
    void File1_Click(const QString& name);

    frmOptions& m_options;
};

} // namespace options
