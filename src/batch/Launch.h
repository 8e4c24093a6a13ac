#pragma once

#include <QString>
#include <functional>

namespace base {
struct Settings;
}
namespace platform {
class Dialogs;
class Shell;
} // namespace platform

// "Create && &RUN Batch Script": write the batch script and start AutoCAD on it.
namespace batch {

inline const QString kCreateAndRunCaption = QStringLiteral("Create && &RUN Batch Script");

// The line that starts AutoCAD: the quoted program, a blank, the switches and a blank when there
// are any, "/b", a blank and the quoted batch script.
QString createAndRunCommandLine(const QString& AutoCADEXE, const QString& Switches, const QString& scriptPath);

// Whether AutoCADEXE names a program that can be started. On Windows the folder and base name of
// the path, in capitals, with ".EXE" must name an existing file; elsewhere the file must exist
// and be executable (programs there carry no ".EXE").
bool autoCadProgramExists(const QString& AutoCADEXE, platform::Dialogs& dialogs);

// "Setup Issue": no usable AutoCAD program is set. The caller shows the options window next.
void showSetupIssue(platform::Dialogs& dialogs);

// The pieces of the run that belong to the main window.
struct CreateAndRunSteps {
    std::function<void(bool)> setRunForm; // the completion window's run form on (true) or back off
    std::function<void()> compose;        // the composer's run; it leaves runAbandoned
    std::function<void()> showOptions;    // the options window
};

enum class CreateAndRunResult {
    Started,    // AutoCAD was asked to start (the launcher tells the user when it could not)
    Abandoned,  // the composer abandoned the run: nothing started, nothing more said
    SetupIssue, // no usable AutoCAD program: "Setup Issue" and the options window were shown
};

// The Create && RUN button pressed. m is read after the composer has run, so a change made in the
// options window meanwhile counts, except for the batch script: AutoCAD gets the one just written.
// The completion window goes back to its plain form whatever happens, so that a later plain
// Create shows the plain form.
CreateAndRunResult createAndRun(const base::Settings& m, const CreateAndRunSteps& steps, platform::Shell& shell,
                                platform::Dialogs& dialogs, const QString& supportContact);

} // namespace batch
