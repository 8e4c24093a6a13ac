/*
 * Checks the text record that a batch run leaves in its log, from the gathering of its values to
 * the bytes in the file. runLogInput() collects the values from the job and the settings,
 * runLogRecord() turns them into lines, and appendRunLog() adds such a record to the file while it
 * reports through dialogs and a status line. The slots test these three stages apart, so a failure
 * points to one of them. A fixed clock and the shared input() keep the records the same from run
 * to run.
 */
#include "batch/RunLog.h"

#include "ScriptedDialogs.h"
#include "TestAppDir.h"
#include "base/Settings.h"
#include "base/Version.h"
#include "batch/BatchJob.h"
#include "platform/Clock.h"
#include "platform/Progress.h"
#include "platform/TextFile.h"

#include <QTest>

namespace {
// Keeps the status texts in the order they were set, so a test can check the whole sequence and
// not just the last one.
class StatusLog : public platform::Progress {
public:
    QStringList statuses;
    void setStatus(const QString& text) override { statuses.append(text); }
};
} // namespace

class tst_RunLog : public QObject {
    Q_OBJECT

    const platform::FixedClock m_clock{QDateTime(QDate(2003, 12, 21), QTime(22, 15, 32))};

    // A filled-in set of values that the tests change where they need to. The texts differ from
    // one another, so two swapped lines in the record would show up in a comparison.
    static batch::RunLogInput input() {
        batch::RunLogInput in;
        in.user = QStringLiteral("ann");
        in.computer = QStringLiteral("CAD-07");
        in.osPlatform = QStringLiteral("Windows NT/2K");
        in.osName = QStringLiteral("Windows XP");
        in.title = QStringLiteral("Brixondel");
        in.version = QStringLiteral("1.0.0");
        in.autoCadLt = 1;
        in.autoCadProgram = QStringLiteral("C:\\Acad\\acad.exe");
        in.autoCadSwitches = QStringLiteral("/p \"x.arg\"");
        in.normalPathSelected = true;
        in.defaultBatchScriptPath = QStringLiteral("C:\\Acad\\Support\\brixondel.scr");
        in.otherBatchScriptPath = QStringLiteral("N:\\SCRIPTS\\brixondel.scr");
        in.textEditorProgram = QStringLiteral("notepad.exe");
        in.preBatch = QStringLiteral("_SDI 1");
        in.preScript = QStringLiteral("ZOOM E");
        in.userScript = QStringLiteral("-LAYER\r\nM $TAG1$\r\n"); // three lines as it is, tags and all
        // An empty script still gets its line in the record, with nothing after the label.
        in.postScript = QString();
        in.postBatch = QStringLiteral("_SDI 0");
        in.delay = 0;
        in.testRun = 1;
        in.saveAs = 0;
        in.outFormat = QStringLiteral("Don't Change");
        in.prefix = QStringLiteral("$FILENAME$-");
        in.suffix = QStringLiteral("-NEW");
        in.drawings = QStringList{"C:\\Jobs\\A-101.dwg", "C:\\Jobs\\A-102.dwg"};
        return in;
    }

private slots:
    // Fixes the order and wording of the record. Labels are compared character by character,
    // including their uneven spacing and spelling, so a change to any of them in the log must be
    // made here too.
    void recordLayout() {
        const QString stars(91, QLatin1Char('*'));
        const QStringList expected{
            stars,
            QStringLiteral("DATE: ") + m_clock.shortDate(QDate(2003, 12, 21)),
            "TIME: 22:15:32",
            "USER: ann",
            "PC: CAD-07",
            "Operating Platform: Windows NT/2K",
            "Operating System: Windows XP",
            "Brixondel Title: Brixondel",
            "Brixondel Version: 1.0.0",
            "AutoCAD R14 Compatibility : 0",
            "AutoCAD LT Compatibility: 1",
            "AutoCAD Executable: C:\\Acad\\acad.exe",
            "AutoCAD Switches: /p \"x.arg\"",
            "Standard Output Path Selected: True",
            "Brixondel Batch Output Path: C:\\Acad\\Support\\brixondel.scr",
            "Standard Alternate Output Path Selected: False",
            "Brixondel Altername Output Path: N:\\SCRIPTS\\brixondel.scr",
            "Text Editor: notepad.exe",
            "PRE Batch: _SDI 1",
            "PRE UserScript: ZOOM E",
            "User Script: -LAYER\r\nM $TAG1$\r\n",
            "POST User Script: ",
            "POST Batch: _SDI 0",
            "Delay Checkbox: 0",
            "TestRun Checkbox: 1",
            "SaveAS Checkbox: 0",
            "SaveAS Output Format: Don't Change",
            "SaveAS Output Prefix: $FILENAME$-",
            "SaveAS Output Suffix: -NEW",
            "C:\\Jobs\\A-101.dwg",
            "C:\\Jobs\\A-102.dwg",
            stars,
        };
        // The user script is one entry of this list although it holds line breaks; it splits into
        // several lines only once the record is in a file.
        QCOMPARE(batch::runLogRecord(input(), m_clock.now(), m_clock), expected);

        batch::RunLogInput alt = input();
        alt.normalPathSelected = false;
        // Without drawings the closing stars follow the suffix line directly.
        alt.drawings.clear();
        const QStringList r = batch::runLogRecord(alt, m_clock.now(), m_clock);
        QCOMPARE(r.size(), 30); // 29 lines, no drawings, the closing stars
        // The first of the two path lines shows the flag itself and the second its opposite, so a
        // single value drives both. Counting from 0 they stand at 13 and 15, with the default path
        // between them.
        QCOMPARE(r.at(13), QStringLiteral("Standard Output Path Selected: False"));
        QCOMPARE(r.at(15), QStringLiteral("Standard Alternate Output Path Selected: True"));
        QCOMPARE(r.last(), stars);
    }

    // The boxes and the queue come from the run's batch job, not from the stored settings the
    // members still hold; programs, paths and system names from the members.
    void inputTakesTheRunFromTheJobAndTheProgramsFromTheMembers() {
        base::Settings m;
        m.osPlatform = QStringLiteral("Windows NT/2K");
        m.osName = QStringLiteral("Windows XP");
        m.autoCadLt = 1;
        m.autoCadProgram = QStringLiteral("C:\\Acad\\acad.exe");
        m.autoCadSwitches = QStringLiteral("/p x.arg");
        // The stored 0 must come out as normalPathSelected being false, which is checked below.
        m.useDefaultScriptPath = 0;
        m.defaultBatchScriptPath = QStringLiteral("C:\\norm.scr");
        m.otherBatchScriptPath = QStringLiteral("N:\\alt.scr");
        m.textEditorProgram = QStringLiteral("gedit");
        // Stored values that the job replaces further down. If runLogInput() took them from the
        // settings, the comparisons with the job would fail.
        m.preBatch = QStringLiteral("stored pre-batch");
        m.outputPrefix = QStringLiteral("stored-");
        // The job starts as a copy of the stored values; the lines after this one stand for what
        // was changed for this run.
        batch::BatchJob job = batch::BatchJob::fromSettings(m);
        job.preBatch = QStringLiteral("_SDI 1 typed");
        job.preScript = QStringLiteral("ZOOM W");
        job.userScript = QStringLiteral("-LAYER");
        job.postScript = QStringLiteral("_QSAVE");
        job.postBatch = QStringLiteral("_SDI 0 typed");
        job.useDelay = 1;
        job.testRun = 1;
        job.saveAs = 1;
        job.outputFormat = QStringLiteral("2000");
        job.outputPrefix = QStringLiteral("OLD-");
        job.outputSuffix = QStringLiteral("-NEW");
        job.queue = QStringList{"C:\\Jobs\\A-101.dwg"};

        const batch::RunLogInput in = batch::runLogInput(job, m, QStringLiteral("ann"), QStringLiteral("CAD-07"));
        QCOMPARE(in.user, QStringLiteral("ann"));
        QCOMPARE(in.computer, QStringLiteral("CAD-07"));
        QCOMPARE(in.osPlatform, m.osPlatform);
        QCOMPARE(in.osName, m.osName);
        // Title and version come from the program itself and not from the job or the settings.
        QCOMPARE(in.title, base::kProductName);
        QCOMPARE(in.version, base::programVersion());
        QCOMPARE(in.autoCadLt, 1);
        QCOMPARE(in.autoCadProgram, m.autoCadProgram);
        QCOMPARE(in.autoCadSwitches, m.autoCadSwitches);
        QVERIFY(!in.normalPathSelected);
        QCOMPARE(in.defaultBatchScriptPath, m.defaultBatchScriptPath);
        QCOMPARE(in.otherBatchScriptPath, m.otherBatchScriptPath);
        QCOMPARE(in.textEditorProgram, m.textEditorProgram);
        QCOMPARE(in.preBatch, job.preBatch);
        QCOMPARE(in.preScript, job.preScript);
        QCOMPARE(in.userScript, job.userScript);
        QCOMPARE(in.postScript, job.postScript);
        QCOMPARE(in.postBatch, job.postBatch);
        QCOMPARE(in.delay, 1);
        QCOMPARE(in.testRun, 1);
        QCOMPARE(in.saveAs, 1);
        QCOMPARE(in.outFormat, job.outputFormat);
        QCOMPARE(in.prefix, job.outputPrefix);
        QCOMPARE(in.suffix, job.outputSuffix);
        QCOMPARE(in.drawings, job.queue);
    }

    // The log grows by one record per run and earlier records stay as they were.
    void twoRunsAppendTwoRecords() {
        TestAppDir app;
        const QString log = app.dirs().dataFile(batch::kRunLogName);
        ScriptedDialogs dialogs;
        StatusLog progress;
        QVERIFY(batch::appendRunLog(log, input(), m_clock, dialogs, progress));
        QVERIFY(batch::appendRunLog(log, input(), m_clock, dialogs, progress));
        // Each run sets a status before and after the writing. The extra parentheses keep the
        // commas inside the braces from splitting the macro's arguments.
        QCOMPARE(progress.statuses, (QStringList{"Writing Log File", "Ready", "Writing Log File", "Ready"}));

        const QStringList lines = platform::textfile::readLines(log).lines;
        // A record has 29 fixed lines, two drawings and the closing stars, which makes 32.
        const int perRecord = 32 + 2; // the user script's own line breaks add two lines
        QCOMPARE(lines.size(), 2 * perRecord);
        QCOMPARE(lines.mid(perRecord), lines.mid(0, perRecord)); // the second right after the first
        QCOMPARE(lines.at(21), QStringLiteral("M $TAG1$"));
        QCOMPARE(lines.at(22), QString());
        // Looks at the raw bytes, because the list of lines no longer shows which line break was
        // written or whether the last line has one.
        QVERIFY(app.read(QStringLiteral("DATA/brixondel.log")).endsWith(QByteArray(91, '*') + "\r\n"));
    }

    void unwritableLogIsReportedAndTheRunGoesOn() {
        TestAppDir app;
        // The test does not create the folder NO-DATA, and it relies on the log not being writable
        // there.
        const QString log = app.path(QStringLiteral("NO-DATA/brixondel.log"));
        ScriptedDialogs dialogs;
        // Announces the one box that may come up; pending() falls to 0 when it has been shown.
        dialogs.expect(QStringLiteral("Brixondel Alert"));
        StatusLog progress;
        QVERIFY(!batch::appendRunLog(log, input(), m_clock, dialogs, progress));
        QCOMPARE(dialogs.pending(), 0);
        // The message has to name the full path of the log, so that the user can tell which file
        // failed.
        QVERIFY(dialogs.shown().first().text.contains(log));
        // The status must return to "Ready" after a failure too, or the window would go on saying
        // that the log is being written.
        QCOMPARE(progress.statuses.last(), QStringLiteral("Ready"));
    }
};

QTEST_GUILESS_MAIN(tst_RunLog)
#include "tst_RunLog.moc"
