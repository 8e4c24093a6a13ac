/*
 * Saves, loads, renames and deletes text files that hold a queue, and turns items dropped on the
 * queue into entries. The queue belongs to the caller and is passed in; apart from constant texts
 * nothing is kept between calls. Outcomes come back as enums or error codes, and some failures are
 * left for the caller to announce through the report functions. A drop goes through classifyDrop
 * first, which decides whether a path is added, scanned as a tree, read line by line or passed
 * over.
 */
#include "queue/FileLists.h"

#include "batch/OutputChecks.h"
#include "queue/TreeScan.h"
#include "ui/Dialogs.h"
#include "ui/FileSystem.h"
#include "ui/Like.h"
#include "ui/Paths.h"
#include "ui/TextFile.h"

namespace queue {

static const QString kCRLF = QStringLiteral("\r\n");

QString loadedListCaption() {
    return QStringLiteral("=File&Lists=");
}

QString loadedListToolTip(const QString& fileName) {
    return QStringLiteral("FileList: \"") + fileName + QStringLiteral("\" is Loaded");
}

// With login "ann" the personal pattern is "ann*.LST", which matches the "ann-PARTS.LST" that
// fileListName builds. The plain "*.LST" matches personal lists as well as shared ones.
QString fileListPattern(bool showTxt, bool showPersonal, const QString& login) {
    if (showTxt)
        return QStringLiteral("*.TXT");
    if (showPersonal)
        return login + QStringLiteral("*.LST");
    return QStringLiteral("*.LST");
}

QString fileListName(const QString& typed, bool personal, const QString& login) {
    return (personal ? login + QLatin1Char('-') : QString()) + typed + QStringLiteral(".LST");
}

bool isBadFileListName(const QString& typed) {
    static const QString bad = QStringLiteral("\\/:*?\"<>|");
    for (QChar c : typed) {
        if (bad.contains(c))
            return true;
    }
    return false;
}

void reportBadFileListName(ui::Dialogs& dialogs) {
    dialogs.inform(QStringLiteral("File names cannot contain the following characters...") + kCRLF + kCRLF +
                       QString(24, QLatin1Char(' ')) + QStringLiteral("\\  /  :  *  ?  <  >  |  "),
                   QStringLiteral("Brixondel Alert"));
}

SaveOutcome saveFileList(const QString& folder, const QString& typed, bool personal, const QString& login,
                         const QStringList& queue) {
    // The empty name needs its own test, since isBadFileListName finds nothing wrong with it and
    // the file would be called just ".LST", or "ann-.LST" for a personal list.
    if (typed.isEmpty())
        return SaveOutcome::NoName;
    if (isBadFileListName(typed))
        return SaveOutcome::BadName;
    switch (ui::textfile::writeLines(ui::path::join(folder, fileListName(typed, personal, login)), queue)) {
    case ui::FileError::None:
        return SaveOutcome::Written;
    // These two errors count as a bad name even though the characters passed the test above, so
    // the caller shows the same message for them.
    case ui::FileError::NotFound:
    case ui::FileError::PathNotFound:
        return SaveOutcome::BadName;
    default:
        return SaveOutcome::Failed;
    }
}

ui::FileError loadFileList(const QString& path, bool append, QStringList& queue) {
    const ui::textfile::LinesResult r = ui::textfile::readLines(path);
    // Leaving here, before clear, is what preserves the current queue when the list cannot be
    // read.
    if (!r.ok())
        return r.error;
    if (!append)
        queue.clear();
    queue.append(r.lines);
    return ui::FileError::None;
}

void reportLoadFailure(ui::Dialogs& dialogs, ui::FileError error) {
    dialogs.inform(QStringLiteral("Error %1 (%2) in procedure File1_dblClick of Form frmFileLists")
                       .arg(ui::errorNumber(error))
                       .arg(ui::errorDescription(error)),
                   QString());
}

// Only the list's path is quoted. TextEditor goes in as it stands, so whatever quotes or arguments
// it needs must already be part of it.
QString viewCommandLine(const QString& TextEditor, const QString& path) {
    return TextEditor + QLatin1Char(' ') + batch::quotedArgument(path);
}

void deleteFileList(const QString& path) {
    (void)ui::fs::removeFile(path);
}

// Looks at the last four characters only, so a full path works as well as a bare name; a shorter
// text is compared whole and fails.
bool hasFileListExtension(const QString& name) {
    const QString ext = name.right(4).toUpper();
    return ext == QLatin1String(".LST") || ext == QLatin1String(".TXT");
}

RenameOutcome renameFileList(const QString& folder, const QString& oldName, const QString& newName,
                             ui::Dialogs& dialogs) {
    const QString oldPath = ui::path::join(folder, oldName);
    QString newPath = ui::path::join(folder, newName);
    // Yes turns "PARTS" into "PARTS.LST"; any other answer keeps the name as typed and the rename
    // still goes on. This has to come before the existence test, which must see the final name.
    if (!hasFileListExtension(newPath) &&
        dialogs.ask(QStringLiteral("You have not indicated a valid file extension.") + kCRLF + kCRLF +
                        QStringLiteral("Would you like me to add it for you?"),
                    QStringLiteral("Ooops..."), ui::Buttons::YesNo, ui::Icon::Warning) == ui::Answer::Yes)
        newPath += QStringLiteral(".LST");

    if (ui::fs::exists(newPath)) {
        dialogs.inform(QStringLiteral("A file by that name already exists.") + kCRLF + kCRLF +
                           QStringLiteral("Please delete or rename it."),
                       QStringLiteral("Ooops"), ui::Icon::Warning);
        return RenameOutcome::Exists;
    }
    const ui::FileError e = ui::fs::renameFile(oldPath, newPath);
    if (e != ui::FileError::None) {
        dialogs.inform(QStringLiteral("Error %1 (%2) in procedure cmdOk_Click of Form frmFileListRename")
                           .arg(ui::errorNumber(e))
                           .arg(ui::errorDescription(e)),
                       QString());
        return RenameOutcome::Failed;
    }
    return RenameOutcome::Renamed;
}

// The order of the tests decides. A folder named like a drawing is still a folder, and with the
// filter "*.TXT" a text file is queued itself instead of being read for paths. Path and filter are
// both upper-cased, which makes the case-sensitive match ignore case.
DropKind classifyDrop(const QString& path, const QString& filter) {
    if (ui::fs::isDirectory(path))
        return DropKind::Folder;
    if (ui::Like(path.toUpper(), filter.toUpper(), Qt::CaseSensitive))
        return DropKind::Drawing;
    const QString ext = path.right(4).toUpper();
    if (ext == QLatin1String(".TXT"))
        return DropKind::PathList;
    if (ext == QLatin1String(".CSV"))
        return DropKind::Csv;
    return DropKind::Ignored;
}

QString pathListEntry(const QString& line, const QString& filter) {
    QString entry = line;
    // The length test keeps a line that is a single quote mark from counting as both opening and
    // closing one. A quoted C:\a.dwg has 10 characters, of which mid keeps the inner 8.
    if (entry.size() >= 2 && entry.startsWith(QLatin1Char('"')) && entry.endsWith(QLatin1Char('"')))
        entry = entry.mid(1, entry.size() - 2);
    if (ui::Like(entry, QStringLiteral("?:\\") + filter))
        return entry;
    // Where paths have no drive letter the root stands in for "?:\" (on Windows this is the
    // same test as above).
    const QString root = ui::path::root(entry);
    // Only the part after the root is matched: "/home/a.dwg" has the root "/", leaving
    // "home/a.dwg" for the filter.
    if (!root.isEmpty() && ui::path::isRoot(root) && ui::Like(QStringView(entry).mid(root.size()), filter))
        return entry;
    return QString();
}

// Entries are appended as they are found, without a check for duplicates, and result.added grows
// with them. If a folder yields 3 files and the next item is a text file that fails to read, the
// result is 3 added and stopped set, and later items are not looked at.
DropResult dropOnQueue(const QStringList& paths, const QString& filter, QStringList& queue, ui::Progress& progress) {
    DropResult result;
    for (const QString& path : paths) {
        switch (classifyDrop(path, filter)) {
        case DropKind::Folder:
            result.added += AddTreeToList(path, filter, queue, progress).found;
            break;
        case DropKind::Drawing:
            queue.append(path);
            ++result.added;
            break;
        case DropKind::PathList: {
            const ui::textfile::LinesResult r = ui::textfile::readLines(path);
            // This break leaves the switch, not the loop, so the next dropped path is still
            // handled.
            if (r.error == ui::FileError::NotFound || r.error == ui::FileError::PathNotFound)
                break;
            // Tested before the lines are used, so a text file that fails part way adds none of
            // its lines.
            if (!r.ok()) {
                result.stopped = true;
                return result;
            }
            for (const QString& line : r.lines) {
                const QString entry = pathListEntry(line, filter);
                if (!entry.isEmpty()) {
                    queue.append(entry);
                    ++result.added;
                }
            }
            break;
        }
        case DropKind::Csv:
            // Recognised and left alone: whether such a file is to be read like a text file of
            // paths is not settled.
        case DropKind::Ignored:
            break;
        }
    }
    return result;
}

} // namespace queue
