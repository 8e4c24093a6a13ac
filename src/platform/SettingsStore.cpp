#include "platform/SettingsStore.h"

#include "platform/IniSettingsStore.h"

#include <QStandardPaths>
#include <QtGlobal>

#ifdef Q_OS_WIN
#include <QSettings>
#endif

namespace platform {

#ifdef Q_OS_WIN
// The current user's registry branch, where the registry already matches names without regard
// to case: HKEY_CURRENT_USER\Software\VB and VBA Program Settings\<app>\<section>, the place
// outside readers of "Application Path" and "Version" look.
class RegistrySettingsStore : public SettingsStore {
public:
    QString readSetting(const QString& app, const QString& section, const QString& key,
                        const QString& def) const override {
        QSettings s(root(app), QSettings::NativeFormat);
        s.beginGroup(section);
        return s.value(key, def).toString();
    }
    bool writeSetting(const QString& app, const QString& section, const QString& key, const QString& value) override {
        QSettings s(root(app), QSettings::NativeFormat);
        s.beginGroup(section);
        s.setValue(key, value);
        s.endGroup();
        s.sync();
        return s.status() == QSettings::NoError;
    }
    bool deleteSection(const QString& app, const QString& section) override {
        QSettings s(root(app), QSettings::NativeFormat);
        bool found = false;
        for (const QString& g : s.childGroups())
            found = found || g.compare(section, Qt::CaseInsensitive) == 0;
        if (!found)
            return false;
        s.remove(section);
        s.sync();
        return s.status() == QSettings::NoError;
    }

private:
    static QString root(const QString& app) {
        return QStringLiteral("HKEY_CURRENT_USER\\Software\\VB and VBA Program Settings\\") + app;
    }
};
#endif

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
