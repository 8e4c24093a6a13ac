#include "ScriptedDialogs.h"
#include "batch/Tags.h"
#include "platform/Clock.h"
#include "wizards/TextSearchScripts.h"
#include "wizards/WizardCommon.h"

#include <QTest>

using namespace wizards;

Q_DECLARE_METATYPE(wizards::RepTextInput)

namespace {

const QString kAppDir = QStringLiteral("C:\\Tools\\App");

QStringList lines(const QString& script) {
    return script.split(QStringLiteral("\r\n"));
}

QString load(const char* file) {
    return QStringLiteral("(LOAD \"C:/TOOLS/APP/LISP/%1\")").arg(QLatin1String(file));
}

RepTextInput rep(const QString& search, const QString& replacement, bool text, bool dims, bool blocks, bool mtext) {
    RepTextInput in;
    in.search = search;
    in.replacement = replacement;
    in.regularText = text;
    in.dimensions = dims;
    in.blocks = blocks;
    in.mtext = mtext;
    return in;
}

const QStringList kMtext(const QString& search, const QString& replacement) {
    return {"-VBALOAD \"$BRX_PATH$LISP/Mtext.dvb\"",
            "-VBARUN MTEXT.SearchAndReplace",
            search,
            replacement,
            "VBAUNLOAD \"$BRX_PATH$LISP/Mtext.dvb\"",
            kRule};
}

} // namespace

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
    void logTextDefaultReportAfterTags();
};

void tst_TextSearchScripts::repText_data() {
    QTest::addColumn<QString>("userScript");
    QTest::addColumn<RepTextInput>("input");
    QTest::addColumn<QStringList>("expected");

    const QString rt = load("REPTEXT.LSP");
    QTest::newRow("OLD by NEW in regular text only, on an empty script")
        << QString() << rep("OLD", "NEW", true, false, false, false)
        << QStringList{rt, kRule, "REPTEXT", "OLD", "NEW", "Y", "N", "N", "ALL", "", kRule};
    QTest::newRow("appended; dimensions and blocks take a second yes")
        << QStringLiteral("ZOOM E") << rep("Rev A", "Rev B", false, true, true, false)
        << QStringList{"ZOOM E", rt, kRule, "REPTEXT", "Rev A", "Rev B", "N", "Y", "Y", "Y", "ALL", "", kRule};
    QStringList onlyMtext{rt, kRule, "REPTEXT", "OLD", "NEW", "N", "N", "N", "ALL", "", kRule};
    onlyMtext += kMtext("OLD", "NEW");
    QTest::newRow("only MTEXT still writes the whole REPTEXT block first")
        << QString() << rep("OLD", "NEW", false, false, false, true) << onlyMtext;
    QStringList all{"LINE", "", rt, kRule, "REPTEXT", "$TAG1$", "", "Y", "Y", "Y", "Y", "ALL", "", kRule};
    all += kMtext("$TAG1$", "");
    // A script ending in a line end gets the load line after an empty line, as typed; tags stay.
    QTest::newRow("everything, an empty replacement, a script with its own line end")
        << QStringLiteral("LINE\r\n") << rep("$TAG1$", "", true, true, true, true) << all;
}

void tst_TextSearchScripts::repText() {
    QFETCH(QString, userScript);
    QFETCH(RepTextInput, input);
    QFETCH(QStringList, expected);
    const QString script = repTextScript(userScript, kAppDir, input);
    QCOMPARE(lines(script), expected);
    QVERIFY(!script.endsWith(QLatin1String("\r\n")));
}

void tst_TextSearchScripts::logText_data() {
    QTest::addColumn<QString>("userScript");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("report");
    QTest::addColumn<QStringList>("expected");
    const QString lt = load("LOG_TEXT.LSP");
    QTest::newRow("the defaults")
        << QString() << kLogTextPatternDefault << kLogTextReportDefault
        << QStringList{lt, kRule, "LOG_TEXT", "*SEARCH TEXT*", "ALL", "", "$BRX_PATH$DATA/$USER$-TextLog.lst", kRule};
    // Only the load line has its backslashes turned; the report path goes out as typed.
    QTest::newRow("a report path with backslashes, appended")
        << QStringLiteral("ZOOM E") << QStringLiteral("~*[0-9]*") << QStringLiteral("C:\\Reports\\Text.lst")
        << QStringList{"ZOOM E", lt, kRule, "LOG_TEXT", "~*[0-9]*", "ALL", "", "C:\\Reports\\Text.lst", kRule};
    QTest::newRow("empty inputs are empty lines")
        << QString() << QString() << QString() << QStringList{lt, kRule, "LOG_TEXT", "", "ALL", "", "", kRule};
}

void tst_TextSearchScripts::logText() {
    QFETCH(QString, userScript);
    QFETCH(QString, pattern);
    QFETCH(QString, report);
    QFETCH(QStringList, expected);
    QCOMPARE(lines(logTextScript(userScript, kAppDir, pattern, report)), expected);
}

void tst_TextSearchScripts::limitsOut() {
    const QString lo = load("LIMITS_OUT.LSP");
    QCOMPARE(lines(limitsOutScript(QString(), kAppDir, kLimitsReportDefault)),
             (QStringList{lo, kRule, "LIMITS_OUT", "C:\\LIMITS_OUT.CSV", kRule}));
    QCOMPARE(lines(limitsOutScript(QStringLiteral("ZOOM E"), kAppDir, QString())),
             (QStringList{"ZOOM E", lo, kRule, "LIMITS_OUT", "", kRule}));
}

void tst_TextSearchScripts::mtext_data() {
    QTest::addColumn<QString>("userScript");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("empty script") << QString() << kMtext("OLD", "NEW");
    QTest::newRow("appended") << QStringLiteral("ZOOM E") << QStringList{"ZOOM E"} + kMtext("OLD", "NEW");
}

// No AutoLISP load line: the project is named by $BRX_PATH$, which the batch script replaces.
void tst_TextSearchScripts::mtext() {
    QFETCH(QString, userScript);
    QFETCH(QStringList, expected);
    QCOMPARE(lines(mtextScript(userScript, QStringLiteral("OLD"), QStringLiteral("NEW"))), expected);
}

void tst_TextSearchScripts::loadLine_data() {
    QTest::addColumn<QString>("appDir");
    QTest::addColumn<QString>("line");
    QTest::newRow("drive path") << QStringLiteral("c:\\Program Files\\Brixondel")
                                << QStringLiteral("(LOAD \"C:/PROGRAM FILES/BRIXONDEL/LISP/REPTEXT.LSP\")");
    QTest::newRow("network share") << QStringLiteral("\\\\srv\\cad\\brx")
                                   << QStringLiteral("(LOAD \"//SRV/CAD/BRX/LISP/REPTEXT.LSP\")");
    QTest::newRow("posix") << QStringLiteral("/opt/brixondel")
                           << QStringLiteral("(LOAD \"/OPT/BRIXONDEL/LISP/REPTEXT.LSP\")");
}

void tst_TextSearchScripts::loadLine() {
    QFETCH(QString, appDir);
    QFETCH(QString, line);
    QCOMPARE(lispLoadLine(appDir, QStringLiteral("REPTEXT.LSP")), line);
    QCOMPARE(lines(repTextScript(QString(), appDir, RepTextInput())).first(), line);
}

// The composer's tag replacement makes the log-text default the user's own file in DATA.
void tst_TextSearchScripts::logTextDefaultReportAfterTags() {
    ScriptedDialogs dialogs;
    platform::FixedClock clock{QDateTime(QDate(2009, 1, 5), QTime(14, 7, 9))};
    const QStringList queue{QStringLiteral("C:\\Jobs\\A-101.dwg")};
    const batch::TagSettings settings;
    const batch::TagContext context{
        clock, dialogs, queue, settings, QStringLiteral("C:\\Tools\\Brx"), "alice", QStringLiteral("BENCH")};
    const QString line = lines(logTextScript(QString(), kAppDir, kLogTextPatternDefault, kLogTextReportDefault))[6];
    QCOMPARE(batch::substituteTags(context, line, 1, queue[0], 1),
             QStringLiteral("C:/Tools/Brx/DATA/alice-TextLog.lst"));
    QCOMPARE(dialogs.shown().size(), 0);
}

QTEST_GUILESS_MAIN(tst_TextSearchScripts)
#include "tst_TextSearchScripts.moc"
