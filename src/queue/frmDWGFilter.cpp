/*
 * Sets up the shared stored-filter window for drawing filters: its texts, its filter files and
 * multiple selection. The behaviour itself comes from the base class.
 */
#include "queue/frmDWGFilter.h"

#include "queue/DwgFilters.h"

namespace queue {

static ui::StoredFilterWindow::Setup setup() {
    ui::StoredFilterWindow::Setup s;
    s.objectName = QStringLiteral("frmDWGFilter");
    s.caption = QStringLiteral(" Manage Filters");
    s.files = kDwgFilterFiles;
    s.personalCaption = QStringLiteral("Show Personal Filters");
    s.textBoxName = QStringLiteral("tbDWGFilter");
    s.multiSelect = true;
    return s;
}

frmDWGFilter::frmDWGFilter(platform::SettingsStore& store, base::AppDirs dirs, QString login, QWidget* parent)
    : ui::StoredFilterWindow(setup(), store, std::move(dirs), std::move(login), parent) {
    // A second pointer to the base window's own box, available once the base constructor has run.
    tbDWGFilter = filterBox();
}

} // namespace queue
