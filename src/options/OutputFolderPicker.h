#pragma once

#include "options/PathPickerDialog.h"

namespace options {

// "Select Output Folder": the main window's "This Location" folder for drawings saved elsewhere.
// The main window's "Browse" beside that folder opens it.
class OutputFolderPicker : public PathPickerDialog {
    Q_OBJECT

public:
    explicit OutputFolderPicker(OptionsHost& host, QWidget* parent = nullptr);

protected:
    void takePath() override;
};

} // namespace options
