#include "scripts/SimpleScriptFiltersDialog.h"

#include "scripts/ScriptFilters.h"

#include <QLineEdit>

namespace scripts {

static ui::StoredFiltersDialog::Setup setup() {
    ui::StoredFiltersDialog::Setup s;
    s.objectName = QStringLiteral("SimpleScriptFiltersDialog");
    s.caption = QStringLiteral("  Script Filter");
    s.files = kSimpleScriptFilterFiles;
    s.personalCaption = QStringLiteral("Show Personal Settings");
    return s;
}

SimpleScriptFiltersDialog::SimpleScriptFiltersDialog(platform::SettingsStore& store, base::AppDirs dirs, QString login,
                                                     QWidget* parent)
    : ui::StoredFiltersDialog(setup(), store, std::move(dirs), std::move(login), parent) {
    filterEdit->setText(QStringLiteral("*PLOT*"));
}

} // namespace scripts
