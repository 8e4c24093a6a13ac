#include "platform/TextCompare.h"

#include <QCollator>
#include <QLocale>
#include <QRandomGenerator>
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
    void agreesWithIcuOnLatinText();
};

static int sign(int v) {
    return v < 0 ? -1 : (v > 0 ? 1 : 0);
}

void tst_TextCompare::runsUnderTheBuildMachineLocale() {
    // The runner sets LANG=C.UTF-8, where plain code-point order would put "_" after the digits.
    // The program's own collation does not depend on the locale at all.
    QVERIFY(QString::compare(QStringLiteral("_"), QStringLiteral("0")) > 0); // code-point order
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
    // A hyphen and a dot count, as every other character does (a system's "word sort" would skip
    // the hyphen and put "A101" before "A-102").
    QTest::newRow("hyphen counts") << "A-102.dwg"
                                   << "A101.dwg" << -1;
    QTest::newRow("underscore before dot") << "_temp_R3.dwg"
                                           << "_temp.dwg" << -1;
    QTest::newRow("empty first") << ""
                                 << "\u00ad" << -1;
    // Accents after the plain letter, before the next letter; case aside.
    QTest::newRow("accent after plain") << "Plane"
                                        << "Pl\u00e4ne" << -1;
    QTest::newRow("accented before next letter") << "Pl\u00e4ne"
                                                 << "Plb" << -1;
    QTest::newRow("accent case equal") << "\u00c9L\u00c9VATION"
                                       << "\u00e9l\u00e9vation" << 0;
    QTest::newRow("sharp s as ss") << "Stra\u00dfe"
                                   << "Strasse" << 1;
    QTest::newRow("sharp s before st") << "Stra\u00dfe"
                                       << "Strast" << -1;
    // Beyond the table: after every letter of it, case aside.
    QTest::newRow("greek after latin") << "z"
                                       << "\u03b1" << -1;
    QTest::newRow("greek case equal") << "\u0391\u0392"
                                      << "\u03b1\u03b2" << 0;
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
    // Punctuation before digits before letters, case aside, the same on every system.
    QCOMPARE(queue, QStringList({"C:\\J\\_x.dwg", "C:\\J\\\\z.dwg", "C:\\J\\1.dwg", "C:\\J\\A.dwg", "C:\\J\\b.dwg"}));
}

// The table was taken from ICU's English rules; on Linux, where Qt's collator is ICU, both must
// order Latin text the same way, so that taking the table changed no one's sort order.
void tst_TextCompare::agreesWithIcuOnLatinText() {
#ifdef Q_OS_WIN
    QSKIP("Qt's collator on Windows is not ICU; the table is compared with ICU on Linux");
#else
    QCollator icu(QLocale(QLocale::English, QLocale::UnitedStates));
    icu.setCaseSensitivity(Qt::CaseInsensitive);
    const QString alphabet = QStringLiteral("aAbBeEzZ019_-. \\/()~\u00c0\u00e0\u00c9\u00e9\u00e8\u00c6\u00e6"
                                            "\u00dfss\u00d8\u00f8\u00d1\u00f1\u0141\u0142\u0133ij\u00b9\u00b2\u1e9e");
    QRandomGenerator rng(20261231);
    for (int round = 0; round < 50000; ++round) {
        QString a;
        for (int k = rng.bounded(0, 7); k > 0; --k)
            a += alphabet[rng.bounded(int(alphabet.size()))];
        QString b = a.left(rng.bounded(0, int(a.size()) + 1));
        for (int k = rng.bounded(0, 7); k > 0; --k)
            b += alphabet[rng.bounded(int(alphabet.size()))];
        if (sign(icu.compare(a, b)) != TextCompare::compare(a, b))
            QFAIL(qPrintable(QStringLiteral("'%1' against '%2'").arg(a, b)));
    }
#endif
}

QTEST_GUILESS_MAIN(tst_TextCompare)
#include "tst_TextCompare.moc"
