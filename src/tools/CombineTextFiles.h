#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace platform {
class Dialogs;
class Shell;
} // namespace platform

// "Combine Text Files": every file of the drawing queue, line by line and in queue order, into
// one output file (the attribute extraction writes one CSV file per drawing). Lines are copied as
// the bytes they are, whatever their encoding; only their line ends become CR LF.
namespace tools {

// The read-only explanation the window shows.
QString combineExplanation();

// The default output file name.
inline const QString kDefaultOutputName = QStringLiteral("output.csv");

// The bytes of one input file as the output holds them: each line (ended by CR LF, LF or a lone
// CR, or by the end of the file) followed by CR LF.
QByteArray combinedLines(const QByteArray& input);

// "&Go": the output path is folder and fileName; an existing file is replaced only after "Output
// file already exists!  Overwrite it?" is answered Yes. Returns whether the file was written.
bool combineIntoFile(const QStringList& queue, const QString& folder, const QString& fileName,
                     platform::Dialogs& dialogs, platform::Shell& shell);

// Writes the output file (replacing it as a whole once it is complete) and offers to open it. A
// queued file that cannot be read is told and contributes nothing; an output that cannot be
// written is told, and then there is no file to offer. Returns whether the file was written.
bool writeOutputFile(const QStringList& queue, const QString& outputPath, platform::Dialogs& dialogs,
                     platform::Shell& shell);

} // namespace tools
