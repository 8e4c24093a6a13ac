#include "tags/ProjectFiles.h"

#include "base/AppDirs.h"
#include "base/Version.h"
#include "batch/PathPieces.h"
#include "platform/Dialogs.h"
#include "platform/FileSystem.h"
#include "platform/Like.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

namespace tags {

namespace {

const QString kActiveExtension = QStringLiteral(".PRJ");
const QString kInactiveExtension = QStringLiteral(".PRX");

const QString kFileAccessError = QStringLiteral("File Access Error");

void reservedCharactersMessage(platform::Dialogs& dialogs) {
    dialogs.inform(QStringLiteral("File could not be created.\r\n"
                                  "(Possibly due to reserved characters in filename)...\r\n"
                                  "\r\n"
                                  "Please do not use characters such as\r\n"
                                  "/ : * ? \" < > |"),
                   QStringLiteral("File Name Error"), platform::Icon::Error);
}

bool writeProtectedRetry(platform::Dialogs& dialogs) {
    return dialogs.ask(QStringLiteral("The File you are attempting to save is 'Write Protected'.\r\n"
                                      "Please change the files attribute to READ/WRITE and RETRY to save your "
                                      "changes."),
                       kFileAccessError, platform::Buttons::RetryCancel,
                       platform::Icon::Warning) == platform::Answer::Retry;
}

} // namespace

QString projectIndexName() {
    return QStringLiteral("PTAGMAN.DAT");
}

ProjectFile readProjectFile(const QString& file) {
    ProjectFile p;
    platform::textfile::LinesResult r = platform::textfile::readLines(file);
    p.error = r.error;
    if (!r.ok())
        return p;
    p.empty = r.lines.isEmpty();
    if (!p.empty) {
        p.path = r.lines.takeFirst();
        p.values = std::move(r.lines);
    }
    return p;
}

QStringList projectFileLines(const QString& path, const QStringList& values) {
    QStringList lines;
    lines.reserve(1 + kProjectValueCount);
    lines.append(path);
    for (int i = 0; i < kProjectValueCount; ++i)
        lines.append(values.value(i));
    return lines;
}

QStringList listProjects(const base::AppDirs& dirs, bool inactive) {
    return platform::fs::listFiles(dirs.data(), QLatin1Char('*') + (inactive ? kInactiveExtension : kActiveExtension));
}

namespace {

// The name DATA holds for name (see findDataFile).
QString dataName(const base::AppDirs& dirs, const QString& name) {
    if (name.isEmpty())
        return name;
    // The listing, not an existence test: on Windows "a.PRJ" exists when DATA holds "a.prj", and
    // the name the file really has is the one to give back. An exact match wins over another case.
    const QString found = platform::fs::findFileName(dirs.data(), name);
    return found.isEmpty() ? name : found;
}

} // namespace

QString findDataFile(const base::AppDirs& dirs, const QString& name) {
    return dirs.dataFile(dataName(dirs, name));
}

QString projectFileName(const QString& projectName, bool inactive) {
    // A name typed with its extension (JOB.PRJ) is the whole file name. Only the two extensions
    // the lists show count: any other ending (APR1, SUPER-PRO, JOB.PRK) would give a file that
    // neither list shows, so the project would seem lost the moment it is saved.
    const QStringView end = QStringView(projectName).right(4);
    // The length test keeps a bare .PRJ from counting as a complete name; it becomes .PRJ.PRJ for
    // an active project. JOB.prx comes back unchanged whatever inactive says, while JOB with
    // inactive set gives JOB.PRX.
    if (projectName.size() > 4 && (end.compare(kActiveExtension, Qt::CaseInsensitive) == 0 ||
                                   end.compare(kInactiveExtension, Qt::CaseInsensitive) == 0))
        return projectName;
    return projectName + (inactive ? kInactiveExtension : kActiveExtension);
}

bool hasReservedCharacters(const QString& fileName) {
    // Slashes and the colon are included, so an accepted name cannot point into another folder or
    // drive. Control characters, codes below 32, are refused as well.
    static const QString reserved = QStringLiteral("/\\:*?\"<>|");
    for (const QChar c : fileName) {
        if (c.unicode() < 32 || reserved.contains(c))
            return true;
    }
    return false;
}

std::optional<QString> saveProject(const base::AppDirs& dirs, platform::Dialogs& dialogs, const QString& projectName,
                                   bool inactive, const QString& path, const QStringList& values) {
    if (projectName.isEmpty())
        return std::nullopt;
    const QString fileName = projectFileName(projectName, inactive);
    if (hasReservedCharacters(fileName)) {
        reservedCharactersMessage(dialogs);
        return std::nullopt;
    }
    // An existing project of that name in another letter case is the one being saved.
    const QString name = dataName(dirs, fileName);
    const QString file = dirs.dataFile(name);
    const QStringList lines = projectFileLines(path, values);
    for (;;) {
        const platform::FileError e = platform::textfile::writeLines(file, lines);
        if (e == platform::FileError::None)
            return name;
        if (e == platform::FileError::AccessDenied) {
            if (writeProtectedRetry(dialogs))
                continue;
            return std::nullopt;
        }
        reportManagerError(dialogs, e, QStringLiteral("cmdSave_Click"));
        return std::nullopt;
    }
}

bool deleteProject(const base::AppDirs& dirs, platform::Dialogs& dialogs, const QString& projectName, bool inactive) {
    const QString fileName = projectName + (inactive ? kInactiveExtension : kActiveExtension);
    // A name that would lead out of DATA names no project file there.
    const platform::FileError e = hasReservedCharacters(fileName)
                                      ? platform::FileError::NotFound
                                      : platform::fs::removeFile(findDataFile(dirs, fileName));
    if (e != platform::FileError::None) {
        reportManagerError(dialogs, e, QStringLiteral("cmdDelete_Click"));
        return false;
    }
    return true;
}

bool switchProjectMode(const base::AppDirs& dirs, platform::Dialogs& dialogs, const QString& fileName,
                       bool makeInactive) {
    if (fileName.size() < 4 || hasReservedCharacters(fileName)) {
        reportManagerError(dialogs, platform::FileError::NotFound, QStringLiteral("cmdProjMode_Click"));
        return false;
    }
    const QString newName = batch::fileBaseName(fileName) + (makeInactive ? kInactiveExtension : kActiveExtension);
    const QString target = dirs.dataFile(newName);
    // Names count without regard to case, as the lists find them.
    if (platform::fs::exists(findDataFile(dirs, newName))) {
        dialogs.inform(QStringLiteral("Attempting to rename file to ") + platform::path::displayCase(target) +
                           QStringLiteral(", but a file with that name already exists.\r\n"
                                          "You must delete or rename either the source or the destination to "
                                          "continue."),
                       kFileAccessError, platform::Icon::Warning);
        return false;
    }
    if (const platform::FileError e = platform::fs::renameFile(dirs.dataFile(fileName), target);
        e != platform::FileError::None) {
        reportManagerError(dialogs, e, QStringLiteral("cmdProjMode_Click"));
        return false;
    }
    return true;
}

platform::FileError writeProjectIndex(const base::AppDirs& dirs, const QStringList& activeList) {
    QStringList entries;
    for (const QString& name : activeList) {
        if (platform::Like(name, u"*.PRJ"))
            entries.append(name);
    }
    return platform::textfile::writeLines(dirs.dataFile(projectIndexName()), entries);
}

void reportManagerError(platform::Dialogs& dialogs, platform::FileError error, const QString& routine) {
    dialogs.inform(QStringLiteral("Error %1 (%2) in procedure %3 of Form frmProjectTagManager")
                       .arg(platform::errorNumber(error))
                       .arg(platform::errorDescription(error), routine),
                   base::kProductName);
}

} // namespace tags
