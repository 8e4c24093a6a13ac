// The main window as a whole: its menus as the user finds them, the controls that are easy to
// overlook (frames that re-read their lists, the larger command-block editor, the queue behind the
// file report, a drive that does not answer), the Night Run's mark after an abandoned run, the
// file the completion window names, the order of things at start, the window's size and bars
// across starts, and what Tab and pasted line ends do in its boxes.

#include "AppFixture.h"
#include "MainWindowControls.h"
#include "MainWindowFixture.h"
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
        useLinuxTestFont();
        setStartup(*fx.store, "DWGPreviewShow", QStringLiteral("0"));
        setStartup(*fx.store, "TipsShow", QStringLiteral("0"));
        for (const auto& [key, value] : startup)
            setStartup(*fx.store, key, value);
        base::Services s = fx.services();
        s.shell = &shell;
        s.clock = &clock;
        w = std::make_unique<MainWindow>(s);
        if (!w->loadAtStart())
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
    row("menuFile", "actionViewBatchScript", "&View \"brixondel.scr\"");
    row("menuFile", "actionCreateScriptElsewhere", "&Create Batch Script in a Different Location");
    row("menuFile", "actionSaveSettingsNow", "&Save Settings Now");
    row("menuFile", "actionExit", "E&xit");
    row("menuQueue", "menuQueueSort", "&Sort");
    row("menuQueue", "actionRemoveDuplicates", "&Remove Duplicates");
    row("menuQueue", "actionVerifyFiles", "&Verify Files");
    row("menuQueue", "actionReportDwgVersions", "R&eport DWG files AutoCAD Version");
    row("menuQueue", "actionFileLists", "&File Lists");
    row("menuScript", "actionScriptEditor", "Script &Editor", QKeySequence(Qt::CTRL | Qt::Key_E));
    row("menuScript", "actionScriptBrowser", "Script &Browser");
    row("menuScript", "actionCheckSyntax", "&Check Script Syntax");
    row("menuWizards", "actionTitleBlockWizard", "&Title-Block Update");
    row("menuWizards", "actionLayoutWizard", "L&ayouts");
    row("menuWizards", "actionReplaceTextWizard", "S&earch and Replace Text");
    row("menuWizards", "actionLogTextWizard", "Search and &LOG Text");
    row("menuWizards", "actionReportLimitsWizard", "R&eport Limits to File");
    row("menuWizards", "actionMtextReplaceWizard", "Seach and Replace &MTEXT");
    row("menuWizards", "actionPurgeWizard", "&Purge");
    row("menuWizards", "actionPageSetupImportWizard", "&Import Page Setup");
    row("menuTools", "actionOptions", "&Options", QKeySequence(Qt::CTRL | Qt::Key_O));
    row("menuTools", "actionUserTagManager", "User Tag M&anager", QKeySequence(Qt::CTRL | Qt::Key_T));
    row("menuTools", "actionProjectTagManager", "Project Tag &Manager", QKeySequence(Qt::CTRL | Qt::Key_P));
    row("menuTools", "actionNightRun", "&Night Run");
    row("menuTools", "actionFindByDwgVersion", "&Find DWGs by Version");
    row("menuTools", "actionCaptureCommands", "&Capture AutoCAD® Commands to Script");
    row("menuTools", "actionFileRenamer", "&File Renamer", QKeySequence(Qt::CTRL | Qt::Key_R));
    row("menuTools", "actionCombineTextFiles", "Combine &Text Files");
    row("menuTools", "actionResetSystemVariables", "&Reset AutoCAD® System Variables");
    row("menuHelp", "actionTutorials", "&Setup Instructions && Tutorials", QKeySequence(Qt::Key_F1));
    row("menuHelp", "actionOnlineHelp", "&Help Online (FAQ)", QKeySequence(Qt::Key_F2));
    row("menuHelp", "actionForum", "Brixondel User &Forum (Online)", QKeySequence(Qt::Key_F3));
    row("menuHelp", "actionShowTips", "Show &Tip of the Day");
    row("menuHelp", "actionAbout", "&About Brixondel");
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
    QCOMPARE(captions(menuQueue(w)), (QStringList{"&Sort", "&Remove Duplicates", "&Verify Files",
                                                  "R&eport DWG files AutoCAD Version", "-", "&File Lists"}));
    QCOMPARE(captions(menuQueueSort(w)), (QStringList{"&Ascending", "&Descending", "-", "&Smart-Sort", "&Reverse"}));
    QCOMPARE(captions(queueContextMenu(w)),
             (QStringList{"&Open Selected File(s)", "S&kip Past Selected File", "&Sort", "&Text Size", "&Change Case",
                          "&Remove", "Report DWG Versions", "-", "<- &Goto Dir", "&Open Explorer in Directory", "-",
                          "&File System Checks", "&Copy to Clipboard"}));
    QCOMPARE(queueContextMenu(w)->defaultAction(), actionOpenSelected(w));
    QCOMPARE(captions(menuPopupSort(w)), (QStringList{"&Ascending", "&Descending", "-", "S&mart-Sort", "&Reverse"}));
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
    for (const char* name : {"separatorBeforeTagManagers", "separatorAfterTagManagers", "separatorBeforeOptions",
                             "separatorBeforeSyntaxCheck"}) {
        const QAction* line = win.action(QLatin1String(name));
        QVERIFY2(line && line->isSeparator(), name);
        QVERIFY2(line->isVisible() == !simple, name);
    }
    // Lines between the Tools entries that simple mode hides, and between the editor windows and
    // the syntax check.
    const QList<QAction*> tools = menuTools(win.w)->actions();
    QVERIFY(tools.indexOf(win.action("separatorBeforeTagManagers")) < tools.indexOf(actionProjectTagManager(win.w)));
    QVERIFY(tools.indexOf(win.action("separatorAfterTagManagers")) > tools.indexOf(actionUserTagManager(win.w)));
    QCOMPARE(tools.indexOf(win.action("separatorBeforeOptions")) + 1, tools.indexOf(actionOptions(win.w)));
    const QList<QAction*> script = menuScript(win.w)->actions();
    QCOMPARE(script.indexOf(win.action("separatorBeforeSyntaxCheck")) + 1, script.indexOf(actionCheckSyntax(win.w)));
}

// "Larger Editor" on the Settings tab: the four command boxes large, each opening with what the
// main window holds then; "&Ok" takes the texts back, line breaks and all, "&Cancel" does not.
void tst_MainWindowMenusAndLayout::largerEditorShowsAndTakesBackTheCommandBlocks() {
    Window win;
    MainWindow& w = *win.w;
    QPushButton* larger = w.findChild<QPushButton*>(QStringLiteral("largerEditorButton"));
    QVERIFY(larger && larger == largerEditorButton(w));
    QCOMPARE(larger->text(), QStringLiteral("Larger Editor"));
    QVERIFY(mainTabs(w)->widget(1)->isAncestorOf(larger));
    QVERIFY(larger->isEnabled());

    preBatchEdit(w)->setPlainText(QStringLiteral("_SDI 1\r\n(setvar \"FILEDIA\" 0)"));
    preScriptEdit(w)->setPlainText(QStringLiteral("ZOOM E"));
    postScriptEdit(w)->clear();
    postBatchEdit(w)->setPlainText(QStringLiteral("_SDI 0"));

    const auto editor = [&] { return static_cast<QDialog*>(w.commandBoxesEditor()); };
    const auto open = [&] { larger->click(); };
    scripts::CommandBlocks seen;
    QVERIFY(whileShown(w, editor, open, [&](QDialog* d) {
        scripts::CommandBoxesEditorDialog* e = w.commandBoxesEditor();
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
    QCOMPARE(ui::boxText(preBatchEdit(w)), QStringLiteral("_SDI 1\r\n(setvar \"FILEDIA\" 0)\r\n"));
    QCOMPARE(ui::boxText(postScriptEdit(w)), QStringLiteral("_CLOSE"));
    QCOMPARE(ui::boxText(preScriptEdit(w)), QStringLiteral("ZOOM E"));

    // A change on the main window meanwhile shows at the next opening; "&Cancel" keeps the boxes.
    postBatchEdit(w)->setPlainText(QStringLiteral("_QUIT"));
    QVERIFY(whileShown(w, editor, open, [&](QDialog*) {
        scripts::CommandBoxesEditorDialog* e = w.commandBoxesEditor();
        seen = e->blocks();
        e->preScriptEdit->setPlainText(QStringLiteral("REGEN"));
        e->cancelButton->click();
    }));
    QCOMPARE(seen.postBatch, QStringLiteral("_QUIT"));
    QCOMPARE(ui::boxText(preScriptEdit(w)), QStringLiteral("ZOOM E"));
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
    drawingFolderScriptsCheckBox(w)->click();
    QCOMPARE(Window::names(scriptLibraryList(w)), QStringList{"PLOT-A.scr"});

    w.setSelectorFolder(win.fx.app.path(QStringLiteral("JobB")));
    QCOMPARE(Window::names(scriptLibraryList(w)), QStringList{"PLOT-B.scr"});

    drawingFolderScriptsCheckBox(w)->click();
    QCOMPARE(Window::names(scriptLibraryList(w)), QStringList{"LIBRARY.scr"});
    w.setSelectorFolder(win.fx.app.path(QStringLiteral("JobA")));
    QCOMPARE(Window::names(scriptLibraryList(w)), QStringList{"LIBRARY.scr"});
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
    QCOMPARE(drawingFileList(w)->count(), 0);

    win.fx.app.write(QStringLiteral("Job/A-101.dwg"), QByteArray());
    QTest::mouseClick(fileSelectorGroup(w), Qt::LeftButton, {}, QPoint(fileSelectorGroup(w)->width() / 2, 2));
    QCOMPARE(Window::names(drawingFileList(w)), QStringList{"A-101.dwg"});

    win.fx.app.write(QStringLiteral("Job/A-102.dwg"), QByteArray());
    QTreeWidgetItem* current = folderList(w)->currentItem();
    QVERIFY(current);
    QTest::mouseClick(folderList(w)->viewport(), Qt::LeftButton, {}, folderList(w)->visualItemRect(current).center());
    QCOMPARE(Window::names(drawingFileList(w)), (QStringList{"A-101.dwg", "A-102.dwg"}));
    QCOMPARE(w.selectorFolder(), job);

    mainTabs(w)->setCurrentIndex(0);
    const int before = scriptLibraryList(w)->count();
    win.fx.app.write(QStringLiteral("SCRIPTS/NEW ONE.scr"), "REGEN\r\n");
    QCOMPARE(scriptLibraryList(w)->count(), before);
    QTest::mouseClick(scriptLibraryGroup(w), Qt::LeftButton, {}, QPoint(scriptLibraryGroup(w)->width() / 2, 2));
    QVERIFY(Window::names(scriptLibraryList(w)).contains(QStringLiteral("NEW ONE.scr")));
    QCOMPARE(scriptLibraryList(w)->count(), before + 1);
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
    driveList(w)->setDrives(drives);
    expectAlert();
    driveList(w)->setCurrentIndex(1);
    emit driveList(w)->activated(1);
    QCOMPARE(win.fx.dialogs.pending(), 0);
    QCOMPARE(driveList(w)->drive(), system);
    QCOMPARE(w.selectorFolder(), system);
    QCOMPARE(drawingFileList(w)->path(), system);

    w.setSelectorFolder(job);
    const auto browser = [&] { return static_cast<QDialog*>(w.findChild<queue::WideFolderBrowserDialog*>()); };
    QVERIFY(whileShown(
        w, browser, [&] { wideBrowserButton(w)->click(); },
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
    scriptFilterEdit(w)->setText(QStringLiteral("PLOT"));
    QCOMPARE(Window::names(scriptLibraryList(w)), QStringList{"PLOT-A3.scr"});
    QTest::mouseDClick(scriptFilterEdit(w), Qt::LeftButton);
    QCOMPARE(scriptFilterEdit(w)->text(), QString());
    QCOMPARE(w.settings().scriptFilter, QString());
    QCOMPARE(Window::names(scriptLibraryList(w)), (QStringList{"PLOT-A3.scr", "PURGE.scr"}));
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
    w.settings().autoCadProgram = autocad;
    w.settings().batchScriptPath = win.fx.app.path(QStringLiteral("brixondel.scr"));
    w.setQueueEntries({QStringLiteral("/jobs/A\"_QUIT.dwg")});
    userScriptEdit(w)->setPlainText(QStringLiteral("REGEN"));
    w.refreshQueueControls();

    actionNightRun(w)->trigger();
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
    QVERIFY(!QFile::exists(w.settings().batchScriptPath));
    QCOMPARE(w.settings().inNightRun, false);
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
    w.setQueueEntries({kept, frozen});
    w.refreshQueueControls();

    QStringList behind;
    const auto report = [&] { return static_cast<QDialog*>(w.findChild<queue::FileAccessReportDialog*>()); };
    QVERIFY(whileShown(
        w, report, [&] { w.findChild<QAction*>(QStringLiteral("actionVerifyFiles"))->trigger(); },
        [&](QDialog* d) {
            auto* r = static_cast<queue::FileAccessReportDialog*>(d);
            QVERIFY(r->removeReadOnlyButton->isEnabled());
            r->removeReadOnlyButton->click();
            behind = w.queueEntries();
            r->continueButton->click();
        }));
    QCOMPARE(behind, QStringList{kept});
    QCOMPARE(w.queueEntries(), QStringList{kept});
    platform::fs::setReadOnly(frozen, false);
}

// With no text editor set, the editor step of a run brings up the options window before the
// completion window. A different output path chosen there is for later runs; the completion
// window names the file this run wrote.
void tst_MainWindowMenusAndLayout::completionWindowNamesTheFileWritten() {
    Window win({{"AutoLaunchEditor", QStringLiteral("1")}});
    MainWindow& w = *win.w;
    win.fx.app.write(QStringLiteral("Jobs/A-101.dwg"), QByteArray("AC1015"));
    w.settings().textEditorProgram.clear();
    w.settings().batchScriptPath = win.fx.app.path(QStringLiteral("brixondel.scr"));
    const QString written = w.settings().batchScriptPath;
    const QString later = win.fx.app.path(QStringLiteral("alt.scr"));
    w.setQueueEntries({win.fx.app.path(QStringLiteral("Jobs/A-101.dwg"))});
    userScriptEdit(w)->setPlainText(QStringLiteral("REGEN"));
    w.refreshQueueControls();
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
    w.createBatchScript();
    poll.stop();

    QVERIFY(QFile::exists(written));
    QCOMPARE(w.settings().batchScriptPath, later);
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
    win.w->saveSettings();
    QCOMPARE((QStringList{stored(win, "Left"), stored(win, "Top"), stored(win, "Width"), stored(win, "Height")}),
             place);

    // Below the least size it comes back at the least size, and stays there.
    Window small({{"Width", QStringLiteral("6000")}, {"Height", QStringLiteral("4000")}});
    small.w->show();
    QVERIFY(QTest::qWaitForWindowExposed(small.w.get()));
    QCOMPARE(small.w->size(), small.w->minimumSize());
    small.w->saveSettings();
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
    for (QSplitter* splitter : {tabsQueueSplitter(w), folderFilesSplitter(w)}) {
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
    QCOMPARE(paste(outputPrefixEdit(w), QStringLiteral("PRE-\r\n")), QStringLiteral("PRE-"));
    QCOMPARE(paste(outputSuffixEdit(w), QStringLiteral("-A\nB")), QStringLiteral("-AB"));
    QCOMPARE(paste(options->switchesEdit, QStringLiteral("/p site\r\n")), QStringLiteral("/p site"));
    QCOMPARE(paste(w.userTagManager()->tagEdits[1], QStringLiteral("ACME LTD\r\n")), QStringLiteral("ACME LTD"));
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
    const std::pair<int, QPlainTextEdit*> boxes[] = {{0, userScriptEdit(w)},
                                                     {1, preBatchEdit(w)},
                                                     {1, preScriptEdit(w)},
                                                     {1, postScriptEdit(w)},
                                                     {1, postBatchEdit(w)}};
    for (const auto& [tab, box] : boxes) {
        mainTabs(w)->setCurrentIndex(tab);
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
    mainTabs(w)->setCurrentIndex(2);
    w.setQueueEntries({QStringLiteral("C:\\JOBS\\A-101.DWG")});
    outputSuffixEdit(w)->setText(QStringLiteral("-ISSUED"));
    outputPrefixEdit(w)->setText(QStringLiteral("PROJECT-2026-"));
    outputFolderEdit(w)->setText(QStringLiteral("C:\\Projects\\2026\\Issued\\Sheets\\"));
    QTest::qWait(0);
    QCOMPARE(exampleOutputNameEdit(w)->text(), QStringLiteral("PROJECT-2026-A-101-ISSUED.DWG"));
    for (QLineEdit* box : {exampleOutputNameEdit(w), outputFolderEdit(w)})
        QVERIFY2(showsWhole(box), qPrintable(box->objectName()));

    // The name of the longest shipped script fits the name box.
    mainTabs(w)->setCurrentIndex(0);
    scriptNameEdit(w)->setText(QStringLiteral("Purge Registered Applications"));
    QVERIFY(showsWhole(scriptNameEdit(w)));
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
    statusLabel(w)->setText(QStringLiteral("Performing AutoSort"));
    processedCountLabel(w)->setText(QStringLiteral("Processed =  123456"));

    const int tabs = simpleMode == QLatin1String("1") ? 1 : mainTabs(w)->count();
    for (int tab = 0; tab < tabs; ++tab) {
        mainTabs(w)->setCurrentIndex(tab);
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QStringList faults = layoutFaults(&w);
        QVERIFY2(faults.isEmpty(), qPrintable(QString::number(tab) + QStringLiteral(": ") + faults.join('\n')));
    }
    // The controls the user needs most are there to be seen.
    for (QWidget* c : std::initializer_list<QWidget*>{
             createScriptButton(w), createAndRunButton(w), queueQuickPickButton(w), userSetGroup(w), queueView(w),
             previewButton(w), drawingFileList(w), quickPickButton(w), exploreFolderButton(w)})
        QVERIFY2(c->isVisibleTo(&w) && w.rect().contains(QRect(c->mapTo(&w, QPoint()), c->size())),
                 qPrintable(c->objectName()));
}

QTEST_MAIN(tst_MainWindowMenusAndLayout)
#include "tst_MainWindowMenusAndLayout.moc"
