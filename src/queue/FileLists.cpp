/*
 * Writes the drawing queue to text files, reads it back, and turns dropped paths into queue
 * entries. Saving and renaming settle and check the file name first and only then change the disk.
 * Loading and dropping work on a queue the caller owns and passes by reference, so no queue state
 * is kept here between calls. A drop runs each path through classifyDrop and, for a text file,
 * each line through pathListEntry. Outcomes come back as values; renameFileList also talks to the
 * user itself, while saveFileList and loadFileList leave that to the caller.
 */
#include "queue/FileLists.h"

#include "batch/OutputChecks.h"
#include "platform/Dialogs.h"
#include "platform/FileSystem.h"
#include "platform/Like.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "queue/TreeScan.h"

namespace queue {

static const QString kCRLF = QStringLiteral("\r\n");

QString loadedListCaption() {
    return QStringLiteral("=File&Lists=");
}

QString loadedListToolTip(const QString& fileName) {
    return QStringLiteral("FileList: \"") + fileName + QStringLiteral("\" is Loaded");
}

QString fileListPattern(bool showTxt, bool showPersonal, const QString& login) {
    if (showTxt)
        return QStringLiteral("*.TXT");
    if (showPersonal)
        return login + QStringLiteral("*.LST");
    return QStringLiteral("*.LST");
}

// For login "ann" and typed "Tower" this gives "ann-Tower.LST" when personal, which the personal
// pattern "ann*.LST" finds again, and "Tower.LST" otherwise.
QString fileListName(const QString& typed, bool personal, const QString& login) {
    return (personal ? login + QLatin1Char('-') : QString()) + typed + QStringLiteral(".LST");
}

// An empty name passes this test; saveFileList sorts it out beforehand as NoName.
bool isBadFileListName(const QString& typed) {
    static const QString bad = QStringLiteral("\\/:*?\"<>|");
    for (QChar c : typed) {
        if (bad.contains(c))
            return true;
    }
    return false;
}

void reportBadFileListName(platform::Dialogs& dialogs) {
    dialogs.inform(QStringLiteral("File names cannot contain the following characters...") + kCRLF + kCRLF +
                       QString(24, QLatin1Char(' ')) + QStringLiteral("\\  /  :  *  ?  <  >  |  "),
                   QStringLiteral("Brixondel Alert"));
}

SaveOutcome saveFileList(const QString& folder, const QString& typed, bool personal, const QString& login,
                         const QStringList& queue) {
    if (typed.isEmpty())
        return SaveOutcome::NoName;
    const QString name = fileListName(typed, personal, login);
    // The device test takes the finished name because the prefix matters: "CON.LST" names a device
    // on Windows, "ann-CON.LST" does not.
    if (isBadFileListName(typed) || platform::path::isDeviceName(name))
        return SaveOutcome::BadName;
    // A write answered with one of the two not-found errors counts as a refused name, so the user
    // hears of it; other errors end as Failed without a message.
    switch (platform::textfile::writeLines(platform::path::join(folder, name), queue)) {
    case platform::FileError::None:
        return SaveOutcome::Written;
    case platform::FileError::NotFound:
    case platform::FileError::PathNotFound:
        return SaveOutcome::BadName;
    default:
        return SaveOutcome::Failed;
    }
}

platform::FileError loadFileList(const QString& path, bool append, QStringList& queue) {
    const platform::textfile::LinesResult r = platform::textfile::readLines(path);
    if (!r.ok())
        return r.error;
    if (!append)
        queue.clear();
    queue.append(r.lines);
    return platform::FileError::None;
}

void reportLoadFailure(platform::Dialogs& dialogs, platform::FileError error) {
    dialogs.inform(QStringLiteral("Error %1 (%2) in procedure File1_dblClick of Form frmFileLists")
                       .arg(platform::errorNumber(error))
                       .arg(platform::errorDescription(error)),
                   QString());
}

QString viewCommandLine(const QString& textEditor, const QString& path) {
    return textEditor + QLatin1Char(' ') + batch::quotedArgument(path);
}

void deleteFileList(const QString& path) {
    (void)platform::fs::removeFile(path);
}

bool hasFileListExtension(const QString& name) {
    // A name shorter than four characters is compared whole and so fails.
    const QString ext = name.right(4).toUpper();
    return ext == QLatin1String(".LST") || ext == QLatin1String(".TXT");
}

RenameOutcome renameFileList(const QString& folder, const QString& oldName, const QString& newName,
                             platform::Dialogs& dialogs) {
    const QString oldPath = platform::path::join(folder, oldName);
    QString newPath = platform::path::join(folder, newName);
    // Answering No is not a cancel: the rename goes on with the name as typed. Yes turns "Plans"
    // into "Plans.LST" and "Plans.bak" into "Plans.bak.LST".
    if (!hasFileListExtension(newPath) &&
        dialogs.ask(QStringLiteral("You have not indicated a valid file extension.") + kCRLF + kCRLF +
                        QStringLiteral("Would you like me to add it for you?"),
                    QStringLiteral("Ooops..."), platform::Buttons::YesNo,
                    platform::Icon::Warning) == platform::Answer::Yes)
        newPath += QStringLiteral(".LST");

    // Looked up only after the extension is settled, so that the name tested is the one the rename
    // will use.
    if (platform::fs::exists(newPath)) {
        dialogs.inform(QStringLiteral("A file by that name already exists.") + kCRLF + kCRLF +
                           QStringLiteral("Please delete or rename it."),
                       QStringLiteral("Ooops"), platform::Icon::Warning);
        return RenameOutcome::Exists;
    }
    const platform::FileError e = platform::fs::renameFile(oldPath, newPath);
    if (e != platform::FileError::None) {
        dialogs.inform(QStringLiteral("Error %1 (%2) in procedure cmdOk_Click of Form frmFileListRename")
                           .arg(platform::errorNumber(e))
                           .arg(platform::errorDescription(e)),
                       QString());
        return RenameOutcome::Failed;
    }
    return RenameOutcome::Renamed;
}

DropKind classifyDrop(const QString& path, const QString& filter) {
    // Folders come first, so a folder called "Old.dwg" is searched and not queued as a drawing.
    if (platform::fs::isDirectory(path))
        return DropKind::Folder;
    // Both sides are put in upper case, so "*.dwg" takes "C:\Jobs\A.Dwg". Standing before the
    // extension tests, a filter of "*.TXT" queues a text file itself instead of reading it.
    if (platform::Like(path.toUpper(), filter.toUpper(), Qt::CaseSensitive))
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
    // A line of one lone quote both starts and ends with it; the length test leaves such a line as
    // it is. A line of just two quotes becomes empty and is skipped.
    if (entry.size() >= 2 && entry.startsWith(QLatin1Char('"')) && entry.endsWith(QLatin1Char('"')))
        entry = entry.mid(1, entry.size() - 2);
    // With the filter "*.DWG" the pattern is "?:\*.DWG": "C:\Jobs\a.dwg" is taken, the relative
    // "Jobs\a.dwg" is not.
    if (platform::Like(entry, QStringLiteral("?:\\") + filter))
        return entry;
    // Where paths have no drive letter the root stands in for "?:\" (on Windows this is the
    // same test as above).
    const QString root = platform::path::root(entry);
    // The root is cut off before the filter is applied: "/srv/a.dwg" is tested as "srv/a.dwg".
    if (!root.isEmpty() && platform::path::isRoot(root) && platform::Like(QStringView(entry).mid(root.size()), filter))
        return entry;
    return QString();
}

DropResult dropOnQueue(const QStringList& paths, const QString& filter, QStringList& queue,
                       platform::Progress& progress) {
    DropResult result;
    for (const QString& path : paths) {
        switch (classifyDrop(path, filter)) {
        case DropKind::Folder:
            result.added += addTreeToList(path, filter, queue, progress).found;
            break;
        case DropKind::Drawing:
            queue.append(path);
            ++result.added;
            break;
        case DropKind::PathList: {
            const platform::textfile::LinesResult r = platform::textfile::readLines(path);
            // This break leaves the switch and not the loop, so the remaining dropped paths still
            // get their turn; the return below ends the whole drop.
            if (r.error == platform::FileError::NotFound || r.error == platform::FileError::PathNotFound)
                break;
            if (!r.ok()) {
                result.stopped = true;
                return result;
            }
            // With the filter "*.DWG", the lines "C:\a.dwg", "notes" and "C:\b.dwg" add two
            // entries and raise the count by two; skipped lines are not counted.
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
