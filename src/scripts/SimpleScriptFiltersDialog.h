#pragma once

#include "ui/StoredFiltersDialog.h"

namespace scripts {

// "  Script Filter" for the simple-mode script list: its own stored filter texts, shared or
// personal. A double-click hands a filter to the simple-mode filter box.
class SimpleScriptFiltersDialog : public ui::StoredFiltersDialog {
    Q_OBJECT

public:
    SimpleScriptFiltersDialog(platform::SettingsStore& store, base::AppDirs dirs, QString login,
                              QWidget* parent = nullptr);

};

} // namespace scripts
