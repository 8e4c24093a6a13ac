#include "base/AppDirs.h"

#include "platform/Paths.h"

namespace base {

AppDirs AppDirs::fromAppDir(const QString& appDir) {
    AppDirs d;
    d.appDir = appDir;
    d.programPath = platform::path::withSeparator(appDir);
    return d;
}

QString AppDirs::data() const {
    return platform::path::join(appDir, QStringLiteral("DATA"));
}
QString AppDirs::scripts() const {
    return platform::path::join(appDir, QStringLiteral("SCRIPTS"));
}
QString AppDirs::scriptsSimple() const {
    return platform::path::join(appDir, QStringLiteral("SCRIPTS-SIMPLE"));
}
QString AppDirs::lisp() const {
    return platform::path::join(appDir, QStringLiteral("LISP"));
}
QString AppDirs::dataFile(const QString& name) const {
    return platform::path::join(data(), name);
}
QString AppDirs::userDataFile(const QString& login, const QString& ending) const {
    return dataFile(login + ending);
}

} // namespace base
