#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <optional>

// The one encoding policy of the program's text files, for every reader and writer.
//
// Reading: a byte-order mark decides first (UTF-8, UTF-16 LE or BE). Otherwise each line is decoded
// on its own: as UTF-8 when it holds bytes above 0x7F and they are valid UTF-8 (Notepad's default
// today, and a Linux editor's), else in the legacy 8-bit encoding — the ANSI code page on Windows,
// Windows-1252 elsewhere (never Latin-1, which has control characters where 1252 has € and the
// curly quotes). So one foreign line never garbles the others.
//
// Writing back: every line goes out in the encoding it was read in, so loading and saving an
// untouched file changes no byte; a new or changed line takes the file's main encoding. When a
// character does not fit, the whole file is written in the system encoding (UTF-8 elsewhere, the
// ANSI code page on Windows); when it does not fit there either, nothing is written: the caller
// gets the text that does not fit, never a silent "?".
namespace platform::textcodec {

enum class Encoding {
    Utf8,   // without a mark
    Legacy, // the ANSI code page on Windows, Windows-1252 elsewhere
    Utf8Bom,
    Utf16LeBom,
    Utf16BeBom,
};

// How a file was read, for writing it back the same way.
struct Format {
    Encoding main = Encoding::Utf8; // the mark, or the encoding of most of its non-ASCII lines
    bool lfOnly = false;            // every line end was a bare LF
    // The lines with non-ASCII text that were read in the other of the two unmarked encodings.
    QHash<QString, Encoding> lineEncodings;

    // A new file: the system's encoding (the ANSI code page on Windows, UTF-8 elsewhere), CR LF.
    static Format newFile();
};

struct Decoded {
    QString text;
    Format format;
};

// Decodes a whole file's bytes. Line ends are kept as they were.
Decoded decode(const QByteArray& bytes);

struct Encoded {
    QByteArray bytes;
    // The first line holding a character that neither the planned encoding nor the system encoding
    // can hold; set only when encoding failed (bytes is then empty).
    std::optional<QString> unfit;
    bool ok() const { return !unfit.has_value(); }
};

// Encodes text (lines separated by LF or CR LF as given) as format says.
Encoded encode(const QString& text, const Format& format);

// The system encoding alone (the batch script, and every new file): UTF-8 elsewhere, the ANSI code
// page on Windows. unfit names the first line that the encoding cannot hold.
Encoded encodeSystem(const QString& text);

// One line in the legacy encoding, or nothing when a character does not fit.
std::optional<QByteArray> encodeLegacy(QStringView text);
QString decodeLegacy(QByteArrayView bytes);

// Whether bytes are valid UTF-8.
bool isValidUtf8(QByteArrayView bytes);

} // namespace platform::textcodec
