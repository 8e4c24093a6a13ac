#pragma once

#include <QString>
#include <optional>

// Small cuts of a full path into folder, name and drive parts, used by the tags and by several
// windows. Queue entries are kept exactly as added, so these work on the text alone and never ask
// the file system. The backslash separates everywhere; on Linux the slash separates as well, and
// a path that starts at the root "/" has that root where a Windows path has its drive.
namespace batch {

// The path up to and including its last separator; empty when it has none.
QString folderOf(const QString& path);

// The part after the last separator without its last four characters (the dot and a three-letter
// extension); empty when that part has fewer than five characters.
QString fileBaseName(const QString& path);

// The part after the last separator; the whole text when it has none.
QString fileNameWithExtension(const QString& path);

// The drive: the first two characters ("C:"); the root "/" for a path that starts there. No value
// for an empty text.
std::optional<QString> driveSpec(const QString& path);

// The path up to and including the (n+1)-th separator counted from the end; when there are not
// that many, the drive with its separator (fileDrive).
QString parentPath(const QString& path, int n);

// The path up to and including the (n+1)-th separator counted from the start; the whole path when
// there are not that many.
QString childPath(const QString& path, int n);

// The folder named in a script line: from the drive letter (the character before the first colon)
// to the last separator. On Linux a line without a drive path (a colon directly followed by a
// backslash) has its folder start at the first root "/" that begins a path (at the start of the
// line, or after a blank or a double quote). Empty when the line names none (platform::path::lineFolderStart).
QString lineFolder(const QString& line);

// The drive with its separator as the "$FILEDRIVE$" tag gives it: the first three characters
// ("C:\", or "\\s" for a UNC path); the root "/" for a path that starts there.
QString fileDrive(const QString& path);

} // namespace batch
