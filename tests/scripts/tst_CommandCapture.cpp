#include "scripts/CommandCapture.h"

#include "ScriptedDialogs.h"
#include "TestAppDir.h"
#include "platform/TextFile.h"

#include <QTest>

using namespace scripts;

class tst_CommandCapture : public QObject {
    Q_OBJECT

private slots:
    void capture_data();
    void capture();
    void clipboard_data();
    void clipboard();
    void workFile();
    void workFileFailure();
    void instructions();
};

// Pieces of AutoCAD's text window as users copy them, and the script lines they give.
void tst_CommandCapture::capture_data() {
    QTest::addColumn<QString>("history");
    QTest::addColumn<QStringList>("script");
    // These two lines frame the result even when the history is empty.
    const QString begin = QStringLiteral(";BEGIN SCRIPT");
    const QString end = QStringLiteral(";END SCRIPT");

    // Each prompt gives two lines: the original text behind a semicolon, then the answer after the
    // separator in upper case. "Command: circle" thus becomes ";Command: circle" and "CIRCLE".
    QTest::newRow("circle") << "Command: circle\r\n"
                               "Specify center point for circle or [3P/2P/Ttr (tan tan radius)]: 10,10\r\n"
                               "Specify radius of circle or [Diameter]: 5\r\n"
                            << QStringList{
                                   begin,    ";Command: circle",
                                   "CIRCLE", ";Specify center point for circle or [3P/2P/Ttr (tan tan radius)]: 10,10",
                                   "10,10",  ";Specify radius of circle or [Diameter]: 5",
                                   "5",      end};
    // "Regenerating model." holds neither a colon nor a greater-than sign, so it leaves no trace
    // in the script.
    QTest::newRow("messages without a separator are dropped") << "Command: REGEN\r\nRegenerating model.\r\n"
                                                              << QStringList{begin, ";Command: REGEN", "REGEN", end};
    // The prompt wraps over two lines. Its first half has no separator and is dropped; the second
    // half carries the answer "w". The closing corner prompts have no typed answer, so
    // kMousePickLine takes the place of one.
    QTest::newRow("mouse pick") << "Command: ZOOM\r\n"
                                   "Specify corner of window, enter a scale factor (nX or nXP), or\r\n"
                                   "[All/Center/Dynamic/Extents/Previous/Scale/Window/Object] <real time>: w\r\n"
                                   "Specify first corner: Specify opposite corner:\r\n"
                                << QStringList{
                                       begin,
                                       ";Command: ZOOM",
                                       "ZOOM",
                                       ";[All/Center/Dynamic/Extents/Previous/Scale/Window/Object] <real time>: w",
                                       "W",
                                       ";Specify first corner: Specify opposite corner:",
                                       kMousePickLine,
                                       end};
    // With a capital C the line is not treated as a mouse pick, and the coordinates after the
    // colon are kept as the answer.
    QTest::newRow("capital Corner is an ordinary prompt")
        << "Specify other Corner: 100,100\r\n"
        << QStringList{begin, ";Specify other Corner: 100,100", "100,100", end};
    // The first line has two colons and the answer "S" follows the last one. "Current layer:" is
    // followed by two spaces, which marks a message and not an answer. The final prompt ends at
    // its colon, so it gives an empty script line, which stands for ENTER.
    QTest::newRow("last of two separators, padded lines dropped, ENTER kept")
        << "Command: -LAYER Enter an option [?/Make/Set/New]: S\r\n"
           "Current layer:  \"0\"\r\n"
           "Enter layer name to make current or <select object>: walls\r\n"
           "Enter an option [?/Make/Set/New]:\r\n"
        << QStringList{begin,   ";Command: -LAYER Enter an option [?/Make/Set/New]: S",
                       "S",     ";Enter layer name to make current or <select object>: walls",
                       "WALLS", ";Enter an option [?/Make/Set/New]:",
                       "",      end};
    // Two spaces after the colon drop the first line although it ends in a real value. In the
    // second line the answer loses its trailing space, while the comment line keeps it.
    QTest::newRow("double space inside the answer drops the line")
        << "Specify height <2.5000>:  3.5\r\nSpecify rotation angle of text <0>: 90 \r\n"
        << QStringList{begin, ";Specify rotation angle of text <0>: 90 ", "90", end};
    // Blank lines give nothing, but a bare "Command:" gives an empty answer line. The less-than
    // sign in "@10<0" is not a separator, so the polar coordinate stays whole.
    QTest::newRow("blank and bare Command lines")
        << "\r\nCommand:\r\n\r\nCommand: _line\r\nSpecify first point: 0,0\r\n"
           "Specify next point or [Undo]: @10<0\r\nSpecify next point or [Undo]:\r\n\r\n"
        << QStringList{begin,   ";Command:",
                       "",      ";Command: _line",
                       "_LINE", ";Specify first point: 0,0",
                       "0,0",   ";Specify next point or [Undo]: @10<0",
                       "@10<0", ";Specify next point or [Undo]:",
                       "",      end};
    // There is no colon here, so the text after ">" is the answer: "<1>0" gives "0", not the old
    // value 1.
    QTest::newRow("greater-than as the separator") << "Enter new value for FILEDIA <1>0\r\n"
                                                   << QStringList{begin, ";Enter new value for FILEDIA <1>0", "0", end};
    QTest::newRow("empty") << QString() << QStringList{begin, end};
}

void tst_CommandCapture::capture() {
    QFETCH(QString, history);
    QFETCH(QStringList, script);
    QCOMPARE(captureScriptLines(platform::textfile::splitLines(history)), script);
    QCOMPARE(captureScript(platform::textfile::splitLines(history)), script.join("\r\n"));
}

void tst_CommandCapture::clipboard_data() {
    QTest::addColumn<QString>("clip");
    QTest::addColumn<QString>("input");
    QTest::newRow("one break") << "a\r\nb"
                               << "a\r\nb";
    // A run of breaks is halved, rounding up: 2 become 1, 3 become 2 and 4 become 2.
    QTest::newRow("two become one") << "a\r\n\r\nb"
                                    << "a\r\nb";
    QTest::newRow("three become two") << "a\r\n\r\n\r\nb"
                                      << "a\r\n\r\nb";
    QTest::newRow("four become two") << "a\r\n\r\n\r\n\r\nb"
                                     << "a\r\n\r\nb";
    // Bare line feeds are counted in the same way and come out as CR LF: the pair becomes one
    // break, and the single one at the end stays.
    QTest::newRow("line feeds alone") << "a\n\nb\n"
                                      << "a\r\nb\r\n";
    QTest::newRow("empty clipboard") << QString() << QString();
}

void tst_CommandCapture::clipboard() {
    QFETCH(QString, clip);
    QFETCH(QString, input);
    QCOMPARE(captureInputFromClipboard(clip), input);
}

// The input goes through temp.tmp, which stays behind with CR LF line ends; line feeds alone (as a
// text box gives them) end lines as well.
void tst_CommandCapture::workFile() {
    TestAppDir app;
    const QString tmp = app.path("temp.tmp");
    // The work file exists beforehand, so the exact comparison at the end also shows that its old
    // text is replaced and not added to.
    app.write("temp.tmp", "old capture, longer than the new one\r\n");
    const CaptureResult r = captureThroughWorkFile("Command: circle\nSpecify radius of circle or [Diameter]: 5", tmp);
    QVERIFY(r.ok());
    QCOMPARE(r.script, QStringLiteral(";BEGIN SCRIPT\r\n;Command: circle\r\nCIRCLE\r\n"
                                      ";Specify radius of circle or [Diameter]: 5\r\n5\r\n;END SCRIPT"));
    // The last line gets a line end in the file although the input had none.
    QCOMPARE(app.read("temp.tmp"), QByteArray("Command: circle\r\nSpecify radius of circle or [Diameter]: 5\r\n"));
}

void tst_CommandCapture::workFileFailure() {
    TestAppDir app;
    const CaptureResult r = captureThroughWorkFile("Command: circle", app.path("gone/temp.tmp"));
    QCOMPARE(r.error, platform::FileError::PathNotFound);
    QVERIFY(r.script.isEmpty());
    ScriptedDialogs dialogs;
    dialogs.expect(
        QString(), platform::Answer::Ok,
        QStringLiteral("Error 76 (Path not found) in procedure cmdParseScr_Click of Form frmcapture"));
    reportCaptureError(dialogs, r.error);
    QCOMPARE(dialogs.pending(), 0);
    QCOMPARE(dialogs.shown().first().buttons, platform::Buttons::Ok);
}

void tst_CommandCapture::instructions() {
    const QStringList lines =
        captureInstructions("https://help.example/faq", "cad-help@example.com").split(QStringLiteral("\r\n"));
    // The pattern is anchored to the line start, so a number inside a sentence does not count.
    // Each step from 1 to 7 must open exactly one line.
    for (int step = 1; step <= 7; ++step)
        QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("^%1\\. ").arg(step))).size(), 1);
    QVERIFY(lines.filter("-LAYER").size() == 1 && lines.filter("F2").size() == 1);
    // The last two lines are joined so that the check does not depend on which of them holds the
    // address and which the mail contact.
    const QString ending = lines.mid(lines.size() - 2).join(' ');
    QVERIFY(ending.contains("https://help.example/faq") && ending.contains("cad-help@example.com"));
}

QTEST_GUILESS_MAIN(tst_CommandCapture)
#include "tst_CommandCapture.moc"
