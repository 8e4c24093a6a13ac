#pragma once

#include <QString>
#include <QStringView>

// The one place that knows how paths differ between Windows and elsewhere. Queue entries and
// every other path are kept exactly as the user gave them; these helpers only tell where the
// separators and the root are.
namespace platform::path {

// The separator the program writes when it joins a folder and a name: "\" on Windows, "/" elsewhere.
QChar separator();

// Whether c separates folders: the backslash and the slash, on every system. Windows takes the
// slash as a separator too, so a name holding one ("../x", "A1/A3") leads into another folder there
// as well and is refused by the name checks.
bool isSeparator(QChar c);

// Index of the last separator in p, or -1.
qsizetype lastSeparator(QStringView p);
// Index of the first separator in p at or after from, or -1.
qsizetype nextSeparator(QStringView p, qsizetype from = 0);

// Whether p ends with a separator.
bool endsWithSeparator(QStringView p);

// folder with one separator appended unless it already ends in one.
QString withSeparator(const QString& folder);

// folder and name joined with one separator.
QString join(const QString& folder, const QString& name);

// The root of a path: on Windows the drive ("C:\", first three characters) or the share of a UNC
// path ("\\server\share\"), on other systems "/" for an absolute path and empty for a relative
// one. Stands in wherever a rule needs a drive.
QString root(const QString& p);

// The system drive's root: "C:\" on most Windows machines, "/" elsewhere. Where a drive list
// goes back to after a drive that does not answer.
QString systemDrive();

// Whether p is a file-system root (a drive root on Windows, "/" elsewhere).
bool isRoot(const QString& p);

// A folder path in the letter case the program shows and writes it in: capitals on Windows, where
// case does not matter; unchanged elsewhere, where it does.
QString displayCase(const QString& p);

// Whether two paths (or two file names) name the same file, going by their text alone: without
// regard to letter case on Windows, where the file system ignores it; exactly elsewhere, where
// "PLAN.dwg" and "plan.dwg" are two different files.
bool sameFile(const QString& a, const QString& b);
// A text equal for two paths exactly when sameFile says they name one file, for lookups.
QString fileKey(const QString& p);

// Whether Windows takes a file of this name (no folder) for a device, not a file: CON, PRN, AUX,
// NUL, COM1 to COM9 and LPT1 to LPT9 in any case, with any extension and blanks before it
// ("nul.lst", "Prn .txt"). The same answer on every system: such a file made elsewhere can be
// neither written nor read from Windows.
bool isDeviceName(QStringView fileName);

// A path written with the platform's separators turned into "/" (for AutoLISP-facing text).
QString toForwardSlashes(const QString& p);

// Where the folder named in a script line starts, or -1 when the line names none. A drive path
// starts at its drive letter, the character before the line's first colon. On Windows that is the
// only kind. Elsewhere a line without a drive path (a colon directly followed by a backslash) has
// its folder start at the first "/" that begins an absolute path: at the start of the line or
// after a blank or a double quote, so that the "(/= ..." of an AutoLISP form is not taken for one
// and a colon in a folder name or a remark before the path changes nothing.
qsizetype lineFolderStart(QStringView line);

// Whether the folder a script line names (from lineFolderStart) can be one of this system's: on
// Windows when the line holds a drive path (a colon directly followed by a backslash); elsewhere
// when the folder begins at the root "/", since a drive path there names no folder that could exist.
bool lineNamesFolder(QStringView line);

} // namespace platform::path
