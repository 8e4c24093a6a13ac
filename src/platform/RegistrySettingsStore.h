#pragma once

#include "platform/SettingsStore.h"

#ifdef Q_OS_WIN

namespace platform {

// The current user's registry branch: HKEY_CURRENT_USER\<root>\<app>\<section>, each key a REG_SZ
// value holding the text exactly as stored (no escapes added: "@0,0" stays "@0,0"). The registry
// matches names without regard to case. The program's root is "Software\VB and VBA Program
// Settings", where existing installs and outside readers of "Application Path" and "Version" look;
// tests pass a scratch root of their own.
class RegistrySettingsStore : public SettingsStore {
public:
    explicit RegistrySettingsStore(QString root = QStringLiteral("Software\\VB and VBA Program Settings"));

    QString readSetting(const QString& app, const QString& section, const QString& key,
                        const QString& def = QString()) const override;
    bool writeSetting(const QString& app, const QString& section, const QString& key, const QString& value) override;
    bool deleteSection(const QString& app, const QString& section) override;

    // Removes the whole root with everything under it (for a test's scratch root).
    bool removeRoot();

private:
    QString sectionPath(const QString& app, const QString& section) const;
    QString m_root;
};

} // namespace platform

#endif
