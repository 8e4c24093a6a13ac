/*
 * Drives a real main window through its script editor and script browser: from buttons, menu items
 * and a double click into the dialogs, and back into the user script box, the script name and the
 * userScriptModified flag. Settings and scripts that loading should find go into the AppFixture
 * before MainWindow is built and loadAtStart runs. Opening a dialog blocks until it closes, so the
 * work inside it goes through whileShown, which polls from a timer while the opening call is still
 * running. Values seen inside a dialog are mostly kept in locals and compared after it has closed.
 */
#include "AppFixture.h"
#include "MainWindowControls.h"
#include "app/MainWindow.h"
#include "scripts/ScriptBrowserDialog.h"
#include "scripts/ScriptEditorDialog.h"
#include "tags/UserTagsDialog.h"
#include "ui/FileList.h"
#include "ui/FolderList.h"
#include "ui/TextBoxes.h"
#include "ui/Twips.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

using app::MainWindow;

namespace {

// Call it before the window loads; the tests write these values first so that loadAtStart can find
// them.
void setStartup(platform::SettingsStore& store, const char* key, const QString& value) {
    store.writeSetting(platform::kAppName, QStringLiteral("Startup"), QLatin1String(key), value);
}

// Runs steps once the modal window is up and active; whatever they leave open is closed by its
// frame, so a failed step cannot hang the test. True when the window came up modal, over the main
// window.
bool whileShown(MainWindow& w, const std::function<QDialog*()>& window, const std::function<void()>& start,
                const std::function<void(QDialog*)>& steps) {
    bool up = false;
    QTimer poll;
    int tries = 0;
    // The timer fires inside the event loop that start() runs for the modal dialog, which is how
    // the steps get a turn while start() is still blocked.
    QObject::connect(&poll, &QTimer::timeout, &w, [&] {
        QDialog* d = window();
        // 500 tries at 10 ms give the dialog about five seconds; after that the code falls through
        // with up still false. The pointer is used unchecked, so window() has to return a dialog
        // even before it is shown.
        if (!d->isVisible() && ++tries < 500)
            return;
        // Stopped before the steps run: they spin the event loop themselves, and another tick
        // there would run them a second time.
        poll.stop();
        up = d->isVisible() && d->isModal() && d->parentWidget() == &w;
        if (up) {
            QApplication::setActiveWindow(d);
            // If activation fails, the result becomes false, but the steps still run.
            up = QTest::qWaitForWindowActive(d);
            steps(d);
        }
        // A failed QVERIFY or QCOMPARE in the steps returns from their lambda only, so the dialog
        // would stay open and start() would never return without this reject.
        if (d->isVisible())
            d->reject();
    });
    // The poll has to be running before start(), which does not come back until the dialog is
    // closed. If start() returns without having shown it, up is still false and the timer dies
    // with this function.
    poll.start(10);
    start();
    return up;
}

} // namespace

class tst_MainWindowEditor : public QObject {
    Q_OBJECT

private slots:
    void menusAndButtons();
    void editorOnTheUserScript();
    void editorWaysIn();
    void tagManagersFromTheEditor();
    void browserIntoTheUserScript();
};

void tst_MainWindowEditor::menusAndButtons() {
    AppFixture fx;
    MainWindow w(fx.services());
    QVERIFY(w.loadAtStart());
    auto* editor = w.findChild<QAction*>(QStringLiteral("actionScriptEditor"));
    auto* browser = w.findChild<QAction*>(QStringLiteral("actionScriptBrowser"));
    // The lookup by object name and the helper from MainWindowControls must lead to the same
    // action, so a renamed object fails here.
    QVERIFY(editor && editor == actionScriptEditor(w) && browser && browser == actionScriptBrowser(w));
    QVERIFY(menuScript(w)->actions().contains(editor) && menuScript(w)->actions().contains(browser));
    QCOMPARE(editor->text(), QStringLiteral("Script &Editor"));
    QCOMPARE(editor->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
    QCOMPARE(browser->text(), QStringLiteral("Script &Browser"));
    QVERIFY(editor->isVisible() && browser->isVisible());
    QCOMPARE(openScriptEditorButton(w)->text(), QStringLiteral("&Editor"));
    QCOMPARE(browseScriptsButton(w)->text(), QStringLiteral("&Browse"));
    QVERIFY(openScriptEditorButton(w)->isEnabled() && browseScriptsButton(w)->isEnabled());
}

// "&Editor": the editor on the user script, where the settings put it; "&Ok" makes its text the
// user script as an edit of the script, "&Cancel" leaves the script alone.
void tst_MainWindowEditor::editorOnTheUserScript() {
    // Declared before the window and so destroyed after it, which keeps the services the window
    // was given alive until it is gone.
    AppFixture fx;
    // Places and sizes are stored in twips, 1440 to the inch. At 96 dpi that is 15 to the pixel:
    // left 100, top 80, width 1200 and height 700 pixels.
    setStartup(*fx.store, "SCREditLeft", "1500");
    setStartup(*fx.store, "SCREditTop", "1200");
    setStartup(*fx.store, "SCREditWidth", "18000");
    setStartup(*fx.store, "SCREditHeight", "10500");
    setStartup(*fx.store, "METAEnabled", "1");
    setStartup(*fx.store, "METAImmediate", "1");
    MainWindow w(fx.services());
    QVERIFY(w.loadAtStart());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    userScriptEdit(w)->setPlainText(QStringLiteral("ZOOM E\r\n-PURGE\r\nA"));
    scriptNameEdit(w)->setText(QStringLiteral("PURGE"));
    // Filling the boxes above may count as an edit, so the flag is cleared here; a true value
    // further down then comes from the editor's "&Ok".
    w.settings().userScriptModified = false;
    QVERIFY(!testRunCheckBox(w)->isChecked());

    QString opened;
    QRect outer;
    const auto editor = [&] { return static_cast<QDialog*>(w.scriptEditor()); };
    const auto open = [&] { openScriptEditorButton(w)->click(); };
    QVERIFY(whileShown(w, editor, open, [&](QDialog*) {
        scripts::ScriptEditorDialog* e = w.scriptEditor();
        opened = e->script();
        // The outer frame is measured, title bar and borders included, and only while the dialog
        // is up.
        outer = e->frameGeometry();
        // The cursor goes to the very start so that the inserted command becomes the first line,
        // above "ZOOM E".
        QTextCursor c = e->scriptEdit->textCursor();
        c.movePosition(QTextCursor::Start);
        e->scriptEdit->setTextCursor(c);
        e->metaCommandsCombo->setCurrentIndex(1); // ";TESTRUN=TRUE"
        // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so the
        // signal is sent by hand.
        emit e->metaCommandsCombo->activated(1);
        e->okButton->click();
    }));
    QCOMPARE(opened, QStringLiteral("ZOOM E\r\n-PURGE\r\nA"));
    QCOMPARE(outer.topLeft(), QPoint(ui::twipsToPixels(1500, &w), ui::twipsToPixels(1200, &w)));
    // The corner has to match exactly, while width and height may differ by one pixel.
    QVERIFY(qAbs(outer.width() - ui::twipsToPixels(18000, &w)) <= 1);
    QVERIFY(qAbs(outer.height() - ui::twipsToPixels(10500, &w)) <= 1);
    QCOMPARE(ui::boxText(userScriptEdit(w)), QStringLiteral(";TESTRUN=TRUE\r\nZOOM E\r\n-PURGE\r\nA"));
    QCOMPARE(scriptNameEdit(w)->text(), QStringLiteral("PURGE"));
    QCOMPARE(w.settings().userScriptModified, true);
    // An edit like any other: the live meta-command update has seen it.
    QTRY_VERIFY(testRunCheckBox(w)->isChecked());

    // "&Cancel" keeps the script; "&Ok" on an untouched text is no edit.
    w.settings().userScriptModified = false;
    QVERIFY(whileShown(w, editor, open, [&](QDialog*) {
        w.scriptEditor()->scriptEdit->setPlainText("other");
        w.scriptEditor()->cancelButton->click();
    }));
    QCOMPARE(ui::boxText(userScriptEdit(w)), QStringLiteral(";TESTRUN=TRUE\r\nZOOM E\r\n-PURGE\r\nA"));
    QVERIFY(whileShown(w, editor, open, [&](QDialog*) {
        // The editor is filled afresh at each opening: it shows the main window's script, not the
        // "other" that was cancelled a moment ago.
        QCOMPARE(w.scriptEditor()->script(), QStringLiteral(";TESTRUN=TRUE\r\nZOOM E\r\n-PURGE\r\nA"));
        w.scriptEditor()->okButton->click();
    }));
    QCOMPARE(w.settings().userScriptModified, false);

    // The options window's reset of the place: the editor opens in the corner.
    QPushButton* reset = w.findChild<QPushButton*>(QStringLiteral("resetScriptEditorButton"));
    QVERIFY(reset);
    // The options window is never opened here. Its button is found among the main window's
    // children, and click() works on a hidden button as long as it is enabled.
    reset->click();
    QVERIFY(whileShown(w, editor, open, [&](QDialog* d) { outer = d->frameGeometry(); }));
    QCOMPARE(outer.topLeft(), QPoint(0, 0));
    QCOMPARE(fx.dialogs.shown().size(), 0);
}

// The menu item and a double click in the library list open the editor as well; the double click
// on the script it has just loaded.
void tst_MainWindowEditor::editorWaysIn() {
    AppFixture fx;
    // Written before loadAtStart, so that the library list has this one script in row 0 when the
    // window comes up.
    fx.app.write("SCRIPTS/PLOT-A3.scr", "-PLOT\r\nY\r\n");
    MainWindow w(fx.services());
    QVERIFY(w.loadAtStart());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    userScriptEdit(w)->setPlainText(QStringLiteral("ZOOM E"));
    const auto editor = [&] { return static_cast<QDialog*>(w.scriptEditor()); };
    QString opened;
    QVERIFY(whileShown(
        w, editor, [&] { actionScriptEditor(w)->trigger(); }, [&](QDialog*) { opened = w.scriptEditor()->script(); }));
    QCOMPARE(opened, QStringLiteral("ZOOM E"));

    w.settings().userScriptModified = false;
    QListWidgetItem* item = scriptLibraryList(w)->item(0);
    QVERIFY(item && item->text() == QStringLiteral("PLOT-A3.scr"));
    // visualItemRect answers in viewport coordinates, so the clicks below go to the viewport and
    // not to the list itself.
    const QPoint at = scriptLibraryList(w)->visualItemRect(item).center();
    QVERIFY(whileShown(
        w, editor,
        [&] {
            // A user's double click reaches the list as a click followed by a double click. The
            // first loads the script, and the second opens the editor on it, blocking until
            // whileShown closes it.
            QTest::mouseClick(scriptLibraryList(w)->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(scriptLibraryList(w)->viewport(), Qt::LeftButton, {}, at);
        },
        [&](QDialog*) { opened = w.scriptEditor()->script(); }));
    // The file ends in a line break, but the loaded text does not; the script name likewise loses
    // its ".scr".
    QCOMPARE(opened, QStringLiteral("-PLOT\r\nY"));
    QCOMPARE(scriptNameEdit(w)->text(), QStringLiteral("PLOT-A3"));
}

// "&Setup" opens the user tag manager over the editor; the editor takes the focus back after it.
void tst_MainWindowEditor::tagManagersFromTheEditor() {
    AppFixture fx;
    MainWindow w(fx.services());
    QVERIFY(w.loadAtStart());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    bool managerUp = false;
    QWidget* focusAfter = nullptr;
    QVERIFY(whileShown(
        w, [&] { return static_cast<QDialog*>(w.scriptEditor()); }, [&] { openScriptEditorButton(w)->click(); },
        [&](QDialog*) {
            scripts::ScriptEditorDialog* e = w.scriptEditor();
            // Focus starts in the search box, so finding it in the script box afterwards shows
            // that the editor moved it there.
            e->searchEdit->setFocus();
            // Queued before the click below, because that click blocks in the tag manager's own
            // modal loop. The zero timer fires inside that loop, fills tag 5 and closes the
            // manager.
            QTimer::singleShot(0, &w, [&] {
                tags::UserTagsDialog* t = w.userTagManager();
                managerUp = t->isVisible() && t->isModal();
                t->tagEdits[5]->setText(QStringLiteral("North"));
                t->okButton->click();
            });
            e->userTagSetupButton->click();
            // With the manager gone, the editor is made the active window again and waited for,
            // since focusWidget() only answers for the active window.
            QApplication::setActiveWindow(e);
            QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(e));
            focusAfter = QApplication::focusWidget();
        }));
    QVERIFY(managerUp);
    QCOMPARE(w.settings().userTags[5], QStringLiteral("North"));
    QCOMPARE(focusAfter, static_cast<QWidget*>(w.scriptEditor()->scriptEdit));
}

// "&Browse" opens the browser on the drawing file selector's folder; its copy becomes the user
// script and its name, as an edit of the script. The menu opens it as it was left.
void tst_MainWindowEditor::browserIntoTheUserScript() {
    AppFixture fx;
    const QString jobs = fx.folder("jobs");
    fx.app.write("jobs/PLOT-A3.scr", "-PLOT\r\nY\r\n");
    const QString other = fx.folder("other");
    MainWindow w(fx.services());
    QVERIFY(w.loadAtStart());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.setSelectorFolder(jobs);
    userScriptEdit(w)->setPlainText(QStringLiteral("ZOOM E"));
    scriptNameEdit(w)->setText(QStringLiteral("OLD"));
    w.settings().userScriptModified = false;

    const auto browser = [&] { return static_cast<QDialog*>(w.scriptBrowser()); };
    QString shownFolder;
    // Queued ahead of time, because the question comes up during the copy, while the browser is
    // open. The pending count of 0 further down shows that it was really asked.
    fx.dialogs.expect(QStringLiteral("Overwrite?"), platform::Answer::Yes);
    QVERIFY(whileShown(
        w, browser, [&] { browseScriptsButton(w)->click(); },
        [&](QDialog*) {
            scripts::ScriptBrowserDialog* b = w.scriptBrowser();
            shownFolder = b->folderList->path();
            QListWidgetItem* item = b->scriptFileList->item(0);
            // A failure leaves this lambda only; whileShown then closes the browser, and the
            // comparisons after it still run.
            QVERIFY(item);
            QTest::mouseClick(b->scriptFileList->viewport(), Qt::LeftButton, {},
                              b->scriptFileList->visualItemRect(item).center());
            b->copyToMainButton->click();
        }));
    QCOMPARE(shownFolder, w.selectorFolder());
    QCOMPARE(ui::boxText(userScriptEdit(w)), QStringLiteral("-PLOT\r\nY"));
    QCOMPARE(scriptNameEdit(w)->text(), QStringLiteral("PLOT-A3"));
    QCOMPARE(w.settings().userScriptModified, true);
    QCOMPARE(fx.dialogs.pending(), 0);

    // The menu: where it was left, whatever the selector shows now.
    w.setSelectorFolder(other);
    // Nothing is clicked in the browser this time. It still shows the jobs folder although the
    // selector has moved to the other one, so the menu does not pass the selector's folder on as
    // the button does.
    QVERIFY(whileShown(
        w, browser, [&] { actionScriptBrowser(w)->trigger(); },
        [&](QDialog*) { shownFolder = w.scriptBrowser()->folderList->path(); }));
    QCOMPARE(shownFolder, ui::FolderList::normalise(jobs));
    // The preview still holds the script clicked in the first round. toPlainText joins lines with
    // a bare "\n", whereas ui::boxText above gives "\r\n".
    QCOMPARE(w.scriptBrowser()->previewEdit->toPlainText(), QStringLiteral("-PLOT\nY"));
}

// The moc output is included after this because a class with Q_OBJECT is defined in a .cpp file
// and its meta-object code needs that definition.
QTEST_MAIN(tst_MainWindowEditor)
#include "tst_MainWindowEditor.moc"
