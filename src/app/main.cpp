#include "app/MainWindow.h"
#include "base/AppDirs.h"
#include "base/Startup.h"
#include "base/Version.h"
#include "platform/Clock.h"
#include "platform/SettingsStore.h"
#include "platform/System.h"
#include "ui/QtDialogs.h"
#include "ui/QtShell.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(base::kProductName);

    ui::QtDialogs dialogs;
    ui::QtShell shell;
    platform::SystemClock clock;
    const std::unique_ptr<platform::SettingsStore> store = platform::openUserSettings();
    if (!store->problem().isEmpty())
        dialogs.inform(store->problem(), QStringLiteral("Brixondel Message"), platform::Icon::Warning);

    base::recordVersion(*store);

    base::Services services;
    services.store = store.get();
    services.dialogs = &dialogs;
    services.shell = &shell;
    services.clock = &clock;
    services.dirs = base::AppDirs::fromAppDir(base::applicationDirectory());
    services.login = platform::currentUserName();
    services.computer = platform::currentComputerName();

    app::MainWindow main(services);
    dialogs.setParent(&main);
    if (!main.loadAtStart())
        return 0;
    main.show();
    main.showTipOfTheDayAtStart();
    base::recordApplicationPath(*store, services.dirs);
    return QApplication::exec();
}
