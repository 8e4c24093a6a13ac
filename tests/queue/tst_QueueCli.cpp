/*
 * Runs the command line program as a separate process and checks its exit code, standard output
 * and standard error. Every test goes through run, which feeds the input, waits for the end and
 * returns all three in a Run. The tests share one temporary folder for the lists and trees they
 * write.
 */
#include "QueuePaths.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// brixondel-cli as a user runs it: the queue commands on a file and on standard input, the scan,
// and the errors.
class tst_QueueCli : public QObject {
    Q_OBJECT

    struct Run {
        // The program's exit code, or -1 when it did not start or crashed. The tests ask for 0 or
        // for more than 0, so -1 fails them all.
        int code;
        QByteArray out;
        QByteArray err;
    };

    static Run run(const QStringList& args, const QByteArray& input = {}) {
        QProcess p;
        p.start(QStringLiteral(BRIXONDEL_CLI), args);
        if (!p.waitForStarted())
            return {-1, {}, "not started"};
        p.write(input);
        // Gives the program its end of input. A command that reads standard input would otherwise
        // wait for more until waitForFinished gave up.
        p.closeWriteChannel();
        p.waitForFinished();
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
                p.readAllStandardError()};
    }

    QTemporaryDir m_tmp;

private slots:
    void queueCommands_data() {
        QTest::addColumn<QString>("op");
        QTest::addColumn<QByteArray>("expected");
        // B1 comes before A10 here, while the plain sort below puts A10 first.
        QTest::newRow("smartsort") << "smartsort"
                                   << QByteArray(
                                          "C:\\D\\a1.DWG\r\nC:\\D\\A1.dwg\r\nC:\\D\\B1.dwg\r\nC:\\D\\A10.dwg\r\n");
        QTest::newRow("sort") << "sort"
                              << QByteArray("C:\\D\\A1.dwg\r\nC:\\D\\a1.DWG\r\nC:\\D\\A10.dwg\r\nC:\\D\\B1.dwg\r\n");
        QTest::newRow("sort-descending")
            << "sort-descending" << QByteArray("C:\\D\\B1.dwg\r\nC:\\D\\A10.dwg\r\nC:\\D\\a1.DWG\r\nC:\\D\\A1.dwg\r\n");
        QTest::newRow("reverse") << "reverse"
                                 << QByteArray("C:\\D\\a1.DWG\r\nC:\\D\\A1.dwg\r\nC:\\D\\B1.dwg\r\nC:\\D\\A10.dwg\r\n");
        // A1.dwg and a1.DWG are equal but for case; the lower one in the list stays, with its own
        // spelling.
        QTest::newRow("dedupe") << "dedupe" << QByteArray("C:\\D\\A10.dwg\r\nC:\\D\\B1.dwg\r\nC:\\D\\a1.DWG\r\n");
    }

    void queueCommands() {
        QFETCH(QString, op);
        QFETCH(QByteArray, expected);
        const QByteArray list("C:\\D\\A10.dwg\r\nC:\\D\\B1.dwg\r\nC:\\D\\A1.dwg\r\nC:\\D\\a1.DWG\r\n");
        const QString file = m_tmp.filePath("list.lst");
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(list);
        f.close();
        const Run fromFile = run({"queue", op, file});
        QCOMPARE(fromFile.code, 0);
        QCOMPARE(fromFile.out, expected);
        // The same list with bare line feeds: the output has to use the line ends of its input.
        // With no file argument the program reads standard input.
        QByteArray lf = list;
        lf.replace("\r\n", "\n");
        const Run fromStdin = run({"queue", op}, lf);
        QCOMPARE(fromStdin.code, 0);
        QCOMPARE(fromStdin.out, QByteArray(expected).replace("\r\n", "\n"));
    }

    void scan() {
        QDir(m_tmp.path()).mkpath("tree/sub");
        // b.DWG sits in a subfolder and in capitals, so the scan has to go down the tree and
        // ignore case; c.txt must be left out.
        for (const char* name : {"tree/a.dwg", "tree/sub/b.DWG", "tree/c.txt"}) {
            QFile f(m_tmp.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        // The folder as a user types it, in this system's form.
        const QString tree = QDir::toNativeSeparators(m_tmp.filePath("tree"));
        const Run r = run({"scan", tree, "*.dwg"});
        QCOMPARE(r.code, 0);
        QStringList lines = QString::fromLocal8Bit(r.out).split('\n', Qt::SkipEmptyParts);
        // Sorted so that the test does not depend on the order in which folders are walked.
        lines.sort();
        QCOMPARE(lines, (QStringList{queuepath::under(tree, "a.dwg"), queuepath::under(tree, "sub/b.DWG")}));
    }

    void errors_data() {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("unknown operation") << QStringList{"queue", "shuffle"};
        QTest::newRow("missing file") << QStringList{"queue", "sort", m_tmp.filePath("none.lst")};
        QTest::newRow("scan without filter") << QStringList{"scan", m_tmp.path()};
        QTest::newRow("scan of no folder") << QStringList{"scan", m_tmp.filePath("none"), "*"};
    }

    void errors() {
        QFETCH(QStringList, args);
        const Run r = run(args);
        // More than 0, not just unequal to 0, so that a crash, reported as -1, does not pass for a
        // proper error.
        QVERIFY(r.code > 0);
        // Errors go to standard error alone, so a program reading the output does not take a
        // message for a path.
        QVERIFY(r.out.isEmpty());
        QVERIFY(!r.err.isEmpty());
    }

    void help() {
        const Run r = run({"--help"});
        QCOMPARE(r.code, 0);
        QVERIFY(r.out.contains("queue sort|sort-descending|smartsort|reverse|dedupe [FILE]"));
        QVERIFY(r.out.contains("scan FOLDER FILTER"));
    }
};

// No widgets are used, so a QCoreApplication is enough and no display is needed.
QTEST_GUILESS_MAIN(tst_QueueCli)
#include "tst_QueueCli.moc"
