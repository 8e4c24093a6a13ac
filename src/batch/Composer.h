#pragma once

#include "base/AppDirs.h"
#include "batch/BatchJob.h"
#include "platform/FileError.h"

#include <QString>
#include <functional>
#include <optional>

namespace platform {
class Clock;
class Dialogs;
class Progress;
} // namespace platform

namespace batch {

// The two questions asked of every drawing before its open step.
struct DrawingState {
    bool available = false; // the file exists and nobody else holds it open
    bool readOnly = false;
    // Anything else (missing, in use, read-only) is protected: opened read-only, never saved.
    bool normal() const { return available && !readOnly; }
};
using DrawingStateCheck = std::function<DrawingState(const QString& path)>;

// isLocked and isReadOnly on the real file.
DrawingStateCheck fileDrawingState(platform::Dialogs& dialogs, const QString& supportContact);

// The platform and the facts a run needs besides its BatchJob.
struct ComposeEnvironment {
    const platform::Clock& clock;
    platform::Dialogs& dialogs;
    base::AppDirs dirs;
    QString user;           // the login name
    QString computer;       // the computer name
    QString supportContact; // named by the read-only check's error message
    // Status messages go to setStatus; pump lets the windows repaint. None: no window.
    platform::Progress* progress = nullptr;
    // How drawings are checked; empty: fileDrawingState.
    DrawingStateCheck drawingState;
};

// The steps of a run that other parts of the program carry out, called at their places in the
// run and only when their switch is on. Every default does nothing.
class ComposeHooks {
public:
    virtual ~ComposeHooks() = default;

    // First, unless in simple mode or in a Night Run: the script syntax warnings (they only inform).
    virtual void syntaxWarnings(const BatchJob& job) { (void)job; }
    // In simple mode: the script picked in the simple-mode list goes into job.userScript.
    virtual void reloadSimpleScript(BatchJob& job) { (void)job; }
    // job.verifyFilesBeforeRun and not in a Night Run: the queue check, which may take entries out
    // of job.queue. False when the user cancelled: the run is abandoned and nothing is written.
    virtual bool verifyQueue(BatchJob& job) {
        (void)job;
        return true;
    }
    // The hourglass pointer on and off.
    virtual void setBusy(bool busy) { (void)busy; }
    // The batch script file could not be created or replaced: the message for the kind (and the
    // options window where that belongs). The run is abandoned with nothing else done.
    virtual void writeFailed(platform::FileError error, const QString& path) {
        (void)error;
        (void)path;
    }

    // After the file is written, in this order:
    // job.writeRunLog: append the run log; job.queue holds the drawings of the run.
    virtual void writeRunLog(const BatchJob& job) { (void)job; }
    // job.addFolderToFavoritesOnCreate: add the file selector's current folder to the favourites.
    virtual void addFavorite() {}
    // Unless a test run: the new processed total and the caption that shows it.
    virtual void filesProcessed(double total, const QString& caption) {
        (void)total;
        (void)caption;
    }
    // Always: the queue selection is gone, so the actions that need one are disabled.
    virtual void disableSelectionActions() {}
    // job.warnMissingFolders: scan the written file for folders that do not exist.
    virtual void scanMissingFolders(const QString& path) { (void)path; }
    // job.checkUnreplacedProjectTags: scan the written file for project tags left unreplaced.
    virtual void scanProjectTags(const QString& path) { (void)path; }
    // job.openScriptAfterCreate: open the batch script in the text editor.
    virtual void openInEditor(const QString& path) { (void)path; }
    // job.showScriptWrittenMessage: the completion window for the file written at path, modal (the window
    // skips it while the options window is showing).
    virtual void showComplete(const QString& path) { (void)path; }
    // job.minimizeAfterCreate: minimize the main window.
    virtual void minimize() {}
};

// What a run leaves for the window.
struct ComposeResult {
    bool runAbandoned = false; // nothing was written
    bool inNightRun = false;   // false once a run has finished; unchanged when abandoned
    int processed = 0;         // drawings processed in this run
    double processedTotal = 0;
    QString statusText;                      // the last status message of the run
    std::optional<QString> processedCaption; // the new "Processed =" caption; none: unchanged
    QString script;                          // the text written
};

// "&Create Batch Script": writes the batch script for job to job.batchScriptPath, built whole in
// memory and written in one go. A queue entry holding a double quote, a carriage return or a line
// feed would let a file name put commands into the script: such a queue is refused with a message
// naming the entries, and nothing is written.
ComposeResult compose(BatchJob job, const ComposeEnvironment& env, ComposeHooks& hooks);

// The example output name of the save-as options: the prefix, the base name of the first queue entry, the suffix and
// ".DWG", prefix and suffix substituted with counter 1 and drawing number 0 and that base name as
// the file name. None when the queue is empty (the box keeps its text).
std::optional<QString> saveAsExample(const BatchJob& job, const ComposeEnvironment& env);

// "Progress = " and the share reached, 100 x (counter / entries) rounded to two decimals (a half
// to the even digit), in its shortest decimal form.
QString progressCaption(qint64 counter, qsizetype entries);

// A number in its shortest decimal form (at most 15 significant digits, no trailing zeros).
QString shortestNumber(double value);

} // namespace batch
