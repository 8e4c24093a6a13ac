// Writing the batch script from the main window: the batch job taken from the controls, the steps
// of the run that belong to other windows, Create && RUN, the Night Run and the save-as tab.

#include "app/MainWindow.h"

#include "batch/Composer.h"
#include "batch/CreateScriptElsewhereDialog.h"
#include "batch/Launch.h"
#include "batch/NightRunDialog.h"
#include "batch/OutputChecks.h"
#include "batch/RunLog.h"
#include "batch/ScriptWrittenDialog.h"
#include "batch/SyntaxWarnings.h"
#include "queue/Favorites.h"
#include "queue/FileAccessReportDialog.h"
#include "queue/ScanProgressDialog.h"
#include "queue/SkipFile.h"
#include "queue/VerifyQueue.h"
#include "ui/FileList.h"
#include "ui/FolderList.h"
#include "ui/TextBoxes.h"
#include "ui/TimedProgress.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace app {

// The batch job carries most of its switches as the numbers 1 and 0, so a ticked box becomes 1
// here.
static qint16 flag(const QCheckBox* c) {
    return c->isChecked() ? 1 : 0;
}

// Lays the state of the controls over the stored settings. fromSettings has to come first, since
// it fills the whole job and would wipe out whatever was set before it. The job is returned by
// value, so an edit made in the window afterwards does not reach a job already taken.
batch::BatchJob MainWindow::batchJob() const {
    batch::BatchJob job = batch::BatchJob::fromSettings(*this);
    job.preBatch = ui::boxText(tbPreBatch);
    job.preScript = ui::boxText(tbPreUserScript);
    job.postScript = ui::boxText(tbPostUserScript);
    job.postBatch = ui::boxText(tbPostBatch);
    job.testRun = flag(chkTestRun);
    job.useDelay = flag(chkDelay);
    job.saveAs = flag(chkSaveAS);
    job.outputPrefix = tbPrefix->text();
    job.outputSuffix = tbSuffix->text();
    job.overwriteExisting = flag(chkOverwriteExistingFiles);
    job.outputFormat = cmbOutFormat->currentText();
    job.saveInDrawingFolder = optOriginalLocation->isChecked();
    job.outputFolder = tbSpecFolder->text();
    job.debugComments = flag(cbIncludeDebugComments);
    job.statusBarProgress = flag(chkIncludeStatus);
    // The total counted so far goes in with the job; MainWindowHooks::filesProcessed stores the
    // new one in the same member.
    job.processedBefore = processedTotal;
    job.queue = queue();
    job.userScript = ui::boxText(Text1);
    job.batchScriptPath = batchScriptPath;
    // True only while the Night Run window's start handler has set it, see mnuNightRun_Click.
    job.inNightRun = inNightRun;
    return job;
}

// Reads the text boxes at the moment of the call rather than a job's copies of them, so the check
// sees what the window shows now.
batch::SyntaxCheckInput MainWindow::syntaxInput() const {
    batch::SyntaxCheckInput in;
    in.userScript = ui::boxText(Text1);
    in.preBatch = ui::boxText(tbPreBatch);
    in.preUserScript = ui::boxText(tbPreUserScript);
    in.postUserScript = ui::boxText(tbPostUserScript);
    in.postBatch = ui::boxText(tbPostBatch);
    in.warnSpaceInBlank = warnSpaceInBlank;
    in.warnTrailingSpace = warnTrailingSpace;
    in.warnDoubleSpace = warnDoubleSpace;
    in.warnBlankLine = warnBlankLine;
    in.warnLispOnLt = warnLispOnLt;
    in.autoCadLt = autoCadLt;
    return in;
}

// The steps of a run that the main window and its other windows carry out.
class MainWindowHooks : public batch::ComposeHooks {
public:
    // Keeps only a reference: the object lives on the stack of Command1_Compile_Click, for one
    // run.
    explicit MainWindowHooks(MainWindow& w) : w(w) {}

    void syntaxWarnings(const batch::BatchJob&) override { batch::checkScriptSyntax(w.syntaxInput(), dialogs()); }

    // The picked file may have been edited since it was picked.
    void reloadSimpleScript(batch::BatchJob& job) override {
        // The click handler has to run before the box is read back; the other way round the job
        // would keep the text from before the reload.
        w.fsSimpleScript_Click();
        job.userScript = ui::boxText(w.Text1);
    }

    // Gives the checked list to the job as well as to the window. If the check takes 2 of 10 files
    // out, both go on with 8; without the assignment the job would still hold 10. The job is
    // updated even when the answer is to stop.
    bool verifyQueue(batch::BatchJob& job) override {
        QStringList q = w.queue();
        const bool goOn = w.verifyQueue(q);
        job.queue = q;
        return goOn;
    }

    // Qt stacks override cursors, so each call with true needs exactly one with false, or the
    // hourglass stays.
    void setBusy(bool busy) override {
        if (busy)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QGuiApplication::restoreOverrideCursor();
    }

    // The last argument is a callback, so the options window opens only if the failure report asks
    // for it.
    void writeFailed(platform::FileError error, const QString& path) override {
        batch::reportWriteFailure(error, path, dialogs(), [this] { w.showOptions(); });
    }

    void writeRunLog(const batch::BatchJob& job) override {
        const batch::RunLogInput in = batch::runLogInput(job, w, w.services().login, w.services().computer);
        ui::TimedProgress progress(w.lblUpdate);
        batch::appendRunLog(w.services().dirs.dataFile(batch::kRunLogName), in, *w.services().clock, dialogs(),
                            progress);
    }

    void addFavorite() override { w.addCurrentFolderToFavorites(); }

    void filesProcessed(double total, const QString& caption) override {
        w.processedTotal = total;
        w.lblFilesProcessed->setText(caption);
    }

    void disableSelectionActions() override {
        w.cmdRemoveDwg->setEnabled(false);
        w.mnuCopySelectedtoClip->setEnabled(false);
    }

    void scanMissingFolders(const QString& path) override { batch::scanForMissingFolders(path, dialogs()); }
    void scanProjectTags(const QString& path) override { batch::scanForUnreplacedProjectTags(path, dialogs()); }
    void openInEditor(const QString& path) override { w.OpenInTextEditor(path); }
    // The path written, not SCROutputPath: an options window confirmed since (the text editor's
    // setup) may have chosen another one.
    void showComplete(const QString& path) override { w.showComplete(path); }
    void minimize() override { w.showMinimized(); }

private:
    platform::Dialogs& dialogs() { return *w.services().dialogs; }
    MainWindow& w;
};

// Runs one compose from start to end on the calling thread. Create && RUN, the Night Run and the
// save to another location all come through here, and the outcome is left in runAbandoned and
// inNightRun for them.
void MainWindow::Command1_Compile_Click() {
    // mnuCreateInLocation_Click reads this right after the run, and the renamer's queue check
    // writes to it too, so an old value must not survive into a new run.
    runAbandoned = false;
    MainWindowHooks hooks(*this);
    ui::TimedProgress progress(lblUpdate);
    batch::ComposeEnvironment env{*m_services.clock,   *m_services.dialogs,    m_services.dirs, m_services.login,
                                  m_services.computer, m_links.supportContact, &progress,       {}};
    const batch::BatchJob job = batchJob();
    // The queue check may have taken entries out; the run works on what it left.
    const batch::ComposeResult r = batch::compose(job, env, hooks);
    runAbandoned = r.runAbandoned;
    // An abandoned run leaves the Night Run flag as it was; the Night Run handler clears it
    // itself.
    if (!r.runAbandoned)
        inNightRun = r.inNightRun;
    lblUpdate->setText(r.statusText.isEmpty() ? QStringLiteral("Ready") : r.statusText);
}

// Returns true when the run may go on. The list is changed in place and stored in the window even
// if the user stops the scan, so entries taken out before the stop stay out.
bool MainWindow::verifyQueue(QStringList& q) {
    queue::ScanProgressDialog* stopWindow = scanStop();
    stopWindow->start();
    bool abandoned = false;
    queue::verifyQueueFiles(q, autoCadLt, abandoned, *fileErrorReport(), *m_services.dialogs, stopWindow->progress(),
                            m_links.supportContact);
    stopWindow->hide();
    setQueue(q);
    subUpdate_Queue();
    return !abandoned;
}

// Made on first use and then shared by the queue check, the check on request and the renamer. The
// connection is made along with the window, so each removal is handled once however often the
// report is used. The main window is its parent and deletes it.
queue::FileAccessReportDialog* MainWindow::fileErrorReport() {
    if (!m_fileErrorReport) {
        m_fileErrorReport = new queue::FileAccessReportDialog(*m_services.dialogs, this);
        // The queue behind the report shows each removal at once, as the report's list does.
        connect(m_fileErrorReport, &queue::FileAccessReportDialog::queueChanged, this, [this](const QStringList& q) {
            setQueue(q);
            subUpdate_Queue();
        });
    }
    return m_fileErrorReport;
}

// Works like verifyQueue, but the abandoned mark is dropped because no further step depends on it.
void MainWindow::mnuVerifyFiles_Click() {
    QStringList q = queue();
    bool abandoned = false;
    queue::ScanProgressDialog* stopWindow = scanStop();
    stopWindow->start();
    queue::verifyFilesOnRequest(q, autoCadLt, abandoned, *fileErrorReport(), *m_services.dialogs,
                                stopWindow->progress(), m_links.supportContact);
    stopWindow->hide();
    setQueue(q);
    subUpdate_Queue();
}

void MainWindow::List1_SkipFile() {
    QStringList q = queue();
    // Works on a copy of the queue, which is stored only on success. The list of skipped files has
    // a name made from the login.
    if (queue::skipPastSelected(q, selectedQueueRows(),
                                m_services.dirs.dataFile(queue::skippedListName(m_services.login)),
                                *m_services.dialogs)) {
        setQueue(q);
    }
    subUpdate_Queue();
}

batch::ScriptWrittenDialog* MainWindow::completeWindow() {
    if (!m_complete) {
        m_complete = new batch::ScriptWrittenDialog(*m_services.store, this);
        connect(m_complete, &batch::ScriptWrittenDialog::optionsRequested, this, &MainWindow::showOptions);
        // Brings the window's own copy of the setting in line with the choice just made in the
        // dialog.
        connect(m_complete, &batch::ScriptWrittenDialog::showAgainTurnedOff, this,
                [this] { showScriptWrittenMessage = 0; });
    }
    return m_complete;
}

// Shows nothing while the options window is open, which opening the script in the text editor may
// have brought up.
void MainWindow::showComplete(const QString& outputPath) {
    if (optionsShowing())
        return;
    completeWindow()->showModal(outputPath);
}

void MainWindow::OpenInTextEditor(const QString& path) {
    if (batch::openInTextEditor(path, textEditorProgram, *m_services.shell, *m_services.dialogs,
                                m_links.supportContact))
        showOptions();
}

// Hands the window's steps over as callbacks; batch::createAndRun decides which of them run and
// when. The compose step is the plain Create handler, so its rules hold here too.
void MainWindow::cmdCreateAndRun_Click() {
    batch::CreateAndRunSteps steps;
    steps.setRunForm = [this](bool run) { completeWindow()->setRunForm(run); };
    steps.compose = [this] { Command1_Compile_Click(); };
    steps.showOptions = [this] { showOptions(); };
    batch::createAndRun(*this, steps, *m_services.shell, *m_services.dialogs, m_links.supportContact);
}

void MainWindow::mnuNightRun_Click() {
    if (!m_nightRun) {
        m_nightRun = new batch::NightRunDialog(*m_services.clock, this);
        connect(m_nightRun, &batch::NightRunDialog::createButtonsEnabled, this, [this](bool on) {
            Command1_Compile->setEnabled(on);
            cmdCreateAndRun->setEnabled(on);
        });
        connect(m_nightRun, &batch::NightRunDialog::createAndRunCaption, cmdCreateAndRun, &QPushButton::setText);
        connect(m_nightRun, &batch::NightRunDialog::startRun, this, [this] {
            // Set before the run because batchJob() copies it into the job.
            inNightRun = true;
            // Lets waiting events, repaints among them, be handled before the run occupies the
            // thread.
            QApplication::processEvents();
            cmdCreateAndRun_Click();
            // A run that was abandoned, or never began for want of AutoCAD, would otherwise leave
            // every later run of the day without its syntax warnings and queue check.
            inNightRun = false;
        });
    }
    m_nightRun->show();
    m_nightRun->raise();
}

void MainWindow::mnuCreateInLocation_Click() {
    if (!m_writeToLoc) {
        m_writeToLoc = new batch::CreateScriptElsewhereDialog(
            *m_services.dialogs, *m_services.shell, m_links.supportContact,
            [this](const QString& target) {
                // The run reads its path from batchScriptPath through batchJob(), so that member
                // is handed over together with the target. The callback answers true when the
                // script was composed, hence the negation.
                return batch::composeInAnotherLocation(batchScriptPath, target, [this] {
                    Command1_Compile_Click();
                    return !runAbandoned;
                });
            },
            this);
    }
    m_writeToLoc->showModal(selectorFolder());
}

// Test run and save-as exclude each other, though both may be off. Ticking this one while save-as
// is on gives a job with testRun 1 and saveAs 0. Clearing the other box cannot bounce back, since
// its handler acts only on a ticked box.
void MainWindow::chkTestRun_Click() {
    if (chkTestRun->isChecked())
        chkSaveAS->setChecked(false);
}

void MainWindow::chkSaveAS_Click() {
    if (chkSaveAS->isChecked())
        chkTestRun->setChecked(false);
}

// Builds the example from a full job, as a real run would, but without a progress display. When
// there is no example, the text already shown stays.
void MainWindow::refreshSaveAsExample() {
    batch::ComposeEnvironment env{*m_services.clock,   *m_services.dialogs,    m_services.dirs, m_services.login,
                                  m_services.computer, m_links.supportContact, nullptr,         {}};
    if (const std::optional<QString> example = batch::saveAsExample(batchJob(), env))
        tbSAVEASExOutput->setText(*example);
}

} // namespace app
