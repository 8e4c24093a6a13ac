#pragma once

#include <QString>
#include <functional>

namespace base {
struct AppDirs;
}
namespace platform {
class Dialogs;
class Shell;
} // namespace platform

// The reset of AutoCAD's system variables: AutoCAD started on the product's DATA reset.scr, which
// sets them back and ends AutoCAD.
namespace wizards {

// DATA reset.scr in the application directory.
QString resetScriptPath(const base::AppDirs& dirs);

// The line that starts AutoCAD on the reset script: the quoted program, " /b " and the quoted
// script.
QString resetCommandLine(const QString& autoCadProgram, const QString& scriptPath);

// What "&Reset" and "&Edit" use of the main window.
struct ResetContext {
    QString autoCadProgram; // as the options hold it at the click
    QString textEditorProgram;
    QString scriptPath;
    QString supportContact;
    platform::Shell& shell;
    platform::Dialogs& dialogs;
    std::function<void()> showOptions; // the options window, modal
};

// "&Reset": with no usable AutoCAD program "Setup Issue" and the options window, and false;
// otherwise AutoCAD is started on the reset script in a normal window, and true.
bool runResetScript(const ResetContext& context);

// "&Edit": the reset script in Notepad where there is one (Windows), saying "Sorry the TEXT EDITOR
// specified does not exist." when it cannot be started; elsewhere in the text editor of the
// options, which asks for one (and shows the options window) when none is set.
void editResetScript(const ResetContext& context);

} // namespace wizards
