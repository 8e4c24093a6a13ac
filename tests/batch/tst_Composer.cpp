/*
 * Tests the batch composer, which turns a BatchJob into an AutoCAD script, by comparing the text
 * it writes line by line. A test takes a job from Fixture, usually through bare(), changes it and
 * passes it to Fixture::compose(), which supplies a fixed clock, scripted dialogs and chosen
 * drawing states. RecordingHooks and RecordingProgress note what the composer asks of the rest of
 * the program, so order and omissions can be checked as well as output. The script is then read
 * back from disk with written() or body().
 */
#include "ScriptedDialogs.h"
#include "TestAppDir.h"
#include "TestHelper.h"
#include "base/Version.h"
#include "batch/Composer.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/Progress.h"
#include "platform/TextCodec.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

using namespace batch;

using Setup = std::function<void(BatchJob&)>;
// Lets a std::function be a column of test data, so a row can carry the code that changes its job.
Q_DECLARE_METATYPE(Setup)

static const QString CRLF = QStringLiteral("\r\n");

// Every call the composer makes to the rest of the program, in order.
class RecordingHooks : public ComposeHooks {
public:
    QStringList calls;
    // False plays the user who cancels the queue check, which must abandon the run.
    bool verifyAnswer = true;
    QStringList verifiedQueue; // what the queue check leaves, when set
    // Copied into the job by reloadSimpleScript(), so a test can see in the script whether the
    // hook's change was used.
    QString simpleScript;

    void syntaxWarnings(const BatchJob&) override { calls << "syntaxWarnings"; }
    void reloadSimpleScript(BatchJob& job) override {
        calls << "reloadSimpleScript";
        job.userScript = simpleScript;
    }
    // The job comes by reference, and the composer has to work with the queue as this call leaves
    // it. An empty verifiedQueue leaves the queue alone, so this hook cannot be used to empty it.
    bool verifyQueue(BatchJob& job) override {
        calls << "verifyQueue";
        if (!verifiedQueue.isEmpty())
            job.queue = verifiedQueue;
        return verifyAnswer;
    }
    void setBusy(bool busy) override { calls << (busy ? "busy" : "notBusy"); }
    // Records the error as its number: the tests expect 76 for a folder that does not exist and 75
    // for a read-only file.
    void writeFailed(platform::FileError error, const QString&) override {
        calls << QStringLiteral("writeFailed %1").arg(platform::errorNumber(error));
    }
    void writeRunLog(const BatchJob& job) override { calls << "writeRunLog " + job.queue.join(u','); }
    void addFavorite() override { calls << "addFavorite"; }
    // arg() writes a double in its short form, so a total of 2.0 is recorded as "2".
    void filesProcessed(double total, const QString& caption) override {
        calls << QStringLiteral("filesProcessed %1 %2").arg(total).arg(caption);
    }
    void disableSelectionActions() override { calls << "disableSelectionActions"; }
    void scanMissingFolders(const QString&) override { calls << "scanMissingFolders"; }
    void scanProjectTags(const QString&) override { calls << "scanProjectTags"; }
    void openInEditor(const QString&) override { calls << "openInEditor"; }
    void showComplete(const QString&) override { calls << "showComplete"; }
    void minimize() override { calls << "minimize"; }
};

class RecordingProgress : public platform::Progress {
public:
    QStringList captions;
    // Counted apart from the captions, so a test can check that the display gets a chance to
    // refresh for each of them.
    int pumps = 0;
    void setStatus(const QString& text) override { captions << text; }
    void pump() override { ++pumps; }
};

// A run in a temporary folder with a fixed clock. Drawings are normal unless the test gives them
// another state (by path) or asks for the real file checks.
struct Fixture {
    QTemporaryDir tmp;
    TestAppDir app;
    // The script header holds the time of writing, so a fixed moment is needed to compare a whole
    // file with a stored one.
    platform::FixedClock clock{QDateTime(QDate(2003, 12, 21), QTime(10, 15, 32))};
    ScriptedDialogs dialogs;
    RecordingHooks hooks;
    RecordingProgress progress;
    // Keyed by the full path exactly as it stands in the queue; a path that is not here counts as
    // a normal drawing.
    QHash<QString, DrawingState> states;
    bool realStates = false;

    // Ends with a separator, so a file name can be appended directly.
    QString dir() const { return platform::path::withSeparator(QDir::toNativeSeparators(tmp.path())); }
    QString out() const { return dir() + QStringLiteral("brixondel.scr"); }

    // Sets nothing but the output path; every other field keeps the default of BatchJob, including
    // the default commands that bare() clears.
    BatchJob job() const {
        BatchJob j;
        j.batchScriptPath = out();
        return j;
    }
    // The environment refers to the clock, dialogs and progress of this fixture, and its state
    // function holds a pointer to the fixture, so it must not outlive it.
    ComposeEnvironment env() {
        ComposeEnvironment e{clock,
                             dialogs,
                             app.dirs(),
                             QStringLiteral("jsmith"),
                             QStringLiteral("CAD-07"),
                             QStringLiteral("help@example.com"),
                             &progress,
                             {}};
        // With realStates the function stays empty, and the composer then looks at the files on
        // disk itself.
        if (!realStates)
            e.drawingState = [this](const QString& p) { return states.value(p, DrawingState{true, false}); };
        return e;
    }
    // The job is const here, so changes made by the hooks do not reach the test's own job, and the
    // same job can be composed twice.
    ComposeResult compose(const BatchJob& j) { return batch::compose(j, env(), hooks); }

    // An empty result can mean an empty file or none at all; tests that care check QFile::exists
    // as well.
    QByteArray written() const {
        QFile f(out());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The lines after the three header lines.
    QStringList body() const {
        QStringList lines = QString::fromUtf8(written()).split(CRLF);
        // Three header lines and the empty piece after the last line break make four. An empty
        // body is therefore valid, while a file without a final line break is reported as
        // malformed.
        if (lines.size() < 4 || !lines.last().isEmpty())
            return {QStringLiteral("<malformed>")};
        lines.removeLast();
        return lines.mid(3);
    }
    // Opening for writing also empties a file that is already there.
    void touch(const QString& name) const {
        QFile f(dir() + name);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
};

// The stored files hold @VERSION@ in place of the program version, so a new version does not break
// them. The marker text for an unreadable file matches no script and shows the cause in the
// failure.
static QByteArray golden(const QString& name) {
    QFile f(QStringLiteral(BRIXONDEL_GOLDEN_DIR "/") + name);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<missing golden file>");
    return f.readAll().replace("@VERSION@", base::programVersion().toUtf8());
}

// A lone drawing with no pre-batch, pre-user-script or post-batch commands, no debug comments and
// the user script REGEN: the body is exactly the drawing's own lines.
static BatchJob bare(const Fixture& f) {
    // Only the fields set here differ from the defaults. A row's setup runs after this function
    // and can switch single parts on again.
    BatchJob j = f.job();
    j.preBatch.clear();
    j.preScript.clear();
    j.postBatch.clear();
    j.debugComments = 0;
    j.userScript = QStringLiteral("REGEN");
    return j;
}

class tst_Composer : public QObject {
    Q_OBJECT

private slots:
    void workedExample_data();
    void workedExample();
    void scenarios_data();
    void scenarios();
    void realDrawingStates();
    void totalsAndCaptions();
    void progressCaptions_data();
    void progressCaptions();
    void hooksInOrder();
    void abandonedRuns();
    void refusesUnsafeQueue();
    void charactersTheEncodingCannotHold_data();
    void charactersTheEncodingCannotHold();
    void projectTagsOncePerRun();
    void saveAsExample();
};

void tst_Composer::workedExample_data() {
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("file");
    // The lambda is wrapped in Setup because Qt Test checks the exact type of each value against
    // its column.
    QTest::newRow("defaults") << Setup([](BatchJob&) {}) << "worked-example.scr";
    QTest::newRow("status line and post-user-script") << Setup([](BatchJob& j) {
        j.statusBarProgress = 1;
        j.postScript = QStringLiteral("_CLOSE");
    }) << "worked-example-status-post.scr";
}

void tst_Composer::workedExample() {
    QFETCH(Setup, setup);
    QFETCH(QString, file);
    Fixture f;
    BatchJob j = f.job();
    // These drawings need not exist: the fixture answers for their state, and without an entry
    // they are normal.
    j.queue = QStringList{QStringLiteral("C:\\Jobs\\A-101.dwg"), QStringLiteral("C:\\Jobs\\A-102.dwg")};
    j.userScript = QStringLiteral("REGEN");
    setup(j);
    const ComposeResult r = f.compose(j);
    QCOMPARE(r.runAbandoned, false);
    // Compares every byte, the header lines included, which body() leaves out.
    QCOMPARE(f.written(), golden(file));
    // The text handed back to the caller must be the same as the text in the file.
    QCOMPARE(r.script.toUtf8(), f.written());
}

void tst_Composer::scenarios_data() {
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QStringList>("queue");    // "@DIR@" is the temporary folder
    QTest::addColumn<QString>("states");       // per entry: n normal, r read-only, l in use, m missing
    QTest::addColumn<QStringList>("existing"); // files made in the temporary folder first
    QTest::addColumn<QStringList>("expected"); // the body, "@DIR@" as above

    const QString p = QStringLiteral("C:\\Jobs\\A-101.dwg");
    const QString q = QLatin1Char('"') + p + QLatin1Char('"');
    // DBMOD is not 0 when the current drawing has unsaved changes. OPEN then asks whether to
    // discard them, and the extra "_Y" answers; without changes there is no question, and a "_Y"
    // would be taken as the file name.
    const QString open = QStringLiteral(R"((if (/= (getvar "DBMOD") 0)(command "_.OPEN" "_Y")(command "_.OPEN")))");
    const QString recover =
        QStringLiteral(R"((if (/= (getvar "DBMOD") 0)(command "_.RECOVER" "_Y")(command "_.RECOVER")))");
    const QString ts = QStringLiteral(R"((if (/= (getvar "DBMOD") 0)(command "_TSOPEN" "_Y")(command "_TSOPEN")))");
    // For a protected drawing both branches are the same and neither holds "_Y".
    const QString tsLocked = QStringLiteral(R"((if (/= (getvar "DBMOD") 0)(command "_TSOPEN")(command "_TSOPEN")))");
    // The numbers are captured by value because the row's setup runs later, in scenarios(), when
    // this function has returned. The OPENDWG text shows up only in the rows for method 2.
    const auto method = [](int m, int lt) {
        return Setup([m, lt](BatchJob& j) {
            j.openMethod = base::OpenMethod(m);
            j.autoCadLt = qint16(lt);
            j.otherOpenCommand = QStringLiteral("OPENDWG");
        });
    };
    const QStringList one{p};
    const QStringList none;

    // The open-block table, every cell.
    QTest::newRow("0 normal") << method(0, 0) << one << "n" << none << QStringList{open, q, "REGEN", "_QSAVE"};
    // A protected drawing is opened with Y after its name and gets no _QSAVE, as it cannot be
    // saved in place.
    QTest::newRow("0 read-only") << method(0, 0) << one << "r" << none << QStringList{open, q + " Y", "REGEN"};
    // For LT the command and the name share one line, and no LISP expression is written.
    QTest::newRow("0 LT normal") << method(0, 1) << one << "n" << none << QStringList{"_OPEN " + q, "REGEN", "_QSAVE"};
    // With this method on LT the Y stands on a line of its own, not behind the name as in the full
    // version.
    QTest::newRow("0 LT in use") << method(0, 1) << one << "l" << none << QStringList{"_OPEN " + q, "Y", "REGEN"};
    // Recovering puts an empty line after the name, which AutoCAD reads as Enter, before the user
    // script begins.
    QTest::newRow("1 normal") << method(1, 0) << one << "n" << none << QStringList{recover, q, "", "REGEN", "_QSAVE"};
    // A drawing that does not exist is handled like a protected one: Y after the name and no save
    // line.
    QTest::newRow("1 missing") << method(1, 0) << one << "m" << none << QStringList{recover, q + " Y", "", "REGEN"};
    QTest::newRow("1 LT normal") << method(1, 1) << one << "n" << none
                                 << QStringList{"_RECOVER " + q, "", "REGEN", "_QSAVE"};
    QTest::newRow("1 LT read-only") << method(1, 1) << one << "r" << none
                                    << QStringList{"_RECOVER " + q + " Y", "", "REGEN"};
    // This method writes the user's own open command, and the LT row below has the same layout as
    // the full version.
    QTest::newRow("2 normal") << method(2, 0) << one << "n" << none << QStringList{"OPENDWG", q, "REGEN", "_QSAVE"};
    QTest::newRow("2 LT in use") << method(2, 1) << one << "l" << none << QStringList{"OPENDWG", q + " Y", "REGEN"};
    // This method writes the path without quotes, and its marker line appears even with debug
    // comments off.
    QTest::newRow("3 normal") << method(3, 0) << one << "n" << none
                              << QStringList{";NORMAL FILE LOAD", ts, p, "REGEN", "_QSAVE"};
    const QStringList three{"C:\\J\\1.dwg", "C:\\J\\2.dwg", "C:\\J\\3.dwg"};
    // The first and third drawings are both protected, yet the third has another marker line and a
    // "_Y" after its name. What is written for a protected drawing thus depends on its place in
    // the queue, so these three cannot be tested one at a time.
    const QStringList lockedNormalLocked{";LOCKED FILE",
                                         tsLocked,
                                         "C:\\J\\1.dwg",
                                         "REGEN",
                                         ";NORMAL FILE LOAD",
                                         ts,
                                         "C:\\J\\2.dwg",
                                         "REGEN",
                                         "_QSAVE",
                                         ";*** PREVIOUS LOCKED FILE",
                                         tsLocked,
                                         "C:\\J\\3.dwg",
                                         "_Y",
                                         "REGEN"};
    QTest::newRow("3 locked, normal, locked") << method(3, 0) << three << "lnm" << none << lockedNormalLocked;
    // The same lines are expected for LT and for a read-only third drawing: this method ignores
    // the LT setting and treats read-only and in use alike.
    QTest::newRow("3 LT locked, normal, read-only") << method(3, 1) << three << "lnr" << none << lockedNormalLocked;

    // Test runs.
    QTest::newRow("test run") << Setup([](BatchJob& j) { j.testRun = 1; }) << one << "n" << none
                              << QStringList{"_OPEN", q, "REGEN"};
    // LT wins over the test run setting: the _QSAVE that a test run leaves out is written here.
    QTest::newRow("LT with a stored test run") << Setup([](BatchJob& j) {
        j.testRun = 1;
        j.autoCadLt = 1;
        j.openMethod = base::OpenMethod::Open;
    }) << one << "n" << none << QStringList{"_OPEN " + q, "REGEN", "_QSAVE"};

    // The pre-user-script part, the delay, a trailing line break, debug comments.
    QTest::newRow("status line alone") << Setup([](BatchJob& j) {
        // The status line belongs to the part before the user script, so the heading of that part
        // appears although the job has no such commands. Parts that are empty get no heading.
        j.statusBarProgress = 1;
        j.debugComments = 1;
    }) << one << "n" << none
                                       << QStringList{"_OPEN",
                                                      q,
                                                      "; << START OF PRE-USERSCRIPT COMMANDS >>",
                                                      R"((SETVAR "MODEMACRO" "Drawing 1 of 1"))",
                                                      "; << START OF USER SCRIPT >>",
                                                      "REGEN",
                                                      "_QSAVE"};
    QTest::newRow("status line, no comments") << Setup([](BatchJob& j) {
        j.statusBarProgress = 1;
        // The blank at the end has to survive, because AutoCAD reads a blank in a script as Enter.
        j.preScript = QStringLiteral("ZOOM E ");
    }) << one << "n" << none << QStringList{"_OPEN",   q,       R"((SETVAR "MODEMACRO" "Drawing 1 of 1"))",
                                            "ZOOM E ", "REGEN", "_QSAVE"};
    // A line break at the end of the user script is kept and gives an empty line, one more Enter
    // for AutoCAD, before the save.
    QTest::newRow("script ends with a line break") << Setup([](BatchJob& j) { j.userScript += CRLF; }) << one << "n"
                                                   << none << QStringList{"_OPEN", q, "REGEN", "", "_QSAVE"};
    // The delay stands between the user script and the save, and its length is taken from the text
    // as given.
    QTest::newRow("delay") << Setup([](BatchJob& j) {
        j.useDelay = 1;
        j.delayMs = QStringLiteral("500");
    }) << one << "n" << none
                           << QStringList{"_OPEN", q, "REGEN", "_DELAY 500", "_QSAVE"};
    // Shows the order of all parts without headings. The line break at the end of the last part is
    // kept, hence the empty line that closes the script.
    QTest::newRow("every box, no comments") << Setup([](BatchJob& j) {
        j.preBatch = QStringLiteral("_SDI 1");
        j.preScript = QStringLiteral("ZOOM E");
        j.postScript = QStringLiteral("_CLOSE");
        j.postBatch = QStringLiteral("_SDI 0\r\n");
    }) << one << "n" << none << QStringList{"_SDI 1", "_OPEN", q, "ZOOM E", "REGEN", "_QSAVE", "_CLOSE", "_SDI 0", ""};
    // The commands before and after the batch are written even when there is no drawing between
    // them.
    QTest::newRow("empty queue") << Setup([](BatchJob& j) {
        j.preBatch = QStringLiteral("_SDI 1");
        j.postBatch = QStringLiteral("_SDI 0");
        j.debugComments = 1;
    }) << QStringList() << "" << none
                                 << QStringList{"; << START OF PRE-BATCH COMMANDS >>", "_SDI 1",
                                                "; << END OF PRE-BATCH COMMANDS >>", "_SDI 0"};
    // The counter starts at 10 and grows by 5 with each drawing, giving 10, 15 and 20. The file
    // name tag comes out without folder and extension.
    QTest::newRow("counter from 10 by 5") << Setup([](BatchJob& j) {
        j.counterStart = 10;
        j.counterStep = 5;
        j.openMethod = base::OpenMethod::Tessel;
        j.userScript = QStringLiteral("$COUNTER$ $FILENAME$");
    }) << three << "nnn" << none << QStringList{";NORMAL FILE LOAD", ts, "C:\\J\\1.dwg", "10 1", "_QSAVE",
                                                ";NORMAL FILE LOAD", ts, "C:\\J\\2.dwg", "15 2", "_QSAVE",
                                                ";NORMAL FILE LOAD", ts, "C:\\J\\3.dwg", "20 3", "_QSAVE"};

    // Save as.
    const auto saveAs = [](const QString& format, int sameLocation, const QString& folder, int overwrite) {
        // Captures by value, since folder and format are references that are gone by the time
        // scenarios() runs the setup.
        return Setup([=](BatchJob& j) {
            j.saveAs = 1;
            j.outputFormat = format;
            // Both -1 and 1 are used for "on" in these fields, so the composer has to test for
            // nonzero.
            j.saveInDrawingFolder = qint16(sameLocation);
            j.outputFolder = folder;
            j.overwriteExisting = qint16(overwrite);
            j.outputPrefix = QStringLiteral("NEW-");
            // The counter in the suffix makes every target name depend on the drawing's position:
            // -1 for the first, -2 for the second.
            j.outputSuffix = QStringLiteral("-$COUNTER$");
        });
    };
    // The temporary folder does not exist yet while the rows are built, so scenarios() puts its
    // path in place of @DIR@.
    const QStringList inDir{"@DIR@A-101.dwg"};
    // The existing file differs from the target in case only and still counts as the target, so
    // the line ends in Y to answer the overwrite question.
    QTest::newRow("save as, target exists")
        << saveAs("2000", -1, "", 1) << inDir << "n" << QStringList{"new-a-101-1.DWG"}
        << QStringList{"_OPEN", "\"@DIR@A-101.dwg\"", "REGEN", "_SAVEAS 2000 \"@DIR@NEW-A-101-1.dwg\" Y"};
    // Only the second target exists, so only the second line gets a Y: each target is checked on
    // its own.
    QTest::newRow("save as, two drawings in one folder")
        << saveAs("2000", -1, "", 1) << QStringList{"@DIR@A-101.dwg", "@DIR@A-102.dwg"} << "nn"
        << QStringList{"NEW-A-102-2.dwg"}
        << QStringList{"_OPEN", "\"@DIR@A-101.dwg\"", "REGEN", "_SAVEAS 2000 \"@DIR@NEW-A-101-1.dwg\"",
                       "_OPEN", "\"@DIR@A-102.dwg\"", "REGEN", "_SAVEAS 2000 \"@DIR@NEW-A-102-2.dwg\" Y"};
    // With overwriting off the Y is left out although the target exists.
    QTest::newRow("save as, target exists, no overwrite")
        << saveAs("2000", -1, "", 0) << inDir << "n" << QStringList{"NEW-A-101-1.dwg"}
        << QStringList{"_OPEN", "\"@DIR@A-101.dwg\"", "REGEN", "_SAVEAS 2000 \"@DIR@NEW-A-101-1.dwg\""};
    // DON'T CHANGE leaves the format empty, which is why two blanks follow _SAVEAS. The drawing's
    // own extension is replaced by .DWG, so the existing Dxf file is not the target and no Y is
    // written.
    QTest::newRow("save as DXF, Don't Change")
        << saveAs("DON'T CHANGE", -1, "", 1) << QStringList{"@DIR@A-101.Dxf"} << "n" << QStringList{"A-101.Dxf"}
        << QStringList{"_OPEN", "\"@DIR@A-101.Dxf\"", "REGEN", "_SAVEAS  \"@DIR@NEW-A-101-1.DWG\""};
    // The folder text is used as typed, with its tags replaced and no separator added:
    // "C:\Out\A-101" and "NEW-A-101-1.dwg" run together.
    QTest::newRow("save as, This Location without separator")
        << saveAs("R14", 0, "C:\\Out\\$FILENAME$", 1) << one << "n" << none
        << QStringList{"_OPEN", q, "REGEN", "_SAVEAS R14 \"C:\\Out\\A-101NEW-A-101-1.dwg\""};
    // A read-only drawing does get a save-as line, since that writes to another file and leaves
    // the drawing itself alone.
    QTest::newRow("save as, read-only") << saveAs("2004", 0, "D:\\Out\\", 1) << one << "r" << none
                                        << QStringList{"_OPEN", q + " Y", "REGEN",
                                                       "_SAVEAS 2004 \"D:\\Out\\NEW-A-101-1.dwg\""};
    // A drawing that does not exist has nothing to save, so it gets no save-as line either.
    QTest::newRow("save as, missing") << saveAs("2004", 0, "D:\\Out\\", 1) << one << "m" << none
                                      << QStringList{"_OPEN", q + " Y", "REGEN"};
    // The save-as line counts as part of the user script and comes before its END heading. That
    // heading appears here because commands follow the user script; compare "status line alone",
    // which has none. The delay of 2000 is the default.
    QTest::newRow("save as, delay and post") << Setup([](BatchJob& j) {
        j.saveAs = 1;
        j.useDelay = 1;
        j.debugComments = 1;
        j.postScript = QStringLiteral("_CLOSE");
        j.saveInDrawingFolder = false;
        j.outputFolder = QStringLiteral("D:\\Out\\");
    }) << one << "n" << none
                                             << QStringList{"_OPEN",
                                                            q,
                                                            "REGEN",
                                                            "_DELAY 2000",
                                                            "_SAVEAS  \"D:\\Out\\A-101.dwg\"",
                                                            "; << END OF USER SCRIPT >>",
                                                            "; << START OF POST-USERSCRIPT COMMANDS >>",
                                                            "_CLOSE",
                                                            "; << END OF POST-USERSCRIPT COMMANDS >>"};
}

void tst_Composer::scenarios() {
    QFETCH(Setup, setup);
    QFETCH(QStringList, queue);
    QFETCH(QString, states);
    QFETCH(QStringList, existing);
    QFETCH(QStringList, expected);
    Fixture f;
    for (QString& e : queue)
        e.replace(QLatin1String("@DIR@"), f.dir());
    for (QString& e : expected)
        e.replace(QLatin1String("@DIR@"), f.dir());
    for (const QString& name : existing)
        f.touch(name);
    for (qsizetype i = 0; i < queue.size(); ++i) {
        // The letters are matched to the queue by position, so a row needs one letter for each
        // entry.
        const QChar s = states[i];
        // The two flags give n = true, false; r = true, true; l = false, false; m = false, true.
        // Only n, with the first set and the second clear, is a normal drawing.
        f.states[queue[i]] = DrawingState{s == u'n' || s == u'r', s == u'r' || s == u'm'};
    }
    BatchJob j = bare(f);
    j.queue = queue;
    // Runs last, so a row can override both the values of bare() and the queue.
    setup(j);
    QCOMPARE(f.compose(j).runAbandoned, false);
    QCOMPARE(f.body(), expected);
}

// The real file checks: a writable drawing, a read-only one, one that does not exist and one that
// another process holds locked.
void tst_Composer::realDrawingStates() {
    Fixture f;
    f.realStates = true;
    f.touch(QStringLiteral("normal.dwg"));
    f.touch(QStringLiteral("readonly.dwg"));
    // Checked, because a file left writable would make the read-only case pass for a normal
    // drawing.
    QCOMPARE(platform::fs::setReadOnly(f.dir() + QStringLiteral("readonly.dwg"), true), platform::FileError::None);
    BatchJob j = bare(f);
    j.openMethod = base::OpenMethod::Open;
    j.autoCadLt = 1;
    j.saveAs = 1;
    j.outputFormat = QStringLiteral("2000");
    j.outputSuffix = QStringLiteral("-B");
    for (const char* name : {"normal.dwg", "readonly.dwg", "missing.dwg"})
        j.queue << f.dir() + QLatin1String(name);
    QCOMPARE(f.compose(j).runAbandoned, false);
    const QString d = f.dir();
    // The read-only drawing and the one that does not exist are opened the same way, but only the
    // read-only one gets a save-as line. No target exists yet, so no line ends in Y.
    QCOMPARE(f.body(),
             (QStringList{"_OPEN \"" + d + "normal.dwg\"", "REGEN", "_SAVEAS 2000 \"" + d + "normal-B.dwg\"",
                          "_OPEN \"" + d + "readonly.dwg\"", "Y", "REGEN", "_SAVEAS 2000 \"" + d + "readonly-B.dwg\"",
                          "_OPEN \"" + d + "missing.dwg\"", "Y", "REGEN"}));
    // Writable again, so that the temporary folder can be removed; Windows does not delete
    // read-only files.
    platform::fs::setReadOnly(f.dir() + QStringLiteral("readonly.dwg"), false);

    // A drawing another program holds open is protected and gets no save-as line.
    f.touch(QStringLiteral("locked.dwg"));
    // Holds the lock until the end of the function, so it is still in place when the composer
    // looks at the drawing.
    const LockHolder lock(f.dir() + QStringLiteral("locked.dwg"));
    if (!lock.held())
        QSKIP("no other process can hold a lock here");
    // The job still has save-as switched on from above, so a left-out line is due to the lock
    // alone.
    j.queue = QStringList{f.dir() + QStringLiteral("locked.dwg")};
    j.autoCadLt = 0;
    QCOMPARE(f.compose(j).runAbandoned, false);
    QCOMPARE(f.body(), (QStringList{R"((if (/= (getvar "DBMOD") 0)(command "_.OPEN" "_Y")(command "_.OPEN")))",
                                    "\"" + d + "locked.dwg\" Y", "REGEN"}));
}

void tst_Composer::totalsAndCaptions() {
    {
        Fixture f;
        BatchJob j = bare(f);
        j.processedBefore = 40;
        for (int i = 1; i <= 8; ++i)
            j.queue << QStringLiteral("C:\\J\\%1.dwg").arg(i);
        const ComposeResult r = f.compose(j);
        // 1 of 8 is 0.125, which goes to the even 0.12.
        QCOMPARE(f.progress.captions,
                 (QStringList{"Progress = 12%", "Progress = 25%", "Progress = 38%", "Progress = 50%", "Progress = 62%",
                              "Progress = 75%", "Progress = 88%", "Progress = 100%", "Ready"}));
        // One refresh for each of the eight drawings and one for "Ready".
        QCOMPARE(f.progress.pumps, 9);
        QCOMPARE(r.processed, 8);
        // The 40 drawings counted before this run plus the 8 of this one.
        QCOMPARE(r.processedTotal, 48.0);
        QCOMPARE(r.processedCaption, std::optional<QString>(QStringLiteral("Processed = 48")));
        QCOMPARE(r.statusText, QStringLiteral("Ready"));
    }
    {
        Fixture f;
        BatchJob j = bare(f);
        j.counterStart = 10;
        j.counterStep = 5;
        j.queue = QStringList{"C:\\1.dwg", "C:\\2.dwg", "C:\\3.dwg"};
        f.compose(j);
        // The percentage comes from the counter and not from the position in the queue: 10, 15 and
        // 20 of 3 drawings give 333, 500 and 667.
        QCOMPARE(f.progress.captions.mid(0, 3), (QStringList{"Progress = 333%", "Progress = 500%", "Progress = 667%"}));
    }
    {
        Fixture f; // a test run counts nothing and leaves the caption alone
        BatchJob j = bare(f);
        j.processedBefore = 5;
        j.testRun = 1;
        j.queue = QStringList{"C:\\1.dwg"};
        const ComposeResult r = f.compose(j);
        // The drawing still counts as processed in this run; only the running total stays at 5.
        QCOMPARE(r.processed, 1);
        QCOMPARE(r.processedTotal, 5.0);
        // No value tells the caller to leave its caption as it is, unlike the empty queue below,
        // which does send one.
        QCOMPARE(r.processedCaption, std::nullopt);
    }
    {
        Fixture f; // an empty queue refreshes the caption with the unchanged total
        BatchJob j = bare(f);
        j.processedBefore = 5;
        const ComposeResult r = f.compose(j);
        QCOMPARE(r.processedCaption, std::optional<QString>(QStringLiteral("Processed = 5")));
        QCOMPARE(f.progress.captions, QStringList{"Ready"});
    }
}

void tst_Composer::progressCaptions_data() {
    QTest::addColumn<qint64>("counter");
    QTest::addColumn<qsizetype>("entries");
    QTest::addColumn<QString>("caption");
    // The casts give the values the exact column types, which Qt Test insists on.
    QTest::newRow("a third") << qint64(1) << qsizetype(3) << "Progress = 33%";
    QTest::newRow("half down to even") << qint64(1) << qsizetype(8) << "Progress = 12%";
    QTest::newRow("half up to even") << qint64(3) << qsizetype(8) << "Progress = 38%";
    // 0.575 and 1.225 are not exact in binary; they are halves all the same.
    QTest::newRow("23 of 40") << qint64(23) << qsizetype(40) << "Progress = 58%";
    // 122.5 goes down to the even 122, and a counter beyond the number of drawings is not cut off
    // at 100.
    QTest::newRow("49 of 40") << qint64(49) << qsizetype(40) << "Progress = 122%";
    // The sign does not change the rounding: -57.5 goes to -58, the mirror image of 23 of 40.
    QTest::newRow("negative half") << qint64(-23) << qsizetype(40) << "Progress = -58%";
    QTest::newRow("all") << qint64(40) << qsizetype(40) << "Progress = 100%";
}

void tst_Composer::progressCaptions() {
    QFETCH(qint64, counter);
    QFETCH(qsizetype, entries);
    QFETCH(QString, caption);
    QCOMPARE(progressCaption(counter, entries), caption);
}

void tst_Composer::hooksInOrder() {
    {
        Fixture f;
        BatchJob j = bare(f);
        j.queue = QStringList{"C:\\1.dwg", "C:\\2.dwg"};
        // Switches on every optional step of this list, so the expected calls show the full order.
        j.verifyFilesBeforeRun = j.writeRunLog = j.addFolderToFavoritesOnCreate = j.warnMissingFolders =
            j.checkUnreplacedProjectTags = j.openScriptAfterCreate = j.showScriptWrittenMessage =
                j.minimizeAfterCreate = 1;
        const ComposeResult r = f.compose(j);
        // The run log, the favorites and the scans come while the program is marked busy; the
        // editor, the message and minimizing come after that has ended.
        QCOMPARE(f.hooks.calls,
                 (QStringList{"syntaxWarnings", "verifyQueue", "busy", "writeRunLog C:\\1.dwg,C:\\2.dwg", "addFavorite",
                              "filesProcessed 2 Processed = 2", "disableSelectionActions", "scanMissingFolders",
                              "scanProjectTags", "notBusy", "openInEditor", "showComplete", "minimize"}));
        QCOMPARE(r.inNightRun, false);
    }
    {
        Fixture f; // a Night Run in simple mode: no warnings, no queue check, the simple script
        BatchJob j = bare(f);
        j.queue = QStringList{"C:\\1.dwg"};
        j.simpleMode = 1;
        j.inNightRun = true;
        j.verifyFilesBeforeRun = 1;
        f.hooks.simpleScript = QStringLiteral("PURGE");
        const ComposeResult r = f.compose(j);
        // The queue check is switched on in the job but does not appear: a Night Run skips it.
        QCOMPARE(f.hooks.calls, (QStringList{"reloadSimpleScript", "busy", "filesProcessed 1 Processed = 1",
                                             "disableSelectionActions", "notBusy"}));
        QCOMPARE(f.body(), (QStringList{"_OPEN", "\"C:\\1.dwg\"", "PURGE", "_QSAVE"}));
        // The job came in with the flag set, and the result hands it back cleared.
        QCOMPARE(r.inNightRun, false);
    }
    {
        Fixture f; // the queue check takes a drawing out before the snapshot
        BatchJob j = bare(f);
        j.queue = QStringList{"C:\\1.dwg", "C:\\2.dwg"};
        j.verifyFilesBeforeRun = 1;
        // The script and the processed count must both follow this shorter queue and not the one
        // the job was given.
        f.hooks.verifiedQueue = QStringList{"C:\\2.dwg"};
        QCOMPARE(f.compose(j).processed, 1);
        QCOMPARE(f.body(), (QStringList{"_OPEN", "\"C:\\2.dwg\"", "REGEN", "_QSAVE"}));
    }
}

void tst_Composer::abandonedRuns() {
    {
        Fixture f; // the user cancels the queue check
        BatchJob j = bare(f);
        j.queue = QStringList{"C:\\1.dwg"};
        j.verifyFilesBeforeRun = 1;
        j.inNightRun = false;
        f.hooks.verifyAnswer = false;
        const ComposeResult r = f.compose(j);
        QCOMPARE(r.runAbandoned, true);
        // The run stops before it is marked busy, so there is no "notBusy" to match.
        QCOMPARE(f.hooks.calls, (QStringList{"syntaxWarnings", "verifyQueue"}));
        QVERIFY(!QFile::exists(f.out()));
    }
    {
        Fixture f; // the output folder does not exist
        BatchJob j = bare(f);
        j.queue = QStringList{"C:\\1.dwg"};
        j.batchScriptPath = f.dir() + QStringLiteral("no such folder/brixondel.scr");
        j.writeRunLog = j.showScriptWrittenMessage = 1;
        const ComposeResult r = f.compose(j);
        QCOMPARE(r.runAbandoned, true);
        // The busy mark is taken back before the failure is reported. The run log and the closing
        // message were asked for but must not follow a failed write.
        QCOMPARE(f.hooks.calls, (QStringList{"syntaxWarnings", "busy", "notBusy", "writeFailed 76"}));
        QCOMPARE(r.processedTotal, 0.0);
        // The failure comes before any progress is shown for a drawing.
        QVERIFY(f.progress.captions.isEmpty());
    }
    {
        Fixture f; // the output file is read-only: it keeps its old content
        BatchJob j = bare(f);
        j.queue = QStringList{"C:\\1.dwg"};
        // Creates the output file empty, so an empty file afterwards means that nothing was
        // written to it.
        f.touch(QStringLiteral("brixondel.scr"));
        QCOMPARE(platform::fs::setReadOnly(f.out(), true), platform::FileError::None);
        QCOMPARE(f.compose(j).runAbandoned, true);
        QCOMPARE(f.hooks.calls.last(), QStringLiteral("writeFailed 75"));
        QCOMPARE(f.written(), QByteArray());
        platform::fs::setReadOnly(f.out(), false);
    }
    {
        Fixture f; // the counter steps past its 32-bit range: the run ends without a message
        BatchJob j = bare(f);
        j.queue = QStringList{"C:\\1.dwg", "C:\\2.dwg"};
        // One below the largest 32-bit value. The first drawing uses 2147483646 and the second
        // 2147483647; the step after that no longer fits.
        j.counterStart = 2147483646;
        const ComposeResult r = f.compose(j);
        QCOMPARE(r.runAbandoned, true);
        // Neither of the two drawings leaves a partial script behind.
        QVERIFY(!QFile::exists(f.out()));
        // No "writeFailed" here, because the run ended before there was anything to write.
        QCOMPARE(f.hooks.calls, (QStringList{"syntaxWarnings", "busy", "notBusy"}));
    }
}

void tst_Composer::refusesUnsafeQueue() {
    Fixture f;
    BatchJob j = bare(f);
    // Texts the user typed keep their quotes; only file names are refused.
    j.userScript = QStringLiteral(R"((command "_ERASE" "ALL" ""))");
    j.queue = QStringList{QStringLiteral("C:\\J\\ok.dwg"), QStringLiteral("C:\\J\\a\" (command \"_ERASE\").dwg"),
                          QStringLiteral("C:\\J\\b\r\n_QUIT Y\n.dwg")};
    // Only the two bad names are listed, and their line breaks appear as <CR> and <LF>, so a name
    // cannot break up the message itself.
    f.dialogs.expect(QStringLiteral("Brixondel Alert"), platform::Answer::Ok,
                     QStringLiteral("The batch script was not created.\r\n"
                                    "These drawings in the queue have a double quote or a line break in their names, "
                                    "which would change the commands of the batch script:\r\n\r\n"
                                    "C:\\J\\a\" (command \"_ERASE\").dwg\r\n"
                                    "C:\\J\\b<CR><LF>_QUIT Y<LF>.dwg\r\n\r\n"
                                    "Please rename these drawings or remove them from the queue."));
    const ComposeResult r = f.compose(j);
    QCOMPARE(r.runAbandoned, true);
    // Nothing pending means that the expected message was really shown.
    QCOMPARE(f.dialogs.pending(), 0);
    QVERIFY(!QFile::exists(f.out()));
    // The names are checked before the busy mark, so that mark never appears.
    QCOMPARE(f.hooks.calls, QStringList{"syntaxWarnings"});

    // Takes out the two bad names. The same job then goes through, quotes in the user script
    // included.
    j.queue.removeLast();
    j.queue.removeLast();
    QCOMPARE(f.compose(j).runAbandoned, false);
    QCOMPARE(f.body(), (QStringList{"_OPEN", "\"C:\\J\\ok.dwg\"", R"((command "_ERASE" "ALL" ""))", "_QSAVE"}));
}

// The batch script is written in the system's encoding (Windows: the ANSI code page, which a
// Western Windows has as 1252); a character it cannot hold refuses the run, naming the line, instead
// of reaching AutoCAD as a "?".
void tst_Composer::charactersTheEncodingCannotHold_data() {
    QTest::addColumn<QString>("drawing");
    QTest::newRow("Western letters") << QStringLiteral("C:\\J\\\u00d6lwerk Stra\u00dfe.dwg");
    QTest::newRow("Chinese letters") << QStringLiteral("C:\\J\\\u5317\u4eac.dwg");
    QTest::newRow("Greek letters") << QStringLiteral("C:\\J\\\u0391\u03b8\u03ae\u03bd\u03b1.dwg");
}

void tst_Composer::charactersTheEncodingCannotHold() {
    QFETCH(QString, drawing);
    Fixture f;
    BatchJob j = bare(f);
    j.queue = QStringList{drawing};
    const QString line = QLatin1Char('"') + drawing + QLatin1Char('"');
    // Asks the same encoder the outcome for this line, so the test holds under any system
    // encoding: one that can hold the name takes the first branch, another the second.
    const platform::textcodec::Encoded expected = platform::textcodec::encodeSystem(line);
    if (expected.ok()) {
        QCOMPARE(f.compose(j).runAbandoned, false);
        // The line breaks on both sides make sure that the whole line matches and not just a part
        // of it.
        QVERIFY(f.written().contains("\r\n" + expected.bytes + "\r\n"));
        QCOMPARE(f.dialogs.shown().size(), 0);
        return;
    }
    f.dialogs.expect(QStringLiteral("Brixondel Alert"), platform::Answer::Ok,
                     QStringLiteral("The batch script was not created.\r\n"
                                    "This line of the batch script has characters that the system's code page "
                                    "cannot hold, so AutoCAD would read other characters in their place:\r\n\r\n") +
                         line +
                         QStringLiteral("\r\n\r\nPlease rename these drawings or folders, or change the text that "
                                        "holds them."));
    const ComposeResult r = f.compose(j);
    QCOMPARE(r.runAbandoned, true);
    QCOMPARE(f.dialogs.pending(), 0);
    QCOMPARE(f.dialogs.shown().first().icon, platform::Icon::Warning);
    QVERIFY(!QFile::exists(f.out()));
    // The run is already busy when the line turns out not to fit, unlike a bad queue name, and it
    // ends without a write error because no file was opened for writing.
    QCOMPARE(f.hooks.calls, (QStringList{"syntaxWarnings", "busy", "notBusy"}));
}

void tst_Composer::projectTagsOncePerRun() {
    Fixture f;
    const auto project = [&](const QString& v1) {
        // The first line is the project folder, the second the value of tag 1 and the third that
        // of tag 2. The loop adds empty lines for tags 3 to 40.
        QByteArray bytes = "C:\\JOB\\\r\n" + v1.toUtf8() + "\r\nSUFFIX\r\n";
        for (int i = 3; i <= 40; ++i)
            bytes += "\r\n";
        f.app.write(QStringLiteral("DATA/JOB.PRJ"), bytes);
    };
    // The value holds a tag itself, which must be replaced for each drawing in turn: "old A-1",
    // then "old A-2".
    project(QStringLiteral("old $FILENAME$"));
    // The list that names the project file; its folder line then decides which drawings belong to
    // it.
    f.app.write(QStringLiteral("DATA/PTAGMAN.DAT"), "JOB.PRJ\r\n");
    BatchJob j = bare(f);
    // The third drawing lies outside the project folder, so its project tags stay in the script as
    // they are.
    j.queue = QStringList{"C:\\JOB\\A-1.dwg", "C:\\JOB\\A-2.dwg", "C:\\ELSE\\A-3.dwg"};
    j.userScript = QStringLiteral("$PROJECTTAG1$");
    j.saveAs = 1;
    j.outputPrefix = QStringLiteral("$PROJECTTAG2$_");
    // The manager changes the project after the first drawing: this run keeps what it started with.
    f.states[j.queue[0]] = DrawingState{true, false};
    ComposeEnvironment env = f.env();
    // Called while the run is under way, so the project file changes between the start of the run
    // and the lines still to come.
    env.drawingState = [&](const QString&) {
        project(QStringLiteral("new $FILENAME$"));
        return DrawingState{true, false};
    };
    QCOMPARE(compose(j, env, f.hooks).runAbandoned, false);
    QCOMPARE(f.body(),
             (QStringList{"_OPEN", "\"C:\\JOB\\A-1.dwg\"", "old A-1", "_SAVEAS  \"C:\\JOB\\SUFFIX_A-1.dwg\"", "_OPEN",
                          "\"C:\\JOB\\A-2.dwg\"", "old A-2", "_SAVEAS  \"C:\\JOB\\SUFFIX_A-2.dwg\"", "_OPEN",
                          "\"C:\\ELSE\\A-3.dwg\"", "$PROJECTTAG1$", "_SAVEAS  \"C:\\ELSE\\$PROJECTTAG2$_A-3.dwg\""}));
    // A second run reads the project file again and picks up the new value.
    QCOMPARE(f.compose(j).runAbandoned, false);
    QCOMPARE(f.body().at(2), QStringLiteral("new A-1"));
}

void tst_Composer::saveAsExample() {
    Fixture f;
    BatchJob j = f.job();
    // With an empty queue there is no drawing to build an example from.
    QCOMPARE(batch::saveAsExample(j, f.env()), std::nullopt);
    // Only the first drawing is used, with the counter at its start value 1.
    j.queue = QStringList{"C:\\Jobs\\A-101.dwg", "C:\\Jobs\\A-102.dwg"};
    j.outputPrefix = QStringLiteral("$COUNTER$-");
    j.outputSuffix = QStringLiteral("_$FILENAME$_$FILEPATH$");
    // The base name stands in for the file name, so the path tags see that name alone.
    QCOMPARE(batch::saveAsExample(j, f.env()), std::optional<QString>(QStringLiteral("1-A-101_A_.DWG")));
}

QTEST_GUILESS_MAIN(tst_Composer)
#include "tst_Composer.moc"
