#include "app/frmMain.h"

#include "app/Startup.h"
#include "app/Version.h"

#include <QMenuBar>

namespace app {

frmMain::frmMain(const Services& services, QWidget* parent) : QMainWindow(parent), m_services(services) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(programTitle());
    menuBar();
}

// The controls need no delete here; they are children of the window and go with it.
frmMain::~frmMain() = default;

bool frmMain::Form_Load() {
    ProgramPath = m_services.dirs.appDir;
    if (!acceptApplicationDirectory(m_services.dirs.appDir, *m_services.dialogs))
        return false;
    ProgramPath = m_services.dirs.programPath;
    return true;
}

} // namespace app
