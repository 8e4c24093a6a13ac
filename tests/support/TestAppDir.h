#pragma once

#include "base/AppDirs.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A throw-away application directory with DATA, SCRIPTS, SCRIPTS-SIMPLE and LISP, so that no
// test touches the real one.
class TestAppDir {
public:
    TestAppDir();
    bool isValid() const { return m_dir.isValid(); }
    base::AppDirs dirs() const { return base::AppDirs::fromAppDir(root()); }
    QString root() const;
    // A path under the application directory ("DATA/x.txt").
    QString path(const QString& relative) const;
    // Writes raw bytes to a file under the application directory, creating folders as needed.
    QString write(const QString& relative, const QByteArray& bytes) const;
    QByteArray read(const QString& relative) const;

private:
    QTemporaryDir m_dir;
};

// Directory containing the shared sample files, or empty when they are not present.
QString samplesDir();
