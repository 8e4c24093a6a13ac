#include "scripts/frmSCRFilterSimple.h"

#include "scripts/ScriptFilters.h"

#include <QLineEdit>

namespace scripts {

static ui::StoredFilterWindow::Setup setup() {
    ui::StoredFilterWindow::Setup s;
    s.objectName = QStringLiteral("frmSCRFilterSimple");
    s.caption = QStringLiteral("  Script Filter");
    s.files = kSimpleScriptFilterFiles;
    s.personalCaption = QStringLiteral("Show Personal Settings");
    s.textBoxName = QStringLiteral("tbSCRFilter");
    return s;
}

frmSCRFilterSimple::frmSCRFilterSimple(platform::SettingsStore& store, base::AppDirs dirs, QString login,
                                       QWidget* parent)
    : ui::StoredFilterWindow(setup(), store, std::move(dirs), std::move(login), parent) {
    tbSCRFilter = filterBox();
    tbSCRFilter->setText(QStringLiteral("*PLOT*"));
}

} // namespace scripts
