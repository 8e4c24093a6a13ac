#pragma once

#include <QString>

namespace base {

// The product name as titles and messages use it.
inline const QString kProductName = QStringLiteral("Brixondel");

// major.minor.revision, from the one project version of the build.
QString programVersion();

// "Brixondel v" and the version: the main window's title.
QString programTitle();

} // namespace base
