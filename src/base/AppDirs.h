#pragma once

#include <QString>

namespace base {

// The application directory and the directories derived from it. Everything the program keeps
// on disk lives in DATA; per-user files there carry the login name in front.
struct AppDirs {
    QString appDir;      // the folder of the program file, no trailing separator
    QString programPath; // appDir with one trailing separator (ProgramPath)

    static AppDirs fromAppDir(const QString& appDir);

    QString data() const;          // appDir + "\DATA"
    QString scripts() const;       // appDir + "\SCRIPTS"
    QString scriptsSimple() const; // appDir + "\SCRIPTS-SIMPLE"
    QString lisp() const;          // appDir + "\LISP"
    // A file in DATA.
    QString dataFile(const QString& name) const;
    // A per-user file in DATA: the login name followed by ending (for example "-list.tmp").
    QString userDataFile(const QString& login, const QString& ending) const;
};

} // namespace base
