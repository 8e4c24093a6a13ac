#include "platform/SettingsStore.h"

#include "platform/IniSettingsStore.h"

#include <QStandardPaths>
#include <QtGlobal>

#ifdef Q_OS_WIN
#include "platform/RegistrySettingsStore.h"
#endif

namespace platform {

std::unique_ptr<SettingsStore> openUserSettings() {
    const QString over = qEnvironmentVariable("BRIXONDEL_SETTINGS");
    if (!over.isEmpty())
        return std::make_unique<IniSettingsStore>(over);
#ifdef Q_OS_WIN
    return std::make_unique<RegistrySettingsStore>();
#else
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return std::make_unique<IniSettingsStore>(base + QLatin1String("/brixondel/settings.ini"));
#endif
}

} // namespace platform
