#pragma once

#include "base/StoredFilterList.h"
#include "platform/FileError.h"

#include <QString>
#include <QStringList>

namespace base {
struct AppDirs;
}

// The stored file-selector filters: a shared file "DWGFilter.DAT" and a personal one named by the
// login, both in DATA, one filter a line, shown sorted without regard to case.
namespace queue {

inline const base::StoredFilterFiles kDwgFilterFiles{QStringLiteral("DWGFilter.DAT"),
                                                     QStringLiteral("DWGFilterPersonal")};

// The file the filter window shows: the personal one when personal is set.
QString dwgFilterFile(const base::AppDirs& dirs, const QString& login, bool personal);

// The filters of the file, sorted; a missing file is created empty.
QStringList loadDwgFilters(const QString& file);
// Adds text at its sorted place unless it is empty or the very same text (case counts) is there.
bool addDwgFilter(QStringList& filters, const QString& text);
// Every filter in list order, replacing the file.
platform::FileError saveDwgFilters(const QString& file, const QStringList& filters);

} // namespace queue
