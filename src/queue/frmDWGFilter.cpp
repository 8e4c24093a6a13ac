/*
 * Sets up the stored-filter window for drawing filters: setup() fills in the names, captions and
 * filter files, and the base class receives them before this class's own part is constructed.
 */
#include "queue/frmDWGFilter.h"

#include "queue/DwgFilters.h"

namespace queue {

static app::StoredFilterWindow::Setup setup() {
    app::StoredFilterWindow::Setup s;
    s.objectName = QStringLiteral("frmDWGFilter");
    s.caption = QStringLiteral(" Manage Filters");
    s.files = kDwgFilterFiles;
    s.personalCaption = QStringLiteral("Show Personal Filters");
    s.textBoxName = QStringLiteral("tbDWGFilter");
    s.multiSelect = true;
    return s;
}

frmDWGFilter::frmDWGFilter(ui::SettingsStore& store, app::AppDirs dirs, QString login, QWidget* parent)
    : app::StoredFilterWindow(setup(), store, std::move(dirs), std::move(login), parent) {
    // Fetched in the body because the base must be constructed first.
    tbDWGFilter = filterBox();
}

} // namespace queue
