#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace platform {
class Dialogs;
class SettingsStore;
class Shell;
} // namespace platform

// The logic behind the two QuickPick windows: the small always-on-top pickers of the file
// selector's files and of the queue that stand in for the main window while the user works in
// the CAD program.
namespace queue {

enum class QuickPickKind {
    Files, // the file QuickPick, keys "QPLeft" ... "QPHeight"
    Queue, // the queue QuickPick, keys "QPQueueLeft" ... "QPQueueHeight"
};

// A window's outer place and size, in twips, as the settings hold it.
struct QuickPickPlace {
    int left = 1000;
    int top = 1000;
    int width = 1890;
    int height = 4110;
    friend bool operator==(const QuickPickPlace&, const QuickPickPlace&) = default;
};

// What a tool window's title bar and borders take from its outer size, in twips. The same
// allowance is taken off when a window is sized and put back when its size is stored, so a window
// reopens with the size it had.
inline constexpr int kToolFrameWidthTwips = 150;
inline constexpr int kToolFrameHeightTwips = 375;

// "QP" or "QPQueue", the start of the four keys' names.
QString placeKeyPrefix(QuickPickKind kind);

// The stored place ("Startup" section); a missing key or one that is not a whole number gives that
// key's default.
QuickPickPlace readQuickPickPlace(const platform::SettingsStore& store, QuickPickKind kind);

// Writes left, top, width and height, in that order. Returns the numbers (1 to 4) of the writes the
// store refused; the others are written all the same.
QList<int> storeQuickPickPlace(platform::SettingsStore& store, QuickPickKind kind, const QuickPickPlace& place);

// The message of a failing step of the queue QuickPick's closing: the failure's description, CR LF,
// where it happened and the step's number.
QString queueUnloadFailureText(const QString& description, int step);

// The file QuickPick's controls follow its size only while it is taller than 900 and wider than
// 1000 twips; a smaller window leaves them as they are.
bool quickPickFollowsSize(int widthTwips, int heightTwips);

// The file list's pattern for the QuickPick's filter box: names that contain the text.
QString quickPickPattern(const QString& filterText);

// The queue QuickPick's two lists: the file name of every entry, and the entries themselves, in
// queue order and with the same indices.
struct QueuePickLists {
    QStringList fileNames; // what the window lists
    QStringList paths;     // what a click or a double-click acts on
};
QueuePickLists queuePickLists(const QStringList& queue);

// The file QuickPick's open: the selected names of the selector's folder, top to bottom, through
// the shell's "open" verb with the resource warning of the queue's own open. Returns the number of
// files handed to the shell.
int openQuickPickFiles(const QString& selectorFolder, const QStringList& selectedNames, int warnOpeningMany,
                       int openManyLimit, platform::Shell& shell, platform::Dialogs& dialogs);

// The queue QuickPick's double-click: the shell's "open" verb on the entry, in the root of the
// selector's folder (its drive on Windows). A file the shell cannot find gets " Please contact "
// ... " to report this error." and the path, titled with the error number.
void openQueuePickEntry(const QString& path, const QString& selectorFolder, const QString& supportContact,
                        platform::Shell& shell, platform::Dialogs& dialogs);

} // namespace queue
