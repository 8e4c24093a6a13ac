/*
 * Loads, extends and saves a sorted list of filters kept in a text file. Loading and adding use
 * the same comparison, so addStoredFilter needs a list from loadStoredFilters or one sorted the
 * same way. Adding changes only the list in memory; the caller then passes it to
 * saveStoredFilters.
 */
#include "app/StoredFilterList.h"

#include "app/AppDirs.h"
#include "ui/FileSystem.h"
#include "ui/SettingsStore.h"
#include "ui/TextCompare.h"
#include "ui/TextFile.h"

#include <algorithm>

namespace app {

static const QString kStartup = QStringLiteral("Startup");

static bool before(const QString& a, const QString& b) {
    // Equal texts must give false here, as the standard sort and search functions require.
    return ui::TextCompare::compare(a, b) < 0;
}

QString storedFilterFile(const AppDirs& dirs, const QString& login, const QString& fileName, bool personal) {
    return personal ? dirs.userDataFile(login, QLatin1Char('-') + fileName) : dirs.dataFile(fileName);
}

QStringList loadStoredFilters(const QString& file) {
    if (!ui::fs::exists(file)) {
        ui::textfile::writeLines(file, {});
        return {};
    }
    QStringList filters = ui::textfile::readLines(file).lines;
    // A sorted list box takes each line at its place after the equal ones: a stable sort.
    std::stable_sort(filters.begin(), filters.end(), before);
    return filters;
}

int addStoredFilter(QStringList& filters, const QString& text) {
    if (text.isEmpty() || filters.contains(text, Qt::CaseSensitive))
        return -1;
    // Adding "*.DWG" to "*.dwg", "*.dxf" gives index 1: it differs from the first by case, so it
    // is no duplicate, but it sorts as equal and goes after it.
    const auto at = std::upper_bound(filters.begin(), filters.end(), text, before);
    // The index is taken before the insertion, which may invalidate the iterator.
    const int index = int(at - filters.begin());
    filters.insert(index, text);
    return index;
}

ui::FileError saveStoredFilters(const QString& file, const QStringList& filters) {
    return ui::textfile::writeLines(file, filters);
}

bool storedFilterPersonal(const ui::SettingsStore& store, const QString& settingKey) {
    return store.ReadSetting(ui::kAppName, kStartup, settingKey, QStringLiteral("0")) == QLatin1String("1");
}

void setStoredFilterPersonal(ui::SettingsStore& store, const QString& settingKey, bool personal) {
    store.WriteSetting(ui::kAppName, kStartup, settingKey, personal ? QStringLiteral("1") : QStringLiteral("0"));
}

} // namespace app
