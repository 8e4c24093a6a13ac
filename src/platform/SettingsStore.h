#pragma once

#include <QString>
#include <memory>

namespace platform {

// The per-user settings store: a tree of application, section and key, each key one text value.
// Names are matched without regard to case; values keep embedded CR LF. On Windows it is the
// current user's registry branch; elsewhere one INI file per user.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // The stored value, or def when the key or its section does not exist.
    virtual QString readSetting(const QString& app, const QString& section, const QString& key,
                                const QString& def = QString()) const = 0;
    // Creates section and key as needed. False when the store refused the write.
    virtual bool writeSetting(const QString& app, const QString& section, const QString& key, const QString& value) = 0;
    // Removes a section with all its keys; false when there was no such section.
    virtual bool deleteSection(const QString& app, const QString& section) = 0;

    // A problem met while opening the store (an unreadable or malformed file), for the program
    // to report once; empty when all is well.
    virtual QString problem() const { return QString(); }
};

// The application name every key of the program lies under.
inline const QString kAppName = QStringLiteral("BrixondelPowerTool");

// The user's store: BRIXONDEL_SETTINGS names a file to use instead (tests, portable installs);
// otherwise the registry on Windows and $XDG_CONFIG_HOME/brixondel/settings.ini elsewhere.
std::unique_ptr<SettingsStore> openUserSettings();

} // namespace platform
