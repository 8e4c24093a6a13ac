/*
 * Drives a real MainWindow through its widgets, menu actions and keys, and checks the outcome in
 * the queue, the editors, the settings and on disk. Each test builds its own Window fixture, which
 * hands the window a recording shell and a fixed clock through base::Services and then loads it as
 * at start. Message boxes are scripted: a test queues the expected title, and where it matters the
 * answer and text, in fx.dialogs before the step that raises the box. The fixture's destructor
 * fails the test when a queued box never came up. Tests about files write into the fixture's
 * directory and read or look them up there afterwards.
 */
#include "AppFixture.h"
#include "MainWindowControls.h"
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

#ifdef Q_OS_WIN
#include <windows.h>
#endif
#include <QTimer>

using app::MainWindow;

namespace {

// A main window over a throw-away application directory, loaded as at start.
struct Window {
    // Members are destroyed in reverse order, so w goes first, while the fixture, shell and clock
    // behind its services still exist. Keep w last.
    AppFixture fx;
    RecordingShell shell;
    // The batch script test spells this moment out as "12/21/2003 : 10:15:32 AM", so the two must
    // change together.
    platform::FixedClock clock{QDateTime(QDate(2003, 12, 21), QTime(10, 15, 32))};
    std::unique_ptr<MainWindow> w;

    // Takes the fixture's services and swaps in the shell and clock of this struct. Both have to
    // be set before the window is built, as it is constructed from s.
    Window() {
        base::Services s = fx.services();
        s.shell = &shell;
        s.clock = &clock;
        w = std::make_unique<MainWindow>(s);
        QVERIFY(w->loadAtStart());
    }
    // Runs when the test's scope ends, also after a failed check has returned early. The body runs
    // before the members are destroyed, so fx.dialogs can still be asked. qFail records the
    // failure without leaving the function.
    ~Window() {
        if (fx.dialogs.pending())
            QTest::qFail("an expected message box was never shown", __FILE__, __LINE__);
    }

    // A folder of the application directory holding the named (empty) files.
    QString folderWith(const QString& name, const QStringList& files) {
        // The name may be nested, as in "Tree/sub". With an empty list nothing is written and only
        // the path comes back.
        for (const QString& f : files)
            fx.app.write(name + QLatin1Char('/') + f, QByteArray());
        return fx.app.path(name);
    }

    QPushButton* button(const char* name) { return w->findChild<QPushButton*>(QLatin1String(name)); }
    // findChild matches the object name among all descendants of the window and gives null when
    // there is no such action, so the name must be spelled as the window sets it.
    QAction* action(const char* name) { return w->findChild<QAction*>(QLatin1String(name)); }
};

} // namespace

// Qt Test runs each private slot as a test of its own, in the order declared here. No Window is
// shared between them, so a test can be run alone or moved.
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
    void windowsScriptSavedUntouchedKeepsItsBytes();
    void scriptLibraryDeletesAfterItsQuestion();
    void readOnlyScriptLocksSaveAndDelete();
    void userSetsSwapTheWorkspace();
    void outputFolderPickerStartsAtTheSelector();
    void linesLeaveTheBoxesWithCrLf();
    void commandBlockTemplatesAskFirst();
};

// Looks each control up as a plain QWidget, so the name is pinned but not the widget's class.
// QVERIFY2 prints the name, as the loop would otherwise not tell which one was missing.
void tst_MainWindow::controlsCarryTheirNames() {
    Window win;
    for (const char* name : {"fileSelectorGroup", "driveList",           "folderList",
                             "drawingFileList",   "drawingFilterEdit",   "mainTabs",
                             "userScriptEdit",    "scriptNameEdit",      "scriptLibraryList",
                             "preBatchEdit",      "preScriptEdit",       "postScriptEdit",
                             "postBatchEdit",     "outputPrefixEdit",    "outputSuffixEdit",
                             "outputFormatCombo", "queueView",           "addSelectedButton",
                             "addAllButton",      "addFolderTreeButton", "removeSelectedButton",
                             "clearQueueButton",  "queueCountLabel",     "processedCountLabel",
                             "statusLabel",       "createScriptButton",  "createAndRunButton",
                             "userSetGroup",      "tabsQueueSplitter",   "folderFilesSplitter"})
        QVERIFY2(win.w->findChild<QWidget*>(QLatin1String(name)), name);
    QCOMPARE(win.w->windowTitle(), QStringLiteral("Brixondel v") + base::programVersion());
    QCOMPARE(queueCountLabel(win.w)->text(), QStringLiteral("Queue = 0"));
    // An empty queue leaves nothing to remove, clear or create.
    QVERIFY(!clearQueueButton(win.w)->isEnabled());
    QVERIFY(!createScriptButton(win.w)->isEnabled());
    QVERIFY(!menuQueueSort(win.w)->isEnabled());
}

// Follows a drawing from the selector to the queue: folder, filter, selection, button. An entry is
// the folder, the platform's separator and the file name in its own case, so A-102.DWG keeps its
// capitals.
void tst_MainWindow::addSelectedFilesFromTheSelector() {
    Window win;
    const QString folder = win.folderWith(QStringLiteral("Jobs"), {"A-101.dwg", "A-102.DWG", "notes.txt"});
    win.w->setSelectorFolder(folder);
    QCOMPARE(drawingFileList(win.w)->count(), 2); // the "*.dwg" filter, without regard to case
    QVERIFY(addAllButton(win.w)->isEnabled());

    drawingFileList(win.w)->item(0)->setSelected(true);
    drawingFileList(win.w)->item(1)->setSelected(true);
    QVERIFY(addSelectedButton(win.w)->isEnabled());
    QTest::mouseClick(addSelectedButton(win.w), Qt::LeftButton);

    const QString sep = QString(QDir::separator());
    QCOMPARE(win.w->queueEntries(), QStringList({folder + sep + "A-101.dwg", folder + sep + "A-102.DWG"}));
    QCOMPARE(queueCountLabel(win.w)->text(), QStringLiteral("Queue = 2"));
    QVERIFY(clearQueueButton(win.w)->isEnabled());
    QVERIFY(!removeSelectedButton(win.w)->isEnabled()); // nothing selected in the queue
    // No script yet: nothing to create; typing one makes both Create buttons live.
    QVERIFY(!createScriptButton(win.w)->isEnabled());
    userScriptEdit(win.w)->setPlainText(QStringLiteral("REGEN"));
    QVERIFY(createScriptButton(win.w)->isEnabled());
    QVERIFY(createAndRunButton(win.w)->isEnabled());
}

void tst_MainWindow::refreshFollowsTheSelection() {
    Window win;
    // These paths need not exist: entries set this way are plain text to the controls under test.
    win.w->setQueueEntries({"C:\\A\\1.dwg", "C:\\A\\2.dwg", "C:\\B\\3.dwg"});
    // gotoDir covers both the go-to and the explore action, which are expected to switch together.
    struct Case {
        QList<int> rows;
        bool remove, gotoDir, copySelected;
    };
    // No row turns everything off and one row turns everything on. Rows 0 and 2 leave removing and
    // copying on but not the folder actions: the entries lie in C:\A and C:\B, so there is no
    // single folder to open.
    const Case cases[] = {{{}, false, false, false}, {{1}, true, true, true}, {{0, 2}, true, false, true}};
    for (const Case& c : cases) {
        // No refreshQueueControls() follows, so the change of selection alone has to update the
        // controls.
        win.w->setSelectedQueueRows(c.rows);
        QCOMPARE(removeSelectedButton(win.w)->isEnabled(), c.remove);
        QCOMPARE(actionGoToFolder(win.w)->isEnabled(), c.gotoDir);
        QCOMPARE(actionExploreFolder(win.w)->isEnabled(), c.gotoDir);
        QCOMPARE(menuCopySelected(win.w)->isEnabled(), c.copySelected);
    }
    QCOMPARE(queueCountLabel(win.w)->text(), QStringLiteral("Queue = 3"));
}

// Answers the same question twice. No must leave all three entries and Yes must empty the queue,
// and the first refusal must not stop the question from coming back.
void tst_MainWindow::addAllAndClearAllWithItsQuestion() {
    Window win;
    win.w->setSelectorFolder(win.folderWith(QStringLiteral("Set"), {"x.dwg", "y.dwg", "z.dwg"}));
    QTest::mouseClick(addAllButton(win.w), Qt::LeftButton);
    QCOMPARE(win.w->queueCount(), 3);

    win.fx.dialogs.expect(QStringLiteral("Sure?"), platform::Answer::No,
                          QStringLiteral("Are you sure you want to clear the File Queue?"));
    QTest::mouseClick(clearQueueButton(win.w), Qt::LeftButton);
    QCOMPARE(win.w->queueCount(), 3);
    // The wording is left out here because the first box has already checked it.
    win.fx.dialogs.expect(QStringLiteral("Sure?"), platform::Answer::Yes);
    QTest::mouseClick(clearQueueButton(win.w), Qt::LeftButton);
    QCOMPARE(win.w->queueCount(), 0);
    QCOMPARE(queueCountLabel(win.w)->text(), QStringLiteral("Queue = 0"));
    // An emptied queue alone would not prove that the question was asked; this shows that both
    // boxes came up.
    QCOMPARE(win.fx.dialogs.pending(), 0);
}

void tst_MainWindow::treeScanAddsNestedFilesAndTells() {
    Window win;
    win.folderWith(QStringLiteral("Tree/sub"), {"deep.dwg"});
    // The file called just ".dwg" has no base name and must be passed over: three files are
    // written, but only deep.dwg and top.dwg count.
    const QString top = win.folderWith(QStringLiteral("Tree"), {"top.dwg", ".dwg"});
    win.w->setSelectorFolder(top);
    win.fx.dialogs.expect(QStringLiteral("Scan Complete"), platform::Answer::Ok,
                          QStringLiteral("2 Files Added to Queue."));
    QTest::mouseClick(addFolderTreeButton(win.w), Qt::LeftButton);
    QStringList q = win.w->queueEntries();
    // Sorted so that the order in which the scan visits folders does not matter; "sub" comes
    // before "top".
    q.sort();
    const QString sep = QString(QDir::separator());
    QCOMPARE(q, QStringList({top + sep + "sub" + sep + "deep.dwg", top + sep + "top.dwg"}));
    QCOMPARE(queueCountLabel(win.w)->text(), QStringLiteral("Queue = 2"));
}

void tst_MainWindow::sortsAndRemovesDuplicatesFromTheMenus() {
    Window win;
    // The second and third entries differ only in case and count as duplicates of each other.
    win.w->setQueueEntries({"C:\\D\\A10.dwg", "C:\\D\\A2.dwg", "c:\\d\\a2.DWG", "C:\\D\\B1.dwg"});
    // A disabled QAction ignores trigger(), so the menu is brought up to date with the filled
    // queue before its actions are used.
    win.w->refreshQueueControls();
    win.fx.dialogs.expect(QStringLiteral("Brixondel"), platform::Answer::Ok,
                          QStringLiteral("1 Duplicate Items Removed "));
    win.action("actionRemoveDuplicates")->trigger();
    // The one lowest in the list survives, in its own case.
    QCOMPARE(win.w->queueEntries(), QStringList({"C:\\D\\A10.dwg", "c:\\d\\a2.DWG", "C:\\D\\B1.dwg"}));

    win.action("actionSmartSort")->trigger();
    // The expected order fits length first, then letters without regard to case: a2 and B1 have 11
    // characters each, A10 has 12 and goes last.
    QCOMPARE(win.w->queueEntries(), QStringList({"c:\\d\\a2.DWG", "C:\\D\\B1.dwg", "C:\\D\\A10.dwg"}));
    QCOMPARE(statusLabel(win.w)->text(), QStringLiteral("Ready"));
    win.action("actionSortAscending")->trigger();
    // Here the paths compare character by character without regard to case: A10 comes before a2
    // because 1 is less than 2. With case counted, the lower-case c: path would go last.
    QCOMPARE(win.w->queueEntries(), QStringList({"C:\\D\\A10.dwg", "c:\\d\\a2.DWG", "C:\\D\\B1.dwg"}));
    win.action("actionReverseOrder")->trigger();
    // The exact mirror of the ascending order just checked.
    QCOMPARE(win.w->queueEntries(), QStringList({"C:\\D\\B1.dwg", "c:\\d\\a2.DWG", "C:\\D\\A10.dwg"}));
}

void tst_MainWindow::copiesToTheClipboard() {
    Window win;
    win.w->setQueueEntries({"C:\\X\\PLAN.DWG", "C:\\X\\ABC"});
    // The selection must not narrow the copy-all action, which still reports two items; it does
    // decide what the second copy takes.
    win.w->setSelectedQueueRows({0});
    win.fx.dialogs.expect(QStringLiteral("Brixondel"), platform::Answer::Ok,
                          QStringLiteral("2 Items Copied to the Clipboard"));
    win.action("actionCopyAllBaseNames")->trigger();
    // The message counts both entries, but the text is one line: PLAN.DWG loses its folder and
    // extension, and C:\X\ABC, which has no extension, adds no line.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("PLAN\r\n"));
    win.fx.dialogs.expect(QStringLiteral("Brixondel"), platform::Answer::Ok,
                          QStringLiteral("1 Items Copied to the Clipboard"));
    win.action("actionCopySelectedPaths")->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("C:\\X\\PLAN.DWG\r\n"));
}

void tst_MainWindow::ctrlUpMovesTheFocusedEntry() {
    Window win;
    win.w->setQueueEntries({"a", "b", "c"});
    // The key acts on the current entry, so one must be set first. Here c at row 2 changes places
    // with b, and the focus has to go with it to row 1, or a second press would move the wrong
    // entry.
    queueView(win.w)->setCurrentIndex(queueView(win.w)->model()->index(2, 0));
    QTest::keyClick(queueView(win.w), Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(win.w->queueEntries(), QStringList({"a", "c", "b"}));
    QCOMPARE(win.w->focusedQueueRow(), 1);
    // At the top nothing moves.
    queueView(win.w)->setCurrentIndex(queueView(win.w)->model()->index(0, 0));
    QTest::keyClick(queueView(win.w), Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(win.w->queueEntries(), QStringList({"a", "c", "b"}));

    // An entry travels past an equal neighbour too, instead of sticking below it.
    win.w->setQueueEntries({"x", "a", "a"});
    queueView(win.w)->setCurrentIndex(queueView(win.w)->model()->index(2, 0));
    QTest::keyClick(queueView(win.w), Qt::Key_Up, Qt::ControlModifier);
    // The first press exchanges two equal entries, so the list reads the same and the focused row,
    // now 1, is the only sign of the move. The second carries the entry past x to row 0.
    QCOMPARE(win.w->focusedQueueRow(), 1);
    QTest::keyClick(queueView(win.w), Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(win.w->queueEntries(), QStringList({"a", "x", "a"}));
    QCOMPARE(win.w->focusedQueueRow(), 0);
    // The same downwards: from row 0 the first press passes the equal neighbour to row 1, the
    // second passes x to row 2.
    win.w->setQueueEntries({"a", "a", "x"});
    queueView(win.w)->setCurrentIndex(queueView(win.w)->model()->index(0, 0));
    QTest::keyClick(queueView(win.w), Qt::Key_Down, Qt::ControlModifier);
    QTest::keyClick(queueView(win.w), Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(win.w->queueEntries(), QStringList({"a", "x", "a"}));
    QCOMPARE(win.w->focusedQueueRow(), 2);
}

void tst_MainWindow::workspaceSurvivesARestart() {
    AppFixture* fx = nullptr;
    // Lives to the end of the test, because the second window works over this one's directory,
    // shell and clock.
    auto first = std::make_unique<Window>();
    fx = &first->fx;
    first->w->setQueueEntries({"C:\\Jobs\\A-101.dwg", "C:\\Jobs\\A-102.dwg"});
    userScriptEdit(first->w)->setPlainText(QStringLiteral("REGEN\r\nZOOM E"));
    scriptNameEdit(first->w)->setText(QStringLiteral("Regen"));
    preBatchEdit(first->w)->setPlainText(QStringLiteral("_SDI 1\r\nFILEDIA 0"));
    // Called directly, without closing the window, so the test rests on what this call alone
    // stores.
    first->w->saveSettings();

    // The next start over the same directory and store.
    base::Services s = fx->services();
    s.shell = &first->shell;
    s.clock = &first->clock;
    // Reopening comes before the store pointer is read, and the pointer is put into s before the
    // window is built from it. In another order the second window could start on the store the
    // first one used.
    fx->reopenStore();
    s.store = fx->store.get();
    MainWindow again(s);
    QVERIFY(again.loadAtStart());
    QCOMPARE(again.queueEntries(), QStringList({"C:\\Jobs\\A-101.dwg", "C:\\Jobs\\A-102.dwg"}));
    // QPlainTextEdit gives its text back with bare line feeds, so the CR LF set above reads as LF
    // here.
    QCOMPARE(userScriptEdit(again)->toPlainText(), QStringLiteral("REGEN\nZOOM E"));
    QCOMPARE(scriptNameEdit(again)->text(), QStringLiteral("Regen"));
    QCOMPARE(preBatchEdit(again)->toPlainText(), QStringLiteral("_SDI 1\nFILEDIA 0"));
}

// Compares the whole output file with an example written out by hand, so a changed, missing or
// moved line fails. A deliberate change to the script's layout has to be repeated here.
void tst_MainWindow::createBatchScriptWritesTheWorkedExample() {
    Window win;
    const QString folder = win.folderWith(QStringLiteral("Jobs"), {"A-101.dwg", "A-102.dwg"});
    const QString out = win.fx.app.path(QStringLiteral("out/brixondel.scr"));
    // The target folder is made beforehand, so the test does not depend on the window creating it.
    QDir().mkpath(win.fx.app.path(QStringLiteral("out")));
    // Settings are changed on the loaded window before the button is pressed, as loading would
    // otherwise have the last word.
    win.w->settings().batchScriptPath = out;
    win.w->settings().showScriptWrittenMessage = 0;
    win.w->setSelectorFolder(folder);
    for (int i = 0; i < drawingFileList(win.w)->count(); ++i)
        drawingFileList(win.w)->item(i)->setSelected(true);
    QTest::mouseClick(addSelectedButton(win.w), Qt::LeftButton);
    userScriptEdit(win.w)->setPlainText(QStringLiteral("REGEN"));
    QVERIFY(createScriptButton(win.w)->isEnabled());
    QTest::mouseClick(createScriptButton(win.w), Qt::LeftButton);

    const QString sep = QString(QDir::separator());
    const QString stars = QStringLiteral("; ") + QString(63, QLatin1Char('*'));
    // Six lines of header and pre-batch commands, seven for each of the two drawings and one
    // post-batch command make 21. Only REGEN is typed by the test; _SDI 1, ZOOM E and _SDI 0 are
    // there without being set here.
    QStringList expected{
        stars,
        QStringLiteral(";  BRIXONDEL %1 - SCRIPT CREATED 12/21/2003 : 10:15:32 AM").arg(base::programVersion()),
        stars,
        "; << START OF PRE-BATCH COMMANDS >>",
        "_SDI 1",
        "; << END OF PRE-BATCH COMMANDS >>"};
    // One block for each drawing, in queue order: open, preparation, user script, save. The path
    // stands in quotes because AutoCAD takes a blank in a script as Enter, which would cut a path
    // with spaces short.
    for (const char* name : {"A-101.dwg", "A-102.dwg"})
        expected << "_OPEN"
                 << "\"" + folder + sep + name + "\""
                 << "; << START OF PRE-USERSCRIPT COMMANDS >>"
                 << "ZOOM E"
                 << "; << START OF USER SCRIPT >>"
                 << "REGEN"
                 << "_QSAVE";
    // The post-batch command stands alone, without the marker comments that surround the pre-batch
    // ones.
    expected << "_SDI 0";
    // The closing CR LF is part of the check: AutoCAD carries out the last command of a script
    // only once its line is ended.
    QCOMPARE(QString::fromUtf8(win.fx.app.read(QStringLiteral("out/brixondel.scr"))), expected.join("\r\n") + "\r\n");
    QCOMPARE(statusLabel(win.w)->text(), QStringLiteral("Ready"));
    QCOMPARE(processedCountLabel(win.w)->text(), QStringLiteral("Processed = 2"));
    QCOMPARE(win.w->settings().runAbandoned, false);
}

// Goes through both directions, since each box has to untick the other. click() is used because
// setChecked() does not emit clicked(), so a handler tied to that signal would not run.
void tst_MainWindow::testRunAndSaveAsExcludeEachOther() {
    Window win;
    saveAsCheckBox(win.w)->click();
    QVERIFY(saveAsCheckBox(win.w)->isChecked());
    testRunCheckBox(win.w)->click();
    QVERIFY(testRunCheckBox(win.w)->isChecked());
    QVERIFY(!saveAsCheckBox(win.w)->isChecked());
    saveAsCheckBox(win.w)->click();
    QVERIFY(!testRunCheckBox(win.w)->isChecked());
}

// Matches the whole item text, extension included: "Purge.scr", not "Purge". Gives null when the
// list has no such item, which the tests also use to prove that one is gone. The list owns the
// item, so look it up again after the list may have been refilled.
static QListWidgetItem* scriptItem(MainWindow& w, const QString& name) {
    const QList<QListWidgetItem*> found = scriptLibraryList(w)->findItems(name, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}

// Stands in for a mouse click on a script in the library. The item must already be listed, so the
// script's folder has to be set first.
static void pick(MainWindow& w, const QString& name) {
    QListWidgetItem* item = scriptItem(w, name);
    QVERIFY2(item, qPrintable(name));
    scriptLibraryList(w)->setCurrentItem(item);
    // setCurrentItem() does not emit itemClicked(), and it is the click that loads a script into
    // the editor. The item is made current first, as it would be with a real click.
    Q_EMIT scriptLibraryList(w)->itemClicked(item);
}

void tst_MainWindow::scriptLibraryLoadsAppendsAndAsksBeforeDiscarding() {
    Window win;
    win.fx.app.write(QStringLiteral("SCRIPTS/Purge.scr"), "_-PURGE _A * _N\r\n");
    win.fx.app.write(QStringLiteral("SCRIPTS/Zoom.scr"), "_ZOOM _E\r\n");
    // Setting the folder fills the list, so the files are written before it; a script added later,
    // like Regen.scr below, needs the folder set again to show up.
    win.w->setScriptListFolder(win.fx.app.path(QStringLiteral("SCRIPTS")));

    pick(*win.w, QStringLiteral("Purge.scr"));
    // The line end that closes the file does not become an empty last line in the editor, and the
    // name is shown without ".scr".
    QCOMPARE(userScriptEdit(win.w)->toPlainText(), QStringLiteral("_-PURGE _A * _N"));
    QCOMPARE(scriptNameEdit(win.w)->text(), QStringLiteral("Purge"));
    QCOMPARE(win.w->settings().userScriptModified, false);

    // Append joins with one line break, keeps the name and leaves the script unsaved.
    appendPickedScriptCheckBox(win.w)->setChecked(true);
    pick(*win.w, QStringLiteral("Zoom.scr"));
    QCOMPARE(userScriptEdit(win.w)->toPlainText(), QStringLiteral("_-PURGE _A * _N\n_ZOOM _E"));
    QCOMPARE(scriptNameEdit(win.w)->text(), QStringLiteral("Purge"));
    // Append holds for one pick only: the box unticks itself, so the next pick replaces the script
    // again.
    QVERIFY(!appendPickedScriptCheckBox(win.w)->isChecked());
    QCOMPARE(win.w->settings().userScriptModified, true);

    // The next pick asks first; No keeps the editor as it is.
    win.fx.dialogs.expect(QStringLiteral(" Discard Changes?"), platform::Answer::No);
    pick(*win.w, QStringLiteral("Zoom.scr"));
    QCOMPARE(scriptNameEdit(win.w)->text(), QStringLiteral("Purge"));
    // The question names the script in the editor, Purge, and not Zoom.scr, the one just picked.
    QCOMPARE(win.fx.dialogs.shown().last().text,
             QStringLiteral("Are you sure you want to discard changes in \"Purge\" user-script?\r\n\r\n"
                            "Pressing YES will DISCARD your changes...\r\n"
                            "Pressing NO will allow you to Save/Rename your script..."));
    win.fx.dialogs.expect(QStringLiteral(" Discard Changes?"), platform::Answer::Yes);
    pick(*win.w, QStringLiteral("Zoom.scr"));
    // Append is off by now, so Zoom.scr replaces both lines instead of adding a third.
    QCOMPARE(userScriptEdit(win.w)->toPlainText(), QStringLiteral("_ZOOM _E"));

    // A script from another editor without a final line end keeps its last characters.
    win.fx.app.write(QStringLiteral("SCRIPTS/Regen.scr"), "_REGEN");
    win.w->setScriptListFolder(win.fx.app.path(QStringLiteral("SCRIPTS")));
    // No question is queued: the script loaded after Yes counts as unchanged.
    pick(*win.w, QStringLiteral("Regen.scr"));
    // Cutting two characters off the end, as if a CR LF were there, would leave "_REG".
    QCOMPARE(userScriptEdit(win.w)->toPlainText(), QStringLiteral("_REGEN"));
}

// A script saved by Notepad on a Western Windows (Windows-1252, € at 0x80), loaded from the
// library and saved again untouched: not one byte changes, on either system.
void tst_MainWindow::windowsScriptSavedUntouchedKeepsItsBytes() {
#ifdef Q_OS_WIN
    // The bytes below stand for these letters in code page 1252. On a Windows set to another ANSI
    // page they would mean something else, so the test is skipped there.
    if (GetACP() != 1252)
        QSKIP(qPrintable(QStringLiteral("the ANSI code page here is %1, not the Western 1252").arg(GetACP())));
#endif
    Window win;
    // The literal is split before the "e" because a hex escape takes in every hex digit that
    // follows: unsplit, \xdfe would be read as one escape too large for a char.
    const QByteArray bytes("(princ \"Caf\xe9 \x80 12\")\r\n_-INSERT \"Gr\xf6\xdf"
                           "e\" 0,0 1 1 0\r\n");
    win.fx.app.write(QStringLiteral("SCRIPTS/Plan.scr"), bytes);
    win.w->setScriptListFolder(win.fx.app.path(QStringLiteral("SCRIPTS")));
    // Saving also puts a personal copy beside the batch script, as the next test shows, so that
    // place is prepared first.
    QDir().mkpath(win.fx.app.path(QStringLiteral("out")));
    win.w->settings().batchScriptPath = win.fx.app.path(QStringLiteral("out/brixondel.scr"));
    pick(*win.w, QStringLiteral("Plan.scr"));
    // Proves that the bytes were decoded into the right characters; equal bytes at the end could
    // also come from text shown wrongly but carried through.
    QVERIFY(userScriptEdit(win.w)->toPlainText().contains(QStringLiteral("Caf\u00e9 \u20ac")));
    QTest::mouseClick(saveScriptButton(win.w), Qt::LeftButton);
    // The comparison includes the last CR LF, which is not in the editor's text and has to be
    // added again on saving.
    QCOMPARE(win.fx.app.read(QStringLiteral("SCRIPTS/Plan.scr")), bytes);
}

void tst_MainWindow::scriptLibrarySavesTrimmedWithAPersonalCopy() {
    Window win;
    win.w->setScriptListFolder(win.fx.app.path(QStringLiteral("SCRIPTS")));
    QDir().mkpath(win.fx.app.path(QStringLiteral("out")));
    win.w->settings().batchScriptPath = win.fx.app.path(QStringLiteral("out/brixondel.scr"));
    // The blanks at both ends tell the two files apart: the library's script is trimmed to REGEN,
    // while the personal copy keeps the text as typed. Both get one CR LF at the end.
    userScriptEdit(win.w)->setPlainText(QStringLiteral("  REGEN  "));
    scriptNameEdit(win.w)->setText(QStringLiteral("Mine"));
    QTest::mouseClick(saveScriptButton(win.w), Qt::LeftButton);
    QCOMPARE(win.fx.app.read(QStringLiteral("SCRIPTS/Mine.scr")), QByteArray("REGEN\r\n"));
    // The personal copy takes the batch script's name with "-alice" before the extension.
    QCOMPARE(win.fx.app.read(QStringLiteral("out/brixondel-alice.scr")), QByteArray("  REGEN  \r\n"));
    // The folder is not set again here, so saving itself has to bring the new script into the
    // list.
    QVERIFY(scriptItem(*win.w, QStringLiteral("Mine.scr")));
    QCOMPARE(win.w->settings().userScriptModified, false);

    // An empty name writes nothing but counts as saved.
    scriptNameEdit(win.w)->clear();
    // Changing the text marks the script as unsaved, so it has to come before the save that is
    // expected to clear the mark.
    userScriptEdit(win.w)->setPlainText(QStringLiteral("X"));
    QTest::mouseClick(saveScriptButton(win.w), Qt::LeftButton);
    QCOMPARE(win.w->settings().userScriptModified, false);
}

void tst_MainWindow::scriptLibraryDeletesAfterItsQuestion() {
    Window win;
    win.fx.app.write(QStringLiteral("SCRIPTS/Purge.scr"), "_-PURGE _A * _N\r\n");
    win.fx.app.write(QStringLiteral("SCRIPTS/Zoom.scr"), "_ZOOM _E\r\n");
    win.w->setScriptListFolder(win.fx.app.path(QStringLiteral("SCRIPTS")));
    pick(*win.w, QStringLiteral("Purge.scr"));

    win.fx.dialogs.expect(QStringLiteral("Confirm Delete"), platform::Answer::No,
                          QStringLiteral("Are you sure you want to delete Purge.scr?"));
    QTest::mouseClick(deleteScriptButton(win.w), Qt::LeftButton);
    QVERIFY(QFile::exists(win.fx.app.path(QStringLiteral("SCRIPTS/Purge.scr"))));
    // After No the file and the editor are both as they were, so the same script can be deleted
    // further down.
    QCOMPARE(scriptNameEdit(win.w)->text(), QStringLiteral("Purge"));

    // The script in the editor, edited: file, script and name go, and nothing is left unsaved.
    userScriptEdit(win.w)->appendPlainText(QStringLiteral("_REGEN"));
    // The editor holds an unsaved line, yet only this question is queued: deleting does not ask
    // about discarding changes as well.
    win.fx.dialogs.expect(QStringLiteral("Confirm Delete"), platform::Answer::Yes);
    QTest::mouseClick(deleteScriptButton(win.w), Qt::LeftButton);
    QVERIFY(!QFile::exists(win.fx.app.path(QStringLiteral("SCRIPTS/Purge.scr"))));
    QVERIFY(!scriptItem(*win.w, QStringLiteral("Purge.scr")));
    QVERIFY(userScriptEdit(win.w)->toPlainText().isEmpty() && scriptNameEdit(win.w)->text().isEmpty());
    QCOMPARE(win.w->settings().userScriptModified, false);

    // Another script moved to with the arrow keys: it goes, the unsaved edits in the editor stay.
    userScriptEdit(win.w)->setPlainText(QStringLiteral("AUDIT Y"));
    scriptNameEdit(win.w)->setText(QStringLiteral("Audit"));
    // Made current without the itemClicked() that pick() sends, so Zoom.scr is chosen in the list
    // but not loaded, and the editor keeps its own text.
    scriptLibraryList(win.w)->setCurrentItem(scriptItem(*win.w, QStringLiteral("Zoom.scr")));
    win.fx.dialogs.expect(QStringLiteral("Confirm Delete"), platform::Answer::Yes,
                          QStringLiteral("Are you sure you want to delete Zoom.scr?"));
    QTest::mouseClick(deleteScriptButton(win.w), Qt::LeftButton);
    QVERIFY(!QFile::exists(win.fx.app.path(QStringLiteral("SCRIPTS/Zoom.scr"))));
    QCOMPARE(userScriptEdit(win.w)->toPlainText(), QStringLiteral("AUDIT Y"));
    QCOMPARE(scriptNameEdit(win.w)->text(), QStringLiteral("Audit"));
    // AUDIT Y was never saved, so the mark has to survive the deletion of a different script.
    QCOMPARE(win.w->settings().userScriptModified, true);
    QCOMPARE(win.fx.dialogs.pending(), 0);
}

void tst_MainWindow::readOnlyScriptLocksSaveAndDelete() {
    Window win;
    const QString path = win.fx.app.write(QStringLiteral("SCRIPTS/Locked.scr"), "REGEN\r\n");
    platform::fs::setReadOnly(path, true);
    // Typing the name is enough to have the file looked up, without a pick from the list. The
    // attribute is therefore set on disk first, as the state is read when the name changes.
    scriptNameEdit(win.w)->setText(QStringLiteral("Locked"));
    QVERIFY(scriptReadOnlyCheckBox(win.w)->isChecked());
    QVERIFY(!saveScriptButton(win.w)->isEnabled());
    // There is no Other.scr, so the lock has to go away again and not stick from the name before.
    scriptNameEdit(win.w)->setText(QStringLiteral("Other"));
    QVERIFY(!scriptReadOnlyCheckBox(win.w)->isChecked());
    QVERIFY(saveScriptButton(win.w)->isEnabled());
    // Lifted so that the throw-away directory can be removed: Windows refuses to delete a file
    // marked read-only.
    platform::fs::setReadOnly(path, false);
}

void tst_MainWindow::userSetsSwapTheWorkspace() {
    Window win;
    const QString jobs = win.folderWith(QStringLiteral("Jobs"), {"A.dwg"});
    win.w->setSelectorFolder(jobs);
    win.w->setQueueEntries({"C:\\Jobs\\A.dwg"});
    userScriptEdit(win.w)->setPlainText(QStringLiteral("REGEN"));
    scriptNameEdit(win.w)->setText(QStringLiteral("Regen"));

    // A set never used: the queue empties, the script, its name and the folder stay.
    userSetRadio(win.w, 3)->click();
    // The cast gives QCOMPARE the same type on both sides.
    QCOMPARE(win.w->settings().userSet, qint16(3));
    QVERIFY(win.w->queueEntries().isEmpty());
    QCOMPARE(userScriptEdit(win.w)->toPlainText(), QStringLiteral("REGEN"));
    QCOMPARE(win.w->selectorFolder(), jobs);

    // Gives set 3 contents of its own, so that the two sets can be told apart when switching back
    // and forth.
    win.w->setQueueEntries({"C:\\Other\\B.dwg"});
    userScriptEdit(win.w)->setPlainText(QStringLiteral("AUDIT Y"));
    // A switch stores the set being left and loads the chosen one. Set 0, in force at the start,
    // must return with A.dwg and REGEN, and set 3 afterwards with B.dwg and AUDIT Y.
    userSetRadio(win.w, 0)->click();
    QCOMPARE(win.w->queueEntries(), QStringList({"C:\\Jobs\\A.dwg"}));
    QCOMPARE(userScriptEdit(win.w)->toPlainText(), QStringLiteral("REGEN"));
    QCOMPARE(scriptNameEdit(win.w)->text(), QStringLiteral("Regen"));
    userSetRadio(win.w, 3)->click();
    QCOMPARE(win.w->queueEntries(), QStringList({"C:\\Other\\B.dwg"}));
    QCOMPARE(userScriptEdit(win.w)->toPlainText(), QStringLiteral("AUDIT Y"));

    // Without DATA the set cannot be stored: each file says so and set 3 stays, button and all.
    QVERIFY(QDir(win.fx.app.path(QStringLiteral("DATA"))).removeRecursively());
    for (int i = 0; i < 4; ++i)
        win.fx.dialogs.expect(QStringLiteral(" Error # 76 was generated by Brixondel."));
    // Storing set 3 fails, so the switch has to stop there. Going on to set 1 would replace work
    // that was kept nowhere.
    userSetRadio(win.w, 1)->click();
    QCOMPARE(win.fx.dialogs.pending(), 0);
    QCOMPARE(win.w->settings().userSet, qint16(3));
    // The click has already ticked radio 1 by itself, so the window must actively move the mark
    // back to 3 to match the settings.
    QVERIFY(userSetRadio(win.w, 3)->isChecked());
    QVERIFY(!userSetRadio(win.w, 1)->isChecked());
    QCOMPARE(win.w->queueEntries(), QStringList({"C:\\Other\\B.dwg"}));
    QCOMPARE(userScriptEdit(win.w)->toPlainText(), QStringLiteral("AUDIT Y"));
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
    // The click below does not return while the picker is open, so the checks are queued first and
    // run inside the picker's event loop. The captured locals still exist then, because this
    // function is waiting in that click.
    QTimer::singleShot(0, win.w.get(), [&] {
        auto* picker = win.w->findChild<options::OutputFolderPicker*>();
        QVERIFY(picker);
        QCOMPARE(picker->folderList->path(), jobs);
        // Both centres are read while the picker is on the screen and compared after it has
        // closed.
        pickerCentre = picker->frameGeometry().center();
        screenCentre = picker->screen()->availableGeometry().center();
        // Closing the picker is what lets the outer click return.
        picker->okButton->click();
    });
    browseOutputFolderButton(win.w)->click(); // modal: returns once the picker is hidden
    // Centres are whole pixels and odd sizes do not halve evenly, so two pixels of slack are
    // allowed.
    QVERIFY2(qAbs(pickerCentre.x() - screenCentre.x()) <= 2 && qAbs(pickerCentre.y() - screenCentre.y()) <= 2,
             "centred on the screen");
    // The folder arrives with a separator at its end, although the picker's list gave it without
    // one.
    QCOMPARE(outputFolderEdit(win.w)->text(), platform::path::withSeparator(jobs));
    // Taking a folder also switches the output choice over to it, without a click on the radio
    // button.
    QVERIFY(otherFolderRadio(win.w)->isChecked());
}

// The boxes hold their lines with bare line feeds, while the script file must have CR LF
// throughout. The test sets multi-line text in two boxes and inspects the bytes written.
void tst_MainWindow::linesLeaveTheBoxesWithCrLf() {
    Window win;
    const QString folder = win.folderWith(QStringLiteral("Jobs"), {"A.dwg"});
    QDir().mkpath(win.fx.app.path(QStringLiteral("out")));
    win.w->settings().batchScriptPath = win.fx.app.path(QStringLiteral("out/brixondel.scr"));
    win.w->settings().showScriptWrittenMessage = 0;
    win.w->settings().debugComments = 0;
    // The setting and its check box are both turned off, so they agree whichever of them the
    // writing goes by.
    debugCommentsCheckBox(win.w)->setChecked(false);
    win.w->setQueueEntries({folder + QDir::separator() + "A.dwg"});
    preBatchEdit(win.w)->setPlainText(QStringLiteral("FILEDIA 0\nCMDDIA 0"));
    postBatchEdit(win.w)->clear();
    preScriptEdit(win.w)->clear();
    // Typed in the box: a line ending with a blank is what the syntax check is there to see.
    userScriptEdit(win.w)->setPlainText(QStringLiteral("REGEN \nZOOM E"));
    win.fx.dialogs.expect(QStringLiteral("(Only a Warning - Script will still be created)"), platform::Answer::Ok,
                          QStringLiteral("\r\nOne of the lines in your script ends with a SPACE.\r\n"
                                         "If this is intentional, no problem..."));
    // A second box follows the warning; only its title is checked.
    win.fx.dialogs.expect(QStringLiteral("Brixondel"));
    win.w->createBatchScript();
    const QByteArray out = win.fx.app.read(QStringLiteral("out/brixondel.scr"));
    QVERIFY2(out.contains("FILEDIA 0\r\nCMDDIA 0\r\n"), out.constData());
    // The blank after REGEN is still there: the warning reports it and does not remove it.
    QVERIFY2(out.contains("REGEN \r\nZOOM E\r\n"), out.constData());
    // With every CR LF pair taken out, any line feed left over was a bare one. The copy is needed
    // because replace() changes the array it is called on.
    QVERIFY(!QByteArray(out).replace("\r\n", "").contains('\n'));
}

// Each template asks first; No keeps the boxes. "Use _CLOSE" keeps the PreUserScript box.
void tst_MainWindow::commandBlockTemplatesAskFirst() {
    const QString change = QStringLiteral(
        "By continuing, your SETTINGS tab information will be changed to a default setting.\r\n\r\nContinue?");
    const QString clear = QStringLiteral("Are you sure you want to clear the PREBATCH COMMAND, PREUSERSCRIPT, "
                                         "POSTUSERSCRIPT and POSTBATCH Command boxes.");
    // One template button with its question and the contents it should leave behind.
    struct Case {
        const char* button;
        QString question;
        QStringList boxes; // PreBatch, PreUserScript, PostUserScript, PostBatch after Yes
    };
    // The boxes start as PRE, MINE, POST, LAST. The first template fills the two batch boxes and
    // empties the script boxes, the second leaves MINE and puts _CLOSE after it, and the third
    // empties all four.
    const Case cases[] = {
        {"sdiTemplateButton", change, {"_SDI 1", "", "", "_SDI 0"}},
        {"closeTemplateButton", change, {"", "MINE", "_CLOSE", ""}},
        {"clearCommandBoxesButton", clear, {"", "", "", ""}},
    };
    for (const Case& c : cases) {
        // A new window for each case, so that no case starts from what the previous template left.
        Window win;
        // Same order as Case::boxes and before, since the three are compared index by index.
        QPlainTextEdit* boxes[] = {preBatchEdit(win.w), preScriptEdit(win.w), postScriptEdit(win.w),
                                   postBatchEdit(win.w)};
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

// Supplies a main() that creates the QApplication the widgets need and runs the slots. The moc
// include after it is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(tst_MainWindow)
#include "tst_MainWindow.moc"
