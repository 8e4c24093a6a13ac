#pragma once

#include "ui/StoredFilterWindow.h"

class QLineEdit;

namespace queue {

// " Manage Filters": the stored file-selector filters, shared or personal. A double-click hands a
// filter to the file selector.
class frmDWGFilter : public ui::StoredFilterWindow {
    Q_OBJECT

public:
    frmDWGFilter(platform::SettingsStore& store, base::AppDirs dirs, QString login, QWidget* parent = nullptr);

    QLineEdit* tbDWGFilter = nullptr;
};

} // namespace queue
