/*
 * Sets up the general stored-filters dialog for the drawing filters; its behaviour comes from the
 * base class.
 */
#include "queue/DrawingFiltersDialog.h"

#include "queue/DwgFilters.h"

namespace queue {

// A free function, since its result is an argument to the base constructor, before any member
// exists.
static ui::StoredFiltersDialog::Setup setup() {
    ui::StoredFiltersDialog::Setup s;
    s.objectName = QStringLiteral("DrawingFiltersDialog");
    s.caption = QStringLiteral(" Manage Filters");
    s.files = kDwgFilterFiles;
    s.personalCaption = QStringLiteral("Show Personal Filters");
    s.multiSelect = true;
    return s;
}

DrawingFiltersDialog::DrawingFiltersDialog(platform::SettingsStore& store, base::AppDirs dirs, QString login,
                                           QWidget* parent)
    : ui::StoredFiltersDialog(setup(), store, std::move(dirs), std::move(login), parent) {}

} // namespace queue
