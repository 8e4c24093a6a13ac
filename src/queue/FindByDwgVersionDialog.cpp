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

// The search's progress: the status label, window events on a timer, the main window's StopNow,
// and the lists' new entries shown as they are found.
class RevScanProgress : public platform::Progress {
public:
    RevScanProgress(QLabel* status, qint16& stopNow, QListWidget* found, const QStringList& foundPaths,
                    QListWidget* problems, const QStringList& problemPaths)
        : m_timed(status), m_stopNow(stopNow), m_found(found), m_foundPaths(foundPaths), m_problems(problems),
          m_problemPaths(problemPaths) {}

    void setStatus(const QString& text) override { m_timed.setStatus(text); }
    bool stopRequested() override { return m_stopNow == -1; }
    void pump() override {
        sync();
        m_timed.pump();
    }
    // Adds what the search found since the last call to the two lists.
    void sync() {
        for (qsizetype i = m_found->count(); i < m_foundPaths.size(); ++i)
            m_found->addItem(m_foundPaths[i]);
        for (qsizetype i = m_problems->count(); i < m_problemPaths.size(); ++i)
            m_problems->addItem(m_problemPaths[i]);
    }

private:
    ui::TimedProgress m_timed;
    qint16& m_stopNow;
    QListWidget* m_found;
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

FindByDwgVersionDialog::FindByDwgVersionDialog(DwgRevScanHost& host, QWidget* parent) : QDialog(parent), m_host(host) {
    setObjectName(QStringLiteral("FindByDwgVersionDialog"));
    setWindowTitle(QStringLiteral(" Find files by DWG Version"));
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* source = new QGroupBox(QStringLiteral("Source Folder (will include all sub-folders)"));
    auto* sv = new QVBoxLayout(source);
    Drive1 = named(new ui::DriveList, "Drive1");
    Dir1 = named(new ui::FolderList, "Dir1");
    // The window keeps its size, so the lists are sized to let it fit a 1024 by 768 screen.
    Dir1->setMinimumSize(260, 160);
    Dir1->setMaximumHeight(170);
    sv->addWidget(Drive1);
    sv->addWidget(Dir1, 1);

    auto* versions = new QGroupBox(QStringLiteral("Find DWG Files created with AutoCAD Version:"));
    auto* vv = new QVBoxLayout(versions);
    chkR12 = named(new QCheckBox(QStringLiteral("R12/LT2")), "chkR12");
    chkR13 = named(new QCheckBox(QStringLiteral("R13/LT95")), "chkR13");
    chkR14 = named(new QCheckBox(QStringLiteral("R14/LT97/LT98")), "chkR14");
    chkR2000 = named(new QCheckBox(QStringLiteral("R2000(i)/2002")), "chkR2000");
    chkR2004 = named(new QCheckBox(QStringLiteral("R2004/2005/2006")), "chkR2004");
    chkR2007 = named(new QCheckBox(QStringLiteral("R2007/2008/2009")), "chkR2007");
    chkR2010 = named(new QCheckBox(QStringLiteral("R2010/2011+")), "chkR2010");
    for (QCheckBox* c : releaseBoxes()) {
        vv->addWidget(c);
        connect(c, &QCheckBox::clicked, this, &FindByDwgVersionDialog::releaseBox_Click);
    }
    chkR12->setChecked(true);
    vv->addStretch(1);

    cmdStart = named(new QPushButton(QStringLiteral("&Start")), "cmdStart");
    cmdStart->setDefault(true);
    cmdStop = named(new QPushButton(QStringLiteral("Stop")), "cmdStop");
    cmdStop->setEnabled(false);
    lblStatus = named(new QLabel(QStringLiteral("Ready")), "lblStatus");
    lblStatus->setMinimumWidth(420);
    lblStatus->setMaximumWidth(560);
    lblStatus->setFrameShape(QFrame::StyledPanel);

    auto* matching = new QGroupBox(QStringLiteral("Matching files"));
    auto* mv = new QGridLayout(matching);
    List1 = named(new QListWidget, "List1");
    List1->setMinimumSize(420, 160);
    lstProblemFiles = named(new QListWidget, "lstProblemFiles");
    lstProblemFiles->setMinimumHeight(80);
    lstProblemFiles->setMaximumHeight(100);
    cmdClear = named(new QPushButton(QStringLiteral("C&lear")), "cmdClear");
    cmdCopyToQueue = named(new QPushButton(QStringLiteral("&Copy list to Queue")), "cmdCopyToQueue");
    chkAppend = named(new QCheckBox(QStringLiteral("Append to Existing List")), "chkAppend");
    cmdClose = named(new QPushButton(QStringLiteral("C&lose")), "cmdClose");
    cmdClear->setEnabled(false);
    cmdCopyToQueue->setEnabled(false);
    chkAppend->setChecked(true);
    mv->addWidget(List1, 0, 0, 1, 4);
    mv->addWidget(new QLabel(QStringLiteral("Files that are locked or corrupt")), 1, 0, 1, 4);
    mv->addWidget(lstProblemFiles, 2, 0, 1, 4);
    mv->addWidget(cmdClear, 3, 0);
    mv->addWidget(cmdCopyToQueue, 3, 1);
    mv->addWidget(chkAppend, 3, 2);
    mv->addWidget(cmdClose, 3, 3);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdStart);
    buttons->addWidget(cmdStop);
    buttons->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addWidget(source, 1);
    top->addWidget(versions);
    top->addLayout(buttons);

    auto* v = new QVBoxLayout(this);
    v->addLayout(top);
    v->addWidget(lblStatus);
    v->addWidget(matching, 1);
    v->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdStart, &QPushButton::clicked, this, &FindByDwgVersionDialog::cmdStart_Click);
    connect(cmdStop, &QPushButton::clicked, this, &FindByDwgVersionDialog::cmdStop_Click);
    connect(cmdClear, &QPushButton::clicked, this, &FindByDwgVersionDialog::cmdClear_Click);
    connect(cmdCopyToQueue, &QPushButton::clicked, this, &FindByDwgVersionDialog::cmdCopyToQueue_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::hide);
    connect(Drive1, &ui::DriveList::driveChanged, this, &FindByDwgVersionDialog::Drive1_Change);

    // The first load takes the file selector's place and looks at the queue once.
    {
        const QSignalBlocker block(Drive1);
        Drive1->setDrive(host.selectorDrive());
    }
    Dir1->setPath(host.selectorFolder());
    chkAppend->setEnabled(!host.queueEntries().isEmpty());
}

QList<QCheckBox*> FindByDwgVersionDialog::releaseBoxes() const {
    return {chkR12, chkR13, chkR14, chkR2000, chkR2004, chkR2007, chkR2010};
}

void FindByDwgVersionDialog::showModal() {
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

void FindByDwgVersionDialog::releaseBox_Click() {
    bool any = false;
    for (const QCheckBox* c : releaseBoxes())
        any = any || c->isChecked();
    cmdStart->setEnabled(any);
}

void FindByDwgVersionDialog::Drive1_Change() {
    const QString drive = Drive1->drive();
    if (!driveResponds(drive, m_host.dialogs())) {
        const QSignalBlocker block(Drive1);
        Drive1->setDrive(Drive1->drives().value(0));
        return;
    }
    Dir1->setPath(drive);
}

void FindByDwgVersionDialog::setScanning(bool on) {
    m_scanning = on;
    cmdStart->setEnabled(!on);
    cmdStop->setEnabled(on);
    cmdClose->setEnabled(!on);
    for (QCheckBox* c : releaseBoxes())
        c->setEnabled(!on);
    const bool haveFound = List1->count() > 0;
    cmdCopyToQueue->setEnabled(!on && haveFound);
    cmdClear->setEnabled(!on && haveFound);
}

void FindByDwgVersionDialog::cmdStart_Click() {
    if (m_scanning)
        return;
    m_host.StopNow() = 0;
    ReleaseFlags flags{};
    const QList<QCheckBox*> boxes = releaseBoxes();
    for (qsizetype i = 0; i < boxes.size(); ++i)
        flags[size_t(i)] = boxes[i]->isChecked();
    QStringList found = items(List1);
    QStringList problems = items(lstProblemFiles);

    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    setScanning(true);
    RevScanProgress progress(lblStatus, m_host.StopNow(), List1, found, lstProblemFiles, problems);
    const RevScanResult r =
        findFilesByRelease(Dir1->path(), QStringLiteral("*.DWG"), flags, found, problems, progress, m_host.dialogs());
    progress.sync();
    QGuiApplication::restoreOverrideCursor();

    tellScanComplete(m_host.dialogs(), r.found);
    setScanning(false);
    lblStatus->setText(QStringLiteral("Ready"));
}

void FindByDwgVersionDialog::cmdStop_Click() {
    m_host.StopNow() = -1;
}

void FindByDwgVersionDialog::cmdClear_Click() {
    List1->clear();
    lstProblemFiles->clear();
    cmdClear->setEnabled(false);
    cmdCopyToQueue->setEnabled(false);
}

void FindByDwgVersionDialog::cmdCopyToQueue_Click() {
    const QStringList found = items(List1);
    QStringList q = chkAppend->isChecked() ? m_host.queueEntries() : QStringList();
    q += found;
    m_host.setQueueEntries(q);
    tellCopiedToQueue(m_host.dialogs(), int(found.size()));
    m_host.refreshQueue();
}

} // namespace queue
