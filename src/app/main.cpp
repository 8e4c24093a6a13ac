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
#include <QTimer>
#include <cstdio>
#include <cstring>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

static const char* const kUsage =
    "Usage: brixondel [--help | --version | --start-and-quit]\n\n"
    "Starts Brixondel. Its settings are kept in the registry on Windows and in\n"
    "~/.config/brixondel/settings.ini elsewhere (BRIXONDEL_SETTINGS names another file).\n\n"
    "  --help            show this text\n"
    "  --version         print the program version\n"
    "  --start-and-quit  start as usual, show the main window, then end without saving\n"
    "                    anything (a check that an installed copy starts)\n"
    "Exit codes: 0 done; 2 unknown argument.\n";

// A program without a console on Windows still answers --help and --version in the console it was
// started from.
static void useParentConsole() {
#ifdef Q_OS_WIN
    if (AttachConsole(ATTACH_PARENT_PROCESS)) {
        std::freopen("CONOUT$", "w", stdout);
        std::freopen("CONOUT$", "w", stderr);
    }
#endif
}

int main(int argc, char** argv) {
    // --help and --version answer before any window exists, so they need no display.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            useParentConsole();
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            useParentConsole();
            std::printf("%s\n", qPrintable(base::programVersion()));
            return 0;
        }
    }

    QApplication qapp(argc, argv);
    QApplication::setApplicationName(base::kProductName);

    // What is left once Qt took its own arguments (-platform and the like).
    bool startAndQuit = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--start-and-quit") == 0) {
            startAndQuit = true;
            continue;
        }
        useParentConsole();
        std::fprintf(stderr, "brixondel: unknown argument '%s'\n\n%s", argv[i], kUsage);
        return 2;
    }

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
    if (startAndQuit) {
        // Ends from the event loop once the window has been shown, before anything could ask.
        QTimer::singleShot(0, &qapp, &QCoreApplication::quit);
        return QApplication::exec();
    }
    main.showTipOfTheDayAtStart();
    base::recordApplicationPath(*store, services.dirs);
    return QApplication::exec();
}
