/*
 * Searches a folder tree for DWG files of the ticked releases, shows the hits and the problem
 * files as they turn up, and copies the hits to the queue. startScan does the search in the
 * window's own thread: the progress object it passes along updates the lists and lets window
 * events through, which is how a click on Stop gets in. That click only sets a flag owned by the
 * host, which the progress object reports when asked. m_scanning and setScanning keep the window
 * from being closed or started again meanwhile. Results of several searches add up until they are
 * cleared.
 */
#include "queue/FindByDwgVersionDialog.h"

#include "platform/Paths.h"
#include "queue/DwgVersions.h"
#include "queue/FileSelector.h"
#include "queue/TreeScan.h"
#include "ui/DriveList.h"
#include "ui/FolderList.h"
#include "ui/Named.h"
#include "ui/Placement.h"
#include "ui/TimedProgress.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace queue {

namespace {

using ui::named;

// The search's progress: the status label, window events on a timer, the main window's stop flag,
// and the lists' new entries shown as they are found.
class RevScanProgress : public platform::Progress {
public:
    // The stop flag and both path lists are held by reference, so they must outlive this object;
    // startScan declares its lists before it for that reason.
    RevScanProgress(QLabel* status, bool& stopNow, QListWidget* found, const QStringList& foundPaths,
                    QListWidget* problems, const QStringList& problemPaths)
        : m_timed(status), m_stopNow(stopNow), m_found(found), m_foundPaths(foundPaths), m_problems(problems),
          m_problemPaths(problemPaths) {}

    void setStatus(const QString& text) override { m_timed.setStatus(text); }
    bool stopRequested() override { return m_stopNow; }
    // The lists are filled before events are handled, so the repaint that follows already shows
    // the new rows.
    void pump() override {
        sync();
        m_timed.pump();
    }
    // Adds what the search found since the last call to the two lists.
    void sync() {
        // The row count doubles as the position of the first path not yet shown: with 3 rows and 5
        // paths, paths 3 and 4 are added. This holds only while rows and paths start out equal,
        // the paths only grow and nothing else changes the rows, which is why Clear is disabled
        // during a search.
        for (qsizetype i = m_found->count(); i < m_foundPaths.size(); ++i)
            m_found->addItem(m_foundPaths[i]);
        for (qsizetype i = m_problems->count(); i < m_problemPaths.size(); ++i)
            m_problems->addItem(m_problemPaths[i]);
    }

private:
    ui::TimedProgress m_timed;
    bool& m_stopNow;
    QListWidget* m_found;
    // A copy would never see the paths the search appends.
    const QStringList& m_foundPaths;
    QListWidget* m_problems;
    const QStringList& m_problemPaths;
};

QStringList items(const QListWidget* list) {
    QStringList out;
    out.reserve(list->count());
    for (int i = 0; i < list->count(); ++i)
        out.append(list->item(i)->text());
    return out;
}

} // namespace

// The host is kept by reference and has to live longer than the window.
FindByDwgVersionDialog::FindByDwgVersionDialog(DwgRevScanHost& host, QWidget* parent) : QDialog(parent), m_host(host) {
    setObjectName(QStringLiteral("FindByDwgVersionDialog"));
    setWindowTitle(QStringLiteral(" Find files by DWG Version"));
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* source = new QGroupBox(QStringLiteral("Source Folder (will include all sub-folders)"));
    auto* sv = new QVBoxLayout(source);
    driveList = named(new ui::DriveList, "driveList");
    folderList = named(new ui::FolderList, "folderList");
    // The window keeps its size, so the lists are sized to let it fit a 1024 by 768 screen.
    folderList->setMinimumSize(260, 160);
    folderList->setMaximumHeight(170);
    sv->addWidget(driveList);
    sv->addWidget(folderList, 1);

    auto* versions = new QGroupBox(QStringLiteral("Find DWG Files created with AutoCAD Version:"));
    auto* vv = new QVBoxLayout(versions);
    r12CheckBox = named(new QCheckBox(QStringLiteral("R12/LT2")), "r12CheckBox");
    r13CheckBox = named(new QCheckBox(QStringLiteral("R13/LT95")), "r13CheckBox");
    r14CheckBox = named(new QCheckBox(QStringLiteral("R14/LT97/LT98")), "r14CheckBox");
    r2000CheckBox = named(new QCheckBox(QStringLiteral("R2000(i)/2002")), "r2000CheckBox");
    r2004CheckBox = named(new QCheckBox(QStringLiteral("R2004/2005/2006")), "r2004CheckBox");
    r2007CheckBox = named(new QCheckBox(QStringLiteral("R2007/2008/2009")), "r2007CheckBox");
    r2010CheckBox = named(new QCheckBox(QStringLiteral("R2010/2011+")), "r2010CheckBox");
    for (QCheckBox* c : releaseBoxes()) {
        vv->addWidget(c);
        connect(c, &QCheckBox::clicked, this, &FindByDwgVersionDialog::updateStartButton);
    }
    // One ticked release fits the enabled Start button. Ticking in code sends no clicked, so
    // updateStartButton does not run here.
    r12CheckBox->setChecked(true);
    vv->addStretch(1);

    startButton = named(new QPushButton(QStringLiteral("&Start")), "startButton");
    startButton->setDefault(true);
    stopButton = named(new QPushButton(QStringLiteral("Stop")), "stopButton");
    stopButton->setEnabled(false);
    statusLabel = named(new QLabel(QStringLiteral("Ready")), "statusLabel");
    statusLabel->setMinimumWidth(420);
    statusLabel->setMaximumWidth(560);
    statusLabel->setFrameShape(QFrame::StyledPanel);

    auto* matching = new QGroupBox(QStringLiteral("Matching files"));
    auto* mv = new QGridLayout(matching);
    foundList = named(new QListWidget, "foundList");
    foundList->setMinimumSize(420, 160);
    problemFilesList = named(new QListWidget, "problemFilesList");
    problemFilesList->setMinimumHeight(80);
    problemFilesList->setMaximumHeight(100);
    clearButton = named(new QPushButton(QStringLiteral("C&lear")), "clearButton");
    copyToQueueButton = named(new QPushButton(QStringLiteral("&Copy list to Queue")), "copyToQueueButton");
    appendToQueueCheckBox = named(new QCheckBox(QStringLiteral("Append to Existing List")), "appendToQueueCheckBox");
    closeButton = named(new QPushButton(QStringLiteral("C&lose")), "closeButton");
    clearButton->setEnabled(false);
    copyToQueueButton->setEnabled(false);
    appendToQueueCheckBox->setChecked(true);
    mv->addWidget(foundList, 0, 0, 1, 4);
    mv->addWidget(new QLabel(QStringLiteral("Files that are locked or corrupt")), 1, 0, 1, 4);
    mv->addWidget(problemFilesList, 2, 0, 1, 4);
    mv->addWidget(clearButton, 3, 0);
    mv->addWidget(copyToQueueButton, 3, 1);
    mv->addWidget(appendToQueueCheckBox, 3, 2);
    mv->addWidget(closeButton, 3, 3);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(startButton);
    buttons->addWidget(stopButton);
    buttons->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addWidget(source, 1);
    top->addWidget(versions);
    top->addLayout(buttons);

    auto* v = new QVBoxLayout(this);
    v->addLayout(top);
    v->addWidget(statusLabel);
    v->addWidget(matching, 1);
    v->setSizeConstraint(QLayout::SetFixedSize);

    connect(startButton, &QPushButton::clicked, this, &FindByDwgVersionDialog::startScan);
    connect(stopButton, &QPushButton::clicked, this, &FindByDwgVersionDialog::stopScan);
    connect(clearButton, &QPushButton::clicked, this, &FindByDwgVersionDialog::clearFound);
    connect(copyToQueueButton, &QPushButton::clicked, this, &FindByDwgVersionDialog::copyToQueue);
    // Hiding ends the exec loop of showModal but leaves the object, its results and its ticks as
    // they are.
    connect(closeButton, &QPushButton::clicked, this, &QDialog::hide);
    connect(driveList, &ui::DriveList::driveChanged, this, &FindByDwgVersionDialog::driveChanged);

    // The first load takes the file selector's place and looks at the queue once.
    {
        // The signal is held back because driveChanged would test the drive, perhaps with a
        // message, and set the folder to the drive's root; the selector's folder is set right
        // after instead.
        const QSignalBlocker block(driveList);
        driveList->setDrive(host.selectorDrive());
    }
    folderList->setPath(host.selectorFolder());
    // When the box is disabled it keeps its tick, so copyToQueue still appends.
    appendToQueueCheckBox->setEnabled(!host.queueEntries().isEmpty());
}

// The order is a contract with startScan, where the position of a box is its index in
// ReleaseFlags: r12CheckBox is 0 and r2010CheckBox is 6. A box added or moved here shifts the
// meaning of the flags.
QList<QCheckBox*> FindByDwgVersionDialog::releaseBoxes() const {
    return {r12CheckBox, r13CheckBox, r14CheckBox, r2000CheckBox, r2004CheckBox, r2007CheckBox, r2010CheckBox};
}

void FindByDwgVersionDialog::showModal() {
    // Only the first showing is centred; later ones leave the window where the user put it.
    // adjustSize comes first because centring needs the final size.
    if (!m_placed) {
        m_placed = true;
        adjustSize();
        ui::centreOnScreen(this, screen());
    }
    exec();
}

void FindByDwgVersionDialog::reject() {
    // The close box and Escape act as "C&lose", which is not offered while a search runs.
    if (!m_scanning)
        QDialog::reject();
}

// With no release ticked there would be nothing to look for, so Start is off until one is.
void FindByDwgVersionDialog::updateStartButton() {
    bool any = false;
    for (const QCheckBox* c : releaseBoxes())
        any = any || c->isChecked();
    startButton->setEnabled(any);
}

void FindByDwgVersionDialog::driveChanged() {
    const QString drive = driveList->drive();
    if (!driveResponds(drive, m_host.dialogs())) {
        // Back to the system drive, not the first listed: on Windows that may be A: or a drive
        // with no disc in it, which answers no better.
        const QSignalBlocker block(driveList);
        // If the system drive is not in the list, the first listed one is taken; value(0) gives an
        // empty string when there are no drives at all. The blocked signal keeps this from
        // entering driveChanged again.
        if (!driveList->setDrive(platform::path::systemDrive()))
            driveList->setDrive(driveList->drives().value(0));
        return;
    }
    folderList->setPath(drive);
}

// Start can come back on without counting the ticks: the release boxes are disabled during the
// search, so the tick that allowed it is still there. Copy and Clear depend on the rows of
// foundList, so the last sync has to come before the call with false.
void FindByDwgVersionDialog::setScanning(bool on) {
    m_scanning = on;
    startButton->setEnabled(!on);
    stopButton->setEnabled(on);
    closeButton->setEnabled(!on);
    for (QCheckBox* c : releaseBoxes())
        c->setEnabled(!on);
    const bool haveFound = foundList->count() > 0;
    copyToQueueButton->setEnabled(!on && haveFound);
    clearButton->setEnabled(!on && haveFound);
}

void FindByDwgVersionDialog::startScan() {
    // Events are handled while the search runs, so this method can be reached again before it has
    // returned.
    if (m_scanning)
        return;
    // A Stop from the previous search leaves the flag set, and this one would see it at its first
    // check.
    m_host.versionScanStop() = false;
    ReleaseFlags flags{};
    const QList<QCheckBox*> boxes = releaseBoxes();
    for (qsizetype i = 0; i < boxes.size(); ++i)
        flags[size_t(i)] = boxes[i]->isChecked();
    // The paths start as a copy of the rows already shown, which keeps earlier results and lets
    // sync count correctly. With 5 old rows and an empty list, the first 5 new hits would never be
    // shown.
    QStringList found = items(foundList);
    QStringList problems = items(problemFilesList);

    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    setScanning(true);
    RevScanProgress progress(statusLabel, m_host.versionScanStop(), foundList, found, problemFilesList, problems);
    const RevScanResult r = findFilesByRelease(folderList->path(), QStringLiteral("*.DWG"), flags, found, problems,
                                               progress, m_host.dialogs());
    // Picks up what was found after the last pump.
    progress.sync();
    QGuiApplication::restoreOverrideCursor();

    // The number told is the one this search reports, not the total of rows kept from earlier
    // searches.
    tellScanComplete(m_host.dialogs(), r.found);
    setScanning(false);
    statusLabel->setText(QStringLiteral("Ready"));
}

void FindByDwgVersionDialog::stopScan() {
    // Nothing is interrupted here: the search sees the flag the next time it calls stopRequested.
    // Rows already shown stay.
    m_host.versionScanStop() = true;
}

void FindByDwgVersionDialog::clearFound() {
    foundList->clear();
    problemFilesList->clear();
    clearButton->setEnabled(false);
    copyToQueueButton->setEnabled(false);
}

void FindByDwgVersionDialog::copyToQueue() {
    const QStringList found = items(foundList);
    // The existing entries come first and the found files after them, with duplicates kept. A
    // queue of 4 and 3 found files make 7 entries, or just the 3 when the box is not ticked; the
    // message says 3 both times.
    QStringList q = appendToQueueCheckBox->isChecked() ? m_host.queueEntries() : QStringList();
    q += found;
    m_host.setQueueEntries(q);
    tellCopiedToQueue(m_host.dialogs(), int(found.size()));
    m_host.refreshQueue();
}

} // namespace queue
