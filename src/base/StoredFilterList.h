#pragma once

#include "platform/FileError.h"

#include <QString>
#include <QStringList>

namespace platform {
class SettingsStore;
}

namespace base {
struct AppDirs;

// Which stored filter list a filter window keeps: a shared file in DATA for the whole installation
// and a personal one with the login name in front ("<login>-<fileName>"), one filter a line, shown
// sorted without regard to case. settingKey (section "Startup") remembers which of the two the
// window showed last ("1" personal, "0" shared).
struct StoredFilterFiles {
    QString fileName;
    QString settingKey;
};

// The file a window shows: the personal one when personal is set.
QString storedFilterFile(const AppDirs& dirs, const QString& login, const QString& fileName, bool personal);

// The filters of the file, sorted; a missing file is created empty. A file that cannot be read
// gives what could be read (nothing).
QStringList loadStoredFilters(const QString& file);
// Adds text at its sorted place (after any equal ones) unless it is empty or the very same text
// (case counts) is there. Returns the index it went to, or -1.
int addStoredFilter(QStringList& filters, const QString& text);
// Every filter in list order, replacing the file.
platform::FileError saveStoredFilters(const QString& file, const QStringList& filters);

// Whether the window shows the personal list, as stored (default: shared).
bool storedFilterPersonal(const platform::SettingsStore& store, const QString& settingKey);
void setStoredFilterPersonal(platform::SettingsStore& store, const QString& settingKey, bool personal);

} // namespace base
