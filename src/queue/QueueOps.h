#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace platform {
class Dialogs;
class Shell;
} // namespace platform

// Operations on the drawing queue, and on any other list the program keeps the same way. A list
// is a QStringList, index 0 at the top; a selection is one flag per entry (missing flags count as
// not selected). Nothing here reads a widget; the windows hand in their lists and show the result.
namespace queue {

// A selection as flags, from the selected indices of a list of count entries.
QList<bool> selectionFromIndices(qsizetype count, const QList<int>& indices);
qsizetype countSelected(const QList<bool>& selected);

// Appends folder + separator (unless folder ends in one) + name for each name, in order; with
// selected given, only the names whose flag is set ("Add -->" and "Add All").
void addFiles(QStringList& queue, const QString& folder, const QStringList& names,
              const QList<bool>* selected = nullptr);

// MoveListItem: takes the entry at fromIndex (the focused entry when fromIndex is negative) out and
// puts it back at toIndex. Nothing happens when toIndex is negative or greater than the number
// of entries, or the entry to take is not a valid index; then -1 is returned and the focus stays.
// Otherwise returns the index to focus: toIndex (the last index when toIndex equals the count).
int moveListItem(QStringList& list, int fromIndex, int toIndex, int focused);

// Ctrl+Up and Ctrl+Down on the queue: the neighbour is moved into the focused entry's place; the
// key's own step of the focus then lands on the entry that was focused, so the user sees it move.
// Returns the index that ends up focused.
int moveFocusedUp(QStringList& list, int focused);
int moveFocusedDown(QStringList& list, int focused);

void removeSelected(QStringList& list, const QList<bool>& selected);
void removeUnselected(QStringList& list, const QList<bool>& selected);

// "&UPPER" and "&lower": every entry wholly re-cased, folders included, order kept. Works on a
// list of any size.
QStringList changeCase(const QStringList& list, bool upper);

// The eight copies to the clipboard.
enum class CopyItem {
    AllPaths,                 // All > "&Paths and Filenames"
    AllNamesWithExtension,    // All > "&Filenames With Extension"
    AllNamesWithoutExtension, // All > "Filenames &Without Extension"
    AllCommaSeparated,        // All > "Filename(s) &Comma Separated"
    SelectedPaths,            // Selected > "&Path(s) and Filename(s)"
    SelectedNamesWithExtension,
    SelectedNamesWithoutExtension,
    SelectedCommaSeparated,
};

struct ClipboardText {
    QString text;
    int count = 0; // the number told to the user
};

// The text a copy puts on the clipboard and the count it tells. The "All" copies put CR LF between
// entries, the "Selected" ones after every entry; the comma-separated ones ", " between names.
ClipboardText clipboardText(const QStringList& list, const QList<bool>& selected, CopyItem item);
// CopyListToClipboard: every line of a list, CR LF between them.
ClipboardText copyListToClipboard(const QStringList& list);
// count + " Items Copied to the Clipboard", titled with the application's title.
void tellCopied(platform::Dialogs& dialogs, int count);

// "Clear All" and the processed-counter reset ask first; true on Yes.
bool confirmClearAll(platform::Dialogs& dialogs);
bool confirmResetProcessed(platform::Dialogs& dialogs);

// Opens the selected entries, top to bottom, with the shell's "open" verb, in the root of the
// file selector's folder (its drive on Windows). With warnOpeningMany 1, after every
// openManyLimit files and while more remain, asks whether to go on. The shell's result is
// ignored. Returns the number of files handed to the shell.
int openSelected(const QStringList& list, const QList<bool>& selected, const QString& selectorFolder,
                 int warnOpeningMany, int openManyLimit, platform::Shell& shell, platform::Dialogs& dialogs);

} // namespace queue
