#include "batch/OutputChecks.h"

#include "batch/PathPieces.h"
#include "platform/CommandLine.h"
#include "platform/FileSystem.h"
#include "platform/Like.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

namespace batch {

static const QString kCRLF = QStringLiteral("\r\n");

QString selectOutputPath(qint16 useDefaultPath, const QString& defaultPath, const QString& otherPath) {
    return useDefaultPath == 1 ? defaultPath : otherPath;
}

WriteFailure writeFailure(platform::FileError error, const QString& scriptPath) {
    WriteFailure f;
    switch (error) {
    case platform::FileError::None:
        break;
    case platform::FileError::InUse:
        f.message.text = QStringLiteral("The Output Script file is Read-Only.\r"
                                        "Please wait for AutoCAD to finish using the Script,\r"
                                        "before you try overwriting it with anoth another.");
        f.message.title = QStringLiteral("Brixondel Alert");
        break;
    case platform::FileError::AccessDenied:
        f.showOptions = true;
        f.message.text = QStringLiteral("Please confirm your Brixondel Batch Script OUTPUT Path and file are NOT "
                                        "READ-ONLY.\r\n\r\n(i.e. ") +
                         scriptPath + QStringLiteral(" should NOT be READ-ONLY).\r");
        f.message.title = QStringLiteral("Brixondel Alert");
        break;
    case platform::FileError::PathNotFound:
        f.showOptions = true;
        f.message.text = QStringLiteral("Brixondel script output path not found, please confirm this location.\r\n"
                                        "(Please use AutoCAD SUPPORT directory)");
        f.message.title = QStringLiteral("Brixondel Setup Alert");
        break;
    case platform::FileError::DiskFull:
        f.message.text = QStringLiteral("The batch script was not created: the disk is full.\r\n\r\n") + scriptPath +
                         QStringLiteral("\r\n\r\nAny batch script that was there is unchanged. Please make room on the "
                                        "disk and create it again.");
        f.message.title = QStringLiteral("Brixondel Alert");
        break;
    case platform::FileError::PathTooLong:
        f.showOptions = true;
        f.message.text = QStringLiteral("The batch script was not created: its path is longer than the system "
                                        "allows.\r\n\r\n") +
                         scriptPath + QStringLiteral("\r\n\r\nPlease choose a shorter output path.");
        f.message.title = QStringLiteral("Brixondel Setup Alert");
        break;
    case platform::FileError::NotFound:
    case platform::FileError::CannotEncode:
    case platform::FileError::Other:
        // Nothing the user can fix in the options (a full disk, a device error): name it plainly.
        f.message.text = QStringLiteral("Error %1 (%2) in procedure Command1_Compile of Form frmMain")
                             .arg(platform::errorNumber(error))
                             .arg(platform::errorDescription(error));
        f.message.title = QStringLiteral("Error");
        break;
    }
    return f;
}

bool reportWriteFailure(platform::FileError error, const QString& scriptPath, platform::Dialogs& dialogs,
                        const std::function<void()>& showOptions) {
    if (error == platform::FileError::None)
        return false;
    const WriteFailure f = writeFailure(error, scriptPath);
    if (f.showOptions && showOptions)
        showOptions();
    dialogs.show(f.message);
    return f.showOptions;
}

QString scriptLineFolder(const QString& line) {
    return platform::path::lineNamesFolder(line) ? lineFolder(line) : QString();
}

QString firstMissingFolder(const QStringList& lines) {
    for (const QString& line : lines) {
        const QString folder = scriptLineFolder(line);
        if (!folder.isEmpty() && !platform::fs::isDirectory(folder))
            return folder;
    }
    return QString();
}

bool makeFolders(const QString& folder) {
    const auto makeLevel = [](const QString& level) {
        if (level.isEmpty() || level.endsWith(QLatin1Char(':')) || platform::fs::isDirectory(level))
            return true;
        return platform::fs::makeDirectory(level) == platform::FileError::None;
    };
    for (qsizetype i = 0; i < folder.size(); ++i) {
        if (platform::path::isSeparator(folder[i]) && !makeLevel(folder.left(i)))
            return false;
    }
    return makeLevel(folder);
}

static QString withoutFinalSeparator(const QString& folder) {
    return platform::path::endsWithSeparator(folder) && folder.size() > 1 ? folder.left(folder.size() - 1) : folder;
}

void scanForMissingFolders(const QString& scriptPath, platform::Dialogs& dialogs) {
    const platform::textfile::LinesResult file = platform::textfile::readLines(scriptPath);
    if (!file.ok())
        return;
    const QString first = firstMissingFolder(file.lines);
    if (first.isEmpty())
        return;
    const platform::Answer a = dialogs.ask(
        QStringLiteral("There ONE OR MORE directories referenced in your output script, that do not exist.") + kCRLF +
            QStringLiteral("(This is the FIRST one found)") + kCRLF + first + kCRLF +
            QStringLiteral("Would you like to create them ALL?"),
        QStringLiteral("Brixondel Directory Scan"), platform::Buttons::YesNo, platform::Icon::Warning);
    if (a != platform::Answer::Yes)
        return;
    for (const QString& line : file.lines) {
        const QString folder = scriptLineFolder(line);
        if (folder.isEmpty() || platform::fs::isDirectory(folder))
            continue;
        if (!makeFolders(withoutFinalSeparator(folder)))
            dialogs.inform(QStringLiteral("Directory could not be created.") + kCRLF +
                               QStringLiteral("(Possibly due to bad characters)...") + kCRLF + kCRLF +
                               QStringLiteral("Please do not use reserved characters such as") + kCRLF +
                               QStringLiteral("/ : * ? \" < > |"),
                           QStringLiteral("Error"), platform::Icon::Error);
    }
}

int firstUnreplacedProjectTag(const QStringList& lines) {
    static const platform::LikePattern tag(u"*$PROJECTTAG*$*");
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (tag.matches(lines.at(i)))
            return int(i + 1);
    }
    return 0;
}

void scanForUnreplacedProjectTags(const QString& scriptPath, platform::Dialogs& dialogs) {
    const platform::textfile::LinesResult file = platform::textfile::readLines(scriptPath);
    if (!file.ok())
        return;
    const int line = firstUnreplacedProjectTag(file.lines);
    if (line == 0)
        return;
    dialogs.inform(QStringLiteral("The output script contains Project Tags that were not substituted.") + kCRLF +
                       QStringLiteral("The first occurence is on line ") + QString::number(line) +
                       QStringLiteral(" of the output file"),
                   QStringLiteral("Warning"), platform::Icon::Error);
}

// The inner quotes are tripled before the outer pair is added, or the outer pair would be tripled
// too. A name a"b comes out as "a"""b".
QString quotedArgument(const QString& path) {
    QString inner = path;
    inner.replace(QLatin1String("\""), QLatin1String("\"\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

bool openInTextEditor(const QString& path, const QString& textEditor, platform::Shell& shell,
                      platform::Dialogs& dialogs, const QString& supportContact) {
    if (textEditor.isEmpty()) {
        dialogs.inform(QStringLiteral("Please select menu 'Tools -> Options' and setup a text editor"),
                       QStringLiteral("Brixondel"));
        return true;
    }
    // Quoted, so that a path with blanks reaches the editor as one file name.
    platform::runCommandLine(shell, dialogs, textEditor + QLatin1Char(' ') + quotedArgument(path),
                             platform::WindowMode::Normal, supportContact);
    return false;
}

QString scriptTargetPath(const QString& folder, const QString& name) {
    QString target = platform::path::join(folder, name);
    if (!target.toUpper().endsWith(QLatin1String(".SCR")))
        target += QStringLiteral(".SCR");
    return target;
}

bool composeInAnotherLocation(QString& scriptPath, const QString& target, const std::function<bool()>& compose) {
    const QString saved = scriptPath;
    scriptPath = target;
    const bool written = compose();
    // An options window confirmed during the run (the completion window's "&Options", a write
    // failure) has chosen the output path anew; putting the old one back would undo that choice.
    if (scriptPath == target)
        scriptPath = saved;
    return written;
}

void reportScriptWritten(const QString& target, platform::Dialogs& dialogs) {
    dialogs.inform(QStringLiteral("A batch script has been created in the following location:") + kCRLF + target,
                   QStringLiteral(" Script Written"));
}

} // namespace batch
