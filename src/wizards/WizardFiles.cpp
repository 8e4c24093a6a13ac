/*
 * Keeps the wizards' named templates and per-user state files in one data folder, as text with a
 * fixed number of lines. A WizardFileKind supplies the extension, line count and message names, so
 * the same code serves both kinds. Template names go through templatePath(), which answers with an
 * empty path for a name holding a separator, and its callers must test for that. Both save methods
 * end in write(), which pads or cuts the fields to the line count and shows any failure itself.
 * read() returns what it got and leaves it to the caller to report a short file.
 */
#include "wizards/WizardFiles.h"

#include "app/Version.h"
#include "ui/Dialogs.h"
#include "ui/FileSystem.h"
#include "ui/Paths.h"
#include "ui/TextFile.h"

namespace wizards {

namespace {

bool holdsSeparator(const QString& name) {
    return ui::path::lastSeparator(name) >= 0;
}

} // namespace

const WizardFileKind& titleBlockFiles() {
    // 101 lines are the block name, 50 attributes and 50 values. A changed count would make files
    // already saved read as incomplete or be cut off.
    static const WizardFileKind k{QStringLiteral(".TBW"),     QStringLiteral("-tbw.tmp"), 101,
                                  QStringLiteral("frmTBWiz"), QStringLiteral("SaveTBW"),  QStringLiteral("LoadTBW")};
    return k;
}

const WizardFileKind& layoutFiles() {
    // 100 lines are 50 tab names and 50 new tab names; there is no leading single field as in the
    // title-block kind.
    static const WizardFileKind k{QStringLiteral(".ltw"),      QStringLiteral("-LTW.tmp"), 100,
                                  QStringLiteral("frmLayWiz"), QStringLiteral("SaveLTW"),  QStringLiteral("LoadLTW")};
    return k;
}

QStringList WizardFiles::names() const {
    QStringList out = ui::fs::namesWithExtension(m_dataDir, m_kind.extension);
    // The wizards save no template without a name, so a file named just the extension is none.
    out.removeAll(QString());
    return out;
}

QString WizardFiles::templatePath(const QString& name) const {
    if (holdsSeparator(name))
        return QString();
    const QString fileName = name + m_kind.extension;
    // An existing file keeps its own spelling: with sheet.tbw on disk, the name SHEET leads to
    // that file, so saving replaces it and does not add a second one beside it.
    const QString match = ui::fs::findFileName(m_dataDir, fileName);
    return ui::path::join(m_dataDir, match.isEmpty() ? fileName : match);
}

QString WizardFiles::statePath(const QString& login) const {
    return ui::path::join(m_dataDir, login + m_kind.stateEnding);
}

WizardFileRead WizardFiles::read(ui::Dialogs& dialogs, const QString& path) const {
    WizardFileRead r;
    if (path.isEmpty() || !ui::fs::fileExists(path))
        return r;
    const ui::textfile::LinesResult in = ui::textfile::readLines(path);
    // The file can vanish between the check above and the reading; that counts as missing too,
    // without a message.
    if (in.error == ui::FileError::NotFound || in.error == ui::FileError::PathNotFound)
        return r;
    if (!in.ok()) {
        // found stays false here, so the result looks the same as for a missing file; only the
        // message tells them apart.
        reportError(dialogs, ui::errorNumber(in.error), ui::errorDescription(in.error), m_kind.loadRoutine);
        return r;
    }
    r.found = true;
    // Lines past the kind's count are dropped. For a title block, a file of 120 lines gives 101
    // and is complete, while one of 60 gives 60 with found true and complete false.
    r.lines = in.lines.mid(0, m_kind.lines);
    r.complete = r.lines.size() == m_kind.lines;
    return r;
}

void WizardFiles::reportShortFile(ui::Dialogs& dialogs, const QString& path) const {
    dialogs.inform(QStringLiteral("Input past end-of file... file may be corrupted...\r\n") + path,
                   QStringLiteral("Error"), ui::Icon::Warning);
}

ui::FileError WizardFiles::saveTemplate(ui::Dialogs& dialogs, const QString& name, const QStringList& fields) const {
    const QString path = templatePath(name);
    if (path.isEmpty()) {
        // A template lives in DATA; a name that would reach into another folder is no file name here.
        reportError(dialogs, 52, QStringLiteral("Bad file name or number"), m_kind.saveRoutine);
        return ui::FileError::Other;
    }
    return write(dialogs, path, fields);
}

ui::FileError WizardFiles::saveState(ui::Dialogs& dialogs, const QString& login, const QStringList& fields) const {
    return write(dialogs, statePath(login), fields);
}

ui::FileError WizardFiles::write(ui::Dialogs& dialogs, const QString& path, const QStringList& fields) const {
    QStringList lines;
    lines.reserve(m_kind.lines);
    // The loop runs over the kind's count, not over fields: value(n) gives an empty string past
    // the end, so 3 title-block fields still make 101 lines, and surplus fields are not written.
    // asOneLine() keeps a line end inside a field from shifting the fields after it.
    for (int n = 0; n < m_kind.lines; ++n)
        lines.append(ui::textfile::asOneLine(fields.value(n)));
    const ui::FileError e = ui::textfile::writeLines(path, lines);
    switch (e) {
    case ui::FileError::None:
        break;
    case ui::FileError::PathNotFound:
        dialogs.inform(QStringLiteral("\\DATA\\ directory does not exist in the Brixondel directory...\r\n"
                                      " Please create it, and try saving again."),
                       app::kProductName);
        break;
    case ui::FileError::AccessDenied:
        dialogs.inform(QStringLiteral("File is Write protected...\r\n") + path + QLatin1String("\r\n"),
                       app::kProductName);
        break;
    default:
        reportError(dialogs, ui::errorNumber(e), ui::errorDescription(e), m_kind.saveRoutine);
        break;
    }
    return e;
}

DeleteOutcome WizardFiles::deleteTemplate(ui::Dialogs& dialogs, const QString& name) const {
    const QString path = templatePath(name);
    // A name with a separator has an empty path and is reported as not found.
    if (path.isEmpty() || !ui::fs::fileExists(path)) {
        dialogs.inform(QStringLiteral("File not found!!"), app::kProductName, ui::Icon::Warning);
        return DeleteOutcome::NotFound;
    }
    // Removing a file ignores its read-only bit here; on Windows the attribute refuses the deletion.
    if (ui::fs::attributes(path).attributes & ui::fs::ReadOnly)
        return DeleteOutcome::Locked;
    // The reason for a failed removal is not passed on; the caller learns only that it was not
    // deleted.
    return ui::fs::removeFile(path) == ui::FileError::None ? DeleteOutcome::Deleted : DeleteOutcome::Failed;
}

void WizardFiles::reportError(ui::Dialogs& dialogs, int number, const QString& description,
                              const QString& routine) const {
    // The three texts go in with one arg() call, so a %1 inside a description is not taken for a
    // placeholder. A refused name reads "Error 52 (Bad file name or number) in procedure SaveTBW
    // of Form frmTBWiz".
    dialogs.inform(
        QStringLiteral("Error %1 (%2) in procedure %3 of Form %4").arg(number).arg(description, routine, m_kind.form),
        app::kProductName);
}

} // namespace wizards
