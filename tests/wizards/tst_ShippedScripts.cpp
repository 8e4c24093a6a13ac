// The AutoLISP commands, the VBA module and the reset script the program ships are run by AutoCAD,
// which no test here has; these checks read them as AutoCAD would load them and hold them to what
// the wizards' scripts and a batch over many drawings need of them.

#include "LispSource.h"
#include "wizards/TextSearchScripts.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

QString shipped(const QString& relative, QString* problem) {
    return lisp::readShipped(QStringLiteral(BRIXONDEL_DATA_DIR "/") + relative, problem);
}

QStringList lines(const QString& text) {
    QString t = text;
    if (t.endsWith(QLatin1String("\r\n")))
        t.chop(2);
    return t.split(QStringLiteral("\r\n"));
}

// The command the wizard's script calls, from the line after its load line and rule, and the file
// the load line names.
struct Call {
    QString file;
    QString command;
};

Call callOf(const QString& script) {
    const QStringList l = lines(script);
    static const QRegularExpression load(QStringLiteral("^\\(LOAD \".*/LISP/([^/\"]+)\"\\)$"));
    return {load.match(l.value(0)).captured(1), l.value(2)};
}

} // namespace

class tst_ShippedScripts : public QObject {
    Q_OBJECT

private slots:
    void lispCommand_data();
    void lispCommand();
    void mtextModule();
    void resetScript();
};

void tst_ShippedScripts::lispCommand_data() {
    QTest::addColumn<QString>("script"); // what the wizard writes
    QTest::addColumn<QStringList>("reads");
    QTest::addColumn<QStringList>("prompts");

    const QString app = QStringLiteral("C:\\App");
    wizards::RepTextInput in;
    QTest::newRow("REPTEXT") << wizards::repTextScript(QString(), app, in)
                             << QStringList{"getstring", "getstring", "getstring", "getstring",
                                            "getstring", "getstring", "ssget"}
                             << QStringList{"Search for", "Replace with", "regular TEXT",
                                            "DIMENSION",  "BLOCKS",       "Also in the attributes"};
    QTest::newRow("LOG_TEXT") << wizards::logTextScript(QString(), app, QString(), QString())
                              << QStringList{"getstring", "ssget", "getstring"}
                              << QStringList{"Text to log", "Report file"};
    QTest::newRow("LIMITS_OUT") << wizards::limitsOutScript(QString(), app, QString()) << QStringList{"getstring"}
                                << QStringList{"Report file"};
}

// Each command reads its answers in the order the wizard writes them, whole lines, before it
// touches the drawing or a file, and nothing it does can wait for input, stop the script or leave
// a system variable changed.
void tst_ShippedScripts::lispCommand() {
    QFETCH(QString, script);
    QFETCH(QStringList, reads);
    QFETCH(QStringList, prompts);

    const Call call = callOf(script);
    QCOMPARE(call.file, QString(call.command + QStringLiteral(".LSP")));
    QString problem;
    const QString source = shipped(QStringLiteral("LISP/") + call.file, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const lisp::Parse file = lisp::parse(source);
    problem = lisp::loadProblem(file);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    const QString head = QStringLiteral("(defun C:") + call.command + QLatin1Char(' ');
    const lisp::Form* command = nullptr;
    for (const lisp::Form& f : file.forms) {
        if (f.text.startsWith(head))
            command = &f;
    }
    QVERIFY2(command, qPrintable(head));
    // The error handler is local, so the caller's is back when the command ends.
    QVERIFY(command->text.startsWith(head + QStringLiteral("(/ *error* ")));
    const QString body = lisp::parse(command->text).code;

    // The reads, in the order they stand (the command runs straight through them).
    static const QRegularExpression read(QStringLiteral("\\((getstring|ssget)\\b"));
    QStringList found;
    qsizetype lastRead = -1;
    for (auto it = read.globalMatch(body); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        found.append(m.captured(1));
        lastRead = m.capturedStart();
    }
    QCOMPARE(found, reads);
    QCOMPARE(body.count(QStringLiteral("(getstring T \"")), reads.count(QStringLiteral("getstring")));
    qsizetype at = -1;
    for (const QString& p : prompts) {
        const qsizetype next = body.indexOf(p);
        QVERIFY2(next > at, qPrintable(p));
        at = next;
    }
    static const QRegularExpression work(
        QStringLiteral("\\((open|entmod|entget|ssname|sslength|tblnext|write-line|reptext-entity|reptext-attributes|"
                       "reptext-block-definitions)\\b"));
    const qsizetype firstWork = body.indexOf(work);
    QVERIFY(firstWork < 0 || firstWork > lastRead);

    const QString unsafe = lisp::unsafeCall(file.code);
    QVERIFY2(unsafe.isEmpty(), qPrintable(unsafe));
    // Selections: the one the script gives ("ALL" and its end), or the whole drawing without asking.
    static const QRegularExpression ssget(QStringLiteral("\\(ssget(\\s+\"([^\"]*)\")?"));
    int scriptSelections = 0;
    for (auto it = ssget.globalMatch(file.code); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(1).isEmpty())
            ++scriptSelections;
        else
            QCOMPARE(m.captured(2), QStringLiteral("_X"));
    }
    QCOMPARE(scriptSelections, int(reads.count(QStringLiteral("ssget"))));
    // Reports are added to, so that one file collects every drawing of a batch; an open report is
    // closed on the way out and by the error handler.
    static const QRegularExpression open(QStringLiteral("\\(open\\s+\\S+\\s+\"(\\w+)\"\\)"));
    int opens = 0;
    for (auto it = open.globalMatch(file.code); it.hasNext(); ++opens)
        QCOMPARE(it.next().captured(1), QStringLiteral("a"));
    if (opens > 0) {
        const qsizetype handler = body.indexOf(QStringLiteral("(defun *error*"));
        const lisp::Parse handlerForm = lisp::parse(body.mid(handler));
        QVERIFY(!handlerForm.forms.isEmpty());
        QVERIFY(handlerForm.forms.first().text.contains(QStringLiteral("(close ")));
        QVERIFY(body.count(QStringLiteral("(close ")) >= 2);
    }
}

// The macro the MText script runs, importable as module MTEXT, reading its two answers first.
void tst_ShippedScripts::mtextModule() {
    QString problem;
    const QString source = shipped(QStringLiteral("LISP/Mtext.bas"), &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const QStringList l = lines(source);
    QCOMPARE(l.first(), QStringLiteral("Attribute VB_Name = \"MTEXT\""));
    const QStringList script = lines(wizards::mtextScript(QString(), QStringLiteral("a"), QStringLiteral("b")));
    QCOMPARE(script[1], QStringLiteral("-VBARUN MTEXT.SearchAndReplace"));
    QCOMPARE(source.count(QStringLiteral("Public Sub SearchAndReplace()")), 1);

    const qsizetype sub = source.indexOf(QStringLiteral("Public Sub SearchAndReplace()"));
    const QString macro = source.mid(sub, source.indexOf(QStringLiteral("End Sub"), sub) - sub);
    QCOMPARE(macro.count(QStringLiteral("ThisDrawing.Utility.GetString(True, ")), 2);
    QVERIFY(macro.indexOf(QStringLiteral("On Error GoTo")) < macro.indexOf(QStringLiteral("GetString")));
    QVERIFY(macro.lastIndexOf(QStringLiteral("GetString")) < macro.indexOf(QStringLiteral("For Each")));
    // Nothing that waits for a pick or a box, runs commands or changes system variables.
    static const QRegularExpression unsafe(
        QStringLiteral("\\b(MsgBox|InputBox|GetEntity|GetPoint|GetKeyword|"
                       "SendCommand|SetVariable|Stop|End)\\b(?! (Sub|Function|If))"));
    const QRegularExpressionMatch m = unsafe.match(source);
    QVERIFY2(!m.hasMatch(), qPrintable(m.captured(0)));
}

// The reset script: common system variables back to their defaults, and AutoCAD ended.
void tst_ShippedScripts::resetScript() {
    QString problem;
    const QString source = shipped(QStringLiteral("DATA/reset.scr"), &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // The last answer needs its Enter too.
    QVERIFY(source.endsWith(QLatin1String("\r\n")));
    const QStringList l = lines(source);
    static const QRegularExpression setvar(QStringLiteral("^_\\.SETVAR ([A-Z]+) (\\S+)$"));
    QHash<QString, QString> values;
    for (qsizetype i = 0; i < l.size(); ++i) {
        const QString& line = l[i];
        // Every blank and line end is an Enter: an empty line would repeat the last command.
        QVERIFY2(!line.isEmpty() && line.trimmed() == line, qPrintable(QStringLiteral("line %1").arg(i + 1)));
        if (line.startsWith(QLatin1Char(';')) || i >= l.size() - 2)
            continue;
        const QRegularExpressionMatch m = setvar.match(line);
        QVERIFY2(m.hasMatch(), qPrintable(line));
        QVERIFY2(!values.contains(m.captured(1)), qPrintable(line));
        values.insert(m.captured(1), m.captured(2));
    }
    QCOMPARE(l.mid(l.size() - 2), (QStringList{"_.QUIT", "_Y"}));
    const QHash<QString, QString> defaults{{"FILEDIA", "1"}, {"CMDDIA", "1"},   {"ATTDIA", "0"}, {"ATTREQ", "1"},
                                           {"EXPERT", "0"},  {"CMDECHO", "1"},  {"NOMUTT", "0"}, {"OSMODE", "4133"},
                                           {"SDI", "0"},     {"PICKFIRST", "1"}};
    for (auto it = defaults.cbegin(); it != defaults.cend(); ++it)
        QCOMPARE(values.value(it.key()), it.value());
}

QTEST_GUILESS_MAIN(tst_ShippedScripts)
#include "tst_ShippedScripts.moc"
