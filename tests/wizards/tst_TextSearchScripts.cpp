/*
 * Checks the script text that the text search wizards build, without opening a window. The
 * table-driven tests pass a user script, the program folder and the wizard inputs to a script
 * builder, split the result at its line ends and compare it with the expected lines. The order of
 * those lines matters most, because every answer stands on a line of its own and a missing or
 * moved line would shift the answers after it. The last test also sends the default report names
 * through the tag replacement of the batch code.
 */
#include "ScriptedDialogs.h"
#include "batch/Tags.h"
#include "platform/Clock.h"
#include "wizards/TextSearchScripts.h"
#include "wizards/WizardCommon.h"

#include <QTest>

using namespace wizards;

// These structs are stored as cells of the test tables, which hold their values through Qt's meta
// type system, so each struct used in addColumn and QFETCH is declared to it here.
Q_DECLARE_METATYPE(wizards::RepTextInput)
Q_DECLARE_METATYPE(wizards::MtextInput)
Q_DECLARE_METATYPE(wizards::LogTextScope)

namespace {

// Backslashes and mixed case are deliberate input: the expected load lines have forward slashes
// and capitals, so a builder that skipped either conversion would fail.
const QString kAppDir = QStringLiteral("C:\\Tools\\App");

// Empty parts are kept, so a line end at the very end shows up as one more empty line, and an
// empty script gives a list with one empty string.
QStringList lines(const QString& script) {
    return script.split(QStringLiteral("\r\n"));
}

// The expected line is written out by hand rather than taken from lispLoadLine, so that a mistake
// there cannot hide in both sides of a comparison.
QString load(const char* file) {
    return QStringLiteral("(LOAD \"C:/TOOLS/APP/LISP/%1\")").arg(QLatin1String(file));
}

// The flags come in the order of the answers in the script, except that blocks stands for two of
// them. With only dims and blocks set, the six answers are N, Y, Y, Y, N, N: text, dimensions,
// blocks, attributes, MText, locked layers.
RepTextInput rep(const QString& search, const QString& replacement, bool text, bool dims, bool blocks, bool mtext,
                 bool lockedLayers = false) {
    RepTextInput in;
    in.search = search;
    in.replacement = replacement;
    in.regularText = text;
    in.dimensions = dims;
    in.blocks = blocks;
    in.mtext = mtext;
    in.lockedLayers = lockedLayers;
    return in;
}

// The VBA route of the MText wizard, with the project where the user keeps it.
const QStringList kVbaMtext(const QString& project, const QString& search, const QString& replacement) {
    // The project path is put between quotes as given, so callers pass it with forward slashes
    // already. The search and replacement texts follow the macro call as its two answers, and
    // there is no answer for locked layers on this route.
    return {"-VBALOAD \"" + project + "\"",
            "-VBARUN MTEXT.SearchAndReplace",
            search,
            replacement,
            "VBAUNLOAD \"" + project + "\"",
            kRule};
}

} // namespace

// QTest runs the private slots as tests. A slot whose name ends in _data fills the table for the
// slot of the same name, which then runs once for each row.
class tst_TextSearchScripts : public QObject {
    Q_OBJECT

private slots:
    void repText_data();
    void repText();
    void logText_data();
    void logText();
    void limitsOut();
    void mtext_data();
    void mtext();
    void loadLine_data();
    void loadLine();
    void defaultReportsAfterTags();
};

void tst_TextSearchScripts::repText_data() {
    // Column names and types must match the QFETCH lines of the test, and each row streams its
    // values in the order the columns are added here.
    QTest::addColumn<QString>("userScript");
    QTest::addColumn<RepTextInput>("input");
    QTest::addColumn<QStringList>("expected");

    const QString rt = load("REPTEXT.LSP");
    QTest::newRow("OLD by NEW in regular text only, on an empty script")
        << QString() << rep("OLD", "NEW", true, false, false, false)
        << QStringList{rt, kRule, "REPTEXT", "OLD", "NEW", "Y", "N", "N", "N", "N", "N", kRule};
    // "Process BLOCKS" answers both: inside the block definitions, and the attributes.
    QTest::newRow("appended; dimensions and blocks")
        << QStringLiteral("ZOOM E") << rep("Rev A", "Rev B", false, true, true, false)
        << QStringList{"ZOOM E", rt, kRule, "REPTEXT", "Rev A", "Rev B", "N", "Y", "Y", "Y", "N", "N", kRule};
    // MText is one more answer of the same call: each text is looked at once.
    QTest::newRow("only MTEXT") << QString() << rep("OLD", "NEW", false, false, false, true)
                                << QStringList{rt, kRule, "REPTEXT", "OLD", "NEW", "N", "N", "N", "N", "Y", "N", kRule};
    // A script ending in a line end gets the load line after an empty line, as typed; tags stay.
    QTest::newRow("everything, an empty replacement, a script with its own line end")
        << QStringLiteral("LINE\r\n") << rep("$TAG1$", "", true, true, true, true, true)
        << QStringList{"LINE", "", rt, kRule, "REPTEXT", "$TAG1$", "", "Y", "Y", "Y", "Y", "Y", "Y", kRule};
}

void tst_TextSearchScripts::repText() {
    QFETCH(QString, userScript);
    QFETCH(RepTextInput, input);
    QFETCH(QStringList, expected);
    const QString script = repTextScript(userScript, kAppDir, input);
    QCOMPARE(lines(script), expected);
    // A line end after the closing rule would be one more empty line in the script, so its absence
    // is checked by itself.
    QVERIFY(!script.endsWith(QLatin1String("\r\n")));
}

// The expected answers are the pattern, then blocks, then locked layers, then the report name. The
// two flags stand between the texts, unlike in REPTEXT, where they follow both.
void tst_TextSearchScripts::logText_data() {
    QTest::addColumn<QString>("userScript");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("report");
    QTest::addColumn<LogTextScope>("scope");
    QTest::addColumn<QStringList>("expected");
    const QString lt = load("LOG_TEXT.LSP");
    QTest::newRow("the defaults") << QString() << kLogTextPatternDefault << kLogTextReportDefault << LogTextScope{}
                                  << QStringList{
                                         lt,   kRule, "LOG_TEXT", "*SEARCH TEXT*", "N", "N", "Brixondel-TextLog.txt",
                                         kRule};
    // Only the load line has its backslashes turned; the report path goes out as typed.
    QTest::newRow("a report path with backslashes, appended")
        << QStringLiteral("ZOOM E") << QStringLiteral("~*[0-9]*") << QStringLiteral("C:\\Reports\\Text.lst")
        << LogTextScope{}
        << QStringList{"ZOOM E", lt, kRule, "LOG_TEXT", "~*[0-9]*", "N", "N", "C:\\Reports\\Text.lst", kRule};
    // An input left empty still takes up its line. Dropping the empty pattern would make the first
    // "N" the pattern and move the rest up by one.
    QTest::newRow("empty inputs are empty lines") << QString() << QString() << QString() << LogTextScope{}
                                                  << QStringList{lt, kRule, "LOG_TEXT", "", "N", "N", "", kRule};
    // The first member of the scope gives the first answer and the second member the second, so
    // {true, false} becomes "Y", "N". This row and the next set one each, which would expose a
    // swap.
    QTest::newRow("inside blocks") << QString() << QStringLiteral("A*") << QStringLiteral("a.txt")
                                   << LogTextScope{true, false}
                                   << QStringList{lt, kRule, "LOG_TEXT", "A*", "Y", "N", "a.txt", kRule};
    QTest::newRow("locked and frozen layers")
        << QString() << QStringLiteral("A*") << QStringLiteral("a.txt") << LogTextScope{false, true}
        << QStringList{lt, kRule, "LOG_TEXT", "A*", "N", "Y", "a.txt", kRule};
}

void tst_TextSearchScripts::logText() {
    QFETCH(QString, userScript);
    QFETCH(QString, pattern);
    QFETCH(QString, report);
    QFETCH(LogTextScope, scope);
    QFETCH(QStringList, expected);
    QCOMPARE(lines(logTextScript(userScript, kAppDir, pattern, report, scope)), expected);
}

// The report name is the only answer here, so two calls cover it without a table: the default name
// on an empty script, and an empty name appended to a script.
void tst_TextSearchScripts::limitsOut() {
    const QString lo = load("LIMITS_OUT.LSP");
    QCOMPARE(lines(limitsOutScript(QString(), kAppDir, kLimitsReportDefault)),
             (QStringList{lo, kRule, "LIMITS_OUT", "Brixondel-Limits.csv", kRule}));
    QCOMPARE(lines(limitsOutScript(QStringLiteral("ZOOM E"), kAppDir, QString())),
             (QStringList{"ZOOM E", lo, kRule, "LIMITS_OUT", "", kRule}));
}

// The last member of the input picks the route: an empty project gives the REPTEXT call, a named
// one the VBA lines. The VBA row sets the locked layers flag as well, and its expected lines show
// no trace of it.
void tst_TextSearchScripts::mtext_data() {
    QTest::addColumn<QString>("userScript");
    QTest::addColumn<MtextInput>("input");
    QTest::addColumn<QStringList>("expected");
    const QString rt = load("REPTEXT.LSP");
    // Multi-line and regular text, inside block definitions; no dimensions, no attributes.
    const QStringList call{kRule, "REPTEXT", "OLD", "NEW", "Y", "N", "Y", "N", "Y", "N", kRule};
    QTest::newRow("empty script") << QString() << MtextInput{"OLD", "NEW", false, QString()} << QStringList{rt} + call;
    QTest::newRow("appended") << QStringLiteral("ZOOM E") << MtextInput{"OLD", "NEW", false, QString()}
                              << QStringList{"ZOOM E", rt} + call;
    QTest::newRow("locked and frozen layers too")
        << QString() << MtextInput{"OLD", "NEW", true, QString()}
        << QStringList{rt, kRule, "REPTEXT", "OLD", "NEW", "Y", "N", "Y", "N", "Y", "Y", kRule};
    // The user's own project: no AutoLISP, the project named where it is, with forward slashes.
    QTest::newRow("a VBA project") << QStringLiteral("ZOOM E")
                                   << MtextInput{"OLD", "NEW", true, QStringLiteral("C:\\CAD\\Mtext.dvb")}
                                   << QStringList{"ZOOM E"} +
                                          kVbaMtext(QStringLiteral("C:/CAD/Mtext.dvb"), "OLD", "NEW");
}

void tst_TextSearchScripts::mtext() {
    QFETCH(QString, userScript);
    QFETCH(MtextInput, input);
    QFETCH(QStringList, expected);
    QCOMPARE(lines(mtextScript(userScript, kAppDir, input)), expected);
}

void tst_TextSearchScripts::loadLine_data() {
    QTest::addColumn<QString>("appDir");
    QTest::addColumn<QString>("line");
    QTest::newRow("drive path") << QStringLiteral("c:\\Program Files\\Brixondel")
                                << QStringLiteral("(LOAD \"C:/PROGRAM FILES/BRIXONDEL/LISP/REPTEXT.LSP\")");
    // Both leading backslashes must survive as two slashes, since a share path with only one would
    // name a folder on the current drive.
    QTest::newRow("network share") << QStringLiteral("\\\\srv\\cad\\brx")
                                   << QStringLiteral("(LOAD \"//SRV/CAD/BRX/LISP/REPTEXT.LSP\")");
    QTest::newRow("posix") << QStringLiteral("/opt/brixondel")
                           << QStringLiteral("(LOAD \"/OPT/BRIXONDEL/LISP/REPTEXT.LSP\")");
}

void tst_TextSearchScripts::loadLine() {
    QFETCH(QString, appDir);
    QFETCH(QString, line);
    QCOMPARE(lispLoadLine(appDir, QStringLiteral("REPTEXT.LSP")), line);
    // A whole script built on an empty user script has to start with the very same line, which
    // ties the builder to the path rule tested above.
    QCOMPARE(lines(repTextScript(QString(), appDir, RepTextInput())).first(), line);
}

// The default reports hold no tag and name no folder, so that after the composer's tag
// replacement the AutoLISP commands still put them into the user's documents folder, which the
// user can write, rather than into a folder beside the program, which a user often cannot.
void tst_TextSearchScripts::defaultReportsAfterTags() {
    // The fixed clock and made-up names keep the tag replacement independent of the machine and
    // the day of the run.
    ScriptedDialogs dialogs;
    platform::FixedClock clock{QDateTime(QDate(2009, 1, 5), QTime(14, 7, 9))};
    const QStringList queue{QStringLiteral("C:\\Jobs\\A-101.dwg")};
    const batch::TagSettings settings;
    const batch::TagContext context{
        clock, dialogs, queue, settings, QStringLiteral("C:\\Tools\\Brx"), "alice", QStringLiteral("BENCH")};
    const QString logLine = lines(logTextScript(QString(), kAppDir, kLogTextPatternDefault, kLogTextReportDefault))[6];
    const QString limitsLine = lines(limitsOutScript(QString(), kAppDir, kLimitsReportDefault))[3];
    for (const QString& line : {logLine, limitsLine}) {
        const QString report = batch::substituteTags(context, line, 1, queue[0], 1);
        QCOMPARE(report, line);
        // The colon is tested along with both slashes because a drive letter alone, as in
        // "C:Text.txt", also names a place.
        QVERIFY2(!report.contains(QLatin1Char('/')) && !report.contains(QLatin1Char('\\')) &&
                     !report.contains(QLatin1Char(':')),
                 qPrintable(report));
    }
    // The exact names also prove that the positions used above hit the report lines and not some
    // other line that happens to have no tag or folder.
    QCOMPARE(logLine, QStringLiteral("Brixondel-TextLog.txt"));
    QCOMPARE(limitsLine, QStringLiteral("Brixondel-Limits.csv"));
    QCOMPARE(dialogs.shown().size(), 0);
}

// No widget is created here, so the tests run on a core application and need no display. The moc
// file is included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(tst_TextSearchScripts)
#include "tst_TextSearchScripts.moc"
