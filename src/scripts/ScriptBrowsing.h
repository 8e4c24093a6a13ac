#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace platform {
class Dialogs;
class Progress;
} // namespace platform

// The script browser: scripts from any folder, previewed and copied into the main window.
namespace scripts {

// A script file as the preview shows it: its content less the final CR LF, as the library loads
// it. Nothing when the file or its folder is gone or it cannot be read; the browser then keeps
// what it showed, without a word.
std::optional<QString> previewScript(const QString& path);

// The script name the main window shows for a file: its name without the folder and extension.
QString scriptNameOf(const QString& path);

// "+": every file of the tree below folder whose name matches "*.SCR" in any letter case, added
// to found with its full path. The list is not emptied first, so a second scan of the same folder
// lists every script twice. Returns the number added.
int addScriptsBelow(const QString& folder, QStringList& found, platform::Progress& progress);

// What the copy puts into the main window.
struct ScriptCopy {
    QString text; // the user script
    QString name; // the script name
    bool operator==(const ScriptCopy&) const = default;
};
// The copy of the preview: when the main window's user script holds text, the overwrite question
// comes first and No copies nothing. previewedPath is the file last previewed (empty: none).
std::optional<ScriptCopy> copyToMain(platform::Dialogs& dialogs, const QString& userScript, const QString& preview,
                                     const QString& previewedPath);

} // namespace scripts
