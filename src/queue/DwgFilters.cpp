#include "queue/DwgFilters.h"

#include "app/AppDirs.h"
#include "queue/Favorites.h"
#include "ui/FileSystem.h"
#include "ui/TextCompare.h"
#include "ui/TextFile.h"

#include <algorithm>

namespace queue {

QString dwgFilterFile(const app::AppDirs& dirs, const QString& login, bool personal) {
    return personal ? dirs.userDataFile(login, QStringLiteral("-DWGFilter.DAT"))
                    : dirs.dataFile(QStringLiteral("DWGFilter.DAT"));
}

QStringList loadDwgFilters(const QString& file) {
    if (!ui::fs::exists(file)) {
        ui::textfile::writeLines(file, {});
        return {};
    }
    QStringList filters = ui::textfile::readLines(file).lines;
    sortList(filters);
    return filters;
}

bool addDwgFilter(QStringList& filters, const QString& text) {
    if (text.isEmpty() || filters.contains(text, Qt::CaseSensitive))
        return false;
    const auto at = std::upper_bound(filters.begin(), filters.end(), text, [](const QString& a, const QString& b) {
        return ui::TextCompare::compare(a, b) < 0;
    });
    filters.insert(at, text);
    return true;
}

ui::FileError saveDwgFilters(const QString& file, const QStringList& filters) {
    return ui::textfile::writeLines(file, filters);
}

} // namespace queue
