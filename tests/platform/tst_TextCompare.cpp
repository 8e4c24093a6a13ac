#include "platform/TextCompare.h"

#include <QLocale>
#include <QTest>
#include <algorithm>

using platform::TextCompare;

class tst_TextCompare : public QObject {
    Q_OBJECT

private slots:
    void runsUnderTheBuildMachineLocale();
    void order_data();
    void order();
    void sortsAQueueLikeExplorer();
};

static int sign(int v) {
    return v < 0 ? -1 : (v > 0 ? 1 : 0);
}

void tst_TextCompare::runsUnderTheBuildMachineLocale() {
    // The runner sets LANG=C.UTF-8, where plain code-point order would put "_" after the digits:
    // this is the case the English rules are there for.
#ifdef Q_OS_WIN
    QSKIP("Windows takes its locale from the user's regional settings, never from LANG; it has no C locale");
#endif
    if (qEnvironmentVariable("LC_ALL", qEnvironmentVariable("LANG")) != QLatin1String("C.UTF-8"))
        QSKIP("not started by the test runner");
    QCOMPARE(QLocale::system().language(), QLocale::C);
    QVERIFY(QString::compare(QStringLiteral("_"), QStringLiteral("0")) > 0); // what the C locale would say
    QVERIFY(TextCompare::compare(QStringLiteral("_"), QStringLiteral("0")) < 0);
}

void tst_TextCompare::order_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("expected");

    QTest::newRow("underscore before digit") << "_"
                                             << "0" << -1;
    QTest::newRow("digit before letter") << "0"
                                         << "a" << -1;
    QTest::newRow("underscore before letter") << "_"
                                              << "a" << -1;
    QTest::newRow("backslash before digit") << "\\"
                                            << "0" << -1;
    QTest::newRow("nine before a") << "9"
                                   << "a" << -1;
    QTest::newRow("capital before later small") << "A"
                                                << "b" << -1;
    QTest::newRow("small before later capital") << "a"
                                                << "B" << -1;
    QTest::newRow("case equal") << "C:\\A.DWG"
                                << "c:\\a.dwg" << 0;
    QTest::newRow("case equal, mixed") << "Brixondel-List.TMP"
                                       << "brixondel-list.tmp" << 0;
    QTest::newRow("underscore name first") << "A_1.dwg"
                                           << "A01.dwg" << -1;
    QTest::newRow("shorter folder first") << "C:\\X\\b.dwg"
                                          << "C:\\X1\\a.dwg" << -1;
    QTest::newRow("digits by characters") << "A10.dwg"
                                          << "A9.dwg" << -1;
    QTest::newRow("different texts") << "abc"
                                     << "abd" << -1;
    QTest::newRow("equal") << "same"
                           << "same" << 0;
}

void tst_TextCompare::order() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, expected);
    QCOMPARE(TextCompare::compare(a, b), expected);
    QCOMPARE(TextCompare::compare(b, a), -expected);
    QCOMPARE(TextCompare::equal(a, b), expected == 0);
    // Sorting many entries by key must give the same answers as comparing them one by one.
    QCOMPARE(sign(TextCompare::sortKey(a).compare(TextCompare::sortKey(b))), expected);
}

void tst_TextCompare::sortsAQueueLikeExplorer() {
    QStringList queue{"C:\\J\\b.dwg", "C:\\J\\_x.dwg", "C:\\J\\1.dwg", "C:\\J\\A.dwg", "C:\\J\\\\z.dwg"};
    std::stable_sort(queue.begin(), queue.end(),
                     [](const QString& x, const QString& y) { return TextCompare::compare(x, y) < 0; });
    // Punctuation before digits before letters, case aside, on both systems. Among the punctuation
    // each system keeps its own order: Windows's (Explorer's) puts "\\" before "_", as its character
    // codes do; the Unicode rules used elsewhere put "_" first.
#ifdef Q_OS_WIN
    QCOMPARE(queue, QStringList({"C:\\J\\\\z.dwg", "C:\\J\\_x.dwg", "C:\\J\\1.dwg", "C:\\J\\A.dwg", "C:\\J\\b.dwg"}));
#else
    QCOMPARE(queue, QStringList({"C:\\J\\_x.dwg", "C:\\J\\\\z.dwg", "C:\\J\\1.dwg", "C:\\J\\A.dwg", "C:\\J\\b.dwg"}));
#endif
}

QTEST_GUILESS_MAIN(tst_TextCompare)
#include "tst_TextCompare.moc"
