/*
 * Runs or opens the script that resets AutoCAD's system variables. Both actions take what they
 * need from a ResetContext filled by the caller, so nothing is kept here between calls.
 */
#include "wizards/ResetSysVars.h"

#include "base/AppDirs.h"
#include "batch/Launch.h"
#include "batch/OutputChecks.h"
#include "platform/CommandLine.h"
#include "platform/Dialogs.h"
#include "platform/FileSystem.h"
#include "platform/Shell.h"

namespace wizards {

QString resetScriptPath(const base::AppDirs& dirs) {
    return dirs.dataFile(QStringLiteral("reset.scr"));
}

// Gives, for example, "C:\CAD\acad.exe" /b "C:\App\reset.scr"; the quotes keep a path with blanks
// in one piece.
QString resetCommandLine(const QString& AutoCADEXE, const QString& scriptPath) {
    // No stored switches: the reset starts AutoCAD as plainly as it can.
    return batch::quotedArgument(AutoCADEXE) + QStringLiteral(" /b ") + batch::quotedArgument(scriptPath);
}

// True means that the start was attempted: the outcome of runCommandLine() is not passed on.
// showOptions may be left empty, and is tested because calling an empty std::function throws.
bool runResetScript(const ResetContext& context) {
    if (!batch::autoCadProgramExists(context.autoCadProgram, context.dialogs)) {
        batch::showSetupIssue(context.dialogs);
        if (context.showOptions)
            context.showOptions();
        return false;
    }
    platform::runCommandLine(context.shell, context.dialogs,
                             resetCommandLine(context.autoCadProgram, context.scriptPath), platform::WindowMode::Normal,
                             context.supportContact);
    return true;
}

void editResetScript(const ResetContext& context) {
    // Here a true result from openInTextEditor() means that the options window is wanted, not that
    // the editor opened.
    if (!platform::fs::programsEndInExe()) {
        // No Notepad here: the text editor the user set up in the options.
        if (batch::openInTextEditor(context.scriptPath, context.textEditorProgram, context.shell, context.dialogs,
                                    context.supportContact) &&
            context.showOptions)
            context.showOptions();
        return;
    }
    const QString line = QStringLiteral("NOTEPAD.EXE ") + batch::quotedArgument(context.scriptPath);
    const platform::SplitCommand split = platform::splitCommandLine(line);
    // The whole line is run directly only if starting the split program fails; the message below
    // appears when both fail.
    if (context.shell.startProgram(split.program, split.parameters, split.workingDir, platform::WindowMode::Normal) ||
        context.shell.runDirect(line, platform::WindowMode::Normal))
        return;
    context.dialogs.inform(QStringLiteral("Sorry the TEXT EDITOR specified does not exist.\r"
                                          "Please select menu 'Tools -> Options' and edit it."),
                           QStringLiteral("Brixondel"));
}

} // namespace wizards
