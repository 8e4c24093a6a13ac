#include "scripts/ScriptFiltersDialog.h"

#include "scripts/ScriptFilters.h"

#include <QLineEdit>

namespace scripts {

static ui::StoredFiltersDialog::Setup setup() {
    ui::StoredFiltersDialog::Setup s;
    s.objectName = QStringLiteral("ScriptFiltersDialog");
    s.caption = QStringLiteral("  Script Filter");
    s.files = kScriptFilterFiles;
    s.personalCaption = QStringLiteral("Show Personal Filters");
    return s;
}

ScriptFiltersDialog::ScriptFiltersDialog(platform::SettingsStore& store, base::AppDirs dirs, QString login,
                                         QWidget* parent)
    : ui::StoredFiltersDialog(setup(), store, std::move(dirs), std::move(login), parent) {
    filterEdit->setText(QStringLiteral("*PLOT*"));
}

} // namespace scripts
