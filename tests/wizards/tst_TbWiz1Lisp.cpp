// The attribute changer is AutoLISP that no test here can run; these checks read it as AutoCAD
// would load it and hold it to what a batch over many drawings needs of it.

#include "LispSource.h"

#include <QRegularExpression>
#include <QTest>

using lisp::Form;
using lisp::parse;
using lisp::Parse;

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
    QString problem;
    m_source = lisp::readShipped(QStringLiteral(BRIXONDEL_LISP_DIR "/TB_WIZ1.LSP"), &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    m_parse = parse(m_source);
}

void tst_TbWiz1Lisp::wellFormed() {
    const QString problem = lisp::loadProblem(m_parse);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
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
    const QString unsafe = lisp::unsafeCall(code);
    QVERIFY2(unsafe.isEmpty(), qPrintable(unsafe));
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
