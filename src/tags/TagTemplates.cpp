/*
 * Stores and loads tag templates, text files in the data folder with one value per line. Loading,
 * saving, locking and deleting go through locate, which turns a file name into a path inside that
 * folder or into nothing. Some failures are shown to the user here, while others are only
 * returned, so callers have to look at the result. The free functions at the end copy loaded lines
 * into the caller's tag array.
 */
#include "tags/TagTemplates.h"

#include "base/Version.h"
#include "platform/Dialogs.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

namespace tags {

namespace {

const QLatin1String kExtension(".TAG");

bool holdsSeparator(const QString& name) {
    return platform::path::lastSeparator(name) >= 0;
}

void reportError(platform::Dialogs& dialogs, int number, const QString& description, const char* routine) {
    // Description and routine go into one arg call, so a percent sign with a digit inside the
    // description is not taken for a place marker.
    dialogs.inform(QStringLiteral("Error %1 (%2) in procedure %3 of Form frmVARSetup")
                       .arg(number)
                       .arg(description, QLatin1String(routine)),
                   base::kProductName);
}

void reportError(platform::Dialogs& dialogs, platform::FileError e, const char* routine) {
    reportError(dialogs, platform::errorNumber(e), platform::errorDescription(e), routine);
}

} // namespace

QString TagTemplates::fileName(const QString& name) {
    return name + kExtension;
}

QStringList TagTemplates::names() const {
    // Every file counts, a dot-file ".TAG" (a template saved with an empty name) included.
    return platform::fs::namesWithExtension(m_dataDir, kExtension);
}

// Gives an empty string both for a name with a separator and for one not found, so callers need a
// single check. The path uses the name as the folder lookup returned it, not as it was asked for.
QString TagTemplates::locate(const QString& fileName) const {
    if (holdsSeparator(fileName))
        return QString();
    const QString match = platform::fs::findFileName(m_dataDir, fileName);
    return match.isEmpty() ? QString() : platform::path::join(m_dataDir, match);
}

// A template that does not exist counts as not locked.
bool TagTemplates::isLocked(const QString& fileName) const {
    const QString path = locate(fileName);
    return !path.isEmpty() && (platform::fs::attributes(path).attributes & platform::fs::ReadOnly);
}

platform::FileError TagTemplates::setLocked(const QString& fileName, bool locked) const {
    const QString path = locate(fileName);
    if (path.isEmpty())
        return platform::FileError::NotFound;
    return platform::fs::setReadOnly(path, locked);
}

// A missing file gives NotFound without a message, while a failed read is also reported. In both
// cases found stays false and the status keeps its first text.
TemplateLoad TagTemplates::loadFile(platform::Dialogs& dialogs, const QString& fileName) const {
    TemplateLoad r;
    r.status = QStringLiteral(".TAG File Not Found");
    const QString path = locate(fileName);
    if (path.isEmpty()) {
        r.error = platform::FileError::NotFound;
        return r;
    }
    platform::textfile::LinesResult read = platform::textfile::readLines(path);
    if (!read.ok()) {
        r.error = read.error;
        reportError(dialogs, read.error, "LoadTAG");
        return r;
    }
    r.found = true;
    // Lines beyond kTemplateTags are ignored; a shorter file gives a shorter list, which is not
    // padded.
    r.lines = read.lines.mid(0, kTemplateTags);
    r.status = fileName + QLatin1String(" Found");
    return r;
}

platform::FileError TagTemplates::saveFile(platform::Dialogs& dialogs, const QString& fileName,
                                           const QStringList& values) const {
    if (holdsSeparator(fileName)) {
        // A template lives in DATA; a name that would reach into another folder is no file name here.
        reportError(dialogs, 52, QStringLiteral("Bad file name or number"), "SaveTAG");
        return platform::FileError::Other;
    }
    QStringList lines;
    lines.reserve(kTemplateTags);
    // Writes exactly kTemplateTags lines, with empty ones where values is too short. A value with
    // a line break inside would push all later values down by one tag, hence asOneLine.
    for (int n = 0; n < kTemplateTags; ++n)
        lines.append(platform::textfile::asOneLine(values.value(n)));

    // An existing file is overwritten under the name it has on disk; fileName itself is used only
    // when nothing was found.
    QString path = locate(fileName);
    if (path.isEmpty())
        path = platform::path::join(m_dataDir, fileName);
    const platform::FileError e = platform::textfile::writeLines(path, lines);
    if (e == platform::FileError::PathNotFound) {
        dialogs.inform(QStringLiteral("/DATA/ directory does not exist in the Brixondel directory...\r\n"
                                      " Please create it, and try saving again."),
                       base::kProductName);
    } else if (e != platform::FileError::None) {
        reportError(dialogs, e, "SaveTAG");
    }
    // An error has already been shown by the time it is returned, so a caller that reports it
    // again shows it twice.
    return e;
}

// Only a missing file is announced here. Locked and Failed come back without a message, for the
// caller to handle.
DeleteOutcome TagTemplates::deleteTemplate(platform::Dialogs& dialogs, const QString& fileName) const {
    const QString path = locate(fileName);
    if (path.isEmpty()) {
        dialogs.inform(QStringLiteral("File not found!!"), base::kProductName, platform::Icon::Warning);
        return DeleteOutcome::NotFound;
    }
    // Removing a file ignores its read-only bit here; on Windows the lock refuses the deletion.
    if (platform::fs::attributes(path).attributes & platform::fs::ReadOnly)
        return DeleteOutcome::Locked;
    return platform::fs::removeFile(path) == platform::FileError::None ? DeleteOutcome::Deleted : DeleteOutcome::Failed;
}

void applyTemplate(const QStringList& lines, std::array<QString, kTemplateTags + 1>& tags) {
    for (int n = 1; n <= kTemplateTags && n <= lines.size(); ++n)
        tags[n] = lines.at(n - 1);
}

// Takes the name without its extension. When nothing could be loaded, tags stays as it was and the
// result tells why.
TemplateLoad loadNamedTemplate(platform::Dialogs& dialogs, const QString& dataDir, const QString& name,
                               std::array<QString, kTemplateTags + 1>& tags) {
    TemplateLoad r = TagTemplates(dataDir).loadFile(dialogs, TagTemplates::fileName(name));
    if (r.found)
        applyTemplate(r.lines, tags);
    return r;
}

} // namespace tags
