/*
 * Drives the capture window the way a user would, by filling the system clipboard and clicking the
 * window's own buttons, then reading its text boxes and button states. Text travels from the
 * clipboard into the history box, from there on capture into the captured box with a work file
 * written on the way, and at last out through a signal. Each test builds its own folder, scripted
 * message boxes and window, so the clipboard is the one thing they share.
 */
#include "scripts/CommandCaptureDialog.h"

#include "ScriptedDialogs.h"
#include "TestAppDir.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using scripts::CommandCaptureDialog;

class tst_CommandCaptureDialog : public QObject {
    Q_OBJECT

private slots:
    void captureAndPaste();
    void emptyClipboardAndClear();
    void workFileFailure();
};

// The line end is CRLF here, but QPlainTextEdit hands its text back with bare line feeds, so the
// checks compare against "\n".
static const QString kInstructions = QStringLiteral("1. Do this.\r\n2. Then that.");

// Clipboard, capture, paste: the window's main path, with the state the main window leaves behind.
void tst_CommandCaptureDialog::captureAndPaste() {
    TestAppDir app;
    ScriptedDialogs dialogs;
    CommandCaptureDialog w(dialogs, app.path("temp.tmp"), kInstructions);
    QCOMPARE(w.windowTitle(), QStringLiteral("Brixondel Command Capture"));
    QCOMPARE(w.historyLabel->text(), QStringLiteral("Text from AutoCAD \"Text Window\""));
    QCOMPARE(w.capturedLabel->text(), QStringLiteral("Captured Script Commands"));
    QCOMPARE(w.clearButton->text(), QStringLiteral("&Clear"));
    QCOMPARE(w.pasteFromClipboardButton->text(),
             QStringLiteral("&Get AutoCAD \"Text Window\" commands from Clipboard"));
    QCOMPARE(w.captureButton->text(), QStringLiteral("Capture &AutoCAD Commands --->"));
    QCOMPARE(w.pasteToMainButton->text(), QStringLiteral("Paste in &Brixondel && Exit"));
    QCOMPARE(w.historyEdit->toPlainText(), QStringLiteral("1. Do this.\n2. Then that."));
    // The instructions already fill the history box, yet capture is off: text in the box is not
    // enough, a paste from the clipboard has to come first.
    QVERIFY(!w.captureButton->isEnabled());
    QVERIFY(!w.pasteToMainButton->isEnabled());
    w.show();

    // The blank lines test the clean-up on pasting: two line ends in a row become one, three
    // become two, and the single one at the end stays.
    QGuiApplication::clipboard()->setText("Command: circle\r\n\r\n"
                                          "Specify center point for circle or [3P/2P/Ttr (tan tan radius)]: 10,10\r\n"
                                          "\r\n\r\nSpecify radius of circle or [Diameter]: 5\r\n");
    w.pasteFromClipboardButton->click();
    QCOMPARE(w.historyEdit->toPlainText(),
             QStringLiteral("Command: circle\n"
                            "Specify center point for circle or [3P/2P/Ttr (tan tan radius)]: "
                            "10,10\n\nSpecify radius of circle or [Diameter]: 5\n"));
    QVERIFY(w.captureButton->isEnabled());
    QVERIFY(!w.pasteToMainButton->isEnabled());

    w.captureButton->click();
    // Each prompt line is kept as a comment behind ";" and followed by its answer alone: "Command:
    // circle" gives "CIRCLE", the radius prompt gives "5". The blank line left in the history adds
    // nothing.
    const QString script = QStringLiteral(";BEGIN SCRIPT\n;Command: circle\nCIRCLE\n"
                                          ";Specify center point for circle or [3P/2P/Ttr (tan tan radius)]: 10,10\n"
                                          "10,10\n;Specify radius of circle or [Diameter]: 5\n5\n;END SCRIPT");
    QCOMPARE(w.capturedEdit->toPlainText(), script);
    QVERIFY(w.pasteToMainButton->isEnabled());
    // The work file holds the cleaned text, one line end after "circle", but with CRLF again.
    QVERIFY(app.read("temp.tmp").startsWith("Command: circle\r\nSpecify center"));

    // The spy must be connected before the click, or the signal would go unrecorded.
    QSignalSpy pasted(&w, &CommandCaptureDialog::pasted);
    w.pasteToMainButton->click();
    QCOMPARE(pasted.size(), 1);
    QCOMPARE(pasted.first().first().toString(), script);
    QVERIFY(!w.isVisible());
    QCOMPARE(w.result(), int(QDialog::Accepted));

    w.resetAfterUse();
    QVERIFY(w.capturedEdit->toPlainText().isEmpty());
    // Capture goes off although the history still holds text, the same state as before the first
    // paste.
    QVERIFY(!w.captureButton->isEnabled() && !w.pasteToMainButton->isEnabled());
    QVERIFY(w.historyEdit->toPlainText().startsWith(QStringLiteral("Command: circle"))); // the input stays
    QCOMPARE(dialogs.shown().size(), 0);
}

// A clipboard without text captures nothing but the frame; "&Clear" brings the instructions back.
void tst_CommandCaptureDialog::emptyClipboardAndClear() {
    TestAppDir app;
    ScriptedDialogs dialogs;
    CommandCaptureDialog w(dialogs, app.path("temp.tmp"), kInstructions);
    // The clipboard outlives a single test, so text set by an earlier one has to be removed here.
    QGuiApplication::clipboard()->clear();
    w.pasteFromClipboardButton->click();
    QVERIFY(w.historyEdit->toPlainText().isEmpty());
    w.captureButton->click();
    QCOMPARE(w.capturedEdit->toPlainText(), QStringLiteral(";BEGIN SCRIPT\n;END SCRIPT"));
    QVERIFY(w.pasteToMainButton->isEnabled());

    w.clearButton->click();
    QCOMPARE(w.historyEdit->toPlainText(), QStringLiteral("1. Do this.\n2. Then that."));
    QVERIFY(w.capturedEdit->toPlainText().isEmpty());
    QVERIFY(!w.captureButton->isEnabled() && !w.pasteToMainButton->isEnabled());
}

// A work file that cannot be written is reported; the output and the paste button stay as they were.
void tst_CommandCaptureDialog::workFileFailure() {
    TestAppDir app;
    ScriptedDialogs dialogs;
    // Nothing here creates the folder "gone", so the work file has no place to be written.
    CommandCaptureDialog w(dialogs, app.path("gone/temp.tmp"), kInstructions);
    QGuiApplication::clipboard()->setText("Command: QSAVE\r\n");
    w.pasteFromClipboardButton->click();
    // Set directly and not by a capture, so the paste button is still off and any overwriting of
    // the box would show.
    w.capturedEdit->setPlainText("earlier");
    // The answer must be queued before the click, because the message comes up while the click is
    // being handled.
    dialogs.expect(
        QString(), platform::Answer::Ok,
        QStringLiteral("Error 76 (Path not found) in procedure cmdParseScr_Click of Form frmcapture"));
    w.captureButton->click();
    // Nothing pending means the expected message really was shown.
    QCOMPARE(dialogs.pending(), 0);
    QCOMPARE(w.capturedEdit->toPlainText(), QStringLiteral("earlier"));
    QVERIFY(!w.pasteToMainButton->isEnabled());
}

// Widgets and the clipboard need a full application object; the moc include below is needed
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(tst_CommandCaptureDialog)
#include "tst_CommandCaptureDialog.moc"
