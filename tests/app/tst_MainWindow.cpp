#include "AppFixture.h"
#include "RecordingShell.h"
#include "app/MainWindow.h"
#include "base/Version.h"
#include "options/OutputFolderPicker.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "ui/FileList.h"
#include "ui/FolderList.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

using app::MainWindow;

namespace {

// A main window over a throw-away application directory, loaded as at start.
struct Window {
    AppFixture fx;
    RecordingShell shell;
    platform::FixedClock clock{QDateTime(QDate(2003, 12, 21), QTime(10, 15, 32))};
    std::unique_ptr<MainWindow> w;

    Window() {
        base::Services s = fx.services();
        s.shell = &shell;
        s.clock = &clock;
        w = std::make_unique<MainWindow>(s);
        QVERIFY(w->Form_Load());
    }
    ~Window() {
        if (fx.dialogs.pending())
            QTest::qFail("an expected message box was never shown", __FILE__, __LINE__);
    }

    // A folder of the application directory holding the named (empty) files.
    QString folderWith(const QString& name, const QStringList& files) {
        for (const QString& f : files)
            fx.app.write(name + QLatin1Char('/') + f, QByteArray());
        return fx.app.path(name);
    }

    QPushButton* button(const char* name) { return w->findChild<QPushButton*>(QLatin1String(name)); }
    QAction* action(const char* name) { return w->findChild<QAction*>(QLatin1String(name)); }
};

} // namespace

class tst_MainWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void controlsCarryTheirNames();
    void addSelectedFilesFromTheSelector();
    void refreshFollowsTheSelection();
    void addAllAndClearAllWithItsQuestion();
    void treeScanAddsNestedFilesAndTells();
    void sortsAndRemovesDuplicatesFromTheMenus();
    void copiesToTheClipboard();
    void ctrlUpMovesTheFocusedEntry();
    void workspaceSurvivesARestart();
    void createBatchScriptWritesTheWorkedExample();
    void testRunAndSaveAsExcludeEachOther();
    void scriptLibraryLoadsAppendsAndAsksBeforeDiscarding();
    void scriptLibrarySavesTrimmedWithAPersonalCopy();
    void scriptLibraryDeletesAfterItsQuestion();
    void readOnlyScriptLocksSaveAndDelete();
    void userSetsSwapTheWorkspace();
    void outputFolderPickerStartsAtTheSelector();
    void linesLeaveTheBoxesWithCrLf();
    void commandBlockTemplatesAskFirst();
};

void tst_MainWindow::controlsCarryTheirNames() {
    Window win;
    for (const char* name : {"Frame2",
                             "Drive1",
                             "Dir1",
                             "File1",
                             "tbDWGFilter",
                             "SSTab1",
                             "Text1",
                             "Text2",
                             "File2",
                             "tbPreBatch",
                             "tbPreUserScript",
                             "tbPostUserScript",
                             "tbPostBatch",
                             "tbPrefix",
                             "tbSuffix",
                             "cmbOutFormat",
                             "List1",
                             "cmdAddDwg",
                             "cmdAddAll",
                             "cmdAddAllSub",
                             "cmdRemoveDwg",
                             "cmdRemoveAllDwg",
                             "lblFilesInQueue",
                             "lblFilesProcessed",
                             "lblUpdate",
                             "Command1_Compile",
                             "cmdCreateAndRun",
                             "frmSet",
                             "Picture2",
                             "Picture3"})
        QVERIFY2(win.w->findChild<QWidget*>(QLatin1String(name)), name);
    QCOMPARE(win.w->windowTitle(), QStringLiteral("Brixondel v") + base::programVersion());
    QCOMPARE(win.w->lblFilesInQueue->text(), QStringLiteral("Queue = 0"));
    // An empty queue leaves nothing to remove, clear or create.
    QVERIFY(!win.w->cmdRemoveAllDwg->isEnabled());
    QVERIFY(!win.w->Command1_Compile->isEnabled());
    QVERIFY(!win.w->mnuSort2->isEnabled());
}

void tst_MainWindow::addSelectedFilesFromTheSelector() {
    Window win;
    const QString folder = win.folderWith(QStringLiteral("Jobs"), {"A-101.dwg", "A-102.DWG", "notes.txt"});
    win.w->setSelectorFolder(folder);
    QCOMPARE(win.w->File1->count(), 2); // the "*.dwg" filter, without regard to case
    QVERIFY(win.w->cmdAddAll->isEnabled());

    win.w->File1->item(0)->setSelected(true);
    win.w->File1->item(1)->setSelected(true);
    QVERIFY(win.w->cmdAddDwg->isEnabled());
    QTest::mouseClick(win.w->cmdAddDwg, Qt::LeftButton);

    const QString sep = QString(QDir::separator());
    QCOMPARE(win.w->queue(), QStringList({folder + sep + "A-101.dwg", folder + sep + "A-102.DWG"}));
    QCOMPARE(win.w->lblFilesInQueue->text(), QStringLiteral("Queue = 2"));
    QVERIFY(win.w->cmdRemoveAllDwg->isEnabled());
    QVERIFY(!win.w->cmdRemoveDwg->isEnabled()); // nothing selected in the queue
    // No script yet: nothing to create; typing one makes both Create buttons live.
    QVERIFY(!win.w->Command1_Compile->isEnabled());
    win.w->Text1->setPlainText(QStringLiteral("REGEN"));
    QVERIFY(win.w->Command1_Compile->isEnabled());
    QVERIFY(win.w->cmdCreateAndRun->isEnabled());
}

void tst_MainWindow::refreshFollowsTheSelection() {
    Window win;
    win.w->setQueue({"C:\\A\\1.dwg", "C:\\A\\2.dwg", "C:\\B\\3.dwg"});
    struct Case {
        QList<int> rows;
        bool remove, gotoDir, copySelected;
    };
    const Case cases[] = {{{}, false, false, false}, {{1}, true, true, true}, {{0, 2}, true, false, true}};
    for (const Case& c : cases) {
        win.w->setSelectedQueueRows(c.rows);
        QCOMPARE(win.w->cmdRemoveDwg->isEnabled(), c.remove);
        QCOMPARE(win.w->mnuGotoDir->isEnabled(), c.gotoDir);
        QCOMPARE(win.w->mnuOpenDirInExplorer->isEnabled(), c.gotoDir);
        QCOMPARE(win.w->mnuSelected->isEnabled(), c.copySelected);
    }
    QCOMPARE(win.w->lblFilesInQueue->text(), QStringLiteral("Queue = 3"));
}

void tst_MainWindow::addAllAndClearAllWithItsQuestion() {
    Window win;
    win.w->setSelectorFolder(win.folderWith(QStringLiteral("Set"), {"x.dwg", "y.dwg", "z.dwg"}));
    QTest::mouseClick(win.w->cmdAddAll, Qt::LeftButton);
    QCOMPARE(win.w->queueCount(), 3);

    win.fx.dialogs.expect(QStringLiteral("Sure?"), platform::Answer::No,
                          QStringLiteral("Are you sure you want to clear the File Queue?"));
    QTest::mouseClick(win.w->cmdRemoveAllDwg, Qt::LeftButton);
    QCOMPARE(win.w->queueCount(), 3);
    win.fx.dialogs.expect(QStringLiteral("Sure?"), platform::Answer::Yes);
    QTest::mouseClick(win.w->cmdRemoveAllDwg, Qt::LeftButton);
    QCOMPARE(win.w->queueCount(), 0);
    QCOMPARE(win.w->lblFilesInQueue->text(), QStringLiteral("Queue = 0"));
    QCOMPARE(win.fx.dialogs.pending(), 0);
}

void tst_MainWindow::treeScanAddsNestedFilesAndTells() {
    Window win;
    win.folderWith(QStringLiteral("Tree/sub"), {"deep.dwg"});
    const QString top = win.folderWith(QStringLiteral("Tree"), {"top.dwg", ".dwg"});
    win.w->setSelectorFolder(top);
    win.fx.dialogs.expect(QStringLiteral("Scan Complete"), platform::Answer::Ok,
                          QStringLiteral("2 Files Added to Queue."));
    QTest::mouseClick(win.w->cmdAddAllSub, Qt::LeftButton);
    QStringList q = win.w->queue();
    q.sort();
    const QString sep = QString(QDir::separator());
    QCOMPARE(q, QStringList({top + sep + "sub" + sep + "deep.dwg", top + sep + "top.dwg"}));
    QCOMPARE(win.w->lblFilesInQueue->text(), QStringLiteral("Queue = 2"));
}

void tst_MainWindow::sortsAndRemovesDuplicatesFromTheMenus() {
    Window win;
    win.w->setQueue({"C:\\D\\A10.dwg", "C:\\D\\A2.dwg", "c:\\d\\a2.DWG", "C:\\D\\B1.dwg"});
    win.w->subUpdate_Queue();
    win.fx.dialogs.expect(QStringLiteral("Brixondel"), platform::Answer::Ok,
                          QStringLiteral("1 Duplicate Items Removed "));
    win.action("mnuRemoveDuplicates")->trigger();
    // The one lowest in the list survives, in its own case.
    QCOMPARE(win.w->queue(), QStringList({"C:\\D\\A10.dwg", "c:\\d\\a2.DWG", "C:\\D\\B1.dwg"}));

    win.action("mnuSmartSort2")->trigger();
    QCOMPARE(win.w->queue(), QStringList({"c:\\d\\a2.DWG", "C:\\D\\B1.dwg", "C:\\D\\A10.dwg"}));
    QCOMPARE(win.w->lblUpdate->text(), QStringLiteral("Ready"));
    win.action("mnuSortAscending2")->trigger();
    QCOMPARE(win.w->queue(), QStringList({"C:\\D\\A10.dwg", "c:\\d\\a2.DWG", "C:\\D\\B1.dwg"}));
    win.action("mnuReverseOrder2")->trigger();
    QCOMPARE(win.w->queue(), QStringList({"C:\\D\\B1.dwg", "c:\\d\\a2.DWG", "C:\\D\\A10.dwg"}));
}

void tst_MainWindow::copiesToTheClipboard() {
    Window win;
    win.w->setQueue({"C:\\X\\PLAN.DWG", "C:\\X\\ABC"});
    win.w->setSelectedQueueRows({0});
    win.fx.dialogs.expect(QStringLiteral("Brixondel"), platform::Answer::Ok,
                          QStringLiteral("2 Items Copied to the Clipboard"));
    win.action("mnuCopyAllBaseNames")->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("PLAN\r\n"));
    win.fx.dialogs.expect(QStringLiteral("Brixondel"), platform::Answer::Ok,
                          QStringLiteral("1 Items Copied to the Clipboard"));
    win.action("mnuCopySelectedtoClip")->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("C:\\X\\PLAN.DWG\r\n"));
}

void tst_MainWindow::ctrlUpMovesTheFocusedEntry() {
    Window win;
    win.w->setQueue({"a", "b", "c"});
    win.w->List1->setCurrentIndex(win.w->List1->model()->index(2, 0));
    QTest::keyClick(win.w->List1, Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(win.w->queue(), QStringList({"a", "c", "b"}));
    QCOMPARE(win.w->focusedQueueRow(), 1);
    // At the top nothing moves.
    win.w->List1->setCurrentIndex(win.w->List1->model()->index(0, 0));
    QTest::keyClick(win.w->List1, Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(win.w->queue(), QStringList({"a", "c", "b"}));

    // An entry travels past an equal neighbour too, instead of sticking below it.
    win.w->setQueue({"x", "a", "a"});
    win.w->List1->setCurrentIndex(win.w->List1->model()->index(2, 0));
    QTest::keyClick(win.w->List1, Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(win.w->focusedQueueRow(), 1);
    QTest::keyClick(win.w->List1, Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(win.w->queue(), QStringList({"a", "x", "a"}));
    QCOMPARE(win.w->focusedQueueRow(), 0);
    win.w->setQueue({"a", "a", "x"});
    win.w->List1->setCurrentIndex(win.w->List1->model()->index(0, 0));
    QTest::keyClick(win.w->List1, Qt::Key_Down, Qt::ControlModifier);
    QTest::keyClick(win.w->List1, Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(win.w->queue(), QStringList({"a", "x", "a"}));
    QCOMPARE(win.w->focusedQueueRow(), 2);
}

void tst_MainWindow::workspaceSurvivesARestart() {
    AppFixture* fx = nullptr;
    auto first = std::make_unique<Window>();
    fx = &first->fx;
    first->w->setQueue({"C:\\Jobs\\A-101.dwg", "C:\\Jobs\\A-102.dwg"});
    first->w->Text1->setPlainText(QStringLiteral("REGEN\r\nZOOM E"));
    first->w->Text2->setText(QStringLiteral("Regen"));
    first->w->tbPreBatch->setPlainText(QStringLiteral("_SDI 1\r\nFILEDIA 0"));
    first->w->SaveSettings();

    // The next start over the same directory and store.
    base::Services s = fx->services();
    s.shell = &first->shell;
    s.clock = &first->clock;
    fx->reopenStore();
    s.store = fx->store.get();
    MainWindow again(s);
    QVERIFY(again.Form_Load());
    QCOMPARE(again.queue(), QStringList({"C:\\Jobs\\A-101.dwg", "C:\\Jobs\\A-102.dwg"}));
    QCOMPARE(again.Text1->toPlainText(), QStringLiteral("REGEN\nZOOM E"));
    QCOMPARE(again.Text2->text(), QStringLiteral("Regen"));
    QCOMPARE(again.tbPreBatch->toPlainText(), QStringLiteral("_SDI 1\nFILEDIA 0"));
}

void tst_MainWindow::createBatchScriptWritesTheWorkedExample() {
    Window win;
    const QString folder = win.folderWith(QStringLiteral("Jobs"), {"A-101.dwg", "A-102.dwg"});
    const QString out = win.fx.app.path(QStringLiteral("out/brixondel.scr"));
    QDir().mkpath(win.fx.app.path(QStringLiteral("out")));
    win.w->batchScriptPath = out;
    win.w->showScriptWrittenMessage = 0;
    win.w->setSelectorFolder(folder);
    for (int i = 0; i < win.w->File1->count(); ++i)
        win.w->File1->item(i)->setSelected(true);
    QTest::mouseClick(win.w->cmdAddDwg, Qt::LeftButton);
    win.w->Text1->setPlainText(QStringLiteral("REGEN"));
    QVERIFY(win.w->Command1_Compile->isEnabled());
    QTest::mouseClick(win.w->Command1_Compile, Qt::LeftButton);

    const QString sep = QString(QDir::separator());
    const QString stars = QStringLiteral("; ") + QString(63, QLatin1Char('*'));
    QStringList expected{
        stars,
        QStringLiteral(";  BRIXONDEL %1 - SCRIPT CREATED 12/21/2003 : 10:15:32 AM").arg(base::programVersion()),
        stars,
        "; << START OF PRE-BATCH COMMANDS >>",
        "_SDI 1",
        "; << END OF PRE-BATCH COMMANDS >>"};
    for (const char* name : {"A-101.dwg", "A-102.dwg"})
        expected << "_OPEN"
                 << "\"" + folder + sep + name + "\""
                 << "; << START OF PRE-USERSCRIPT COMMANDS >>"
                 << "ZOOM E"
                 << "; << START OF USER SCRIPT >>"
                 << "REGEN"
                 << "_QSAVE";
    expected << "_SDI 0";
    QCOMPARE(QString::fromUtf8(win.fx.app.read(QStringLiteral("out/brixondel.scr"))), expected.join("\r\n") + "\r\n");
    QCOMPARE(win.w->lblUpdate->text(), QStringLiteral("Ready"));
    QCOMPARE(win.w->lblFilesProcessed->text(), QStringLiteral("Processed = 2"));
    QCOMPARE(win.w->runAbandoned, false);
}

void tst_MainWindow::testRunAndSaveAsExcludeEachOther() {
    Window win;
    win.w->chkSaveAS->click();
    QVERIFY(win.w->chkSaveAS->isChecked());
    win.w->chkTestRun->click();
    QVERIFY(win.w->chkTestRun->isChecked());
    QVERIFY(!win.w->chkSaveAS->isChecked());
    win.w->chkSaveAS->click();
    QVERIFY(!win.w->chkTestRun->isChecked());
}

static QListWidgetItem* scriptItem(MainWindow& w, const QString& name) {
    const QList<QListWidgetItem*> found = w.File2->findItems(name, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}

static void pick(MainWindow& w, const QString& name) {
    QListWidgetItem* item = scriptItem(w, name);
    QVERIFY2(item, qPrintable(name));
    w.File2->setCurrentItem(item);
    Q_EMIT w.File2->itemClicked(item);
}

void tst_MainWindow::scriptLibraryLoadsAppendsAndAsksBeforeDiscarding() {
    Window win;
    win.fx.app.write(QStringLiteral("SCRIPTS/Purge.scr"), "_-PURGE _A * _N\r\n");
    win.fx.app.write(QStringLiteral("SCRIPTS/Zoom.scr"), "_ZOOM _E\r\n");
    win.w->setScriptListFolder(win.fx.app.path(QStringLiteral("SCRIPTS")));

    pick(*win.w, QStringLiteral("Purge.scr"));
    QCOMPARE(win.w->Text1->toPlainText(), QStringLiteral("_-PURGE _A * _N"));
    QCOMPARE(win.w->Text2->text(), QStringLiteral("Purge"));
    QCOMPARE(win.w->userScriptModified, false);

    // Append joins with one line break, keeps the name and leaves the script unsaved.
    win.w->chkAppend->setChecked(true);
    pick(*win.w, QStringLiteral("Zoom.scr"));
    QCOMPARE(win.w->Text1->toPlainText(), QStringLiteral("_-PURGE _A * _N\n_ZOOM _E"));
    QCOMPARE(win.w->Text2->text(), QStringLiteral("Purge"));
    QVERIFY(!win.w->chkAppend->isChecked());
    QCOMPARE(win.w->userScriptModified, true);

    // The next pick asks first; No keeps the editor as it is.
    win.fx.dialogs.expect(QStringLiteral(" Discard Changes?"), platform::Answer::No);
    pick(*win.w, QStringLiteral("Zoom.scr"));
    QCOMPARE(win.w->Text2->text(), QStringLiteral("Purge"));
    QCOMPARE(win.fx.dialogs.shown().last().text,
             QStringLiteral("Are you sure you want to discard changes in \"Purge\" user-script?\r\n\r\n"
                            "Pressing YES will DISCARD your changes...\r\n"
                            "Pressing NO will allow you to Save/Rename your script..."));
    win.fx.dialogs.expect(QStringLiteral(" Discard Changes?"), platform::Answer::Yes);
    pick(*win.w, QStringLiteral("Zoom.scr"));
    QCOMPARE(win.w->Text1->toPlainText(), QStringLiteral("_ZOOM _E"));

    // A script from another editor without a final line end keeps its last characters.
    win.fx.app.write(QStringLiteral("SCRIPTS/Regen.scr"), "_REGEN");
    win.w->setScriptListFolder(win.fx.app.path(QStringLiteral("SCRIPTS")));
    pick(*win.w, QStringLiteral("Regen.scr"));
    QCOMPARE(win.w->Text1->toPlainText(), QStringLiteral("_REGEN"));
}

void tst_MainWindow::scriptLibrarySavesTrimmedWithAPersonalCopy() {
    Window win;
    win.w->setScriptListFolder(win.fx.app.path(QStringLiteral("SCRIPTS")));
    QDir().mkpath(win.fx.app.path(QStringLiteral("out")));
    win.w->batchScriptPath = win.fx.app.path(QStringLiteral("out/brixondel.scr"));
    win.w->Text1->setPlainText(QStringLiteral("  REGEN  "));
    win.w->Text2->setText(QStringLiteral("Mine"));
    QTest::mouseClick(win.w->cmdSAVESCR, Qt::LeftButton);
    QCOMPARE(win.fx.app.read(QStringLiteral("SCRIPTS/Mine.scr")), QByteArray("REGEN\r\n"));
    QCOMPARE(win.fx.app.read(QStringLiteral("out/brixondel-alice.scr")), QByteArray("  REGEN  \r\n"));
    QVERIFY(scriptItem(*win.w, QStringLiteral("Mine.scr")));
    QCOMPARE(win.w->userScriptModified, false);

    // An empty name writes nothing but counts as saved.
    win.w->Text2->clear();
    win.w->Text1->setPlainText(QStringLiteral("X"));
    QTest::mouseClick(win.w->cmdSAVESCR, Qt::LeftButton);
    QCOMPARE(win.w->userScriptModified, false);
}

void tst_MainWindow::scriptLibraryDeletesAfterItsQuestion() {
    Window win;
    win.fx.app.write(QStringLiteral("SCRIPTS/Purge.scr"), "_-PURGE _A * _N\r\n");
    win.fx.app.write(QStringLiteral("SCRIPTS/Zoom.scr"), "_ZOOM _E\r\n");
    win.w->setScriptListFolder(win.fx.app.path(QStringLiteral("SCRIPTS")));
    pick(*win.w, QStringLiteral("Purge.scr"));

    win.fx.dialogs.expect(QStringLiteral("Confirm Delete"), platform::Answer::No,
                          QStringLiteral("Are you sure you want to delete Purge.scr?"));
    QTest::mouseClick(win.w->cmdDeleteSCR, Qt::LeftButton);
    QVERIFY(QFile::exists(win.fx.app.path(QStringLiteral("SCRIPTS/Purge.scr"))));
    QCOMPARE(win.w->Text2->text(), QStringLiteral("Purge"));

    // The script in the editor, edited: file, script and name go, and nothing is left unsaved.
    win.w->Text1->appendPlainText(QStringLiteral("_REGEN"));
    win.fx.dialogs.expect(QStringLiteral("Confirm Delete"), platform::Answer::Yes);
    QTest::mouseClick(win.w->cmdDeleteSCR, Qt::LeftButton);
    QVERIFY(!QFile::exists(win.fx.app.path(QStringLiteral("SCRIPTS/Purge.scr"))));
    QVERIFY(!scriptItem(*win.w, QStringLiteral("Purge.scr")));
    QVERIFY(win.w->Text1->toPlainText().isEmpty() && win.w->Text2->text().isEmpty());
    QCOMPARE(win.w->userScriptModified, false);

    // Another script moved to with the arrow keys: it goes, the unsaved edits in the editor stay.
    win.w->Text1->setPlainText(QStringLiteral("AUDIT Y"));
    win.w->Text2->setText(QStringLiteral("Audit"));
    win.w->File2->setCurrentItem(scriptItem(*win.w, QStringLiteral("Zoom.scr")));
    win.fx.dialogs.expect(QStringLiteral("Confirm Delete"), platform::Answer::Yes,
                          QStringLiteral("Are you sure you want to delete Zoom.scr?"));
    QTest::mouseClick(win.w->cmdDeleteSCR, Qt::LeftButton);
    QVERIFY(!QFile::exists(win.fx.app.path(QStringLiteral("SCRIPTS/Zoom.scr"))));
    QCOMPARE(win.w->Text1->toPlainText(), QStringLiteral("AUDIT Y"));
    QCOMPARE(win.w->Text2->text(), QStringLiteral("Audit"));
    QCOMPARE(win.w->userScriptModified, true);
    QCOMPARE(win.fx.dialogs.pending(), 0);
}

void tst_MainWindow::readOnlyScriptLocksSaveAndDelete() {
    Window win;
    const QString path = win.fx.app.write(QStringLiteral("SCRIPTS/Locked.scr"), "REGEN\r\n");
    platform::fs::setReadOnly(path, true);
    win.w->Text2->setText(QStringLiteral("Locked"));
    QVERIFY(win.w->chkReadOnly->isChecked());
    QVERIFY(!win.w->cmdSAVESCR->isEnabled());
    win.w->Text2->setText(QStringLiteral("Other"));
    QVERIFY(!win.w->chkReadOnly->isChecked());
    QVERIFY(win.w->cmdSAVESCR->isEnabled());
    platform::fs::setReadOnly(path, false);
}

void tst_MainWindow::userSetsSwapTheWorkspace() {
    Window win;
    const QString jobs = win.folderWith(QStringLiteral("Jobs"), {"A.dwg"});
    win.w->setSelectorFolder(jobs);
    win.w->setQueue({"C:\\Jobs\\A.dwg"});
    win.w->Text1->setPlainText(QStringLiteral("REGEN"));
    win.w->Text2->setText(QStringLiteral("Regen"));

    // A set never used: the queue empties, the script, its name and the folder stay.
    win.w->optPage[3]->click();
    QCOMPARE(win.w->userSet, qint16(3));
    QVERIFY(win.w->queue().isEmpty());
    QCOMPARE(win.w->Text1->toPlainText(), QStringLiteral("REGEN"));
    QCOMPARE(win.w->selectorFolder(), jobs);

    win.w->setQueue({"C:\\Other\\B.dwg"});
    win.w->Text1->setPlainText(QStringLiteral("AUDIT Y"));
    win.w->optPage[0]->click();
    QCOMPARE(win.w->queue(), QStringList({"C:\\Jobs\\A.dwg"}));
    QCOMPARE(win.w->Text1->toPlainText(), QStringLiteral("REGEN"));
    QCOMPARE(win.w->Text2->text(), QStringLiteral("Regen"));
    win.w->optPage[3]->click();
    QCOMPARE(win.w->queue(), QStringList({"C:\\Other\\B.dwg"}));
    QCOMPARE(win.w->Text1->toPlainText(), QStringLiteral("AUDIT Y"));

    // Without DATA the set cannot be stored: each file says so and set 3 stays, button and all.
    QVERIFY(QDir(win.fx.app.path(QStringLiteral("DATA"))).removeRecursively());
    for (int i = 0; i < 4; ++i)
        win.fx.dialogs.expect(QStringLiteral(" Error # 76 was generated by Brixondel."));
    win.w->optPage[1]->click();
    QCOMPARE(win.fx.dialogs.pending(), 0);
    QCOMPARE(win.w->userSet, qint16(3));
    QVERIFY(win.w->optPage[3]->isChecked());
    QVERIFY(!win.w->optPage[1]->isChecked());
    QCOMPARE(win.w->queue(), QStringList({"C:\\Other\\B.dwg"}));
    QCOMPARE(win.w->Text1->toPlainText(), QStringLiteral("AUDIT Y"));
}

void tst_MainWindow::outputFolderPickerStartsAtTheSelector() {
    Window win;
    const QString jobs = win.folderWith(QStringLiteral("Jobs"), {"A.dwg"});
    win.w->setSelectorFolder(jobs);
    // Away from the middle of the screen, where a picker centred over it would stand elsewhere.
    win.w->show();
    win.w->move(0, 0);
    win.w->resize(win.w->minimumSize());

    QPoint pickerCentre;
    QPoint screenCentre;
    QTimer::singleShot(0, win.w.get(), [&] {
        auto* picker = win.w->findChild<options::OutputFolderPicker*>();
        QVERIFY(picker);
        QCOMPARE(picker->folderList->path(), jobs);
        pickerCentre = picker->frameGeometry().center();
        screenCentre = picker->screen()->availableGeometry().center();
        picker->okButton->click();
    });
    win.w->cmdOUTBrowse->click(); // modal: returns once the picker is hidden
    QVERIFY2(qAbs(pickerCentre.x() - screenCentre.x()) <= 2 && qAbs(pickerCentre.y() - screenCentre.y()) <= 2,
             "centred on the screen");
    QCOMPARE(win.w->tbSpecFolder->text(), platform::path::withSeparator(jobs));
    QVERIFY(win.w->optSpecFolder->isChecked());
}

void tst_MainWindow::linesLeaveTheBoxesWithCrLf() {
    Window win;
    const QString folder = win.folderWith(QStringLiteral("Jobs"), {"A.dwg"});
    QDir().mkpath(win.fx.app.path(QStringLiteral("out")));
    win.w->batchScriptPath = win.fx.app.path(QStringLiteral("out/brixondel.scr"));
    win.w->showScriptWrittenMessage = 0;
    win.w->debugComments = 0;
    win.w->cbIncludeDebugComments->setChecked(false);
    win.w->setQueue({folder + QDir::separator() + "A.dwg"});
    win.w->tbPreBatch->setPlainText(QStringLiteral("FILEDIA 0\nCMDDIA 0"));
    win.w->tbPostBatch->clear();
    win.w->tbPreUserScript->clear();
    // Typed in the box: a line ending with a blank is what the syntax check is there to see.
    win.w->Text1->setPlainText(QStringLiteral("REGEN \nZOOM E"));
    win.fx.dialogs.expect(QStringLiteral("(Only a Warning - Script will still be created)"), platform::Answer::Ok,
                          QStringLiteral("\r\nOne of the lines in your script ends with a SPACE.\r\n"
                                         "If this is intentional, no problem..."));
    win.fx.dialogs.expect(QStringLiteral("Brixondel"));
    win.w->Command1_Compile_Click();
    const QByteArray out = win.fx.app.read(QStringLiteral("out/brixondel.scr"));
    QVERIFY2(out.contains("FILEDIA 0\r\nCMDDIA 0\r\n"), out.constData());
    QVERIFY2(out.contains("REGEN \r\nZOOM E\r\n"), out.constData());
    QVERIFY(!QByteArray(out).replace("\r\n", "").contains('\n'));
}

// Each template asks first; No keeps the boxes. "Use _CLOSE" keeps the PreUserScript box.
void tst_MainWindow::commandBlockTemplatesAskFirst() {
    const QString change = QStringLiteral(
        "By continuing, your SETTINGS tab information will be changed to a default setting.\r\n\r\nContinue?");
    const QString clear = QStringLiteral("Are you sure you want to clear the PREBATCH COMMAND, PREUSERSCRIPT, "
                                         "POSTUSERSCRIPT and POSTBATCH Command boxes.");
    struct Case {
        const char* button;
        QString question;
        QStringList boxes; // PreBatch, PreUserScript, PostUserScript, PostBatch after Yes
    };
    const Case cases[] = {
        {"cmdSDIDefault", change, {"_SDI 1", "", "", "_SDI 0"}},
        {"cmdCloseDefault", change, {"", "MINE", "_CLOSE", ""}},
        {"cmdClear", clear, {"", "", "", ""}},
    };
    for (const Case& c : cases) {
        Window win;
        QPlainTextEdit* boxes[] = {win.w->tbPreBatch, win.w->tbPreUserScript, win.w->tbPostUserScript,
                                   win.w->tbPostBatch};
        const QStringList before{"PRE", "MINE", "POST", "LAST"};
        for (int i = 0; i < 4; ++i)
            boxes[i]->setPlainText(before[i]);
        auto* button = win.w->findChild<QPushButton*>(QLatin1String(c.button));
        QVERIFY2(button, c.button);
        win.fx.dialogs.expect(QStringLiteral("Warning!"), platform::Answer::No, c.question);
        button->click();
        for (int i = 0; i < 4; ++i)
            QCOMPARE(boxes[i]->toPlainText(), before[i]);
        win.fx.dialogs.expect(QStringLiteral("Warning!"), platform::Answer::Yes, c.question);
        button->click();
        for (int i = 0; i < 4; ++i)
            QCOMPARE(boxes[i]->toPlainText(), c.boxes[i]);
        QCOMPARE(win.fx.dialogs.pending(), 0);
    }
}

QTEST_MAIN(tst_MainWindow)
#include "tst_MainWindow.moc"
