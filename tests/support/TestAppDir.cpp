/*
 * Builds the application's folder tree in a temporary directory and resolves relative names
 * against it; write and read both go through path, so they work on the same tree.
 */
#include "TestAppDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

TestAppDir::TestAppDir() {
    QDir d(m_dir.path());
    for (const char* sub : {"DATA", "SCRIPTS", "SCRIPTS-SIMPLE", "LISP"})
        d.mkpath(QLatin1String(sub));
}

QString TestAppDir::root() const {
    return QDir::toNativeSeparators(m_dir.path());
}

QString TestAppDir::path(const QString& relative) const {
    return QDir::toNativeSeparators(m_dir.path() + QLatin1Char('/') + relative);
}

QString TestAppDir::write(const QString& relative, const QByteArray& bytes) const {
    const QString p = path(relative);
    QDir().mkpath(QFileInfo(p).absolutePath());
    QFile f(p);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
    return p;
}

QByteArray TestAppDir::read(const QString& relative) const {
    QFile f(path(relative));
    // A file that cannot be opened reads as empty, so a test that must tell missing from empty
    // checks existence separately.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString samplesDir() {
    const QString dir = qEnvironmentVariable("BRIXONDEL_SAMPLES");
    return !dir.isEmpty() && QFileInfo(dir).isDir() ? dir : QString();
}
