/*
 * Tests the Help menu, the tips window and the About window through a real main window with a
 * recording shell and a test settings store. Opening one of the dialogs blocks the caller, so its
 * checks are queued on a zero timer first and run inside the dialog's own event loop. They must
 * also close the dialog, or the test would never get control back. What was stored and which links
 * were opened is compared mostly after that.
 */
#include "MainWindowControls.h"
#include "MainWindowFixture.h"
#include "base/Links.h"
#include "base/Version.h"
#include "help/AboutDialog.h"
#include "help/TipOfTheDayDialog.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

using help::TipOfTheDayDialog;

namespace {

// A main window that starts with these tips and this TipsShow setting.
struct Window : MainWindowFixture {
    // Tips and setting go in through a callback handed to the base, because this constructor's
    // body would run only once the base is complete. A null tips array writes no file, while an
    // empty one writes an empty file; a null tipsShow leaves the setting unwritten.
    explicit Window(const QByteArray& tips = QByteArray(), const char* tipsShow = nullptr)
        : MainWindowFixture([&](AppFixture& f) {
              if (!tips.isNull())
                  f.app.write(QStringLiteral("DATA/tips.txt"), tips);
              if (tipsShow)
                  f.store->writeSetting(platform::kAppName, "Startup", "TipsShow", QLatin1String(tipsShow));
          }) {}

    // Reads the store itself, not the settings the main window holds in memory; the two can differ
    // while the program runs.
    QString stored(const char* key) const { return fx.store->readSetting(platform::kAppName, "Startup", key); }
    TipOfTheDayDialog* tip() const { return w->findChild<TipOfTheDayDialog*>(); }

    // Runs steps while the tips window is up, then "&Close" unless the steps closed it. Shown
    // false: the window never came up.
    bool whileTipsShown(const std::function<void(TipOfTheDayDialog&)>& steps, const std::function<void()>& open) {
        bool shown = false;
        // Queued before open() is called, since open() returns only when the window is closed. The
        // references to steps and shown stay valid because the timer has fired by the time this
        // method returns.
        QTimer::singleShot(0, w.get(), [this, &steps, &shown] {
            TipOfTheDayDialog* t = tip();
            if (!t || !t->isVisible())
                return;
            shown = true;
            // A failed check inside steps returns from steps alone, so the close below still runs
            // and the test cannot hang.
            steps(*t);
            if (t->isVisible())
                t->closeButton->click();
        });
        open();
        QCoreApplication::processEvents(); // a window that never came up leaves the timer pending
        return shown;
    }
};

} // namespace

class tst_HelpWindows : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void helpMenuOpensTheSupportPages();
    void tipsWindowGoesOnWhereItWasClosed();
    void startupShowsTipsOnlyWhenWanted();
    void withoutTipsOnlyTheMessageShows_data();
    void withoutTipsOnlyTheMessageShows();
    void aboutShowsTheVersionAndOpensTheSupportLinks();
};

void tst_HelpWindows::helpMenuOpensTheSupportPages() {
    Window win;
    const base::Links links = base::Links::defaults();
    QCOMPARE(menuHelp(win.w)->title(), QStringLiteral("&Help"));
    QStringList captions, keys;
    for (QAction* a : menuHelp(win.w)->actions()) {
        if (a->isSeparator())
            continue;
        captions << a->text();
        keys << a->shortcut().toString();
    }
    // Separators and shortcuts aside, this fixes the order of the entries. "&&" is how a menu
    // caption spells a literal ampersand; a single "&" marks the access key.
    QCOMPARE(
        captions,
        QStringList({"&Setup Instructions && Tutorials", "&Help Online (FAQ)", "Brixondel User &Forum (Online)",
                     "Brixondel Home&page (" + links.homepageHost + ")", "Show &Tip of the Day", "&About Brixondel"}));
    QCOMPARE(keys, QStringList({"F1", "F2", "F3", "F4", "", ""}));

    // The keys themselves, on the shown window.
    win.w->show();
    // Shortcuts are delivered only to an active window, so the key clicks must wait for it.
    QVERIFY(QTest::qWaitForWindowActive(win.w.get()));
    for (Qt::Key k : {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4})
        QTest::keyClick(win.w.get(), k);
    QStringList opened;
    for (const RecordingShell::Call& c : win.shell.calls)
        opened << c.kind + QLatin1Char(' ') + c.target;
    QCOMPARE(opened, QStringList({"url " + links.tutorials, "url " + links.faq, "url " + links.forum,
                                  "url " + links.homepage}));

    // A browser that fails to start is not reported (the fixture's dialogs would fail on a box).
    win.shell.otherResult = false;
    actionTutorials(win.w)->trigger();
    // Four calls came from the keys F1 to F4; the fifth shows that the shell was asked although it
    // reports failure.
    QCOMPARE(win.shell.calls.size(), 5);
    QVERIFY(win.fx.dialogs.shown().isEmpty());
}

// Close stores the tip on display; a second showing in the same run goes on at that tip, the box
// writes TipsShow at once, and a paragraph break shows as an empty line between two paragraphs.
void tst_HelpWindows::tipsWindowGoesOnWhereItWasClosed() {
    Window win("First tip\r\nSecond part one.  Second part two.\r\nThird tip\r\n");
    QCOMPARE(win.w->settings().showTipsAtStart, true);

    // No TipNumber has been written at this point, and the first showing opens on the second of
    // the three tips.
    QVERIFY(win.whileTipsShown(
        [](TipOfTheDayDialog& t) {
            QCOMPARE(t.windowTitle(), QStringLiteral(" Tip of the Day"));
            QVERIFY(t.closeButton->isDefault());
            QVERIFY(t.showAtStartCheckBox->isChecked());
            QCOMPARE(t.tipNumberLabel->text(), QStringLiteral("Tip 2/3"));
            QCOMPARE(t.tipEdit->toPlainText(), QStringLiteral("Second part one.\n\nSecond part two."));
            // The two blanks after "one." become a paragraph break: two text blocks with an empty
            // one between them make three.
            QCOMPARE(t.tipEdit->document()->blockCount(), 3);
            t.nextTipButton->click();
            QCOMPARE(t.tipNumberLabel->text(), QStringLiteral("Tip 3/3"));
            // Next wraps round at the end: from 3/3 it goes to 1/3.
            t.nextTipButton->click();
            QCOMPARE(t.tipEdit->toPlainText(), QStringLiteral("First tip"));
            QCOMPARE(t.tipNumberLabel->text(), QStringLiteral("Tip 1/3"));
            t.closeButton->click();
            QVERIFY(!t.isVisible());
        },
        [&] { actionShowTips(win.w)->trigger(); }));
    // The stored number counts from zero, so "Tip 1/3" is kept as "0".
    QCOMPARE(win.stored("TipNumber"), QStringLiteral("0"));

    QVERIFY(win.whileTipsShown(
        [&](TipOfTheDayDialog& t) {
            QCOMPARE(t.tipNumberLabel->text(), QStringLiteral("Tip 1/3"));
            // Previous wraps the other way, from 1/3 to 3/3, which closing then stores as "2".
            t.previousTipButton->click();
            QCOMPARE(t.tipNumberLabel->text(), QStringLiteral("Tip 3/3"));
            t.showAtStartCheckBox->click();
            // Checked while the window is still up, which proves that the click wrote the setting
            // and not the closing.
            QCOMPARE(win.stored("TipsShow"), QStringLiteral("0"));
        },
        [&] { actionShowTips(win.w)->trigger(); }));
    QCOMPARE(win.stored("TipNumber"), QStringLiteral("2"));
    QCOMPARE(win.w->settings().showTipsAtStart, true); // the main window keeps what it read at start
}

// TipsShow as read at start decides; Help > Show Tip of the Day shows the window regardless.
void tst_HelpWindows::startupShowsTipsOnlyWhenWanted() {
    Window off("a\r\nb\r\n", "0");
    QVERIFY(!off.whileTipsShown([](TipOfTheDayDialog&) {}, [&] { off.w->showTipOfTheDayAtStart(); }));
    // Not merely hidden: no tips window exists under the main window at all.
    QVERIFY(!off.tip());
    QVERIFY(off.whileTipsShown([](TipOfTheDayDialog& t) { QVERIFY(!t.showAtStartCheckBox->isChecked()); },
                               [&] { actionShowTips(off.w)->trigger(); }));

    // Without a stored TipsShow the tips do appear at start, here on the second of two.
    Window on("a\r\nb\r\n");
    QVERIFY(
        on.whileTipsShown([](TipOfTheDayDialog& t) { QCOMPARE(t.tipNumberLabel->text(), QStringLiteral("Tip 2/2")); },
                          [&] { on.w->showTipOfTheDayAtStart(); }));
}

void tst_HelpWindows::withoutTipsOnlyTheMessageShows_data() {
    QTest::addColumn<QByteArray>("file"); // null: no tips file
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << QByteArray() << "TIPS.TXT file not found in Brixondel directory";
    // QByteArray("") is empty but not null, so the fixture does write the file, with nothing in
    // it.
    QTest::newRow("empty") << QByteArray("") << "TIPS.TXT file is empty";
}

void tst_HelpWindows::withoutTipsOnlyTheMessageShows() {
    QFETCH(QByteArray, file);
    QFETCH(QString, message);
    Window win(file);
    // A number that no tip could match; finding it unchanged at the end shows that closing the
    // window without tips stores nothing.
    win.fx.store->writeSetting(platform::kAppName, "Startup", "TipNumber", "7");
    QVERIFY(win.whileTipsShown(
        [&](TipOfTheDayDialog& t) {
            QCOMPARE(t.tipEdit->toPlainText(), message);
            // isVisible() is also false for a child of a hidden window, so this check means
            // something only while the window is up; the visible Close button below confirms that
            // it is.
            for (QWidget* hidden : std::initializer_list<QWidget*>{t.previousTipButton, t.nextTipButton,
                                                                   t.showAtStartCheckBox, t.tipNumberLabel})
                QVERIFY2(!hidden->isVisible(), qPrintable(hidden->objectName()));
            QVERIFY(t.closeButton->isVisible());
        },
        [&] { actionShowTips(win.w)->trigger(); }));
    QCOMPARE(win.stored("TipNumber"), QStringLiteral("7"));
}

void tst_HelpWindows::aboutShowsTheVersionAndOpensTheSupportLinks() {
    Window win;
    const base::Links links = base::Links::defaults();
    bool shown = false;
    // The same arrangement as in whileTipsShown: the checks wait in the queue until the modal
    // window runs its event loop.
    QTimer::singleShot(0, win.w.get(), [&] {
        auto* about = win.w->findChild<help::AboutDialog*>();
        if (!about || !about->isVisible())
            return;
        shown = true;
        QCOMPARE(about->windowTitle(), QStringLiteral("About Brixondel"));
        QCOMPARE(about->versionLabel->text(), QStringLiteral("Version ") + base::programVersion());
        QVERIFY(about->closeButton->isDefault());
        // The signal is emitted directly in place of a mouse click. The "#" is only a placeholder;
        // the targets compared below come from base::Links.
        emit about->supportSiteLabel->linkActivated(QStringLiteral("#"));
        emit about->supportMailLabel->linkActivated(QStringLiteral("#"));
        // Escape also ends the modal loop, which lets the trigger() call below return.
        QTest::keyClick(about, Qt::Key_Escape); // Close is the cancel button too
        QVERIFY(!about->isVisible());
    });
    actionAbout(win.w)->trigger();
    // Catches a window that never appeared, in which case the queued checks were left early or not
    // run.
    QVERIFY(shown);
    QCOMPARE(win.shell.calls.size(), 2);
    QCOMPARE(win.shell.calls.at(0).target, links.supportSite);
    QCOMPARE(win.shell.calls.at(1).target, links.supportMail);
}

QTEST_MAIN(tst_HelpWindows)
#include "tst_HelpWindows.moc"
