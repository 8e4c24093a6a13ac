/*
 * Finds, reads, writes, locks and deletes the tag template files of one data folder. Operations on
 * an existing file go through locate, which turns a file name into the path of the file as it is
 * spelled on disk, or into an empty path when there is none. LoadTAG returns the lines,
 * applyTemplate copies them into the caller's one-based array, and loadNamedTemplate chains the
 * two. No file contents are kept between calls.
 */
#include "tags/TagTemplates.h"

#include "app/Version.h"
#include "ui/Dialogs.h"
#include "ui/FileSystem.h"
#include "ui/Paths.h"
#include "ui/TextFile.h"

namespace tags {

namespace {

const QLatin1String kExtension(".TAG");

// Position 0 counts as well, so a name that starts with a separator is caught like one that has it
// further on.
bool holdsSeparator(const QString& name) {
    return ui::path::lastSeparator(name) >= 0;
}

void reportError(ui::Dialogs& dialogs, int number, const QString& description, const char* routine) {
    dialogs.inform(QStringLiteral("Error %1 (%2) in procedure %3 of Form frmVARSetup")
                       .arg(number)
                       .arg(description, QLatin1String(routine)),
                   app::kProductName);
}

void reportError(ui::Dialogs& dialogs, ui::FileError e, const char* routine) {
    reportError(dialogs, ui::errorNumber(e), ui::errorDescription(e), routine);
}

} // namespace

QString TagTemplates::fileName(const QString& name) {
    // The extension is added without a check: "A" gives "A.TAG", but "A.TAG" gives "A.TAG.TAG", so
    // callers pass the bare name.
    return name + kExtension;
}

QStringList TagTemplates::names() const {
    // Every file counts, a dot-file ".TAG" (a template saved with an empty name) included.
    return ui::fs::namesWithExtension(m_dataDir, kExtension);
}

QString TagTemplates::locate(const QString& fileName) const {
    if (holdsSeparator(fileName))
        return QString();
    // The path is built from the spelling found on disk, not the one asked for, so that later
    // calls open the right file where case matters.
    const QString match = ui::fs::findFileName(m_dataDir, fileName);
    return match.isEmpty() ? QString() : ui::path::join(m_dataDir, match);
}

bool TagTemplates::isLocked(const QString& fileName) const {
    const QString path = locate(fileName);
    // The empty path is tested first, so a missing template counts as unlocked and its attributes
    // are never asked for.
    return !path.isEmpty() && (ui::fs::attributes(path).attributes & ui::fs::ReadOnly);
}

ui::FileError TagTemplates::setLocked(const QString& fileName, bool locked) const {
    const QString path = locate(fileName);
    if (path.isEmpty())
        return ui::FileError::NotFound;
    return ui::fs::setReadOnly(path, locked);
}

TemplateLoad TagTemplates::LoadTAG(ui::Dialogs& dialogs, const QString& fileName) const {
    TemplateLoad r;
    // Set before anything can fail, so both early returns carry it, the one for a file that exists
    // but cannot be read included.
    r.status = QStringLiteral(".TAG File Not Found");
    const QString path = locate(fileName);
    if (path.isEmpty()) {
        r.error = ui::FileError::NotFound;
        return r;
    }
    ui::textfile::LinesResult read = ui::textfile::readLines(path);
    if (!read.ok()) {
        r.error = read.error;
        reportError(dialogs, read.error, "LoadTAG");
        return r;
    }
    r.found = true;
    r.lines = read.lines.mid(0, kTemplateTags);
    r.status = fileName + QLatin1String(" Found");
    return r;
}

ui::FileError TagTemplates::SaveTAG(ui::Dialogs& dialogs, const QString& fileName, const QStringList& values) const {
    // This must come before locate, which returns an empty path for such a name; the code below
    // would take that for a new template and join the name to the folder.
    if (holdsSeparator(fileName)) {
        // A template lives in DATA; a name that would reach into another folder is no file name here.
        reportError(dialogs, 52, QStringLiteral("Bad file name or number"), "SaveTAG");
        return ui::FileError::Other;
    }
    QStringList lines;
    lines.reserve(kTemplateTags);
    // value(n) gives an empty string past the end of the list, so three values still make fifty
    // lines, the last 47 empty, and a 51st value is left out.
    for (int n = 0; n < kTemplateTags; ++n)
        lines.append(ui::textfile::asOneLine(values.value(n)));

    // An existing file keeps its spelling: saving "Job.TAG" over "JOB.TAG" replaces that file
    // instead of putting a second one beside it on a case-sensitive file system.
    QString path = locate(fileName);
    if (path.isEmpty())
        path = ui::path::join(m_dataDir, fileName);
    const ui::FileError e = ui::textfile::writeLines(path, lines);
    if (e == ui::FileError::PathNotFound) {
        dialogs.inform(QStringLiteral("/DATA/ directory does not exist in the Brixondel directory...\r\n"
                                      " Please create it, and try saving again."),
                       app::kProductName);
    } else if (e != ui::FileError::None) {
        reportError(dialogs, e, "SaveTAG");
    }
    return e;
}

DeleteOutcome TagTemplates::deleteTemplate(ui::Dialogs& dialogs, const QString& fileName) const {
    const QString path = locate(fileName);
    if (path.isEmpty()) {
        dialogs.inform(QStringLiteral("File not found!!"), app::kProductName, ui::Icon::Warning);
        return DeleteOutcome::NotFound;
    }
    // Removing a file ignores its read-only bit here; on Windows the lock refuses the deletion.
    if (ui::fs::attributes(path).attributes & ui::fs::ReadOnly)
        return DeleteOutcome::Locked;
    return ui::fs::removeFile(path) == ui::FileError::None ? DeleteOutcome::Deleted : DeleteOutcome::Failed;
}

// Taking the array by reference fixes its size in the type, so an array of another length does not
// compile.
void applyTemplate(const QStringList& lines, QString (&tags)[kTemplateTags + 1]) {
    // Line n - 1 goes to tag n: a file of three lines sets tags[1] to tags[3], and element 0 is
    // not touched.
    for (int n = 1; n <= kTemplateTags && n <= lines.size(); ++n)
        tags[n] = lines.at(n - 1);
}

TemplateLoad loadNamedTemplate(ui::Dialogs& dialogs, const QString& dataDir, const QString& name,
                               QString (&tags)[kTemplateTags + 1]) {
    TemplateLoad r = TagTemplates(dataDir).LoadTAG(dialogs, TagTemplates::fileName(name));
    if (r.found)
        applyTemplate(r.lines, tags);
    return r;
}

} // namespace tags
