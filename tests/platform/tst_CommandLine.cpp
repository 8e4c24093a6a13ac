/*
 * Tests how a command line is cut into program, parameters and working directory, and what happens
 * when it is run. The run tests replace the system with a RecordingShell, whose results are set
 * beforehand and whose calls are read afterwards, and the message boxes with ScriptedDialogs.
 * Running has up to three stages: start the split command, else hand over the whole line, else
 * show a message. Each of the three run tests makes one more stage fail than the test before it.
 */
#include "RecordingShell.h"
#include "ScriptedDialogs.h"

#include "platform/CommandLine.h"

#include <QTest>

using platform::WindowMode;

// Handed to runCommandLine as the contact; the message test expects the same text at the end of
// the box, so the two must be changed together.
static const QString kContact = QStringLiteral("support@example.com");

class tst_CommandLine : public QObject {
    Q_OBJECT

private slots:
    void split_data();
    void split();
    void startedProgramNeedsNoFallback();
    void fallsBackToTheWholeLine();
    void tellsWhenNothingStarts_data();
    void tellsWhenNothingStarts();
};

void tst_CommandLine::split_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("parameters");
    QTest::addColumn<QString>("workingDir");

    // The blank inside the quotes must not end the program. Its quotes are removed, while those
    // around the script's name stay, since the parameters are passed on as one text.
    QTest::newRow("quoted program")
        << "\"C:\\Program Files\\AutoCAD\\acad.exe\" /b \"C:\\ACAD\\SUPPORT\\brixondel.scr\""
        << "C:\\Program Files\\AutoCAD\\acad.exe"
        << "/b \"C:\\ACAD\\SUPPORT\\brixondel.scr\""
        << "C:\\Program Files\\AutoCAD";
    QTest::newRow("quoted program with switches") << "\"C:\\ACAD\\acad.exe\" /p \"My Profile\" /b \"C:\\s.scr\""
                                                  << "C:\\ACAD\\acad.exe"
                                                  << "/p \"My Profile\" /b \"C:\\s.scr\""
                                                  << "C:\\ACAD";
    QTest::newRow("plain program") << "notepad.exe C:\\ACAD\\brixondel.scr"
                                   << "notepad.exe"
                                   << "C:\\ACAD\\brixondel.scr"
                                   << "";
    // The first blank ends an unquoted program. The run of blanks after it is dropped, but the
    // blank inside "a b.txt" and the two at the end are kept.
    QTest::newRow("leading blanks of the parameters dropped") << "C:\\Tools\\ed.exe    C:\\a b.txt  "
                                                              << "C:\\Tools\\ed.exe"
                                                              << "C:\\a b.txt  "
                                                              << "C:\\Tools";
    QTest::newRow("leading blanks after a quoted program") << "\"C:\\T\\e.exe\"   x"
                                                           << "C:\\T\\e.exe"
                                                           << "x"
                                                           << "C:\\T";
    // Without a closing quote nothing is split: the whole line, opening quote included, is the
    // program. The working directory is cut from that text at its last backslash and so begins
    // with the quote too.
    QTest::newRow("no closing quote") << "\"C:\\Program Files\\x.exe -b"
                                      << "\"C:\\Program Files\\x.exe -b"
                                      << ""
                                      << "\"C:\\Program Files";
    QTest::newRow("no blank") << "C:\\ACAD\\acad.exe"
                              << "C:\\ACAD\\acad.exe"
                              << ""
                              << "C:\\ACAD";
    // In a root the separator stays: on Windows "C:" alone means the current directory of that
    // drive, not its root.
    QTest::newRow("program in a drive root") << "C:\\x.exe /b"
                                             << "C:\\x.exe"
                                             << "/b"
                                             << "C:\\";
    QTest::newRow("program at the root of the current drive") << "\\x.exe"
                                                              << "\\x.exe"
                                                              << ""
                                                              << "\\";
    // Only the program is searched for a separator. The backslash in the parameters must not yield
    // a working directory.
    QTest::newRow("no separator: the current directory") << "explorer.exe /n,/e, C:\\Jobs"
                                                         << "explorer.exe"
                                                         << "/n,/e, C:\\Jobs"
                                                         << "";
    // The blank ends the program even with nothing behind it, so it must not stay in the program's
    // name.
    QTest::newRow("blank only after the program") << "notepad.exe "
                                                  << "notepad.exe"
                                                  << ""
                                                  << "";
    QTest::newRow("empty") << ""
                           << ""
                           << ""
                           << "";
    // A slash separates folders as a backslash does: the last one in the program ends the working
    // directory, /usr/bin.
    QTest::newRow("forward slashes here too") << "/usr/bin/xdg-open /home/jo/a.dwg"
                                              << "/usr/bin/xdg-open"
                                              << "/home/jo/a.dwg"
                                              << "/usr/bin";
}

void tst_CommandLine::split() {
    QFETCH(QString, line);
    QFETCH(QString, program);
    QFETCH(QString, parameters);
    QFETCH(QString, workingDir);
    const platform::SplitCommand s = platform::splitCommandLine(line);
    QCOMPARE(s.program, program);
    QCOMPARE(s.parameters, parameters);
    QCOMPARE(s.workingDir, workingDir);
}

void tst_CommandLine::startedProgramNeedsNoFallback() {
    RecordingShell shell;
    ScriptedDialogs dialogs;
    platform::runCommandLine(shell, dialogs, QStringLiteral("\"C:\\ACAD\\acad.exe\" /b \"C:\\s.scr\""),
                             WindowMode::Normal, kContact);
    // Exactly one call: a second one after a successful start would open the program twice.
    QCOMPARE(shell.calls.size(), 1);
    const RecordingShell::Call& c = shell.calls.first();
    QCOMPARE(c.kind, QStringLiteral("start"));
    QCOMPARE(c.target, QStringLiteral("C:\\ACAD\\acad.exe"));
    QCOMPARE(c.parameters, QStringLiteral("/b \"C:\\s.scr\""));
    QCOMPARE(c.workingDir, QStringLiteral("C:\\ACAD"));
    QCOMPARE(c.mode, WindowMode::Normal);
    QVERIFY(dialogs.shown().isEmpty());
}

void tst_CommandLine::fallsBackToTheWholeLine() {
    RecordingShell shell;
    // The first attempt is recorded but reports failure, which is what leads to the second one.
    shell.startResult = false;
    ScriptedDialogs dialogs;
    const QString line = QStringLiteral("\"C:\\ACAD\\acad.exe\" /b \"C:\\s.scr\"");
    platform::runCommandLine(shell, dialogs, line, WindowMode::Minimized, kContact);
    // The failed start stays in the list as calls[0], so the fallback is calls[1].
    QCOMPARE(shell.calls.size(), 2);
    QCOMPARE(shell.calls[1].kind, QStringLiteral("direct"));
    QCOMPARE(shell.calls[1].target, line); // the whole line, quotes and all
    // The window mode has to reach the fallback as well; Minimized differs from the Normal used in
    // the other tests, so a fixed value would show.
    QCOMPARE(shell.calls[1].mode, WindowMode::Minimized);
    QVERIFY(dialogs.shown().isEmpty());
}

void tst_CommandLine::tellsWhenNothingStarts_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("shown");
    // The message shows the command in capitals, parameters included.
    QTest::newRow("plain") << "notepad.exe C:\\ACAD\\brixondel.scr"
                           << "NOTEPAD.EXE C:\\ACAD\\BRIXONDEL.SCR";
    // The command as the first step left it: the program's quotes are gone, the rest unchanged.
    QTest::newRow("quoted program") << "\"C:\\Program Files\\acad.exe\"  /b \"C:\\s.scr\""
                                    << "C:\\PROGRAM FILES\\ACAD.EXE  /B \"C:\\S.SCR\"";
    // As nothing was split off, the opening quote is still part of the program and appears in the
    // message.
    QTest::newRow("no closing quote") << "\"C:\\x.exe /b"
                                      << "\"C:\\X.EXE /B";
}

void tst_CommandLine::tellsWhenNothingStarts() {
    QFETCH(QString, line);
    QFETCH(QString, shown);
    RecordingShell shell;
    shell.startResult = false;
    shell.directResult = false;
    ScriptedDialogs dialogs;
    // The whole text is compared, with the blank before the command and the carriage return after
    // the dots, so a change of wording in runCommandLine needs the same change here.
    dialogs.expect(QStringLiteral("Oops"), platform::Answer::Ok,
                   QLatin1Char(' ') + shown +
                       QStringLiteral(" string is incorrect...\r Please check your settings (under the "
                                      "'Tools -> Options' menu) or contact support@example.com."));
    platform::runCommandLine(shell, dialogs, line, WindowMode::Normal, kContact);
    // Nothing pending means the expected box did appear; without this check a run that stayed
    // silent would go unnoticed.
    QCOMPARE(dialogs.pending(), 0);
    // Both ways of starting must have been tried before the user is told.
    QCOMPARE(shell.calls.size(), 2);
    const platform::Message& m = dialogs.shown().first();
    QCOMPARE(m.buttons, platform::Buttons::Ok);
    QCOMPARE(m.icon, platform::Icon::None);
}

QTEST_GUILESS_MAIN(tst_CommandLine)
#include "tst_CommandLine.moc"
