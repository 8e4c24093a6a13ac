/*
 * Checks the title block wizard's logic without a window: the script it builds, the list of fields
 * it saves and loads, the example text for a tag and the list of tags to pick from. Most tests
 * start from a small content made of numbered rows, hand it to the code under test and compare the
 * result line by line or field by field. The examples run against a fixed clock and made-up user,
 * computer and tag values, so their results do not depend on the machine or the day.
 */
#include "ScriptedDialogs.h"
#include "batch/Tags.h"
#include "platform/Clock.h"
#include "wizards/TitleBlockScript.h"
#include "wizards/WizardCommon.h"

#include <QTest>

using namespace wizards;

// Lets the script table hold a whole wizard content as one cell.
Q_DECLARE_METATYPE(wizards::TitleBlockContent)

namespace {

// One filled row of the wizard, numbered from 1 as in the tag and field counts, while the arrays
// of the content start at 0.
struct Row {
    int number; // 1 to 50
    QString attribute;
    QString value;
};

// Rows not listed keep the values of a fresh content. The order of the list does not matter, since
// the number picks the place; a number given twice would leave the later row.
TitleBlockContent content(const QString& block, const QList<Row>& rows) {
    TitleBlockContent c;
    c.blockName = block;
    for (const Row& r : rows) {
        // Row 50 goes to index 49, the last one used. There is no range check, so a number outside
        // 1 to 50 must not be passed.
        c.attributes[r.number - 1] = r.attribute;
        c.values[r.number - 1] = r.value;
    }
    return c;
}

QStringList lines(const QString& script) {
    return script.split(QStringLiteral("\r\n"));
}

// The expected line for the folder C:\Tools\App, spelled out so that the script tests do not lean
// on titleBlockLoadLine.
const QString kLoad = QStringLiteral("(LOAD \"C:/TOOLS/APP/LISP/TB_WIZ1.LSP\")");

} // namespace

class tst_TitleBlockScript : public QObject {
    Q_OBJECT

private slots:
    void script_data();
    void script();
    void loadLine_data();
    void loadLine();
    void fileFields();
    void examples_data();
    void examples();
    void pickList();
};

// The load line appears once, however many rows follow. Each filled row then adds a rule, the
// command, the quoted block name, the attribute and the value, and one REGEN with a closing rule
// ends the script.
void tst_TitleBlockScript::script_data() {
    QTest::addColumn<QString>("userScript");
    QTest::addColumn<TitleBlockContent>("content");
    QTest::addColumn<QStringList>("expected");

    const Row date{1, QStringLiteral("DATE"), QStringLiteral("$DATE$")};
    const Row drawn{2, QStringLiteral("DRAWN"), QStringLiteral("$TAG5$")};
    QTest::newRow("two rows on an empty script")
        << QString() << content(QStringLiteral("TITLE"), {date, drawn})
        << QStringList{kLoad,     kRule,       "TB_WIZ1", "\"TITLE\"", "DATE",  "$DATE$", kRule,
                       "TB_WIZ1", "\"TITLE\"", "DRAWN",   "$TAG5$",    "REGEN", kRule};
    // The user script gets a line end before the load line, so that "ZOOM E" and the load
    // expression do not run together.
    QTest::newRow("appended to a one-line script")
        << QStringLiteral("ZOOM E") << content(QStringLiteral("TITLE"), {date})
        << QStringList{"ZOOM E", kLoad, kRule, "TB_WIZ1", "\"TITLE\"", "DATE", "$DATE$", "REGEN", kRule};
    // The rule belongs to the row that follows it, so with no rows there is none between the load
    // line and REGEN.
    QTest::newRow("an empty wizard") << QString() << TitleBlockContent() << QStringList{kLoad, "REGEN", kRule};
    // Rows go out in their order wherever they stand on the tabs; empty rows leave no trace, a
    // row with one half filled keeps an empty line for the other; only the block name is quoted.
    QTest::newRow("rows 50, 3 and 12, one half each")
        << QString()
        << content(QStringLiteral("TB A1"), {{50, QStringLiteral("REV"), QStringLiteral("B")},
                                             {3, QString(), QStringLiteral("Issued for construction")},
                                             {12, QStringLiteral("CHECKED"), QString()}})
        << QStringList{kLoad,     kRule,       "TB_WIZ1",   "\"TB A1\"", "",      "Issued for construction",
                       kRule,     "TB_WIZ1",   "\"TB A1\"", "CHECKED",   "",      kRule,
                       "TB_WIZ1", "\"TB A1\"", "REV",       "B",         "REGEN", kRule};
    // A stray blank after a name would make it match nothing; values keep theirs.
    QTest::newRow("blanks around the names, not the values")
        << QString()
        << content(QStringLiteral(" TITLE "),
                   {{1, QStringLiteral("DATE "), QStringLiteral(" $DATE$ ")}, {2, QStringLiteral("  "), QString()}})
        << QStringList{kLoad, kRule, "TB_WIZ1", "\"TITLE\"", "DATE", " $DATE$ ", "REGEN", kRule};
}

void tst_TitleBlockScript::script() {
    QFETCH(QString, userScript);
    // The fetched variable takes the name of its column and hides the helper function content
    // within this test.
    QFETCH(TitleBlockContent, content);
    QFETCH(QStringList, expected);
    const QString out = titleBlockScript(userScript, QStringLiteral("C:\\Tools\\App"), content);
    QCOMPARE(lines(out), expected);
    // The closing rule has no line end after it.
    QVERIFY(out.endsWith(kRule));
}

void tst_TitleBlockScript::loadLine_data() {
    QTest::addColumn<QString>("appDir");
    QTest::addColumn<QString>("expected");
    // QTest turns plain string literals streamed into a row into QString, which is why they fit
    // the QString columns without a wrapper.
    QTest::newRow("the example") << "C:\\Tools\\App"
                                 << "(LOAD \"C:/TOOLS/APP/LISP/TB_WIZ1.LSP\")";
    QTest::newRow("lower case, blanks") << "d:\\program files\\brixondel"
                                        << "(LOAD \"D:/PROGRAM FILES/BRIXONDEL/LISP/TB_WIZ1.LSP\")";
    QTest::newRow("network share") << "\\\\srv\\cad\\brx"
                                   << "(LOAD \"//SRV/CAD/BRX/LISP/TB_WIZ1.LSP\")";
    // Capitals apply to this path too, even though letter case matters on many systems that use
    // such paths.
    QTest::newRow("forward slashes stay") << "/opt/brx"
                                          << "(LOAD \"/OPT/BRX/LISP/TB_WIZ1.LSP\")";
}

void tst_TitleBlockScript::loadLine() {
    QFETCH(QString, appDir);
    QFETCH(QString, expected);
    QCOMPARE(titleBlockLoadLine(appDir), expected);
}

// The 101 fields of the file format, and a short file filling only the fields it reaches.
void tst_TitleBlockScript::fileFields() {
    // Only the first and last rows are filled, which puts known text at both ends of the attribute
    // and value ranges.
    TitleBlockContent c = content(QStringLiteral("TITLE"), {{1, QStringLiteral("DATE"), QStringLiteral("$DATE$")},
                                                            {50, QStringLiteral("REV"), QStringLiteral("C")}});
    const QStringList f = c.toLines();
    // One block name, 50 attributes and 50 values make 101. Attribute n is field n and value n is
    // field 50 + n, so the value of row 50 lands in field 100.
    QCOMPARE(f.size(), 101);
    QCOMPARE(f[0], QStringLiteral("TITLE"));
    QCOMPARE(f[1], QStringLiteral("DATE"));
    QCOMPARE(f[50], QStringLiteral("REV"));
    QCOMPARE(f[51], QStringLiteral("$DATE$"));
    QCOMPARE(f[100], QStringLiteral("C"));

    // The round trip is compared through toLines, so all 101 fields count, the empty ones
    // included.
    TitleBlockContent back;
    back.applyLines(f);
    QCOMPARE(back.toLines(), f);

    // Three lines: the block name and the first two attributes; everything after keeps its text.
    TitleBlockContent old = content(QStringLiteral("OLD"), {{2, QStringLiteral("A2"), QStringLiteral("V2")},
                                                            {3, QStringLiteral("A3"), QStringLiteral("V3")}});
    // The third line is empty but present, so it clears the second attribute, which was "A2". A
    // field that is given and empty differs from one the list does not reach: value 2 would be
    // field 52 and stays "V2".
    old.applyLines({QStringLiteral("NEW"), QStringLiteral("N1"), QString()});
    QCOMPARE(old.blockName, QStringLiteral("NEW"));
    QCOMPARE(old.attributes[0], QStringLiteral("N1"));
    QCOMPARE(old.attributes[1], QString());
    QCOMPARE(old.attributes[2], QStringLiteral("A3"));
    QCOMPARE(old.values[1], QStringLiteral("V2"));
}

void tst_TitleBlockScript::examples_data() {
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected"); // "<keep>": no example, the label keeps its text

    // Day and month are both below 10 and differ, so missing zeros and swapped parts show up. The
    // afternoon hour tells the 12-hour form from the 24-hour one.
    const QDateTime monday(QDate(2009, 1, 5), QTime(14, 7, 9));
    QTest::newRow("$DATE$") << monday << "$DATE$"
                            << "Monday, Jan 5, 2009";
    QTest::newRow("$MM/DD/YY$") << monday << "$MM/DD/YY$"
                                << "01/05/09";
    QTest::newRow("$DD/MM/YY$") << monday << "$DD/MM/YY$"
                                << "05/01/09";
    QTest::newRow("$YY/MM/DD$") << monday << "$YY/MM/DD$"
                                << "09/01/05";
    QTest::newRow("$YYYY$") << monday << "$YYYY$"
                            << "2009";
    QTest::newRow("$YY$") << monday << "$YY$"
                          << "09";
    QTest::newRow("$MM$") << monday << "$MM$"
                          << "01";
    QTest::newRow("$DD$") << monday << "$DD$"
                          << "05";
    // Going back from January has to wrap into the year before: one month gives 12, and three
    // months, further down, give 10.
    QTest::newRow("$MM-1$ in January") << monday << "$MM-1$"
                                       << "12";
    // The expected month is 03, not 02. Going back with QDate::addMonths would stop at 28 February
    // and give 02, so it cannot simply be used for this tag.
    QTest::newRow("$MM-1$ on 31 March") << QDateTime(QDate(2009, 3, 31), QTime(9, 0)) << "$MM-1$"
                                        << "03";
    QTest::newRow("$MM-3$") << monday << "$MM-3$"
                            << "10";
    QTest::newRow("$TIME_12$") << monday << "$TIME_12$"
                               << "02:07:09 PM";
    // The hour has no leading zero in this form, unlike the 12-hour one, where 2 PM is written 02.
    QTest::newRow("$TIME_24$ morning") << QDateTime(QDate(2009, 1, 5), QTime(8, 7, 9)) << "$TIME_24$"
                                       << "8:07:09";
    // These tags get one fixed text in place of a value, as there is no current drawing in the
    // example context.
    for (const char* t : {"$SHEET$", "$FIRSTFILECHARS$", "$FILENAME$", "$FILEPATH$", "$FILEPATH-1$", "$FILEPATH-9$",
                          "$FILEDRIVE$", "$FILEDRIVE+4$", "$COUNTER$"})
        QTest::newRow(t) << monday << t << "(Output depends on file)";
    // The path is shown with the closing backslash that the context holds.
    QTest::newRow("$BRX_PATH$") << monday << "$BRX_PATH$"
                                << "C:\\Tools\\App\\";
    QTest::newRow("$FILECOUNTINQUEUE$") << monday << "$FILECOUNTINQUEUE$"
                                        << "7";
    QTest::newRow("$USER$") << monday << "$USER$"
                            << "alice";
    QTest::newRow("$COMPUTER$") << monday << "$COMPUTER$"
                                << "BENCH";
    QTest::newRow("$TAG1$") << monday << "$TAG1$"
                            << "value 1";
    // 50 is the highest user tag. Further down, $TAG51$ and $TAG01$ mark the limits: a number
    // above 50 or one with a leading zero is no user tag.
    QTest::newRow("$TAG50$") << monday << "$TAG50$"
                             << "value 50";
    // A user tag's text is shown as it stands, even when it holds a tag.
    QTest::newRow("$TAG7$ holds a tag") << monday << "$TAG7$"
                                        << "$FILENAME$";
    // An empty example differs from no example. In these rows, text that does not begin with a
    // dollar sign gives an empty one, even with a tag inside it, while text that begins with one
    // but is not exactly a known tag gives none.
    QTest::newRow("plain text") << monday << "J. Smith"
                                << "";
    QTest::newRow("empty") << monday << ""
                           << "";
    QTest::newRow("a tag inside text") << monday << "Rev $DATE$"
                                       << "";
    // Tags are compared exactly here: another case, other text or an unknown tag show nothing new.
    QTest::newRow("lower case") << monday << "$date$"
                                << "<keep>";
    QTest::newRow("a project tag") << monday << "$PROJECTTAG1$"
                                   << "<keep>";
    QTest::newRow("$TAG51$") << monday << "$TAG51$"
                             << "<keep>";
    QTest::newRow("$TAG01$") << monday << "$TAG01$"
                             << "<keep>";
    QTest::newRow("$FILENAME-PREV$") << monday << "$FILENAME-PREV$"
                                     << "<keep>";
    QTest::newRow("$DATE$ and more") << monday << "$DATE$ issued"
                                     << "<keep>";
    QTest::newRow("a dollar sign") << monday << "$"
                                   << "<keep>";
}

void tst_TitleBlockScript::examples() {
    QFETCH(QDateTime, now);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    platform::FixedClock clock(now);
    ScriptedDialogs dialogs;
    // The members are filled by position, so their order must follow the struct. The 7 is the
    // queue count that $FILECOUNTINQUEUE$ shows; it is unrelated to the 7 in the function below,
    // which picks the one user tag whose text looks like a tag itself.
    const ExampleContext context{
        clock,
        dialogs,
        QStringLiteral("C:\\Tools\\App\\"),
        7,
        QStringLiteral("alice"),
        QStringLiteral("BENCH"),
        [](int n) { return n == 7 ? QStringLiteral("$FILENAME$") : QStringLiteral("value %1").arg(n); }};
    const std::optional<QString> example = outputExample(text, context);
    if (expected == QLatin1String("<keep>"))
        QVERIFY2(!example, qPrintable(example.value_or(QString())));
    else
        QCOMPARE(example.value_or(QStringLiteral("<none>")), expected);
    // Working out an example must not ask the user anything, whichever tag the row holds.
    QCOMPARE(dialogs.shown().size(), 0);
}

// Positions matter here: entry 0 is empty, entries 1 to 29 are the general tags, and the user tags
// fill 30 to 79, so $TAGn$ stands at 29 + n. Adding a general tag shifts the numbers below.
void tst_TitleBlockScript::pickList() {
    const QStringList& l = tagPickList();
    QCOMPARE(l.size(), 80);
    QCOMPARE(l.first(), QString());
    QCOMPARE(l.mid(1, 4), (QStringList{"$DATE$", "$MM/DD/YY$", "$DD/MM/YY$", "$YY/MM/DD$"}));
    QCOMPARE(l.mid(27, 3), (QStringList{"$BRX_PATH$", "$USER$", "$COMPUTER$"}));
    QCOMPARE(l[30], QStringLiteral("$TAG1$"));
    QCOMPARE(l.last(), QStringLiteral("$TAG50$"));
    // Every entry is a tag the batch script replaces, each once.
    QStringList tags = l.mid(1);
    // removeDuplicates changes the list and returns how many entries it took out. Zero means that
    // the loop below still sees all 79 tags.
    QCOMPARE(tags.removeDuplicates(), 0);
    // The check goes one way: each tag offered must be known to the batch code, which may know
    // others that are not offered.
    for (const QString& t : tags)
        QVERIFY2(batch::tagList().contains(t), qPrintable(t));
}

// The tests create no widgets, so a core application is enough and no display is needed.
QTEST_GUILESS_MAIN(tst_TitleBlockScript)
#include "tst_TitleBlockScript.moc"
