#pragma once

#include "app/StoredFilterWindow.h"

class QLineEdit;

namespace scripts {

// "  Script Filter" for the simple-mode script list: its own stored filter texts, shared or
// personal. A double-click hands a filter to the simple-mode filter box.
class frmSCRFilterSimple : public app::StoredFilterWindow {
    Q_OBJECT

public:
    frmSCRFilterSimple(ui::SettingsStore& store, app::AppDirs dirs, QString login, QWidget* parent = nullptr);

    QLineEdit* tbSCRFilter = nullptr;
};

} // namespace scripts
