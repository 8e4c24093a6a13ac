#include "batch/Launch.h"

#include "base/Settings.h"
#include "batch/OutputChecks.h"
#include "batch/PathPieces.h"
#include "platform/CommandLine.h"
#include "platform/Dialogs.h"
#include "platform/FileSystem.h"

namespace batch {

QString createAndRunCommandLine(const QString& AutoCADEXE, const QString& Switches, const QString& scriptPath) {
    QString line = QLatin1Char('"') + AutoCADEXE + QStringLiteral("\" ");
    // Switches go in unquoted, so that several of them stay separate arguments. Without any, the
    // line reads "C:\A\acad.exe" /b "D:\s.scr".
    line += Switches.isEmpty() ? QStringLiteral("/b ") : Switches + QStringLiteral(" /b ");
    return line + quotedArgument(scriptPath);
}

bool autoCadProgramExists(const QString& AutoCADEXE, platform::Dialogs& dialogs) {
    if (AutoCADEXE.isEmpty())
        return false;
    if (!platform::fs::programsEndInExe())
        return platform::fs::isProgramFile(AutoCADEXE);
    return platform::fs::pathExists(dialogs, folderOf(AutoCADEXE).toUpper(),
                                    fileBaseName(AutoCADEXE).toUpper() + QStringLiteral(".EXE"));
}

void showSetupIssue(platform::Dialogs& dialogs) {
    dialogs.inform(QStringLiteral("You don't have a valid AutoCAD Executable specified...\r\n\r\n"
                                  "Please select it now, and then press 'CREATE' again..."),
                   QStringLiteral("Setup Issue"));
}

CreateAndRunResult createAndRun(const base::Settings& m, const CreateAndRunSteps& steps, platform::Shell& shell,
                                platform::Dialogs& dialogs, const QString& supportContact) {
    const auto setupIssue = [&] {
        showSetupIssue(dialogs);
        if (steps.showOptions)
            steps.showOptions();
        return CreateAndRunResult::SetupIssue;
    };
    if (m.autoCadProgram.isEmpty())
        return setupIssue();
    if (steps.setRunForm)
        steps.setRunForm(true);
    // AutoCAD runs the script this run writes, even when the options window, confirmed during the
    // run, has chosen another output path for the runs to come.
    const QString script = m.batchScriptPath;
    if (steps.compose)
        steps.compose();
    if (steps.setRunForm)
        steps.setRunForm(false);
    if (m.runAbandoned)
        return CreateAndRunResult::Abandoned;
    // The batch script is written by now; it stays for the user to run by hand.
    if (!autoCadProgramExists(m.autoCadProgram, dialogs))
        return setupIssue();
    platform::runCommandLine(shell, dialogs, createAndRunCommandLine(m.autoCadProgram, m.autoCadSwitches, script),
                             platform::WindowMode::Normal, supportContact);
    return CreateAndRunResult::Started;
}

} // namespace batch
