#include "platform/RegistrySettingsStore.h"

#ifdef Q_OS_WIN

#include <windows.h>

#include <vector>

namespace platform {

static const wchar_t* wide(const QString& s) {
    return reinterpret_cast<const wchar_t*>(s.utf16());
}

RegistrySettingsStore::RegistrySettingsStore(QString root) : m_root(std::move(root)) {}

QString RegistrySettingsStore::sectionPath(const QString& app, const QString& section) const {
    return m_root + QLatin1Char('\\') + app + QLatin1Char('\\') + section;
}

QString RegistrySettingsStore::readSetting(const QString& app, const QString& section, const QString& key,
                                           const QString& def) const {
    HKEY h = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, wide(sectionPath(app, section)), 0, KEY_QUERY_VALUE, &h) != ERROR_SUCCESS)
        return def;
    DWORD type = 0;
    DWORD size = 0;
    QString out = def;
    if (RegQueryValueExW(h, wide(key), nullptr, &type, nullptr, &size) == ERROR_SUCCESS) {
        std::vector<BYTE> data(size + sizeof(wchar_t));
        if (RegQueryValueExW(h, wide(key), nullptr, &type, data.data(), &size) == ERROR_SUCCESS) {
            if (type == REG_SZ || type == REG_EXPAND_SZ) {
                // A stored string need not end with its terminator; the size says where it ends.
                qsizetype chars = qsizetype(size / sizeof(wchar_t));
                const auto* text = reinterpret_cast<const char16_t*>(data.data());
                while (chars > 0 && text[chars - 1] == 0)
                    --chars;
                out = QString::fromUtf16(text, chars);
            } else if (type == REG_DWORD && size == sizeof(DWORD)) {
                out = QString::number(*reinterpret_cast<const DWORD*>(data.data()));
            }
        }
    }
    RegCloseKey(h);
    return out;
}

bool RegistrySettingsStore::writeSetting(const QString& app, const QString& section, const QString& key,
                                         const QString& value) {
    HKEY h = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, wide(sectionPath(app, section)), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &h,
                        nullptr) != ERROR_SUCCESS)
        return false;
    const DWORD bytes = DWORD((value.size() + 1) * qsizetype(sizeof(wchar_t)));
    const LONG r = RegSetValueExW(h, wide(key), 0, REG_SZ, reinterpret_cast<const BYTE*>(wide(value)), bytes);
    RegCloseKey(h);
    return r == ERROR_SUCCESS;
}

// The key with everything under it; false when there was no such key.
static bool deleteKey(const QString& path) {
    if (RegDeleteTreeW(HKEY_CURRENT_USER, wide(path)) != ERROR_SUCCESS)
        return false;
    // Some versions leave the emptied key itself behind.
    RegDeleteKeyW(HKEY_CURRENT_USER, wide(path));
    return true;
}

bool RegistrySettingsStore::deleteSection(const QString& app, const QString& section) {
    return deleteKey(sectionPath(app, section));
}

bool RegistrySettingsStore::removeRoot() {
    return deleteKey(m_root);
}

} // namespace platform

#endif
