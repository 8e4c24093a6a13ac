/*
 * Reads, writes, lists and deletes the files in which the wizards keep their fields, one field to
 * a line. A WizardFileKind describes each family of files by its extension, state file ending,
 * line count and the names used in error messages, and the methods work from that description
 * alone. Templates are reached through templatePath(), which refuses names with a separator, and
 * state files through statePath(). Both kinds of save end in write(), which reports its own
 * failures, whereas a short file is only marked by read() and left to the caller to report.
 */
#include "wizards/WizardFiles.h"

#include "base/Version.h"
#include "platform/Dialogs.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

namespace wizards {

namespace {

bool holdsSeparator(const QString& name) {
    return platform::path::lastSeparator(name) >= 0;
}

} // namespace

const WizardFileKind& titleBlockFiles() {
    // The 101 lines are the block name plus 50 attributes and 50 values, the count
    // TitleBlockContent::toLines() produces. If the two drift apart, saving would cut fields off
    // or add empty ones.
    static const WizardFileKind k{
        QStringLiteral(".TBW"),    QStringLiteral("-tbw.tmp"), 101, QStringLiteral("frmTBWiz"),
        QStringLiteral("SaveTBW"), QStringLiteral("LoadTBW")};
    return k;
}

const WizardFileKind& layoutFiles() {
    static const WizardFileKind k{QStringLiteral(".ltw"),      QStringLiteral("-LTW.tmp"), 100,
                                  QStringLiteral("frmLayWiz"), QStringLiteral("SaveLTW"),  QStringLiteral("LoadLTW")};
    return k;
}

QStringList WizardFiles::names() const {
    QStringList out = platform::fs::namesWithExtension(m_dataDir, m_kind.extension);
    // The wizards save no template without a name, so a file named just the extension is none.
    out.removeAll(QString());
    return out;
}

QString WizardFiles::templatePath(const QString& name) const {
    // An empty path is the sign of a refused name; saveTemplate(), deleteTemplate() and read()
    // each test for it before touching a file.
    if (holdsSeparator(name))
        return QString();
    const QString fileName = name + m_kind.extension;
    const QString match = platform::fs::findFileName(m_dataDir, fileName);
    // When the folder already holds the file, the name found there is used, so saving or deleting
    // goes to that file; otherwise the typed name is used for a new one.
    return platform::path::join(m_dataDir, match.isEmpty() ? fileName : match);
}

QString WizardFiles::statePath(const QString& login) const {
    return platform::path::join(m_dataDir, login + m_kind.stateEnding);
}

WizardFileRead WizardFiles::read(platform::Dialogs& dialogs, const QString& path) const {
    WizardFileRead r;
    // A missing file is no error: the result goes back with found unset and without a message.
    if (path.isEmpty() || !platform::fs::fileExists(path))
        return r;
    const platform::textfile::LinesResult in = platform::textfile::readLines(path);
    // The file can vanish between the check above and the reading, so these two errors are treated
    // like a file that was never there.
    if (in.error == platform::FileError::NotFound || in.error == platform::FileError::PathNotFound)
        return r;
    if (!in.ok()) {
        reportError(dialogs, platform::errorNumber(in.error), platform::errorDescription(in.error), m_kind.loadRoutine);
        return r;
    }
    r.found = true;
    // Lines beyond the expected count are dropped. For a title-block file, 120 lines give 101 and
    // a complete result, while 60 lines give those 60 with found set and complete false.
    r.lines = in.lines.mid(0, m_kind.lines);
    r.complete = r.lines.size() == m_kind.lines;
    return r;
}

void WizardFiles::reportShortFile(platform::Dialogs& dialogs, const QString& path) const {
    dialogs.inform(QStringLiteral("Input past end-of file... file may be corrupted...\r\n") + path,
                   QStringLiteral("Error"), platform::Icon::Warning);
}

platform::FileError WizardFiles::saveTemplate(platform::Dialogs& dialogs, const QString& name,
                                              const QStringList& fields) const {
    const QString path = templatePath(name);
    if (path.isEmpty()) {
        // A template lives in DATA; a name that would reach into another folder is no file name here.
        reportError(dialogs, 52, QStringLiteral("Bad file name or number"), m_kind.saveRoutine);
        // The user has already been told at this point, so the returned error needs no second
        // message.
        return platform::FileError::Other;
    }
    return write(dialogs, path, fields);
}

platform::FileError WizardFiles::saveState(platform::Dialogs& dialogs, const QString& login,
                                           const QStringList& fields) const {
    return write(dialogs, statePath(login), fields);
}

platform::FileError WizardFiles::write(platform::Dialogs& dialogs, const QString& path,
                                       const QStringList& fields) const {
    QStringList lines;
    lines.reserve(m_kind.lines);
    // Exactly m_kind.lines lines are written, with empty ones for missing fields and any surplus
    // left out. Each field must stay on one line, since a line break inside it would shift every
    // later field when the file is read back.
    for (int n = 0; n < m_kind.lines; ++n)
        lines.append(platform::textfile::asOneLine(fields.value(n)));
    const platform::FileError e = platform::textfile::writeLines(path, lines);
    switch (e) {
    case platform::FileError::None:
        break;
    case platform::FileError::PathNotFound:
        dialogs.inform(QStringLiteral("\\DATA\\ directory does not exist in the Brixondel directory...\r\n"
                                      " Please create it, and try saving again."),
                       base::kProductName);
        break;
    case platform::FileError::AccessDenied:
        dialogs.inform(QStringLiteral("File is Write protected...\r\n") + path + QLatin1String("\r\n"),
                       base::kProductName);
        break;
    // Errors without a message of their own show their number and description with the save
    // routine's name; the error is returned in every case, so the caller can tell that nothing was
    // reported only for None.
    default:
        reportError(dialogs, platform::errorNumber(e), platform::errorDescription(e), m_kind.saveRoutine);
        break;
    }
    return e;
}

DeleteOutcome WizardFiles::deleteTemplate(platform::Dialogs& dialogs, const QString& name) const {
    const QString path = templatePath(name);
    // Only this outcome is announced here; Locked and Failed go back without a message, so the
    // caller has to speak for them.
    if (path.isEmpty() || !platform::fs::fileExists(path)) {
        dialogs.inform(QStringLiteral("File not found!!"), base::kProductName, platform::Icon::Warning);
        return DeleteOutcome::NotFound;
    }
    // Removing a file ignores its read-only bit here; on Windows the attribute refuses the deletion.
    if (platform::fs::attributes(path).attributes & platform::fs::ReadOnly)
        return DeleteOutcome::Locked;
    return platform::fs::removeFile(path) == platform::FileError::None ? DeleteOutcome::Deleted : DeleteOutcome::Failed;
}

void WizardFiles::reportError(platform::Dialogs& dialogs, int number, const QString& description,
                              const QString& routine) const {
    dialogs.inform(
        QStringLiteral("Error %1 (%2) in procedure %3 of Form %4").arg(number).arg(description, routine, m_kind.form),
        base::kProductName);
}

} // namespace wizards
