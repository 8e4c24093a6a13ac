#include "AppFixture.h"
#include "MainWindowControls.h"
#include "app/MainWindow.h"
#include "batch/BatchJob.h"
#include "platform/Clock.h"
#include "scripts/SimpleScriptFiltersDialog.h"
#include "ui/FileList.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <memory>

using app::MainWindow;

namespace {

// A main window started with the given "Startup" keys in the store.
struct Window {
    AppFixture fx;
    platform::FixedClock clock{QDateTime(QDate(2003, 12, 21), QTime(10, 15, 32))};
    std::unique_ptr<MainWindow> w;

    explicit Window(const QList<std::pair<const char*, const char*>>& startup,
                    const std::function<void(AppFixture&)>& files = {}) {
        for (const auto& [key, value] : startup)
            fx.store->writeSetting(platform::kAppName, QStringLiteral("Startup"), QLatin1String(key),
                                   QLatin1String(value));
        if (files)
            files(fx);
        base::Services s = fx.services();
        s.clock = &clock;
        w = std::make_unique<MainWindow>(s);
        if (!w->loadAtStart())
            qFatal("the window refused to load");
    }
    ~Window() {
        if (fx.dialogs.pending())
            QTest::qFail("an expected message box was never shown", __FILE__, __LINE__);
    }

    QAction* action(const char* name) const { return w->findChild<QAction*>(QLatin1String(name)); }
    QStringList scripts() const {
        QStringList out;
        for (int i = 0; i < simpleScriptList(w)->count(); ++i)
            out.append(simpleScriptList(w)->item(i)->text());
        return out;
    }
    void pick(const QString& name) const {
        const QList<QListWidgetItem*> found = simpleScriptList(w)->findItems(name, Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        const QPoint at = simpleScriptList(w)->visualItemRect(found.first()).center();
        QTest::mouseClick(simpleScriptList(w)->viewport(), Qt::LeftButton, {}, at);
    }
};

void twoScriptFolders(AppFixture& fx) {
    for (const char* name : {"PLOT-A3.scr", "plot-a1.scr", "PURGE.scr"})
        fx.app.write(QStringLiteral("SCRIPTS-SIMPLE/") + QLatin1String(name), "ZOOM E\r\n");
    fx.app.write(QStringLiteral("SCRIPTS/LIBRARY.scr"), "REGEN\r\n");
}

} // namespace

class tst_MainWindowSimpleMode : public QObject {
    Q_OBJECT

private slots:
    void arrangesTheWindowAtStart_data();
    void arrangesTheWindowAtStart();
    void listsTheChosenFolder_data();
    void listsTheChosenFolder();
    void filterNarrowsTheList();
    void pickLoadsTheScriptAndCreateReloadsIt();
    void oddStoredSwitchIsABadValueEverywhere();
};

void tst_MainWindowSimpleMode::arrangesTheWindowAtStart_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("simple");
    QTest::newRow("simple mode") << "1" << true;
    QTest::newRow("normal") << "0" << false;
    QTest::newRow("any other value is normal") << "2" << false;
}

// The selector replaces the tabs; the boxes and menu entries that change how a run works go.
void tst_MainWindowSimpleMode::arrangesTheWindowAtStart() {
    QFETCH(QString, mode);
    QFETCH(bool, simple);
    Window win({{"SimpleMode", mode.toLatin1().constData()}, {"LT", "0"}});
    MainWindow& w = *win.w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    auto* frame = w.findChild<QGroupBox*>(QStringLiteral("simpleScriptGroup"));
    QVERIFY(frame && frame == simpleScriptGroup(w));
    QCOMPARE(frame->title(), QStringLiteral("Script Selector"));
    QCOMPARE(simpleScriptFiltersButton(w)->text(), QStringLiteral("Filter"));
    QCOMPARE(frame->isVisible(), simple);
    QCOMPARE(mainTabs(w)->isVisible(), !simple);
    // The run reads the switch the same way the window does.
    QCOMPARE(w.batchJob().simpleMode, simple);
    for (QCheckBox* box : {delayCheckBox(w), saveAsCheckBox(w), testRunCheckBox(w)})
        QCOMPARE(box->isEnabled(), !simple);
    // Whatever the options window decides later, a simple-mode test run stays out of reach.
    w.setTestRunState(true, false);
    QCOMPARE(testRunCheckBox(w)->isEnabled(), !simple);

    for (const char* name :
         {"actionCheckSyntax", "actionCaptureCommands", "actionOptions", "actionProjectTagManager",
          "actionUserTagManager", "actionFileRenamer", "actionScriptBrowser", "actionScriptEditor"}) {
        if (QAction* a = win.action(name))
            QVERIFY2(a->isVisible() == !simple, name);
    }
    if (auto* wizards = w.findChild<QMenu*>(QStringLiteral("menuWizards")))
        QCOMPARE(wizards->menuAction()->isVisible(), !simple);
    // The rest stays, and a menu whose entries all went leaves the menu bar.
    QVERIFY(actionNightRun(w)->isVisible() && menuTools(w)->menuAction()->isVisible());
    QVERIFY(actionExit(w)->isVisible() && menuFile(w)->menuAction()->isVisible());
    const QList<QAction*> scriptEntries = menuScript(w)->actions();
    const bool scriptMenuEmptied =
        std::none_of(scriptEntries.begin(), scriptEntries.end(), [](QAction* a) { return a->isVisible(); });
    if (scriptMenuEmptied)
        QCOMPARE(menuScript(w)->menuAction()->isVisible(), !simple);
    QCOMPARE(win.fx.dialogs.shown().size(), 0);
}

void tst_MainWindowSimpleMode::listsTheChosenFolder_data() {
    QTest::addColumn<QString>("override");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("SCRIPTS-SIMPLE") << "0" << QStringList{"plot-a1.scr", "PLOT-A3.scr", "PURGE.scr"};
    QTest::newRow("SCRIPTS") << "1" << QStringList{"LIBRARY.scr"};
}

void tst_MainWindowSimpleMode::listsTheChosenFolder() {
    QFETCH(QString, override);
    QFETCH(QStringList, listed);
    Window win({{"SimpleMode", "1"}, {"SimpleScriptPathOverride", override.toLatin1().constData()}}, twoScriptFolders);
    QCOMPARE(win.scripts(), listed);
    // The key is only read: closing the window does not store it.
    win.w->saveSettings();
    QCOMPARE(win.fx.store->readSetting(platform::kAppName, "Startup", "SimpleScriptPathOverride"), override);
    QCOMPARE(win.fx.store->readSetting(platform::kAppName, "Startup", "SimpleMode"), QStringLiteral("1"));
}

// The box narrows the list as it is typed in; a stored filter double-clicked in the filter window
// goes into the box and the window goes, keeping its state for the next opening.
void tst_MainWindowSimpleMode::filterNarrowsTheList() {
    Window win({{"SimpleMode", "1"}}, twoScriptFolders);
    MainWindow& w = *win.w;
    simpleScriptFilterEdit(w)->setText("PL");
    QCOMPARE(win.scripts(), (QStringList{"plot-a1.scr", "PLOT-A3.scr"}));
    simpleScriptFilterEdit(w)->setText("-a?");
    QCOMPARE(win.scripts(), (QStringList{"plot-a1.scr", "PLOT-A3.scr"}));
    simpleScriptFilterEdit(w)->setText("nothing");
    QVERIFY(win.scripts().isEmpty());
    simpleScriptFilterEdit(w)->clear();
    QCOMPARE(win.scripts().size(), 3);

    QString shownText;
    QTimer::singleShot(0, &w, [&] {
        scripts::SimpleScriptFiltersDialog* f = w.simpleScriptFilters();
        QVERIFY(f->isVisible() && f->isModal() && f->parentWidget() == &w);
        shownText = f->filterEdit->text();
        f->filterEdit->setText("PURGE");
        f->addButton->click();
        const QPoint at = f->filterList->visualItemRect(f->filterList->item(0)).center();
        QTest::mouseClick(f->filterList->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(f->filterList->viewport(), Qt::LeftButton, {}, at);
        if (f->isVisible()) {
            f->reject();
            QFAIL("the double-click left the filter window open");
        }
    });
    simpleScriptFiltersButton(w)->click();
    QCOMPARE(shownText, QStringLiteral("*PLOT*")); // not the box's text: the window shows as it was left
    QCOMPARE(simpleScriptFilterEdit(w)->text(), QStringLiteral("PURGE"));
    QCOMPARE(win.scripts(), QStringList{"PURGE.scr"});
    QCOMPARE(win.fx.dataBytes("SimpleSCRFilter.DAT"), QByteArray("PURGE\r\n"));

    QTimer::singleShot(0, &w, [&] {
        scripts::SimpleScriptFiltersDialog* f = w.simpleScriptFilters();
        shownText = f->filterEdit->text();
        f->reject();
    });
    simpleScriptFilterEdit(w)->setText("PL");
    simpleScriptFiltersButton(w)->click();
    QCOMPARE(shownText, QStringLiteral("PURGE"));
    QCOMPARE(win.fx.dialogs.shown().size(), 0);
}

// A pick replaces the script without asking and keeps its name; a Create reads the picked file
// again, so an edit made meanwhile is what runs, and the syntax warnings stay silent.
void tst_MainWindowSimpleMode::pickLoadsTheScriptAndCreateReloadsIt() {
    Window win({{"SimpleMode", "1"}, {"WarnDoubleSpace", "1"}, {"ShowSCRComplete", "0"}}, twoScriptFolders);
    MainWindow& w = *win.w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QString drawing = win.fx.app.write(QStringLiteral("Jobs/A-101.dwg"), QByteArray());
    w.appendToQueue({drawing});
    w.refreshQueueControls();
    w.settings().batchScriptPath = win.fx.app.path(QStringLiteral("brixondel.scr"));
    userScriptEdit(w)->setPlainText("EDITED BY HAND");
    scriptNameEdit(w)->setText("KEEP");
    QCOMPARE(w.settings().userScriptModified, 1);
    createScriptButton(w)->setEnabled(false);

    win.pick("PURGE.scr");
    QCOMPARE(userScriptEdit(w)->toPlainText(), QStringLiteral("ZOOM E"));
    QCOMPARE(scriptNameEdit(w)->text(), QStringLiteral("KEEP"));
    QVERIFY(createScriptButton(w)->isEnabled() && createAndRunButton(w)->isEnabled());
    // A click on the script still picked reads it again, over a script put in meanwhile.
    userScriptEdit(w)->setPlainText("FROM A USER SET");
    win.pick("PURGE.scr");
    QCOMPARE(userScriptEdit(w)->toPlainText(), QStringLiteral("ZOOM E"));

    // The user script of the run's drawing, its lines joined by LF.
    const auto userScriptOfTheRun = [&] {
        QString text = QString::fromLatin1(win.fx.app.read(QStringLiteral("brixondel.scr")));
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        const QString start = QStringLiteral("; << START OF USER SCRIPT >>\n");
        const qsizetype at = text.indexOf(start);
        return at < 0 ? QString() : text.mid(at + start.size()).section(QStringLiteral("\n_QSAVE"), 0, 0);
    };
    win.fx.app.write(QStringLiteral("SCRIPTS-SIMPLE/PURGE.scr"), "-PURGE  A\r\n*\r\nN\r\n");
    QTest::mouseClick(createScriptButton(w), Qt::LeftButton);
    QCOMPARE(userScriptOfTheRun(), QStringLiteral("-PURGE  A\n*\nN"));
    QCOMPARE(userScriptEdit(w)->toPlainText(), QStringLiteral("-PURGE  A\n*\nN"));
    QCOMPARE(w.settings().runAbandoned, false);

    // Gone since the pick: the script last read runs, without a word.
    QFile::remove(win.fx.app.path(QStringLiteral("SCRIPTS-SIMPLE/PURGE.scr")));
    QTest::mouseClick(createScriptButton(w), Qt::LeftButton);
    QCOMPARE(userScriptOfTheRun(), QStringLiteral("-PURGE  A\n*\nN"));
    QCOMPARE(win.fx.dialogs.shown().size(), 0);
}

// A stored LT of -1 is neither on nor off for a check box: it is reported as a bad value once and
// reads as off, in the options window and in the batch job alike.
void tst_MainWindowSimpleMode::oddStoredSwitchIsABadValueEverywhere() {
    AppFixture* fx = nullptr;
    Window win({{"LT", "-1"}}, [&](AppFixture& f) {
        fx = &f;
        f.dialogs.expect(QStringLiteral("Brixondel Message"), platform::Answer::Ok,
                         QStringLiteral(" Hey, error #13 - Bad Read Value from Registry\r"));
    });
    QCOMPARE(win.w->settings().autoCadLt, false);
    QCOMPARE(win.w->batchJob().autoCadLt, false);
    QVERIFY(testRunCheckBox(win.w)->isEnabled());
    QCOMPARE(fx->dialogs.pending(), 0);
}

QTEST_MAIN(tst_MainWindowSimpleMode)
#include "tst_MainWindowSimpleMode.moc"
