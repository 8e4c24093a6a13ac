/*
 * Starts the windowed program: it builds the dialogs, shell, clock and settings store, bundles
 * them for the main window, loads that window and enters the event loop.
 */
#include "app/AppDirs.h"
#include "app/Startup.h"
#include "app/Version.h"
#include "app/frmMain.h"
#include "ui/Clock.h"
#include "ui/QtDialogs.h"
#include "ui/QtShell.h"
#include "ui/SettingsStore.h"
#include "ui/System.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(app::kProductName);

    // The services below hold plain pointers to these objects. They are declared before the main
    // window, so they are destroyed after it.
    ui::QtDialogs dialogs;
    ui::QtShell shell;
    ui::SystemClock clock;
    const std::unique_ptr<ui::SettingsStore> store = ui::openUserSettings();
    if (!store->problem().isEmpty())
        dialogs.inform(store->problem(), QStringLiteral("Brixondel Message"), ui::Icon::Warning);

    app::recordVersion(*store);

    app::Services services;
    services.store = store.get();
    services.dialogs = &dialogs;
    services.shell = &shell;
    services.clock = &clock;
    services.dirs = app::AppDirs::fromAppDir(app::applicationDirectory());
    services.login = ui::CurrentUserName();
    services.computer = ui::CurrentComputerName();

    app::frmMain main(services);
    dialogs.setParent(&main);
    // A false result ends the program before the window is shown, with exit code 0.
    if (!main.Form_Load())
        return 0;
    main.show();
    main.showTipsAtStart();
    app::recordApplicationPath(*store, services.dirs);
    return QApplication::exec();
}
