#include "base/Version.h"

#include "brixondel_version.h"

namespace base {

QString programVersion() {
    return QStringLiteral("%1.%2.%3")
        .arg(BRIXONDEL_VERSION_MAJOR)
        .arg(BRIXONDEL_VERSION_MINOR)
        .arg(BRIXONDEL_VERSION_PATCH);
}

QString programTitle() {
    return kProductName + QLatin1String(" v") + programVersion();
}

} // namespace base
