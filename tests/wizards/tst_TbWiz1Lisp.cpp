// The attribute changer is AutoLISP that no test here can run; these checks read it as AutoCAD
// would load it and hold it to what a batch over many drawings needs of it.

#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

struct Form {
    QString text; // the whole top-level form
    int line = 0;
};

// The top-level forms of AutoLISP source, strings and comments taken into account; ok is false
// when a parenthesis or a string is left open or a closing one has no partner.
struct Parse {
    QList<Form> forms;
    QString code; // the source without its comments
    bool ok = true;
    QString problem;
};

Parse parse(const QString& src) {
    Parse p;
    int depth = 0, line = 1, start = 0, startLine = 0;
    bool inString = false;
    for (qsizetype i = 0; i < src.size(); ++i) {
        const QChar c = src[i];
        if (c == QLatin1Char('\n'))
            ++line;
        if (inString) {
            p.code += c;
            if (c == QLatin1Char('\\') && i + 1 < src.size()) {
                p.code += src[++i];
                continue;
            }
            if (c == QLatin1Char('"'))
                inString = false;
            continue;
        }
        if (c == QLatin1Char(';')) {
            while (i < src.size() && src[i] != QLatin1Char('\n'))
                ++i;
            --i;
            continue;
        }
        p.code += c;
        if (c == QLatin1Char('"')) {
            inString = true;
        } else if (c == QLatin1Char('(')) {
            if (depth++ == 0) {
                start = int(i);
                startLine = line;
            }
        } else if (c == QLatin1Char(')')) {
            if (--depth < 0) {
                p.ok = false;
                p.problem = QStringLiteral("unmatched ) in line %1").arg(line);
                return p;
            }
            if (depth == 0)
                p.forms.append({src.mid(start, i - start + 1), startLine});
        }
    }
    if (depth != 0 || inString) {
        p.ok = false;
        p.problem = inString ? QStringLiteral("open string") : QStringLiteral("%1 open parentheses").arg(depth);
    }
    return p;
}

} // namespace

class tst_TbWiz1Lisp : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void wellFormed();
    void definesTheCommand();
    void safeInABatch();

private:
    QString m_source;
    Parse m_parse;
};

void tst_TbWiz1Lisp::initTestCase() {
    QFile f(QStringLiteral(BRIXONDEL_LISP_DIR "/TB_WIZ1.LSP"));
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
    const QByteArray bytes = f.readAll();
    // Plain 8-bit text, as AutoCAD reads it; Windows line ends like every other shipped file.
    for (char b : bytes)
        QVERIFY(static_cast<unsigned char>(b) < 0x80);
    QCOMPARE(bytes.count("\r\n"), bytes.count('\n'));
    m_source = QString::fromLatin1(bytes);
    m_parse = parse(m_source);
}

void tst_TbWiz1Lisp::wellFormed() {
    QVERIFY2(m_parse.ok, qPrintable(m_parse.problem));
    // Loading only defines functions and ends quietly.
    QVERIFY(!m_parse.forms.isEmpty());
    for (qsizetype i = 0; i + 1 < m_parse.forms.size(); ++i)
        QVERIFY2(m_parse.forms[i].text.startsWith(QLatin1String("(defun ")),
                 qPrintable(QStringLiteral("line %1").arg(m_parse.forms[i].line)));
    QCOMPARE(m_parse.forms.last().text, QStringLiteral("(princ)"));
}

// TB_WIZ1 reads the block name, the tag and the value, each a whole line, before anything else.
void tst_TbWiz1Lisp::definesTheCommand() {
    const Form* command = nullptr;
    for (const Form& f : m_parse.forms) {
        if (f.text.startsWith(QLatin1String("(defun C:TB_WIZ1 ")))
            command = &f;
    }
    QVERIFY(command);
    const Parse body = parse(command->text);
    const QRegularExpression getstring(QStringLiteral("\\(getstring T \""));
    QCOMPARE(body.code.count(getstring), 3);
    // The error handler is local, so the caller's is back when the command ends.
    QVERIFY(command->text.contains(QLatin1String("(/ *error* ")));
    const qsizetype firstRead = command->text.indexOf(QLatin1String("(getstring"));
    for (const char* use : {"(tblsearch", "(ssget", "(tbwiz1-set-attribute"})
        QVERIFY(command->text.indexOf(QLatin1String(use)) > firstRead);
    QVERIFY(command->text.indexOf(QLatin1String("Block name")) < command->text.indexOf(QLatin1String("Attribute tag")));
    QVERIFY(command->text.indexOf(QLatin1String("Attribute tag")) < command->text.indexOf(QLatin1String("New value")));
}

// Nothing that could wait for an answer the script does not give, stop the script, or leave a
// system variable changed.
void tst_TbWiz1Lisp::safeInABatch() {
    const QString code = m_parse.code;
    const QRegularExpression forbidden(
        QStringLiteral(
            "\\((command|vl-cmdf|command-s|setvar|entsel|nentsel|getkword|getint|getreal|getpoint|getcorner|getdist|"
            "getangle|initget|exit|quit|vl-|vla-|vlax-)[\\s)]"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = forbidden.match(code);
    QVERIFY2(!m.hasMatch(), qPrintable(m.captured(0)));
    QCOMPARE(code.count(QRegularExpression(QStringLiteral("\\(getstring\\b"))), 3);
    // Every selection is made without asking: the whole drawing, filtered.
    const QRegularExpression ssget(QStringLiteral("\\(ssget\\s+\"(\\S*)\""));
    QRegularExpressionMatchIterator it = ssget.globalMatch(code);
    int selections = 0;
    while (it.hasNext()) {
        ++selections;
        QCOMPARE(it.next().captured(1), QStringLiteral("_X"));
    }
    QCOMPARE(selections, 1);
}

QTEST_GUILESS_MAIN(tst_TbWiz1Lisp)
#include "tst_TbWiz1Lisp.moc"
