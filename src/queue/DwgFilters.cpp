/*
 * Forwards the drawing-filter calls to the stored-filter functions in base; addDwgFilter turns the
 * returned position into a bool, so an entry placed at position 0 still counts as added.
 */
#include "queue/DwgFilters.h"

namespace queue {

QString dwgFilterFile(const base::AppDirs& dirs, const QString& login, bool personal) {
    return base::storedFilterFile(dirs, login, kDwgFilterFiles.fileName, personal);
}

QStringList loadDwgFilters(const QString& file) {
    return base::loadStoredFilters(file);
}

bool addDwgFilter(QStringList& filters, const QString& text) {
    return base::addStoredFilter(filters, text) >= 0;
}

platform::FileError saveDwgFilters(const QString& file, const QStringList& filters) {
    return base::saveStoredFilters(file, filters);
}

} // namespace queue
