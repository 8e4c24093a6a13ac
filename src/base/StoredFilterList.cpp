#include "base/StoredFilterList.h"

#include "base/AppDirs.h"
#include "platform/FileSystem.h"
#include "platform/SettingsStore.h"
#include "platform/TextCompare.h"
#include "platform/TextFile.h"

#include <algorithm>

namespace base {

static const QString kStartup = QStringLiteral("Startup");

static bool before(const QString& a, const QString& b) {
    return platform::TextCompare::compare(a, b) < 0;
}

QString storedFilterFile(const AppDirs& dirs, const QString& login, const QString& fileName, bool personal) {
    return personal ? dirs.userDataFile(login, QLatin1Char('-') + fileName) : dirs.dataFile(fileName);
}

QStringList loadStoredFilters(const QString& file) {
    if (!platform::fs::exists(file)) {
        platform::textfile::writeLines(file, {});
        return {};
    }
    QStringList filters = platform::textfile::readLines(file).lines;
    // A sorted list box takes each line at its place after the equal ones: a stable sort.
    std::stable_sort(filters.begin(), filters.end(), before);
    return filters;
}

int addStoredFilter(QStringList& filters, const QString& text) {
    if (text.isEmpty() || filters.contains(text, Qt::CaseSensitive))
        return -1;
    const auto at = std::upper_bound(filters.begin(), filters.end(), text, before);
    const int index = int(at - filters.begin());
    filters.insert(index, text);
    return index;
}

platform::FileError saveStoredFilters(const QString& file, const QStringList& filters) {
    return platform::textfile::writeLines(file, filters);
}

bool storedFilterPersonal(const platform::SettingsStore& store, const QString& settingKey) {
    return store.readSetting(platform::kAppName, kStartup, settingKey, QStringLiteral("0")) == QLatin1String("1");
}

void setStoredFilterPersonal(platform::SettingsStore& store, const QString& settingKey, bool personal) {
    store.writeSetting(platform::kAppName, kStartup, settingKey, personal ? QStringLiteral("1") : QStringLiteral("0"));
}

} // namespace base
