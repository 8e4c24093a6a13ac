#pragma once

#include "platform/FileError.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// Text files as the program keeps them, with CR LF line ends, read and written under the one
// encoding policy of TextCodec.h: a byte-order mark decides, otherwise each line is UTF-8 where it
// is valid UTF-8 and the legacy 8-bit encoding (Windows: the ANSI code page; elsewhere
// Windows-1252) where it is not. A file is written back in the encoding it was read in, line by
// line, so loading and saving an untouched file changes no byte; a line that came from another file
// keeps the encoding it came in; new text goes out in the system encoding (UTF-8 elsewhere, the
// ANSI code page on Windows), and text that no encoding at hand can hold is refused
// (CannotEncode), never written as "?". Whole-file writes replace the file atomically and checked
// (AtomicFile.h), so an interrupted or failed write never leaves half a file or an empty one.
namespace platform::textfile {

inline constexpr const char* CRLF = "\r\n";

struct ReadResult {
    QString text;
    FileError error = FileError::None;
    bool ok() const { return error == FileError::None; }
};

struct LinesResult {
    QStringList lines;
    FileError error = FileError::None;
    bool ok() const { return error == FileError::None; }
};

// Text to bytes and back under the policy, for streams that are not files of the program (the
// command-line companion's standard input and output). encode gives nullopt for text that does not
// fit the system encoding.
std::optional<QByteArray> encode(const QString& text);
QString decode(const QByteArray& bytes);

// The first line of text (CR LF or LF separated) that the system encoding cannot hold, if any;
// for naming it in the message of a refused write.
std::optional<QString> unfitLine(const QString& text);

// Splits at CR LF, LF or a lone CR. A final line end does not start another line.
QStringList splitLines(const QString& text);

// A value as one line of a file that holds one field a line (the tag and wizard templates): a line
// end inside it would add lines and shift every later field, so each is written as a blank, which
// means the same to AutoCAD.
QString asOneLine(const QString& value);

ReadResult readAll(const QString& path);
LinesResult readLines(const QString& path);
// The first line of a file (empty when the file is empty).
ReadResult readFirstLine(const QString& path);

// Whether path can be created or replaced now: InUse when another program holds it, AccessDenied
// when it is read-only or its folder is not writable, PathNotFound when its folder is missing,
// PathTooLong when the system takes no name that long.
FileError checkReplaceable(const QString& path);

// Replaces (or creates) the file with text, atomically. CannotEncode when a character fits no
// encoding at hand (nothing is written); unfit, when given, then gets the line that holds it.
FileError writeAll(const QString& path, const QString& text, QString* unfit = nullptr);
// Each line followed by CR LF; an empty list gives an empty file.
FileError writeLines(const QString& path, const QStringList& lines);
// Appends text (the file is created when missing); a read-only file gives AccessDenied.
FileError appendText(const QString& path, const QString& text);
// Each line followed by CR LF, appended (the file is created when missing).
FileError appendLines(const QString& path, const QStringList& lines);

// A text stored as one whole file (a user script, a workspace copy of it): written with one CR LF
// appended and read back as everything but its last two characters, so it comes back unchanged.
FileError writeStoredText(const QString& path, const QString& text);
ReadResult readStoredText(const QString& path);

} // namespace platform::textfile
