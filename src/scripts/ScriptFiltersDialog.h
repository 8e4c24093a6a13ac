#pragma once

#include "ui/StoredFiltersDialog.h"

namespace scripts {

// "  Script Filter" for the script library list: the stored filter texts, shared or personal. A
// double-click hands a filter to the main window's filter box.
class ScriptFiltersDialog : public ui::StoredFiltersDialog {
    Q_OBJECT

public:
    ScriptFiltersDialog(platform::SettingsStore& store, base::AppDirs dirs, QString login, QWidget* parent = nullptr);

};

} // namespace scripts
