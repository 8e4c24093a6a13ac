// The main window as a whole: its menus as the user finds them, the controls that are easy to
// overlook (frames that re-read their lists, the larger command-block editor, the queue behind the
// file report, a drive that does not answer), the Night Run's mark after an abandoned run, the
// file the completion window names, the order of things at start, the window's size and bars
// across starts, and what Tab and pasted line ends do in its boxes.

#include "AppFixture.h"
#include "RecordingShell.h"
#include "app/MainWindow.h"
#include "batch/NightRunDialog.h"
#include "batch/ScriptWrittenDialog.h"
#include "help/TipOfTheDayDialog.h"
#include "options/OptionsDialog.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "queue/DrawingPreviewWindow.h"
#include "queue/FileAccessReportDialog.h"
#include "queue/WideFolderBrowserDialog.h"
#include "scripts/CommandBoxesEditorDialog.h"
#include "tags/UserTagsDialog.h"
#include "ui/DriveList.h"
#include "ui/FileList.h"
#include "ui/FolderList.h"
#include "ui/TextBoxes.h"
#include "ui/Twips.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QValidator>
#include <memory>
#include <optional>

using app::MainWindow;

namespace {

void setStartup(platform::SettingsStore& store, const char* key, const QString& value) {
    store.writeSetting(platform::kAppName, QStringLiteral("Startup"), QLatin1String(key), value);
}

// A main window over a throw-away application directory at 10:15:32, loaded as at start.
struct Window {
    AppFixture fx;
    RecordingShell shell;
    platform::FixedClock clock{QDateTime(QDate(2003, 12, 21), QTime(10, 15, 32))};
    std::unique_ptr<MainWindow> w;

    explicit Window(const QList<std::pair<const char*, QString>>& startup = {}) {
        setStartup(*fx.store, "DWGPreviewShow", QStringLiteral("0"));
        setStartup(*fx.store, "TipsShow", QStringLiteral("0"));
        for (const auto& [key, value] : startup)
            setStartup(*fx.store, key, value);
        base::Services s = fx.services();
        s.shell = &shell;
        s.clock = &clock;
        w = std::make_unique<MainWindow>(s);
        if (!w->Form_Load())
            qFatal("the window refused to load");
    }
    ~Window() {
        if (fx.dialogs.pending())
            QTest::qFail("an expected message box was never shown", __FILE__, __LINE__);
    }

    QAction* action(const QString& name) const { return w->findChild<QAction*>(name); }
    QMenu* menu(const QString& name) const { return w->findChild<QMenu*>(name); }
    static QStringList names(const QListWidget* list) {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out.append(list->item(i)->text());
        return out;
    }
};

// The captions of a menu in order, a separator as "-".
QStringList captions(const QMenu* menu) {
    QStringList out;
    for (const QAction* a : menu->actions())
        out.append(a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

// Runs steps once the window the start opens is up, and closes it if the steps did not, so that a
// failed step cannot hang the test. True when the window came up modal.
bool whileShown(QObject& context, const std::function<QDialog*()>& window, const std::function<void()>& start,
                const std::function<void(QDialog*)>& steps) {
    bool up = false;
    QTimer poll;
    int tries = 0;
    QObject::connect(&poll, &QTimer::timeout, &context, [&] {
        QDialog* d = window();
        if ((!d || !d->isVisible()) && ++tries < 500)
            return;
        poll.stop();
        up = d && d->isVisible() && d->isModal();
        if (up)
            steps(d);
        if (d && d->isVisible())
            d->done(QDialog::Rejected);
    });
    poll.start(10);
    start();
    return up;
}

// True when a one-line box lies within its frame and is wide enough to show all of its text.
bool showsWhole(const QLineEdit* box) {
    const int room = box->contentsRect().width() - box->textMargins().left() - box->textMargins().right() - 4;
    return box->parentWidget()->contentsRect().contains(box->geometry()) &&
           room >= box->fontMetrics().horizontalAdvance(box->text());
}

QString describe(const QWidget* w) {
    return QStringLiteral("%1 \"%2\"").arg(w->objectName(), QLatin1String(w->metaObject()->className()));
}

// Where a widget's caption has to fit, and the caption; an empty caption when it shows none.
std::pair<QRect, QString> captionRoom(const QWidget* w) {
    const QStyle* st = w->style();
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        const QStyle::SubElement room = qobject_cast<const QCheckBox*>(b)      ? QStyle::SE_CheckBoxContents
                                        : qobject_cast<const QRadioButton*>(b) ? QStyle::SE_RadioButtonContents
                                                                               : QStyle::SE_PushButtonContents;
        return {st->subElementRect(room, &opt, b), b->text()};
    }
    if (const auto* l = qobject_cast<const QLabel*>(w))
        return {l->contentsRect(), l->text()};
    if (const auto* g = qobject_cast<const QGroupBox*>(w)) {
        // The title's place is as wide as the title; it has to lie within the frame.
        QStyleOptionGroupBox opt;
        opt.initFrom(g);
        opt.text = g->title();
        opt.textAlignment = g->alignment();
        opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect label = st->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
        return {label.intersected(g->rect()), g->title()};
    }
    return {};
}

// What is wrong with the layout of a window as it stands: a control that reaches outside the one
// it sits in, that covers a neighbour, or whose caption does not fit; a tab or a menu that does
// not show whole.
QStringList layoutFaults(const QWidget* parent) {
    QStringList faults;
    QList<const QWidget*> shown;
    for (const QObject* o : parent->children()) {
        const auto* w = qobject_cast<const QWidget*>(o);
        if (w && !w->isWindow() && w->isVisibleTo(parent))
            shown.append(w);
    }
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const QWidget* w = shown[i];
        if (!parent->rect().contains(w->geometry()))
            faults << describe(w) + QStringLiteral(" reaches outside ") + describe(parent);
        for (qsizetype j = i + 1; j < shown.size(); ++j)
            if (w->geometry().intersects(shown[j]->geometry()))
                faults << describe(w) + QStringLiteral(" covers ") + describe(shown[j]);
        const auto [room, caption] = captionRoom(w);
        if (!caption.isEmpty() && room.width() < w->fontMetrics().size(Qt::TextShowMnemonic, caption).width())
            faults << describe(w) + QStringLiteral(" cuts its caption ") + caption;
        if (const auto* bar = qobject_cast<const QTabBar*>(w))
            for (int t = 0; t < bar->count(); ++t)
                if (!bar->rect().contains(bar->tabRect(t)))
                    faults << QStringLiteral("the tab ") + bar->tabText(t) + QStringLiteral(" does not show whole");
        if (const auto* menus = qobject_cast<const QMenuBar*>(w))
            for (QAction* a : menus->actions())
                if (a->isVisible() && !menus->rect().contains(menus->actionGeometry(a)))
                    faults << QStringLiteral("the menu ") + a->text() + QStringLiteral(" does not show on the bar");
        faults << layoutFaults(w);
    }
    return faults;
}

} // namespace

class tst_MainWindowMenusAndLayout : public QObject {
    Q_OBJECT

private slots:
    void menuItemsCarryTheirNamesCaptionsAndKeys_data();
    void menuItemsCarryTheirNamesCaptionsAndKeys();
    void queueMenusKeepTheirOrder();
    void simpleModeHidesTheNamedSeparators_data();
    void simpleModeHidesTheNamedSeparators();
    void largerEditorShowsAndTakesBackTheCommandBlocks();
    void scriptListFollowsTheDrawingFolderWhenAsked();
    void framesAndTheFolderListReReadTheirLists();
    void driveThatDoesNotAnswerTakesTheFolderListsBack();
    void doubleClickEmptiesTheScriptFilter();
    void nightRunThatEndsEarlyLeavesNoMark_data();
    void nightRunThatEndsEarlyLeavesNoMark();
    void previewAtStartOpensBeforeTheTip();
    void fileReportRemovalShowsInTheQueueBehindIt();
    void completionWindowNamesTheFileWritten();
    void windowComesBackAtTheSizeItWasLeftAt();
    void barsMoveAloneUntilLetGo();
    void pastedLineEndsStayOneLine();
    void tabMovesOnFromTheScriptBoxes();
    void boxesShowAWholeNameAndFolder();
    void everyControlFitsTheLeastSize_data();
    void everyControlFitsTheLeastSize();
};

void tst_MainWindowMenusAndLayout::menuItemsCarryTheirNamesCaptionsAndKeys_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QKeySequence>("keys");
    const auto row = [](const char* menu, const char* item, const char* caption, QKeySequence keys = {}) {
        QTest::newRow(item) << QString::fromLatin1(menu) << QString::fromLatin1(item) << QString::fromUtf8(caption)
                            << keys;
    };
    row("mnuFile", "mnuViewScript", "&View \"brixondel.scr\"");
    row("mnuFile", "mnuCreateInLocation", "&Create Batch Script in a Different Location");
    row("mnuFile", "mnuSaveSettings", "&Save Settings Now");
    row("mnuFile", "mnuExit", "E&xit");
    row("mnuQueue", "mnuSort2", "&Sort");
    row("mnuQueue", "mnuRemoveDuplicates", "&Remove Duplicates");
    row("mnuQueue", "mnuVerifyFilesInQueue", "&Verify Files");
    row("mnuQueue", "mnuReportDWGVersion", "R&eport DWG files AutoCAD Version");
    row("mnuQueue", "mnuFileLists", "&File Lists");
    row("mnuScript", "mnuScriptEditor", "Script &Editor", QKeySequence(Qt::CTRL | Qt::Key_E));
    row("mnuScript", "mnuScriptBrowser", "Script &Browser");
    row("mnuScript", "mnuCheckSyntax", "&Check Script Syntax");
    row("mnuWizards", "mnuTBWiz", "&Title-Block Update");
    row("mnuWizards", "mnuLayoutWiz", "L&ayouts");
    row("mnuWizards", "mnuRepTextWiz", "S&earch and Replace Text");
    row("mnuWizards", "mnuLOGTextWiz", "Search and &LOG Text");
    row("mnuWizards", "mnuReportLimitsWiz", "R&eport Limits to File");
    row("mnuWizards", "mnuMtextSNR", "Seach and Replace &MTEXT");
    row("mnuWizards", "mnuPurgeWiz", "&Purge");
    row("mnuWizards", "mnuPageSetupInWiz", "&Import Page Setup");
    row("mnuTools", "mnuOptions", "&Options", QKeySequence(Qt::CTRL | Qt::Key_O));
    row("mnuTools", "mnuUserTagManager", "User Tag M&anager", QKeySequence(Qt::CTRL | Qt::Key_T));
    row("mnuTools", "mnuProjectTagManager", "Project Tag &Manager", QKeySequence(Qt::CTRL | Qt::Key_P));
    row("mnuTools", "mnuNightRun", "&Night Run");
    row("mnuTools", "mnuFindDWGsByVersion", "&Find DWGs by Version");
    row("mnuTools", "mnuCapture", "&Capture AutoCAD® Commands to Script");
    row("mnuTools", "mnuFileRenamer", "&File Renamer", QKeySequence(Qt::CTRL | Qt::Key_R));
    row("mnuTools", "mnuCombineTextFiles", "Combine &Text Files");
    row("mnuTools", "mnuResetAcadSysVars", "&Reset AutoCAD® System Variables");
    row("mnuHelp", "mnuTutorials", "&Setup Instructions && Tutorials", QKeySequence(Qt::Key_F1));
    row("mnuHelp", "mnuHelpOnline", "&Help Online (FAQ)", QKeySequence(Qt::Key_F2));
    row("mnuHelp", "mnuForum", "Brixondel User &Forum (Online)", QKeySequence(Qt::Key_F3));
    row("mnuHelp", "mnuShowTips", "Show &Tip of the Day");
    row("mnuHelp", "mnuAbout", "&About Brixondel");
}

// Every item sits in its menu under its own name with its caption and key; the menus stand on the
// menu bar in the order File, Queue, Script, Wizards, Tools, Help.
void tst_MainWindowMenusAndLayout::menuItemsCarryTheirNamesCaptionsAndKeys() {
    QFETCH(QString, menu);
    QFETCH(QString, item);
    QFETCH(QString, caption);
    QFETCH(QKeySequence, keys);
    Window win;
    QMenu* m = win.menu(menu);
    QVERIFY2(m, qPrintable(menu));
    QAction* a = win.action(item);
    if (!a) {
        QMenu* sub = win.menu(item);
        QVERIFY2(sub, qPrintable(item));
        a = sub->menuAction();
    }
    QVERIFY(m->actions().contains(a));
    QCOMPARE(a->text(), caption);
    QCOMPARE(a->shortcut(), keys);

    QStringList bar;
    for (const QAction* top : win.w->menuBar()->actions())
        bar.append(top->text());
    QCOMPARE(bar, (QStringList{"&File", "&Queue", "&Script", "&Wizards", "&Tools", "&Help"}));
}

void tst_MainWindowMenusAndLayout::queueMenusKeepTheirOrder() {
    Window win;
    MainWindow& w = *win.w;
    QCOMPARE(captions(w.mnuQueue), (QStringList{"&Sort", "&Remove Duplicates", "&Verify Files",
                                                "R&eport DWG files AutoCAD Version", "-", "&File Lists"}));
    QCOMPARE(captions(w.mnuSort2), (QStringList{"&Ascending", "&Descending", "-", "&Smart-Sort", "&Reverse"}));
    QCOMPARE(captions(w.mnuPUForm),
             (QStringList{"&Open Selected File(s)", "S&kip Past Selected File", "&Sort", "&Text Size", "&Change Case",
                          "&Remove", "Report DWG Versions", "-", "<- &Goto Dir", "&Open Explorer in Directory", "-",
                          "&File System Checks", "&Copy to Clipboard"}));
    QCOMPARE(w.mnuPUForm->defaultAction(), w.mnuOpen);
    QCOMPARE(captions(w.mnuSort), (QStringList{"&Ascending", "&Descending", "-", "S&mart-Sort", "&Reverse"}));
}

void tst_MainWindowMenusAndLayout::simpleModeHidesTheNamedSeparators_data() {
    QTest::addColumn<QString>("mode");
    QTest::newRow("simple mode") << "1";
    QTest::newRow("normal") << "0";
}

// The separator lines simple mode takes away exist under their names, as lines of the menus whose
// entries around them go.
void tst_MainWindowMenusAndLayout::simpleModeHidesTheNamedSeparators() {
    QFETCH(QString, mode);
    Window win({{"SimpleMode", mode}});
    const bool simple = mode == QLatin1String("1");
    for (const char* name : {"mnubreak001", "mnubreak002", "mnuPlaceholder1", "mnublank001"}) {
        const QAction* line = win.action(QLatin1String(name));
        QVERIFY2(line && line->isSeparator(), name);
        QVERIFY2(line->isVisible() == !simple, name);
    }
    // Lines between the Tools entries that simple mode hides, and between the editor windows and
    // the syntax check.
    const QList<QAction*> tools = win.w->mnuTools->actions();
    QVERIFY(tools.indexOf(win.action("mnubreak001")) < tools.indexOf(win.w->mnuProjectTagManager));
    QVERIFY(tools.indexOf(win.action("mnubreak002")) > tools.indexOf(win.w->mnuUserTagManager));
    QCOMPARE(tools.indexOf(win.action("mnuPlaceholder1")) + 1, tools.indexOf(win.w->mnuOptions));
    const QList<QAction*> script = win.w->mnuScript->actions();
    QCOMPARE(script.indexOf(win.action("mnublank001")) + 1, script.indexOf(win.w->mnuCheckSyntax));
}

// "Larger Editor" on the Settings tab: the four command boxes large, each opening with what the
// main window holds then; "&Ok" takes the texts back, line breaks and all, "&Cancel" does not.
void tst_MainWindowMenusAndLayout::largerEditorShowsAndTakesBackTheCommandBlocks() {
    Window win;
    MainWindow& w = *win.w;
    QPushButton* larger = w.findChild<QPushButton*>(QStringLiteral("cmdSettingsEditor"));
    QVERIFY(larger && larger == w.cmdSettingsEditor);
    QCOMPARE(larger->text(), QStringLiteral("Larger Editor"));
    QVERIFY(w.SSTab1->widget(1)->isAncestorOf(larger));
    QVERIFY(larger->isEnabled());

    w.tbPreBatch->setPlainText(QStringLiteral("_SDI 1\r\n(setvar \"FILEDIA\" 0)"));
    w.tbPreUserScript->setPlainText(QStringLiteral("ZOOM E"));
    w.tbPostUserScript->clear();
    w.tbPostBatch->setPlainText(QStringLiteral("_SDI 0"));

    const auto editor = [&] { return static_cast<QDialog*>(w.settingsEditor()); };
    const auto open = [&] { larger->click(); };
    scripts::CommandBlocks seen;
    QVERIFY(whileShown(w, editor, open, [&](QDialog* d) {
        scripts::CommandBoxesEditorDialog* e = w.settingsEditor();
        QCOMPARE(d->windowTitle(), QStringLiteral(" Batch Script Settings"));
        QCOMPARE(d->parentWidget(), &w);
        auto* flow = e->findChild<QGroupBox*>();
        QVERIFY(flow && flow->title() == QStringLiteral("Batch Script Flow"));
        QStringList texts;
        for (const char* name : {"preBatchLabel", "openFileLabel", "preScriptLabel", "userScriptLabel", "saveLabel",
                                 "postScriptLabel", "postBatchLabel", "loopLabel"})
            texts.append(e->findChild<QLabel*>(QLatin1String(name))->text());
        QCOMPARE(texts, (QStringList{"PreBatch", "OPEN FILE (File from Queue)", "PreUserScript",
                                     "USER SCRIPT (Specified in User Script Editor)", "QSAVE (Using \"Save Options)",
                                     "PostUserScript", "PostBatch", "Loop"}));
        // The loop's box leaves room around its word.
        auto* loop = e->findChild<QLabel*>(QStringLiteral("loopLabel"));
        QVERIFY(loop->contentsRect().width() >= loop->fontMetrics().horizontalAdvance(loop->text()) + 8);
        QCOMPARE(e->preBatchEdit->toolTip(), QStringLiteral("This happens BEFORE any drawings are openend."));
        QCOMPARE(e->preScriptEdit->toolTip(),
                 QStringLiteral("This is the first thing that happens on every file when it is opened."));
        QCOMPARE(e->postScriptEdit->toolTip(),
                 QStringLiteral("This is the last thing that happens on every file (after it is saved)."));
        QCOMPARE(e->postBatchEdit->toolTip(),
                 QStringLiteral("This is the last thing that happens, after all files have been processed."));
        seen = e->blocks();
        e->postScriptEdit->setPlainText(QStringLiteral("_CLOSE"));
        e->preBatchEdit->setPlainText(QStringLiteral("_SDI 1\r\n(setvar \"FILEDIA\" 0)\r\n"));
        e->okButton->click();
    }));
    QCOMPARE(seen, (scripts::CommandBlocks{"_SDI 1\r\n(setvar \"FILEDIA\" 0)", "ZOOM E", "", "_SDI 0"}));
    QCOMPARE(ui::boxText(w.tbPreBatch), QStringLiteral("_SDI 1\r\n(setvar \"FILEDIA\" 0)\r\n"));
    QCOMPARE(ui::boxText(w.tbPostUserScript), QStringLiteral("_CLOSE"));
    QCOMPARE(ui::boxText(w.tbPreUserScript), QStringLiteral("ZOOM E"));

    // A change on the main window meanwhile shows at the next opening; "&Cancel" keeps the boxes.
    w.tbPostBatch->setPlainText(QStringLiteral("_QUIT"));
    QVERIFY(whileShown(w, editor, open, [&](QDialog*) {
        scripts::CommandBoxesEditorDialog* e = w.settingsEditor();
        seen = e->blocks();
        e->preScriptEdit->setPlainText(QStringLiteral("REGEN"));
        e->cancelButton->click();
    }));
    QCOMPARE(seen.postBatch, QStringLiteral("_QUIT"));
    QCOMPARE(ui::boxText(w.tbPreUserScript), QStringLiteral("ZOOM E"));
}

// With "Display Scripts found in Drawing Directory" ticked, a new drawing folder brings its scripts;
// unticked, the library stays where it is.
void tst_MainWindowMenusAndLayout::scriptListFollowsTheDrawingFolderWhenAsked() {
    Window win;
    MainWindow& w = *win.w;
    win.fx.app.write(QStringLiteral("SCRIPTS/LIBRARY.scr"), "REGEN\r\n");
    win.fx.app.write(QStringLiteral("JobA/PLOT-A.scr"), "PLOT\r\n");
    win.fx.app.write(QStringLiteral("JobB/PLOT-B.scr"), "PLOT\r\n");
    w.setSelectorFolder(win.fx.app.path(QStringLiteral("JobA")));
    w.chkProjDir->click();
    QCOMPARE(Window::names(w.File2), QStringList{"PLOT-A.scr"});

    w.setSelectorFolder(win.fx.app.path(QStringLiteral("JobB")));
    QCOMPARE(Window::names(w.File2), QStringList{"PLOT-B.scr"});

    w.chkProjDir->click();
    QCOMPARE(Window::names(w.File2), QStringList{"LIBRARY.scr"});
    w.setSelectorFolder(win.fx.app.path(QStringLiteral("JobA")));
    QCOMPARE(Window::names(w.File2), QStringList{"LIBRARY.scr"});
}

// Files that came after the lists were read show after a click on the "Drawing File Selector"
// frame or on a folder, and on the "User-Script List" frame.
void tst_MainWindowMenusAndLayout::framesAndTheFolderListReReadTheirLists() {
    Window win;
    MainWindow& w = *win.w;
    w.resize(1100, 800);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(w.windowHandle()));
    const QString job = win.fx.folder(QStringLiteral("Job"));
    w.setSelectorFolder(job);
    QCOMPARE(w.File1->count(), 0);

    win.fx.app.write(QStringLiteral("Job/A-101.dwg"), QByteArray());
    QTest::mouseClick(w.Frame2, Qt::LeftButton, {}, QPoint(w.Frame2->width() / 2, 2));
    QCOMPARE(Window::names(w.File1), QStringList{"A-101.dwg"});

    win.fx.app.write(QStringLiteral("Job/A-102.dwg"), QByteArray());
    QTreeWidgetItem* current = w.Dir1->currentItem();
    QVERIFY(current);
    QTest::mouseClick(w.Dir1->viewport(), Qt::LeftButton, {}, w.Dir1->visualItemRect(current).center());
    QCOMPARE(Window::names(w.File1), (QStringList{"A-101.dwg", "A-102.dwg"}));
    QCOMPARE(w.selectorFolder(), job);

    w.SSTab1->setCurrentIndex(0);
    const int before = w.File2->count();
    win.fx.app.write(QStringLiteral("SCRIPTS/NEW ONE.scr"), "REGEN\r\n");
    QCOMPARE(w.File2->count(), before);
    QTest::mouseClick(w.frameUserScriptList, Qt::LeftButton, {}, QPoint(w.frameUserScriptList->width() / 2, 2));
    QVERIFY(Window::names(w.File2).contains(QStringLiteral("NEW ONE.scr")));
    QCOMPARE(w.File2->count(), before + 1);
}

// A drive that does not answer takes the drive list back to the system drive and the folder list
// with it, in the selector and in the wide browser, whose folder list moves the selector's.
void tst_MainWindowMenusAndLayout::driveThatDoesNotAnswerTakesTheFolderListsBack() {
    Window win;
    MainWindow& w = *win.w;
    const QString system = QDir::toNativeSeparators(QDir::rootPath());
    const QStringList drives{system, win.fx.app.path(QStringLiteral("no-such-drive"))};
    const QString job = win.fx.folder(QStringLiteral("Job"));
    const auto expectAlert = [&] {
        win.fx.dialogs.expect(QStringLiteral("Brixondel Alert"), platform::Answer::Ok,
                              QStringLiteral("That Drive is not responding...\rPlease select another drive!"));
    };

    w.setSelectorFolder(job);
    w.Drive1->setDrives(drives);
    expectAlert();
    w.Drive1->setCurrentIndex(1);
    emit w.Drive1->activated(1);
    QCOMPARE(win.fx.dialogs.pending(), 0);
    QCOMPARE(w.Drive1->drive(), system);
    QCOMPARE(w.selectorFolder(), system);
    QCOMPARE(w.File1->path(), system);

    w.setSelectorFolder(job);
    const auto browser = [&] { return static_cast<QDialog*>(w.findChild<queue::WideFolderBrowserDialog*>()); };
    QVERIFY(whileShown(
        w, browser, [&] { w.cmdDirWideBrowser->click(); },
        [&](QDialog* d) {
            auto* b = static_cast<queue::WideFolderBrowserDialog*>(d);
            QCOMPARE(b->folderList->path(), job);
            b->driveList->setDrives(drives);
            expectAlert();
            b->driveList->setCurrentIndex(1);
            emit b->driveList->activated(1);
            QCOMPARE(b->driveList->drive(), system);
            QCOMPARE(b->folderList->path(), system);
        }));
    QCOMPARE(win.fx.dialogs.pending(), 0);
    QCOMPARE(w.selectorFolder(), system);
}

void tst_MainWindowMenusAndLayout::doubleClickEmptiesTheScriptFilter() {
    Window win;
    MainWindow& w = *win.w;
    win.fx.app.write(QStringLiteral("SCRIPTS/PLOT-A3.scr"), "PLOT\r\n");
    win.fx.app.write(QStringLiteral("SCRIPTS/PURGE.scr"), "-PURGE\r\n");
    w.scrFilter->setText(QStringLiteral("PLOT"));
    QCOMPARE(Window::names(w.File2), QStringList{"PLOT-A3.scr"});
    QTest::mouseDClick(w.scrFilter, Qt::LeftButton);
    QCOMPARE(w.scrFilter->text(), QString());
    QCOMPARE(w.scriptFilter, QString());
    QCOMPARE(Window::names(w.File2), (QStringList{"PLOT-A3.scr", "PURGE.scr"}));
}

void tst_MainWindowMenusAndLayout::nightRunThatEndsEarlyLeavesNoMark_data() {
    QTest::addColumn<QString>("autocad");
    QTest::addColumn<QString>("title");
    // The composer refuses a drawing name that would inject commands: the run is abandoned.
    QTest::newRow("run abandoned") << "/opt/acad/acad"
                                   << "Brixondel Alert";
    // Without AutoCAD, Create && RUN never starts the composer at all.
    QTest::newRow("no AutoCAD set") << ""
                                    << "Setup Issue";
}

// The Night Run marks its run so that no question stops it. A run that ends before its last step
// must not leave the mark, or every later run would go without its checks.
void tst_MainWindowMenusAndLayout::nightRunThatEndsEarlyLeavesNoMark() {
    QFETCH(QString, autocad);
    QFETCH(QString, title);
    Window win;
    MainWindow& w = *win.w;
    w.autoCadProgram = autocad;
    w.batchScriptPath = win.fx.app.path(QStringLiteral("brixondel.scr"));
    w.setQueue({QStringLiteral("/jobs/A\"_QUIT.dwg")});
    w.Text1->setPlainText(QStringLiteral("REGEN"));
    w.subUpdate_Queue();

    w.mnuNightRun->trigger();
    auto* night = w.findChild<batch::NightRunDialog*>();
    QVERIFY(night);
    night->startTimeEdit->setText(QStringLiteral("10:15:33 AM"));
    night->activateCheckBox->click();

    // Without AutoCAD the options window follows the message; it is closed as the user would.
    QTimer closeOptions;
    connect(&closeOptions, &QTimer::timeout, this, [&] {
        if (auto* o = w.findChild<options::OptionsDialog*>(); o && o->isVisible())
            o->done(QDialog::Accepted);
    });
    closeOptions.start(10);
    win.fx.dialogs.expect(title);
    night->tick();
    closeOptions.stop();

    QCOMPARE(win.fx.dialogs.titles(), QStringList{title});
    QVERIFY(!QFile::exists(w.batchScriptPath));
    QCOMPARE(w.inNightRun, false);
    QVERIFY(!night->activateCheckBox->isChecked());
}

// Sees the first showing of a window of one class and what was true at that moment.
class ShowWatch : public QObject {
public:
    ShowWatch(const char* className, std::function<bool()> probe) : m_className(className), m_probe(std::move(probe)) {
        qApp->installEventFilter(this);
    }
    std::optional<bool> seen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen && event->type() == QEvent::Show && watched->inherits(m_className))
            seen = m_probe();
        return false;
    }

private:
    const char* m_className;
    std::function<bool()> m_probe;
};

// With both on, the preview window of the load is up before the tip of the day comes.
void tst_MainWindowMenusAndLayout::previewAtStartOpensBeforeTheTip() {
    Window win({{"DWGPreviewShow", QStringLiteral("1")}, {"TipsShow", QStringLiteral("1")}});
    MainWindow& w = *win.w;
    ShowWatch watch("help::TipOfTheDayDialog", [&] { return w.previewVisible(); });
    // As the start does it: shown, then at once the tip.
    w.show();
    const auto tip = [&] { return static_cast<QDialog*>(w.findChild<help::TipOfTheDayDialog*>()); };
    QVERIFY(whileShown(
        w, tip, [&] { w.showTipOfTheDayAtStart(); }, [](QDialog*) {}));
    QCOMPARE(watch.seen, std::optional<bool>(true));
    // Later turns of the event loop leave the one preview as it is.
    QTest::qWait(20);
    QVERIFY(w.previewVisible());
}

// "R&emove READ-ONLY Files from Queue" takes the drawings out of the queue the user sees behind
// the report, not only once the report is gone.
void tst_MainWindowMenusAndLayout::fileReportRemovalShowsInTheQueueBehindIt() {
    Window win;
    MainWindow& w = *win.w;
    win.fx.app.write(QStringLiteral("Jobs/A-101.dwg"), QByteArray("AC1015"));
    win.fx.app.write(QStringLiteral("Jobs/A-102.dwg"), QByteArray("AC1015"));
    const QString kept = win.fx.app.path(QStringLiteral("Jobs/A-101.dwg"));
    const QString frozen = win.fx.app.path(QStringLiteral("Jobs/A-102.dwg"));
    QCOMPARE(platform::fs::setReadOnly(frozen, true), platform::FileError::None);
    w.setQueue({kept, frozen});
    w.subUpdate_Queue();

    QStringList behind;
    const auto report = [&] { return static_cast<QDialog*>(w.findChild<queue::FileAccessReportDialog*>()); };
    QVERIFY(whileShown(
        w, report, [&] { w.findChild<QAction*>(QStringLiteral("mnuVerifyFilesInQueue"))->trigger(); },
        [&](QDialog* d) {
            auto* r = static_cast<queue::FileAccessReportDialog*>(d);
            QVERIFY(r->removeReadOnlyButton->isEnabled());
            r->removeReadOnlyButton->click();
            behind = w.queue();
            r->continueButton->click();
        }));
    QCOMPARE(behind, QStringList{kept});
    QCOMPARE(w.queue(), QStringList{kept});
    platform::fs::setReadOnly(frozen, false);
}

// With no text editor set, the editor step of a run brings up the options window before the
// completion window. A different output path chosen there is for later runs; the completion
// window names the file this run wrote.
void tst_MainWindowMenusAndLayout::completionWindowNamesTheFileWritten() {
    Window win({{"AutoLaunchEditor", QStringLiteral("1")}});
    MainWindow& w = *win.w;
    win.fx.app.write(QStringLiteral("Jobs/A-101.dwg"), QByteArray("AC1015"));
    w.textEditorProgram.clear();
    w.batchScriptPath = win.fx.app.path(QStringLiteral("brixondel.scr"));
    const QString written = w.batchScriptPath;
    const QString later = win.fx.app.path(QStringLiteral("alt.scr"));
    w.setQueue({win.fx.app.path(QStringLiteral("Jobs/A-101.dwg"))});
    w.Text1->setPlainText(QStringLiteral("REGEN"));
    w.subUpdate_Queue();
    win.fx.dialogs.expect(QStringLiteral("Brixondel"), platform::Answer::Ok,
                          QStringLiteral("Please select menu 'Tools -> Options' and setup a text editor"));

    QString shownPath;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        if (auto* o = w.findChild<options::OptionsDialog*>(); o && o->isVisible()) {
            o->defaultBatchScriptEdit->setText(later); // "Batch Script Output Path"
            o->okButton->click();
        } else if (auto* c = w.findChild<batch::ScriptWrittenDialog*>(); c && c->isVisible()) {
            shownPath = c->scriptPathLabel->text();
            c->okButton->click();
            poll.stop();
        }
    });
    poll.start(10);
    QTimer::singleShot(5000, &poll, &QTimer::stop);
    w.Command1_Compile_Click();
    poll.stop();

    QVERIFY(QFile::exists(written));
    QCOMPARE(w.batchScriptPath, later);
    QCOMPARE(shownPath, written);
}

// Whatever frame the desktop draws (the offscreen one is thinner than a usual frame), a window
// closed at a size comes back at that size at the next start.
void tst_MainWindowMenusAndLayout::windowComesBackAtTheSizeItWasLeftAt() {
    const auto stored = [](Window& win, const char* key) {
        return win.fx.store->readSetting(platform::kAppName, QStringLiteral("Startup"), QLatin1String(key));
    };
    const QStringList place{QStringLiteral("1500"), QStringLiteral("1200"), QStringLiteral("16005"),
                            QStringLiteral("13995")};
    Window win({{"Left", place[0]}, {"Top", place[1]}, {"Width", place[2]}, {"Height", place[3]}});
    win.w->show();
    QVERIFY(QTest::qWaitForWindowExposed(win.w.get()));
    win.w->SaveSettings();
    QCOMPARE((QStringList{stored(win, "Left"), stored(win, "Top"), stored(win, "Width"), stored(win, "Height")}),
             place);

    // Below the least size it comes back at the least size, and stays there.
    Window small({{"Width", QStringLiteral("6000")}, {"Height", QStringLiteral("4000")}});
    small.w->show();
    QVERIFY(QTest::qWaitForWindowExposed(small.w.get()));
    QCOMPARE(small.w->size(), small.w->minimumSize());
    small.w->SaveSettings();
    QVERIFY(ui::twipsToPixels(stored(small, "Width").toInt(), small.w.get()) >=
            ui::twipsToPixels(ui::kMinimumWidth, small.w.get()));
}

// Pressed, a splitter bar turns black and follows the pointer alone; the panes take their sizes
// when the button is let go, and never past the bar's limits.
void tst_MainWindowMenusAndLayout::barsMoveAloneUntilLetGo() {
    Window win({{"Height", QStringLiteral("14000")}, {"HDividerTop", QStringLiteral("6000")}});
    MainWindow& w = *win.w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The pointer at a point of the splitter, wherever the bar is at that moment.
    const auto send = [](QSplitter* splitter, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
        QWidget* bar = splitter->handle(1);
        const QPoint global = splitter->mapToGlobal(at);
        QMouseEvent e(type, bar->mapFromGlobal(global), global, Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(bar, &e);
    };
    for (QSplitter* splitter : {w.Picture2, w.Picture3}) {
        QSplitterHandle* bar = splitter->handle(1);
        QWidget* upper = splitter->widget(0);
        const int before = upper->height();
        const QPoint grip = bar->geometry().center();
        send(splitter, QEvent::MouseButtonPress, grip, Qt::LeftButton);
        QCOMPARE(bar->grab().toImage().pixelColor(bar->rect().center()), QColor(Qt::black));
        send(splitter, QEvent::MouseMove, grip + QPoint(0, 40), Qt::LeftButton);
        QCOMPARE(bar->geometry().center(), grip + QPoint(0, 40));
        QCOMPARE(upper->height(), before);
        send(splitter, QEvent::MouseButtonRelease, grip + QPoint(0, 40), Qt::NoButton);
        QCOMPARE(upper->height(), before + 40);
        QVERIFY(bar->grab().toImage().pixelColor(bar->rect().center()) != QColor(Qt::black));

        // Far up: the bar stops at its limit.
        send(splitter, QEvent::MouseButtonPress, bar->geometry().center(), Qt::LeftButton);
        send(splitter, QEvent::MouseButtonRelease, QPoint(grip.x(), -2000), Qt::NoButton);
        QCOMPARE(upper->height(), upper->minimumHeight());
    }
}

// A value copied with its line end (a spreadsheet cell) pasted into a one-line box of the main
// window, the options or the user tags would split the line it is written into.
void tst_MainWindowMenusAndLayout::pastedLineEndsStayOneLine() {
    Window win;
    MainWindow& w = *win.w;
    auto* options = w.findChild<options::OptionsDialog*>();
    QVERIFY(options);
    const auto paste = [](QLineEdit* box, const QString& text) {
        box->clear();
        QGuiApplication::clipboard()->setText(text);
        box->paste();
        return box->text();
    };
    QCOMPARE(paste(w.tbPrefix, QStringLiteral("PRE-\r\n")), QStringLiteral("PRE-"));
    QCOMPARE(paste(w.tbSuffix, QStringLiteral("-A\nB")), QStringLiteral("-AB"));
    QCOMPARE(paste(options->switchesEdit, QStringLiteral("/p site\r\n")), QStringLiteral("/p site"));
    QCOMPARE(paste(w.userTagWindow()->tagEdits[1], QStringLiteral("ACME LTD\r\n")), QStringLiteral("ACME LTD"));
    // A box that checks its input keeps its own check.
    QVERIFY(qobject_cast<const QIntValidator*>(options->openManyLimitEdit->validator()));
}

// A tab would go into the batch script as it stands; Tab takes the user to the next control
// instead, from the user script as from the four command boxes.
void tst_MainWindowMenusAndLayout::tabMovesOnFromTheScriptBoxes() {
    Window win;
    MainWindow& w = *win.w;
    w.show();
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    const std::pair<int, QPlainTextEdit*> boxes[] = {
        {0, w.Text1}, {1, w.tbPreBatch}, {1, w.tbPreUserScript}, {1, w.tbPostUserScript}, {1, w.tbPostBatch}};
    for (const auto& [tab, box] : boxes) {
        w.SSTab1->setCurrentIndex(tab);
        box->setPlainText(QStringLiteral("ZOOM E"));
        box->setFocus();
        QVERIFY2(box->hasFocus(), qPrintable(box->objectName()));
        QTest::keyClick(box, Qt::Key_Tab);
        QVERIFY2(!box->hasFocus(), qPrintable(box->objectName()));
        QCOMPARE(box->toPlainText(), QStringLiteral("ZOOM E"));
    }
}

// At the window's smallest size the example box shows a whole example name, the folder box a
// whole folder path of ordinary length and the name box a whole script name.
void tst_MainWindowMenusAndLayout::boxesShowAWholeNameAndFolder() {
    Window win;
    MainWindow& w = *win.w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.resize(w.minimumSize());
    w.SSTab1->setCurrentIndex(2);
    w.setQueue({QStringLiteral("C:\\JOBS\\A-101.DWG")});
    w.tbSuffix->setText(QStringLiteral("-ISSUED"));
    w.tbPrefix->setText(QStringLiteral("PROJECT-2026-"));
    w.tbSpecFolder->setText(QStringLiteral("C:\\Projects\\2026\\Issued\\Sheets\\"));
    QTest::qWait(0);
    QCOMPARE(w.tbSAVEASExOutput->text(), QStringLiteral("PROJECT-2026-A-101-ISSUED.DWG"));
    for (QLineEdit* box : {w.tbSAVEASExOutput, w.tbSpecFolder})
        QVERIFY2(showsWhole(box), qPrintable(box->objectName()));

    // The name of the longest shipped script fits the name box.
    w.SSTab1->setCurrentIndex(0);
    w.Text2->setText(QStringLiteral("Purge Registered Applications"));
    QVERIFY(showsWhole(w.Text2));
}

void tst_MainWindowMenusAndLayout::everyControlFitsTheLeastSize_data() {
    QTest::addColumn<QString>("simpleMode");
    QTest::newRow("tabs") << QStringLiteral("0");
    QTest::newRow("simple mode") << QStringLiteral("1");
}

// The least size of the window (13083 by 10129 twips with a usual frame) is a size the window can
// really take: a laptop screen of 768 pixels has room for it, Create buttons and all. At that size
// every control is whole, clear of its neighbours and shows its whole caption, on every tab.
void tst_MainWindowMenusAndLayout::everyControlFitsTheLeastSize() {
    QFETCH(QString, simpleMode);
    Window win({{"SimpleMode", simpleMode}});
    MainWindow& w = *win.w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QSize least = ui::minimumClientSize(&w);
    QCOMPARE(w.minimumSize(), least);
    // Shown, the window has set the splitter bars' limits; its layout still has to fit.
    QVERIFY2(least.expandedTo(w.minimumSizeHint()) == least, qPrintable(QStringLiteral("the layout needs %1 x %2")
                                                                            .arg(w.minimumSizeHint().width())
                                                                            .arg(w.minimumSizeHint().height())));
    w.resize(least);
    QTRY_COMPARE(w.size(), least);
    // The labels under the queue with the longest captions they show: a sort's and a counter that
    // has grown over the years.
    w.lblUpdate->setText(QStringLiteral("Performing AutoSort"));
    w.lblFilesProcessed->setText(QStringLiteral("Processed =  123456"));

    const int tabs = simpleMode == QLatin1String("1") ? 1 : w.SSTab1->count();
    for (int tab = 0; tab < tabs; ++tab) {
        w.SSTab1->setCurrentIndex(tab);
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QStringList faults = layoutFaults(&w);
        QVERIFY2(faults.isEmpty(), qPrintable(QString::number(tab) + QStringLiteral(": ") + faults.join('\n')));
    }
    // The controls the user needs most are there to be seen.
    for (QWidget* c :
         std::initializer_list<QWidget*>{w.Command1_Compile, w.cmdCreateAndRun, w.cmdQueueQuickPick, w.frmSet, w.List1,
                                         w.cmdDWGPreviewShow, w.File1, w.cmdQuickPick, w.Command4_explorer})
        QVERIFY2(c->isVisibleTo(&w) && w.rect().contains(QRect(c->mapTo(&w, QPoint()), c->size())),
                 qPrintable(c->objectName()));
}

QTEST_MAIN(tst_MainWindowMenusAndLayout)
#include "tst_MainWindowMenusAndLayout.moc"
