// The AutoLISP commands, the VBA module and the reset script the program ships are run by AutoCAD,
// which no test here has; these checks read them as AutoCAD would load them and hold them to what
// the wizards' scripts and a batch over many drawings need of them, and read the wizards' scripts
// as AutoCAD would work through them.

#include "LispSource.h"
#include "wizards/LayoutScript.h"
#include "wizards/OtherScripts.h"
#include "wizards/TextSearchScripts.h"
#include "wizards/TitleBlockScript.h"
#include "wizards/WizardCommon.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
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

const QString kLispDir = QStringLiteral(BRIXONDEL_DATA_DIR "/LISP");

// The shipped AutoLISP files, by name.
QStringList lispFiles() {
    return QDir(kLispDir).entryList({QStringLiteral("*.lsp")}, QDir::Files, QDir::Name);
}

// The shipped file of that name in any letter case, as Windows finds it; empty when none.
QString shippedLisp(const QString& name) {
    for (const QString& f : lispFiles()) {
        if (f.compare(name, Qt::CaseInsensitive) == 0)
            return f;
    }
    return {};
}

// How many whole-line answers the macro of the VBA module reads.
int macroAnswers() {
    QString problem;
    const QString source = shipped(QStringLiteral("LISP/Mtext.bas"), &problem);
    const qsizetype sub = source.indexOf(QStringLiteral("Public Sub SearchAndReplace()"));
    if (!problem.isEmpty() || sub < 0)
        return -1;
    const QString macro = source.mid(sub, source.indexOf(QStringLiteral("End Sub"), sub) - sub);
    return int(macro.count(QStringLiteral("GetString(True, ")));
}

// How many of the lines after line i the AutoCAD command on line i reads, for the commands the
// wizards write; -1 for a line that is none of them.
int builtInAnswers(const QStringList& l, qsizetype i) {
    const QString& c = l[i];
    if (c == QLatin1String("REGEN") || c.startsWith(QLatin1String("_EXPERT ")))
        return 0;
    if (c == QLatin1String("-PURGE")) // the kind, the names, whether to ask for each
        return 3;
    if (c == QLatin1String("_-PSETUPIN")) // the drawing, the page setup
        return 2;
    if (c == QLatin1String("-LAYOUT")) {
        const QString option = l.value(i + 1);
        if (option == QLatin1String("COPY") || option == QLatin1String("RENAME"))
            return 3;
        if (option == QLatin1String("DELETE") || option == QLatin1String("NEW"))
            return 2;
        return -1;
    }
    if (c == QLatin1String("-VBARUN MTEXT.SearchAndReplace"))
        return macroAnswers();
    // The project is the answer on the same line.
    if (c.startsWith(QLatin1String("-VBALOAD \"")) || c.startsWith(QLatin1String("VBAUNLOAD \"")))
        return 0;
    return -1;
}

// Works through a user script as AutoCAD does, line by line: a comment, a load line, a command
// and the answers it reads, the next command. Every load line must name a file the program ships
// (in its LISP folder under appDir), every VBA project a file that exists, and every other line
// that is not an answer must be an AutoCAD command the wizards use or a command that a file loaded
// before defines; each command takes exactly as many lines as it reads. Empty when all is well,
// else the first fault.
QString readScript(const QString& script, const QString& appDir) {
    const QStringList l = lines(script);
    static const QRegularExpression load(QStringLiteral("^\\(LOAD \"(.*)/LISP/([^/\"]+)\"\\)$"));
    static const QRegularExpression project(QStringLiteral("^-?VBA(UN)?LOAD \"(.*)\"$"));
    const QString lispFolder = appDir.toUpper().replace(QLatin1Char('\\'), QLatin1Char('/'));
    QHash<QString, int> defined; // the commands of the files loaded so far
    for (qsizetype i = 0; i < l.size();) {
        const QString& line = l[i];
        const QString where = QStringLiteral("line %1 (%2): ").arg(i + 1).arg(line);
        if (line.startsWith(QLatin1Char(';'))) {
            ++i;
            continue;
        }
        if (const QRegularExpressionMatch m = load.match(line); m.hasMatch()) {
            const QString file = shippedLisp(m.captured(2));
            if (m.captured(1) != lispFolder || file.isEmpty())
                return where + QStringLiteral("loads a file the program does not ship");
            QString problem;
            const lisp::Parse parsed = lisp::parse(shipped(QStringLiteral("LISP/") + file, &problem));
            if (!problem.isEmpty() || !lisp::loadProblem(parsed).isEmpty())
                return where + QStringLiteral("loads a file that does not load cleanly");
            defined.insert(lisp::commandAnswers(parsed));
            ++i;
            continue;
        }
        if (const QRegularExpressionMatch m = project.match(line); m.hasMatch() && !QFileInfo(m.captured(2)).isFile())
            return where + QStringLiteral("names a VBA project that does not exist");
        const int answers = defined.contains(line.toUpper()) ? defined.value(line.toUpper()) : builtInAnswers(l, i);
        if (answers < 0)
            return where + QStringLiteral("is neither an AutoCAD command nor one a loaded file defines");
        if (i + answers >= l.size())
            return where + QStringLiteral("the script ends before its %1 answers").arg(answers);
        i += 1 + answers;
    }
    return {};
}

} // namespace

class tst_ShippedScripts : public QObject {
    Q_OBJECT

private slots:
    void lispCommand_data();
    void lispCommand();
    void everyLispFile_data();
    void everyLispFile();
    void sharedHelpersAgree();
    void wizardScripts_data();
    void wizardScripts();
    void mtextModule();
    void resetScript();

private:
    QTemporaryDir m_vba; // a VBA project of the user's own
};

void tst_ShippedScripts::lispCommand_data() {
    QTest::addColumn<QString>("script"); // what the wizard writes
    QTest::addColumn<QStringList>("reads");
    QTest::addColumn<QStringList>("prompts");

    const QString app = QStringLiteral("C:\\App");
    wizards::RepTextInput in;
    QTest::newRow("REPTEXT") << wizards::repTextScript(QString(), app, in) << QStringList(8, "getstring")
                             << QStringList{"Search for", "Replace with", "regular TEXT", "DIMENSION",
                                            "BLOCKS",     "attributes",   "MTEXT",        "locked and frozen"};
    QTest::newRow("LOG_TEXT") << wizards::logTextScript(QString(), app, QString(), QString())
                              << QStringList(4, "getstring")
                              << QStringList{"Text to log", "BLOCKS", "locked and frozen", "Report file"};
    QTest::newRow("LIMITS_OUT") << wizards::limitsOutScript(QString(), app, QString()) << QStringList{"getstring"}
                                << QStringList{"Report file"};
    wizards::TitleBlockContent title;
    title.blockName = QStringLiteral("TITLE");
    title.attributes[0] = QStringLiteral("DATE");
    QTest::newRow("TB_WIZ1") << wizards::titleBlockScript(QString(), app, title) << QStringList(3, "getstring")
                             << QStringList{"Block name", "Attribute tag", "New value"};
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
    const QString body = lisp::parse(command->text).code;
    // The work runs through brx-run, which catches and logs whatever goes wrong in it.
    QVERIFY(body.contains(QStringLiteral("(brx-run \"") + call.command + QLatin1Char('"')));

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
        QStringLiteral("\\((open|entmod|entget|ssname|sslength|tblnext|tblsearch|write-line|brx-run|brx-walk|vla-|"
                       "vlax-)"));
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
    // Reports and the log are added to, so that one file collects every drawing of a batch; a file
    // is closed by the function that opened it, which does nothing between that can fail.
    static const QRegularExpression open(QStringLiteral("\\(open\\s+\\S+\\s+\"(\\w+)\"\\)"));
    for (const lisp::Form& f : file.forms) {
        const QString code = lisp::parse(f.text).code;
        int opens = 0;
        for (auto it = open.globalMatch(code); it.hasNext(); ++opens)
            QCOMPARE(it.next().captured(1), QStringLiteral("a"));
        QVERIFY2(code.count(QStringLiteral("(close ")) == opens, qPrintable(f.text.left(40)));
    }
}

// Every AutoLISP file the program ships loads as AutoCAD loads it (only definitions, then a quiet
// end), calls nothing a batch cannot have, and defines every helper it calls, so that it loads and
// works alone. Each command reads all its answers first, as whole lines in one list, and hands
// them to its work through brx-run; the work function takes exactly that many. No other function
// reads from the command line. The folder's README names the file.
void tst_ShippedScripts::everyLispFile_data() {
    QTest::addColumn<QString>("file");
    const QStringList files = lispFiles();
    QVERIFY(files.contains(QStringLiteral("REPTEXT.LSP")));
    for (const QString& f : files)
        QTest::newRow(qPrintable(f)) << f;
}

void tst_ShippedScripts::everyLispFile() {
    QFETCH(QString, file);
    QString problem;
    const lisp::Parse parsed = lisp::parse(shipped(QStringLiteral("LISP/") + file, &problem));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    problem = lisp::loadProblem(parsed);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const QString unsafe = lisp::unsafeCall(parsed.code);
    QVERIFY2(unsafe.isEmpty(), qPrintable(unsafe));

    QHash<QString, lisp::Defun> defuns;
    for (const lisp::Form& f : parsed.forms) {
        if (const std::optional<lisp::Defun> d = lisp::defunOf(f.text))
            defuns.insert(d->name.toLower(), *d);
    }
    // Every function any shipped file defines that this one calls or passes on is defined here too.
    QSet<QString> anywhere;
    for (const QString& other : lispFiles()) {
        const lisp::Parse p = lisp::parse(shipped(QStringLiteral("LISP/") + other, &problem));
        for (const lisp::Form& f : p.forms) {
            if (const std::optional<lisp::Defun> d = lisp::defunOf(f.text))
                anywhere.insert(d->name.toLower());
        }
    }
    static const QRegularExpression reference(QStringLiteral("[('](\\w[\\w-]*)(?=[\\s)])"));
    for (auto it = reference.globalMatch(parsed.code); it.hasNext();) {
        const QString name = it.next().captured(1).toLower();
        QVERIFY2(!anywhere.contains(name) || defuns.contains(name), qPrintable(name));
    }

    static const QRegularExpression run(QStringLiteral("^\\(brx-run \"([^\"]+)\" .+ '([\\w-]+) answers\\)$"),
                                        QRegularExpression::DotMatchesEverythingOption);
    const QHash<QString, int> commands = lisp::commandAnswers(parsed);
    int reads = 0;
    for (const lisp::Form& f : parsed.forms) {
        const std::optional<lisp::Defun> d = lisp::defunOf(f.text);
        if (!d || !d->name.startsWith(QLatin1String("C:")))
            continue;
        const QString name = d->name.mid(2);
        const int answers = commands.value(name.toUpper());
        reads += answers;
        // The body: the locals, vl-load-com, the answers, the work.
        const lisp::Parse inner = lisp::parse(lisp::parse(f.text).code.mid(1).chopped(1));
        QCOMPARE(inner.forms.size(), 4);
        QVERIFY2(inner.forms[0].text.startsWith(QLatin1String("(/ answers")), qPrintable(inner.forms[0].text));
        QCOMPARE(inner.forms[1].text, QStringLiteral("(vl-load-com)"));
        const QString list = inner.forms[2].text.simplified();
        QVERIFY2(list.startsWith(QLatin1String("(setq answers (list (getstring T \"")), qPrintable(list));
        QVERIFY(answers > 0);
        const QRegularExpressionMatch m = run.match(inner.forms[3].text.simplified());
        QVERIFY2(m.hasMatch(), qPrintable(inner.forms[3].text));
        QCOMPARE(m.captured(1), name);
        QVERIFY2(defuns.contains(m.captured(2).toLower()), qPrintable(m.captured(2)));
        QCOMPARE(defuns.value(m.captured(2).toLower()).parameters.size(), answers);
    }
    QVERIFY(!commands.isEmpty());
    QCOMPARE(int(parsed.code.count(QStringLiteral("(getstring"))), reads);

    const QString readme = shipped(QStringLiteral("LISP/README.txt"), &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY(readme.contains(file));
}

// The helpers the files share (brx-...) are the same text in every file that carries them, so
// that whichever file was loaded last, a drawing runs one version of them.
void tst_ShippedScripts::sharedHelpersAgree() {
    QHash<QString, QString> first; // helper -> its text
    QHash<QString, QString> firstFile;
    for (const QString& file : lispFiles()) {
        QString problem;
        const lisp::Parse parsed = lisp::parse(shipped(QStringLiteral("LISP/") + file, &problem));
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        for (const lisp::Form& f : parsed.forms) {
            const std::optional<lisp::Defun> d = lisp::defunOf(f.text);
            if (!d || !d->name.startsWith(QLatin1String("brx-")))
                continue;
            if (!first.contains(d->name)) {
                first.insert(d->name, f.text);
                firstFile.insert(d->name, file);
                continue;
            }
            QVERIFY2(f.text == first.value(d->name), qPrintable(d->name + QStringLiteral(" differs in ") + file +
                                                                QStringLiteral(" and ") + firstFile.value(d->name)));
        }
    }
    QVERIFY(first.contains(QStringLiteral("brx-run")));
}

void tst_ShippedScripts::wizardScripts_data() {
    QTest::addColumn<QString>("script"); // what a wizard writes, on an empty user script
    QTest::addColumn<QString>("fault");  // empty: none; else part of what the reader must find

    const QString app = QStringLiteral("C:\\Tools\\App");
    wizards::TitleBlockContent title;
    title.blockName = QStringLiteral("TITLE ");
    title.attributes[0] = QStringLiteral("DATE ");
    title.values[0] = QStringLiteral("$DATE$");
    title.values[3] = QStringLiteral("Issued for construction");
    title.attributes[9] = QStringLiteral("CHECKED");
    const QString titleBlock = wizards::titleBlockScript(QString(), app, title);
    QTest::newRow("title block") << titleBlock << QString();

    wizards::LayoutContent layouts;
    layouts.tabNames[0] = QStringLiteral("Layout1");
    layouts.newNames[0] = QStringLiteral("$FILENAME$");
    layouts.tabNames[1] = QStringLiteral("Layout2");
    using wizards::LayoutCommand;
    for (LayoutCommand c : {LayoutCommand::Copy, LayoutCommand::Delete, LayoutCommand::New, LayoutCommand::Rename})
        QTest::addRow("layouts, command %d", int(c)) << wizards::layoutScript(QString(), c, layouts) << QString();

    wizards::RepTextInput everything;
    everything.search = QStringLiteral("Rev A");
    everything.replacement = QStringLiteral("Rev B");
    everything.dimensions = everything.blocks = everything.mtext = everything.lockedLayers = true;
    QTest::newRow("replace text, every option") << wizards::repTextScript(QString(), app, everything) << QString();
    wizards::RepTextInput onlyMtext;
    onlyMtext.regularText = false;
    onlyMtext.mtext = true;
    QTest::newRow("replace text, only MTEXT") << wizards::repTextScript(QString(), app, onlyMtext) << QString();
    QTest::newRow("log text") << wizards::logTextScript(QString(), app, wizards::kLogTextPatternDefault,
                                                        wizards::kLogTextReportDefault, {true, true})
                              << QString();
    QTest::newRow("limits") << wizards::limitsOutScript(QString(), app, wizards::kLimitsReportDefault) << QString();
    QTest::newRow("MText, AutoLISP") << wizards::mtextScript(QString(), app, {"OLD", "NEW", false, QString()})
                                     << QString();
    const QString project = m_vba.filePath(QStringLiteral("Mtext.dvb"));
    QFile dvb(project);
    QVERIFY(dvb.open(QIODevice::WriteOnly));
    dvb.close();
    QTest::newRow("MText, the user's VBA project")
        << wizards::mtextScript(QString(), app, {"OLD", "NEW", false, project}) << QString();
    QTest::newRow("purge") << wizards::purgeScript(QString(), QStringLiteral("LA")) << QString();
    QTest::newRow("page setup") << wizards::pageSetupScript(QString(), QStringLiteral("C:\\Jobs\\Setups.dwg"),
                                                            QStringLiteral("<default>"))
                                << QString();
    // One wizard after the other, each appending to what the one before wrote.
    QString appended = wizards::purgeScript(QString(), QStringLiteral("A"));
    appended = wizards::repTextScript(appended, app, everything);
    appended = wizards::titleBlockScript(appended, app, title);
    appended = wizards::logTextScript(appended, app, QStringLiteral("A*"), QStringLiteral("a.txt"));
    appended = wizards::layoutScript(appended, LayoutCommand::Rename, layouts);
    QTest::newRow("five wizards appended") << appended << QString();

    // What the reader must find: the faults of earlier scripts.
    QTest::newRow("a VBA project that is not there")
        << QStringLiteral("-VBALOAD \"$BRX_PATH$LISP/Mtext.dvb\"\r\n-VBARUN MTEXT.SearchAndReplace\r\nOLD\r\nNEW\r\n"
                          "VBAUNLOAD \"$BRX_PATH$LISP/Mtext.dvb\"\r\n;-------------")
        << QStringLiteral("VBA project that does not exist");
    QTest::newRow("answers REPTEXT does not read")
        << QString(wizards::lispLoadLine(app, QStringLiteral("REPTEXT.LSP")) +
                   QStringLiteral("\r\n;-------------\r\nREPTEXT\r\nOLD\r\nNEW\r\nY\r\nN\r\nN\r\nN\r\nN\r\nN\r\n"
                                  "ALL\r\n\r\n;-------------"))
        << QStringLiteral("(ALL): is neither");
    QTest::newRow("a command no file loaded defines")
        << QStringLiteral(";-------------\r\nREPTEXT\r\nOLD\r\nNEW\r\n;-------------")
        << QStringLiteral("(REPTEXT): is neither");
    QTest::newRow("a file the program does not ship")
        << QString(wizards::lispLoadLine(app, QStringLiteral("Mtext.LSP")) + QStringLiteral("\r\nREGEN"))
        << QStringLiteral("does not ship");
    // The last value, REGEN and the rule cut off.
    QTest::newRow("too few answers") << titleBlock.left(titleBlock.indexOf(QStringLiteral("\r\n\r\nREGEN")))
                                     << QStringLiteral("ends before");
}

// Every line a wizard writes is a comment, a load line of a file the program ships, an AutoCAD
// command with its answers, or a command of a loaded file with exactly the answers it reads.
void tst_ShippedScripts::wizardScripts() {
    QFETCH(QString, script);
    QFETCH(QString, fault);
    const QString problem = readScript(script, QStringLiteral("C:\\Tools\\App"));
    if (fault.isEmpty())
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    else
        QVERIFY2(problem.contains(fault), qPrintable(problem));
}

// The macro the MText script runs, importable as module MTEXT, reading its two answers first.
void tst_ShippedScripts::mtextModule() {
    QString problem;
    const QString source = shipped(QStringLiteral("LISP/Mtext.bas"), &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const QStringList l = lines(source);
    QCOMPARE(l.first(), QStringLiteral("Attribute VB_Name = \"MTEXT\""));
    const QStringList script = lines(wizards::mtextScript(QString(), QStringLiteral("C:\\App"),
                                                          {"a", "b", false, QStringLiteral("C:\\CAD\\Mtext.dvb")}));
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
