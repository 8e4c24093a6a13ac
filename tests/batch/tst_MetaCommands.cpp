#include "batch/MetaCommands.h"

#include <QTest>

using batch::MetaKind;

namespace {

const char* const kNames[] = {
    "TestRunOn",    "TestRunOff", "DelayOn",       "DelayOff",       "SaveAsOn",           "SaveAsOff",
    "Prefix",       "Suffix",     "SameLocation",  "ThisLocation",   "TagTemplate",        "OverwriteOn",
    "OverwriteOff", "SortAuto",   "SortAscending", "SortDescending", "SmartSortAscending", "SmartSortDescending"};

// One line per command: its name, "=" and the value for value commands, "!" and the message
// when the closing quote is missing.
QStringList render(const QList<batch::MetaCommand>& commands) {
    QStringList out;
    for (const batch::MetaCommand& c : commands) {
        QString line = QLatin1String(kNames[int(c.kind)]);
        const bool valued = c.kind == MetaKind::Prefix || c.kind == MetaKind::Suffix ||
                            c.kind == MetaKind::ThisLocation || c.kind == MetaKind::TagTemplate;
        if (!c.error.isEmpty())
            line += QLatin1Char('!') + c.error;
        else if (valued)
            line += QLatin1Char('=') + c.value;
        out.append(line);
    }
    return out;
}

} // namespace

class tst_MetaCommands : public QObject {
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
};

void tst_MetaCommands::parse_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("includeSort");
    QTest::addColumn<QStringList>("expected");

    const QStringList none;
    QTest::newRow("empty script") << QString() << true << none;
    QTest::newRow("plain script") << "ZOOM E\r\n(setq a 1)\r\nQSAVE" << true << none;
    QTest::newRow("test run") << ";TESTRUN=TRUE" << false << QStringList{"TestRunOn"};
    QTest::newRow("any case, mid-line, inside a word")
        << "REGEN ;x TestRun=TrueLY\r\n_LAYER delay=FALSE" << false << QStringList{"TestRunOn", "DelayOff"};
    // Table order, not script order: SAVEAS comes after Test Run and wins.
    QTest::newRow("applied in table order")
        << ";SAVEAS=TRUE\r\n;TESTRUN=TRUE" << false << QStringList{"TestRunOn", "SaveAsOn"};
    QTest::newRow("both forms: the false form comes last")
        << ";TESTRUN=FALSE\r\n;TESTRUN=TRUE\r\n;SAVEAS=TRUE\r\n;SAVEAS=FALSE" << false
        << QStringList{"TestRunOn", "TestRunOff", "SaveAsOn", "SaveAsOff"};
    QTest::newRow("unknown and misspelt lines")
        << ";TESTRUN=MAYBE\r\n;SAVEAS = TRUE\r\n;SORT-ASCENDING\r\n;SAVEAS.SAMELOCATION=FALSE\r\n;DELAY TRUE" << true
        << none;

    QTest::newRow("prefix keeps its case") << ";SAVEAS.PREFIX=\"Old-\"" << false << QStringList{"Prefix=Old-"};
    QTest::newRow("keyword in any case") << ";saveas.Prefix=\"x\"" << false << QStringList{"Prefix=x"};
    QTest::newRow("empty value") << ";SAVEAS.PREFIX=\"\"" << false << QStringList{"Prefix="};
    QTest::newRow("value without quotes empties the box") << ";SAVEAS.PREFIX=OLD-" << false << QStringList{"Prefix="};
    QTest::newRow("blank before the quote") << ";SAVEAS.SUFFIX= \"-B\"" << false << QStringList{"Suffix="};
    QTest::newRow("missing closing quote")
        << "REGEN\r\n;SAVEAS.PREFIX=\"OLD-" << false << QStringList{"Prefix!There is an error in saveas.prefix=\""};
    // The next quote stands on another line: that is no closing quote of this value.
    QTest::newRow("closing quote on a later line")
        << ";SAVEAS.PREFIX=\"OLD-\r\n;SAVEAS.SUFFIX=\"-NEW\"" << false
        << QStringList{"Prefix!There is an error in saveas.prefix=\"", "Suffix=-NEW"};
    QTest::newRow("only the first occurrence counts")
        << ";SAVEAS.SUFFIX=\"A\"\r\n;SAVEAS.SUFFIX=\"B\"" << false << QStringList{"Suffix=A"};
    QTest::newRow("first occurrence without quote, second with one")
        << ";SAVEAS.SUFFIX=A\r\n;SAVEAS.SUFFIX=\"B\"" << false << QStringList{"Suffix=B"};
    QTest::newRow("folder with backslashes")
        << ";SAVEAS.THISLOCATION=\"D:\\OUT\\\"" << false << QStringList{"ThisLocation=D:\\OUT\\"};
    QTest::newRow("same location, then this location") << ";SAVEAS.THISLOCATION=\"X\"\r\n;SAVEAS.SAMELOCATION=TRUE"
                                                       << false << QStringList{"SameLocation", "ThisLocation=X"};
    QTest::newRow("template") << ";Tags.Template=\"Client A\"" << false << QStringList{"TagTemplate=Client A"};
    QTest::newRow("template without closing quote")
        << ";TAGS.TEMPLATE=\"CLIENT" << false << QStringList{"TagTemplate!There is an error in TAGs.template=\""};
    QTest::newRow("overwrite") << ";SAVEAS.OVERWRITE=FALSE\r\n;saveas.overwrite=true" << false
                               << QStringList{"OverwriteOn", "OverwriteOff"};
    // A value may hold a keyword; the keyword counts as well.
    QTest::newRow("keyword inside a value")
        << ";SAVEAS.PREFIX=\"testrun=true\"" << false << QStringList{"TestRunOn", "Prefix=testrun=true"};

    const QString sorts = QStringLiteral(";SORT.AUTO\r\n;SORT.ASCENDING");
    QTest::newRow("sorts left out") << sorts << false << none;
    QTest::newRow("sorts included") << sorts << true << QStringList{"SortAuto", "SortAscending"};
    QTest::newRow("smart sort ascending also sorts ascending")
        << ";SMARTSORT.ASCENDING" << true << QStringList{"SortAscending", "SmartSortAscending"};
    QTest::newRow("smart sort descending also sorts descending")
        << ";smartsort.descending" << true << QStringList{"SortDescending", "SmartSortDescending"};

    // The eighteen forms the script editor offers, values typed between the quotes.
    const QString all = QStringLiteral(";TESTRUN=FALSE\r\n;TESTRUN=TRUE\r\n;DELAY=FALSE\r\n;DELAY=TRUE\r\n"
                                       ";SAVEAS=FALSE\r\n;SAVEAS=TRUE\r\n;SAVEAS.PREFIX=\"P-\"\r\n"
                                       ";SAVEAS.SUFFIX=\"-S\"\r\n;SAVEAS.SAMELOCATION=TRUE\r\n"
                                       ";SAVEAS.THISLOCATION=\"C:\\OUT\"\r\n;SAVEAS.OVERWRITE=TRUE\r\n"
                                       ";SAVEAS.OVERWRITE=FALSE\r\n;TAGS.TEMPLATE=\"T\"\r\n;SORT.AUTO\r\n"
                                       ";SORT.ASCENDING\r\n;SORT.DESCENDING\r\n;SMARTSORT.ASCENDING\r\n"
                                       ";SMARTSORT.DESCENDING\r\n");
    QTest::newRow("every form") << all << true
                                << QStringList{"TestRunOn",
                                               "TestRunOff",
                                               "DelayOn",
                                               "DelayOff",
                                               "SaveAsOn",
                                               "SaveAsOff",
                                               "Prefix=P-",
                                               "Suffix=-S",
                                               "SameLocation",
                                               "ThisLocation=C:\\OUT",
                                               "TagTemplate=T",
                                               "OverwriteOn",
                                               "OverwriteOff",
                                               "SortAuto",
                                               "SortAscending",
                                               "SortDescending",
                                               "SmartSortAscending",
                                               "SmartSortDescending"};
}

void tst_MetaCommands::parse() {
    QFETCH(QString, script);
    QFETCH(bool, includeSort);
    QFETCH(QStringList, expected);
    QCOMPARE(render(batch::parseMetaCommands(script, includeSort)), expected);
}

QTEST_GUILESS_MAIN(tst_MetaCommands)
#include "tst_MetaCommands.moc"
