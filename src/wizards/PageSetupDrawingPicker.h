#pragma once

#include "wizards/WizardFilePicker.h"

namespace wizards {

// " Select DWG file with PageSetup": drive, folder and "*.dwg" file lists; "Select" (enabled while
// a file ending in ".DWG", in any case, is picked; a new folder disables it) hands the folder, a
// separator and the name on through sourceChosen and hides the window; "Cancel" hides it.
class PageSetupDrawingPicker : public WizardFilePicker {
    Q_OBJECT

public:
    PageSetupDrawingPicker(platform::Dialogs& dialogs, QWidget* parent = nullptr);
    ~PageSetupDrawingPicker() override;

    QPushButton* selectButton = nullptr;

signals:
    void sourceChosen(const QString& path);

protected:
    bool takes(const QString& fileName) const override;
    void take(const QString& folder, const QString& fileName) override;
};

} // namespace wizards
