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
    // The work runs after the reads, through brx-run, which catches and logs whatever goes wrong in
    // it, so that the script goes on; it unlocks the locked layers for the work (title blocks often
    // sit on one) and locks them again.
    const qsizetype firstRead = command->text.indexOf(QLatin1String("(getstring"));
    const qsizetype lastRead = command->text.lastIndexOf(QLatin1String("(getstring"));
    QVERIFY(command->text.indexOf(QLatin1String("(brx-run \"TB_WIZ1\" T 'tbwiz1-run answers)")) > lastRead);
    QVERIFY(command->text.indexOf(QLatin1String("(vl-load-com)")) < firstRead);
    const Form* work = nullptr;
    for (const Form& f : m_parse.forms) {
        if (f.text.startsWith(QLatin1String("(defun tbwiz1-run ")))
            work = &f;
    }
    QVERIFY(work);
    for (const char* use : {"(tblsearch", "(brx-walk", "(tbwiz1-insertion"})
        QVERIFY2(work->text.contains(QLatin1String(use)), use);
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
    // Any selection is made without asking (the whole drawing, filtered); the insertions are found
    // by walking model space and the layouts instead.
    const QRegularExpression ssget(QStringLiteral("\\(ssget\\s+\"(\\S*)\""));
    QRegularExpressionMatchIterator it = ssget.globalMatch(code);
    while (it.hasNext())
        QCOMPARE(it.next().captured(1), QStringLiteral("_X"));
    QVERIFY(!code.contains(QRegularExpression(QStringLiteral("\\(ssget\\s*\\)"))));
    QVERIFY(code.simplified().contains(QLatin1String("(brx-walk \"TB_WIZ1\" (brx-blocks nil) T")));
}

QTEST_GUILESS_MAIN(tst_TbWiz1Lisp)
#include "tst_TbWiz1Lisp.moc"
