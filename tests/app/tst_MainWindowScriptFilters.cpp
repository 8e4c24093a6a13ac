/*
 * Tests the script filter window and the command capture window as opened from the main window.
 * Both are modal, so the click or trigger that opens one does not return until it closes; each
 * test therefore first hands its steps to a helper that runs them inside the modal loop, then
 * opens the window and checks what came back. The filter test follows one text into the window and
 * another back to the library list, while the capture test opens its window three times to see
 * what survives each way of closing.
 */
#include "AppFixture.h"
#include "MainWindowControls.h"
#include "RecordingShell.h"
#include "app/MainWindow.h"
#include "platform/Clock.h"
#include "scripts/CommandCaptureDialog.h"
#include "scripts/ScriptFiltersDialog.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

using app::MainWindow;

class tst_MainWindowScriptFilters : public QObject {
    Q_OBJECT

private slots:
    void filterButtonFiltersTheLibrary();
    void capturePastesIntoTheScript();
};

static QStringList entries(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out.append(list->item(i)->text());
    return out;
}

// Runs steps once the modal window is up; whatever they leave open is closed by its frame.
static void whileShown(QDialog* (*window)(MainWindow&), MainWindow& w, std::function<void(QDialog*)> steps) {
    // Call this before opening the window: the timer fires only in the modal loop that follows.
    // The steps are copied, as this function has returned by then, while the locals they refer to
    // stay alive because the caller is still blocked. The final reject() ends the loop when the
    // steps leave the window open; without it the opening call would never return.
    QTimer::singleShot(0, &w, [&w, window, steps] {
        QDialog* d = window(w);
        QVERIFY(d->isVisible() && d->isModal() && d->parentWidget() == &w);
        steps(d);
        if (d->isVisible())
            d->reject();
    });
}

// Returns the window as a plain QDialog, since a pointer to a function returning a derived dialog
// would not convert to the type the helper takes.
static QDialog* filterWindow(MainWindow& w) {
    return w.scriptFilters();
}
static QDialog* captureWindow(MainWindow& w) {
    return w.commandCapture();
}

// "Filter" hands the filter text over; a double-clicked stored filter lists the matching scripts
// at once and the window goes.
void tst_MainWindowScriptFilters::filterButtonFiltersTheLibrary() {
    AppFixture fx;
    for (const char* name : {"PLOT-A3.scr", "plot-a1.scr", "PURGE.scr"})
        fx.app.write(QStringLiteral("SCRIPTS/") + QLatin1String(name), "x\r\n");
    MainWindow w(fx.services());
    QVERIFY(w.loadAtStart());
    scriptFilterEdit(w)->setText("PU");
    QCOMPARE(entries(scriptLibraryList(w)), QStringList{"PURGE.scr"});
    QVERIFY(scriptFiltersButton(w)->isEnabled());

    QString handedOver;
    whileShown(filterWindow, w, [&](QDialog*) {
        scripts::ScriptFiltersDialog* f = w.scriptFilters();
        // Read while the window is up and before the text is replaced; the main window's own
        // filter text has to be here already.
        handedOver = f->filterEdit->text();
        f->filterEdit->setText("PLOT");
        f->addButton->click();
        const QPoint at = f->filterList->visualItemRect(f->filterList->item(0)).center();
        QTest::mouseClick(f->filterList->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(f->filterList->viewport(), Qt::LeftButton, {}, at);
        QVERIFY(!f->isVisible());
    });
    scriptFiltersButton(w)->click();
    QCOMPARE(handedOver, QStringLiteral("PU"));
    QCOMPARE(scriptFilterEdit(w)->text(), QStringLiteral("PLOT"));
    QCOMPARE(w.settings().scriptFilter, QStringLiteral("PLOT"));
    // Case counts neither in the match nor in the order: "PLOT" also finds plot-a1, which comes
    // before PLOT-A3, whereas a plain character comparison would put the capitals first.
    QCOMPARE(entries(scriptLibraryList(w)), (QStringList{"plot-a1.scr", "PLOT-A3.scr"}));
    QCOMPARE(fx.dataBytes("SCRFilter.DAT"), QByteArray("PLOT\r\n"));
    QCOMPARE(fx.dialogs.shown().size(), 0);
}

// Tools > capture: the captured lines replace the script and clear its name. The next opening
// starts with an empty output; after a close by the frame the instructions are back.
void tst_MainWindowScriptFilters::capturePastesIntoTheScript() {
    AppFixture fx;
    RecordingShell shell;
    platform::FixedClock clock{QDateTime(QDate(2003, 12, 21), QTime(10, 15, 32))};
    base::Services s = fx.services();
    s.shell = &shell;
    s.clock = &clock;
    MainWindow w(s);
    QVERIFY(w.loadAtStart());
    userScriptEdit(w)->setPlainText("OLD SCRIPT");
    scriptNameEdit(w)->setText("OLD");
    // Cleared after the two edits above, so that the 1 checked later comes from the paste and not
    // from this preparation.
    w.settings().userScriptModified = false;

    QAction* item = w.findChild<QAction*>(QStringLiteral("actionCaptureCommands"));
    QVERIFY(item && menuTools(w)->actions().contains(item));
    QCOMPARE(item->text(), QStringLiteral("&Capture AutoCAD® Commands to Script"));

    QString instructions;
    QGuiApplication::clipboard()->setText("Command: -PURGE\r\n"
                                          "Enter type of unused objects to purge [Blocks/All]: A\r\n"
                                          "Enter name(s) to purge <*>: *\r\n");
    whileShown(captureWindow, w, [&](QDialog*) {
        scripts::CommandCaptureDialog* c = w.commandCapture();
        instructions = c->historyEdit->toPlainText();
        c->pasteFromClipboardButton->click();
        c->captureButton->click();
        c->pasteToMainButton->click();
    });
    item->trigger();
    QVERIFY(instructions.contains(w.links().faq) && instructions.contains(w.links().supportContact));
    // Each history line is kept as a comment and followed by what was typed after its prompt:
    // "Command: -PURGE" gives ";Command: -PURGE" and then "-PURGE". The editor returns bare line
    // feeds, though the clipboard text had CR LF.
    QCOMPARE(userScriptEdit(w)->toPlainText(),
             QStringLiteral(";BEGIN SCRIPT\n;Command: -PURGE\n-PURGE\n"
                            ";Enter type of unused objects to purge [Blocks/All]: A\nA\n"
                            ";Enter name(s) to purge <*>: *\n*\n;END SCRIPT"));
    QVERIFY(scriptNameEdit(w)->text().isEmpty());
    QCOMPARE(w.settings().userScriptModified, 1);
    QVERIFY(fx.app.read("temp.tmp").startsWith("Command: -PURGE\r\n"));

    // The first opening ended with the paste, which keeps the history. These steps close nothing,
    // so the helper's reject() does, and that is what brings the instructions back for the third
    // opening.
    whileShown(captureWindow, w, [&](QDialog*) {
        scripts::CommandCaptureDialog* c = w.commandCapture();
        QVERIFY(c->historyEdit->toPlainText().startsWith("Command: -PURGE"));
        QVERIFY(c->capturedEdit->toPlainText().isEmpty());
        QVERIFY(!c->captureButton->isEnabled() && !c->pasteToMainButton->isEnabled());
    });
    item->trigger();
    QString reopened;
    whileShown(captureWindow, w, [&](QDialog*) { reopened = w.commandCapture()->historyEdit->toPlainText(); });
    item->trigger();
    QCOMPARE(reopened, instructions);
    QVERIFY(userScriptEdit(w)->toPlainText().startsWith(";BEGIN SCRIPT")); // closing by the frame changes nothing
    QCOMPARE(fx.dialogs.shown().size(), 0);
}

QTEST_MAIN(tst_MainWindowScriptFilters)
#include "tst_MainWindowScriptFilters.moc"
