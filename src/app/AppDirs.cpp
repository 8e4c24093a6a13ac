/*
 * Builds the paths of the program's folders and data files from the application folder, working
 * them out afresh at each call.
 */
#include "app/AppDirs.h"

#include "ui/Paths.h"

namespace app {

// Both stored forms come from one argument; changing appDir alone later would move the folders but
// leave programPath behind.
AppDirs AppDirs::fromAppDir(const QString& appDir) {
    AppDirs d;
    d.appDir = appDir;
    d.programPath = ui::path::withSeparator(appDir);
    return d;
}

QString AppDirs::data() const {
    return ui::path::join(appDir, QStringLiteral("DATA"));
}
QString AppDirs::scripts() const {
    return ui::path::join(appDir, QStringLiteral("SCRIPTS"));
}
QString AppDirs::scriptsSimple() const {
    return ui::path::join(appDir, QStringLiteral("SCRIPTS-SIMPLE"));
}
QString AppDirs::lisp() const {
    return ui::path::join(appDir, QStringLiteral("LISP"));
}
QString AppDirs::dataFile(const QString& name) const {
    return ui::path::join(data(), name);
}
QString AppDirs::userDataFile(const QString& login, const QString& ending) const {
    return dataFile(login + ending);
}

} // namespace app
