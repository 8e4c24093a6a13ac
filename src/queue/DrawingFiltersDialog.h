#pragma once

#include "ui/StoredFiltersDialog.h"

namespace queue {

// " Manage Filters": the stored file-selector filters, shared or personal. A double-click hands a
// filter to the file selector.
class DrawingFiltersDialog : public ui::StoredFiltersDialog {
    Q_OBJECT

public:
    DrawingFiltersDialog(platform::SettingsStore& store, base::AppDirs dirs, QString login, QWidget* parent = nullptr);
};

} // namespace queue
