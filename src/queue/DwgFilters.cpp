/*
 * Connects the file-selector filters to the shared stored-filter code, adding only this list's
 * file names and a plain yes-or-no answer when a filter is added.
 */
#include "queue/DwgFilters.h"

namespace queue {

QString dwgFilterFile(const app::AppDirs& dirs, const QString& login, bool personal) {
    return app::storedFilterFile(dirs, login, kDwgFilterFiles.fileName, personal);
}

QStringList loadDwgFilters(const QString& file) {
    return app::loadStoredFilters(file);
}

bool addDwgFilter(QStringList& filters, const QString& text) {
    return app::addStoredFilter(filters, text) >= 0;
}

ui::FileError saveDwgFilters(const QString& file, const QStringList& filters) {
    return app::saveStoredFilters(file, filters);
}

} // namespace queue
