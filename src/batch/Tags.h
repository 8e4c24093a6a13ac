#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <optional>

namespace platform {
class Clock;
class Dialogs;
} // namespace platform

namespace batch {

// The user tag settings: how the counter, sheet and first-characters tags are cut, and the fifty
// user tags, as the settings name them.
struct TagSettings {
    bool padCounter = false;                      // pad the counter with zeros
    qint16 counterDigits = 2;                     // to at least this many digits
    QString sheetChars = QStringLiteral("3");     // characters of the sheet value, as text
    QString firstFileChars = QStringLiteral("4"); // characters of $FIRSTFILECHARS$, as text
    bool trimSheetZeros = true;                   // drop leading zeros from the sheet value
    std::array<QString, 51> userTags;             // userTags[1] to userTags[50], numbered as the tags are
};

// What the tags read besides their four arguments. Everything is borrowed for the duration of the
// calls; the composer builds one per run.
struct TagContext {
    const platform::Clock& clock; // read afresh for every date and time tag
    platform::Dialogs& dialogs;   // for the message of an unexpected failure
    const QStringList& queue;     // the drawing queue: its size and the neighbours of a drawing
    const TagSettings& settings;
    QString appDir;   // the application directory, for $BRX_PATH$
    QString user;     // the login name
    QString computer; // the computer name
};

// The placeholder file name of the texts written outside the drawing loop.
inline const QString kInvalidFileName = QStringLiteral("-INVALID-    ");

// source with the built-in and user tags replaced, without regard to case, every occurrence, in
// the fixed order of tagList(): a value holding a later tag has it replaced too, one holding an
// earlier tag keeps it. filename is the drawing's path as queued (or a placeholder), filenumber
// its position in the queue counted from 1 (0: no drawing). When a value cannot be formed the
// result is empty; a count that is not a number also shows "Error n (description) in procedure
// SubstituteTAGS of Form frmMain". A text without a dollar sign comes back at once.
QString substituteTags(const TagContext& context, const QString& source, qint32 processedBefore,
                       const QString& filename, int filenumber);

// The 95 tags in the order they are replaced, each with its dollar signs.
const QStringList& tagList();

// The sheet value of a path: the SHEETCHARS characters before its last four, leading zeros
// dropped when TRIMZEROS is on; empty for a path of three characters or fewer. No value when the
// window would start before the first character.
std::optional<QString> sheetValue(const QString& path, qsizetype chars, bool trimZeros);

} // namespace batch
