#include "scripts/frmSCRFilter.h"

#include "scripts/ScriptFilters.h"

#include <QLineEdit>

namespace scripts {

static ui::StoredFilterWindow::Setup setup() {
    ui::StoredFilterWindow::Setup s;
    s.objectName = QStringLiteral("frmSCRFilter");
    s.caption = QStringLiteral("  Script Filter");
    s.files = kScriptFilterFiles;
    s.personalCaption = QStringLiteral("Show Personal Filters");
    s.textBoxName = QStringLiteral("tbSCRFilter");
    return s;
}

frmSCRFilter::frmSCRFilter(platform::SettingsStore& store, base::AppDirs dirs, QString login, QWidget* parent)
    : ui::StoredFilterWindow(setup(), store, std::move(dirs), std::move(login), parent) {
    tbSCRFilter = filterBox();
    tbSCRFilter->setText(QStringLiteral("*PLOT*"));
}

} // namespace scripts
