#pragma once

#include "platform/FileError.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Text files as the program keeps them: 8-bit text in the system's code page (Windows: the ANSI
// code page; elsewhere the locale's encoding) with CR LF line ends. Whole-file writes replace the
// file atomically (a new file renamed into place), so an interrupted write never leaves half a file.
namespace platform::textfile {

inline constexpr const char* CRLF = "\r\n";

struct ReadResult {
    QString text;
    FileError error = FileError::None;
    // The bytes were not valid in the system's encoding; they were read as Latin-1 instead, one
    // character per byte, so nothing is dropped.
    bool fallbackDecoding = false;
    bool ok() const { return error == FileError::None; }
};

struct LinesResult {
    QStringList lines;
    FileError error = FileError::None;
    bool fallbackDecoding = false;
    bool ok() const { return error == FileError::None; }
};

QByteArray encode(const QString& text);
QString decode(const QByteArray& bytes, bool* fallback = nullptr);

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
// when it is read-only or its folder is not writable, PathNotFound when its folder is missing.
FileError checkReplaceable(const QString& path);

// Replaces (or creates) the file with text, atomically.
FileError writeAll(const QString& path, const QString& text);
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
