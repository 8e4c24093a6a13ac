/*
 * Joins the queued text files into one output file, in queue order, with CR LF after every line.
 * combineIntoFile builds the output path and asks before overwriting, then writeOutputFile opens
 * the output, passes each input through combinedLines and commits once at the end. An input that
 * cannot be used is reported and skipped, while a failure to check, open, write or commit the
 * output ends the run with false.
 */
#include "tools/CombineTextFiles.h"

#include "platform/AtomicFile.h"
#include "platform/Dialogs.h"
#include "platform/FileError.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/Shell.h"
#include "platform/TextFile.h"

#include <QFile>
#include <QFileInfo>

namespace tools {

namespace {

// The routine names the failure messages give, as users have always seen them.
const QString kWriteOutputFile = QStringLiteral("WriteOutputFile");
const QString kCombineRoutine = QStringLiteral("cmdCombine_Click");

// "<description>", CR LF, "in Brixondel.frmCombineTextFiles.<routine> at line <n>".
void tellFailure(platform::Dialogs& dialogs, const QString& description, const QString& routine, int line) {
    // The number is whatever fixed value the caller passes, such as 104 for an input that cannot
    // be opened; it does not follow the position of the call in the source.
    dialogs.inform(description + QStringLiteral("\r\nin Brixondel.frmCombineTextFiles.") + routine +
                       QStringLiteral(" at line ") + QString::number(line),
                   QString());
}

void tellFailure(platform::Dialogs& dialogs, platform::FileError e, const QString& routine, int line) {
    tellFailure(dialogs, platform::errorDescription(e), routine, line);
}

// Why a queued file could not be opened for reading.
platform::FileError openFailure(const QString& path) {
    // Meant to be called after an open has failed: a path that still exists counts as access
    // denied, and for a missing one the parent folder decides between file and path not found.
    if (platform::fs::exists(path))
        return platform::FileError::AccessDenied;
    return platform::fs::isDirectory(QFileInfo(path).absolutePath()) ? platform::FileError::NotFound
                                                                     : platform::FileError::PathNotFound;
}

} // namespace

QString combineExplanation() {
    const QStringList lines{
        QStringLiteral("The purpose of this Tool is to facilitate the use of AutoCAD's "),
        QStringLiteral("EATTEXT command (which normally outputs one CSV file "),
        QStringLiteral("per DWG file during an attribute extraction)"),
        QString(),
        QStringLiteral("ALL CSV and TXT files in the file QUEUE, will be combined "),
        QStringLiteral("into ONE CONTINUOUS file specified (on the left)."),
        QString(),
        QStringLiteral("Specify your OUTPUT filename, and press GO to combine."),
    };
    // join puts CR LF only between the lines, so the last one gets its own here.
    return lines.join(QLatin1String(platform::textfile::CRLF)) + QLatin1String(platform::textfile::CRLF);
}

// Takes CR, LF and CR LF alike as one line end and keeps empty lines: "a\rb\n\r\nc" becomes
// "a\r\nb\r\n\r\nc\r\n". Other bytes are copied unchanged, without decoding.
QByteArray combinedLines(const QByteArray& input) {
    QByteArray out;
    // Only an estimate to save reallocations: 1600 bytes reserve 1702, and the array still grows
    // if many lone line ends need more.
    out.reserve(input.size() + input.size() / 16 + 2);
    const qsizetype n = input.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char c = input[i];
        if (c != '\r' && c != '\n')
            continue;
        out.append(input.constData() + start, i - start);
        out.append("\r\n");
        // Steps over the LF of a pair, which would otherwise count as a further, empty line.
        if (c == '\r' && i + 1 < n && input[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // An unfinished last line is closed here, so the next file's first line cannot run on from it.
    // Input that is empty or ends with a line end has start == n and adds nothing.
    if (start < n) {
        out.append(input.constData() + start, n - start);
        out.append("\r\n");
    }
    return out;
}

bool combineIntoFile(const QStringList& queue, const QString& folder, const QString& fileName,
                     platform::Dialogs& dialogs, platform::Shell& shell) {
    const QString outputPath = platform::path::join(folder, fileName);
    if (platform::fs::fileExists(outputPath) &&
        dialogs.ask(QStringLiteral("Output file already exists!  Overwrite it?"), QStringLiteral("Overwrite?"),
                    platform::Buttons::YesNo, platform::Icon::Warning) != platform::Answer::Yes)
        return false;
    return writeOutputFile(queue, outputPath, dialogs, shell);
}

bool writeOutputFile(const QStringList& queue, const QString& outputPath, platform::Dialogs& dialogs,
                     platform::Shell& shell) {
    if (const platform::FileError e = platform::textfile::checkReplaceable(outputPath);
        e != platform::FileError::None) {
        tellFailure(dialogs, e, kWriteOutputFile, 100);
        return false;
    }
    platform::AtomicFile out(outputPath);
    if (const platform::FileError e = out.open(); e != platform::FileError::None) {
        tellFailure(dialogs, e, kWriteOutputFile, 100);
        return false;
    }

    // A path queued twice is written twice, and an empty queue still commits an output without
    // content.
    for (const QString& path : queue) {
        // The old output among the inputs would copy itself into the new one.
        if (platform::path::sameFile(path, outputPath)) {
            tellFailure(dialogs, QStringLiteral("File already open"), kWriteOutputFile, 104);
            continue;
        }
        QFile in(path);
        if (platform::fs::isDirectory(path) || !in.open(QIODevice::ReadOnly)) {
            tellFailure(dialogs, openFailure(path), kWriteOutputFile, 104);
            continue;
        }
        const QByteArray bytes = in.readAll();
        // readAll returns what it got even when reading broke off, so the error is checked before
        // anything is written; such a file adds no partial text.
        if (in.error() != QFileDevice::NoError) {
            tellFailure(dialogs, platform::FileError::Other, kWriteOutputFile, 108);
            continue;
        }
        if (const platform::FileError e = out.write(combinedLines(bytes)); e != platform::FileError::None) {
            tellFailure(dialogs, e, kWriteOutputFile, 110);
            return false;
        }
    }

    if (const platform::FileError e = out.commit(); e != platform::FileError::None) {
        tellFailure(dialogs, e, kWriteOutputFile, 116);
        return false;
    }

    if (dialogs.ask(QStringLiteral("File Created...\r\n\r\nWould you like to open the file now in it's associated "
                                   "program?"),
                    QStringLiteral("Open File?"), platform::Buttons::YesNo,
                    platform::Icon::Warning) == platform::Answer::Yes) {
        const QString folder = outputPath.left(platform::path::lastSeparator(outputPath) + 1);
        if (const platform::FileError e = shell.openDocument(outputPath, folder); e != platform::FileError::None)
            tellFailure(dialogs, e, kWriteOutputFile, 122);
    }
    // The output is already committed, so declining to open it, or failing to, still counts as
    // success.
    return true;
}

} // namespace tools
