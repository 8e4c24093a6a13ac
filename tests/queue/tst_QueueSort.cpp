/*
 * Checks the queue's sort functions in two ways: against worked examples and against a plain
 * quadratic selection sort kept here as the reference. literalSelection is the core of that
 * reference; literalAscending runs it on the entries themselves, and literalSmartSort runs it on
 * padded keys. The order among equal entries depends on the exact swaps made, so the random inputs
 * are built to hold many ties and whole lists are compared. The generators have fixed seeds, which
 * makes a failing round repeatable.
 */
#include "platform/TextCompare.h"
#include "queue/QueueSort.h"

#include <QRandomGenerator>
#include <QTest>

using namespace queue;

namespace {

// The selection procedure exactly as the program has always run it, with the program's comparison.
template <typename T, typename Key> void literalSelection(QList<T>& a, Key key) {
    // Each pass brings the largest key of a[0..u] to position u. The swap can carry the entry at u
    // past others equal to it, so the sort isn't stable.
    for (qsizetype u = a.size() - 1; u >= 0; --u) {
        qsizetype best = u;
        for (qsizetype j = 0; j <= u; ++j) {
            // The strict comparison settles ties: an entry at u stays if nothing is larger,
            // otherwise the first of the largest wins. For C:\P.dwg, c:\p.DWG, A.dwg the first
            // pass picks index 0 and swaps it with A.dwg, giving A.dwg, c:\p.DWG, C:\P.dwg.
            if (platform::TextCompare::compare(key(a[j]), key(a[best])) > 0)
                best = j;
        }
        if (best < u)
            std::swap(a[best], a[u]);
    }
}

QStringList literalAscending(QStringList a) {
    literalSelection(a, [](const QString& s) { return s; });
    return a;
}

// Puts underscores between folder and name until the stem is m characters long, so that short
// stems sort before long ones. With m = 3, C:\D\A2.dwg becomes C:\D\_A2.dwg. m should be at least
// the longest stem, as literalSmartSort makes it.
QString literalKey(const QString& e, qsizetype m) {
    // Without a backslash lastIndexOf gives -1, so cut is 0 and the whole entry is the name.
    const qsizetype cut = e.lastIndexOf(QLatin1Char('\\')) + 1;
    const QString name = e.mid(cut);
    // The stem is the name less its last four characters, whatever they are. A name of four
    // characters or fewer has an empty stem and gets the full m underscores.
    const QString stem = name.size() > 4 ? name.left(name.size() - 4) : QString();
    return e.left(cut) + QString(m - stem.size(), QLatin1Char('_')) + name;
}

QStringList literalSmartSort(const QStringList& queue) {
    qsizetype m = 0;
    for (const QString& e : queue) {
        const QString name = e.mid(e.lastIndexOf(QLatin1Char('\\')) + 1);
        // One length for the whole queue, taken over all folders together.
        m = std::max(m, name.size() > 4 ? name.size() - 4 : 0);
    }
    QList<std::pair<QString, QString>> pairs;
    for (const QString& e : queue)
        pairs.append({e, literalKey(e, m)});
    // This extra pair takes part in the swaps and so affects ties. Two entries with equal keys
    // would stay put without it; with it, the first pass swaps the first entry to the end and they
    // come out exchanged.
    pairs.append({QString(), QString()});
    literalSelection(pairs, [](const std::pair<QString, QString>& p) { return p.second; });
    QStringList out;
    // Index 0 is left out. The rest is gathered from the back and then reversed, which gives
    // indexes 1 upwards.
    for (qsizetype i = pairs.size() - 1; i >= 1; --i)
        out.append(pairs[i].first);
    std::reverse(out.begin(), out.end());
    return out;
}

// Short entries over an alphabet full of case twins, punctuation and digits, in a few folders
// that differ only in case, so that many entries compare equal.
QStringList randomQueue(QRandomGenerator& rng) {
    static const QString alphabet = QStringLiteral("aAbB_1");
    static const QStringList folders = {QString(), QStringLiteral("C:\\D\\"), QStringLiteral("c:\\d\\"),
                                        QStringLiteral("C:\\D\\S\\"), QStringLiteral("C:\\_\\")};
    static const QStringList exts = {QString(), QStringLiteral(".dwg"), QStringLiteral(".DWG")};
    QStringList q;
    // The upper bound is exclusive: 0 to 12 entries, so empty queues are covered too.
    const int n = rng.bounded(0, 13);
    for (int i = 0; i < n; ++i) {
        QString name;
        if (rng.bounded(8) == 0)
            name += QChar(1); // ignored by the collation, yet not equal to the empty text
        // Names of 0 to 4 characters, often without an extension, also reach the empty-stem case
        // of literalKey.
        const int len = rng.bounded(0, 5);
        for (int k = 0; k < len; ++k)
            name += alphabet[rng.bounded(int(alphabet.size()))];
        q.append(folders[rng.bounded(int(folders.size()))] + name + exts[rng.bounded(int(exts.size()))]);
    }
    return q;
}

} // namespace

class tst_QueueSort : public QObject {
    Q_OBJECT

private slots:
    void examples_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QStringList>("queue");
        QTest::addColumn<QStringList>("expected");

        const QStringList mixed = {"C:\\D\\A10.dwg", "C:\\D\\A2.dwg", "C:\\D\\B1.dwg", "C:\\D\\A1.dwg"};
        // The longest stem is A10, three characters, so the others get one underscore each and
        // _A1, _A2, _B1 come before A10.
        QTest::newRow("smart sort by stem length")
            << "smart" << mixed << QStringList{"C:\\D\\A1.dwg", "C:\\D\\A2.dwg", "C:\\D\\B1.dwg", "C:\\D\\A10.dwg"};
        // The longest stem has four characters, so the keys end in __Z1, SUB\___A and ZZZ9.
        // Underscore sorts before S, and S before Z, which puts the sub-folder in the middle.
        QTest::newRow("smart sort: sub-folder between padded and unpadded names")
            << "smart" << QStringList{"C:\\D\\Z1.dwg", "C:\\D\\ZZZ9.dwg", "C:\\D\\SUB\\A.dwg"}
            << QStringList{"C:\\D\\Z1.dwg", "C:\\D\\SUB\\A.dwg", "C:\\D\\ZZZ9.dwg"};
        QTest::newRow("auto sort 3 reverses smart sort")
            << "auto3" << mixed << QStringList{"C:\\D\\A10.dwg", "C:\\D\\B1.dwg", "C:\\D\\A2.dwg", "C:\\D\\A1.dwg"};
        QTest::newRow("case does not separate") << "asc" << QStringList{"c", "B", "a"} << QStringList{"a", "B", "c"};
        // B1 and B2 are one path in two cases: the procedure's own order among them.
        QTest::newRow("equal pair swapped past") << "asc" << QStringList{"C:\\P.dwg", "c:\\p.DWG", "A.dwg"}
                                                 << QStringList{"A.dwg", "c:\\p.DWG", "C:\\P.dwg"};
        // Here the last entry starts as the best and its equal isn't larger, so the first pass
        // swaps nothing. The second pass only exchanges C:\P.dwg and A.dwg.
        QTest::newRow("equal pair kept") << "asc" << QStringList{"C:\\P.dwg", "A.dwg", "c:\\p.DWG"}
                                         << QStringList{"A.dwg", "C:\\P.dwg", "c:\\p.DWG"};
        // Smart sort's padding rests on this order: an underscore has to come before digits and
        // letters.
        QTest::newRow("underscore and digits before letters")
            << "asc" << QStringList{"b", "1", "_", "A"} << QStringList{"_", "1", "A", "b"};
        QTest::newRow("descending") << "desc" << QStringList{"b", "C", "a"} << QStringList{"C", "b", "a"};
        QTest::newRow("reverse") << "rev" << QStringList{"b", "C", "a"} << QStringList{"a", "C", "b"};
        for (const char* op : {"asc", "desc", "smart", "rev", "auto0", "auto1", "auto2", "auto3"})
            QTest::newRow(qPrintable(QStringLiteral("one entry, %1").arg(op)))
                << op << QStringList{"C:\\D\\X.dwg"} << QStringList{"C:\\D\\X.dwg"};
        QTest::newRow("empty queue") << "smart" << QStringList{} << QStringList{};
    }

    void examples() {
        QFETCH(QString, operation);
        QFETCH(QStringList, queue);
        QFETCH(QStringList, expected);
        QStringList got;
        // An operation not named in this chain is taken as "auto" plus a number: "auto3" gives
        // SortKind(3).
        if (operation == "asc")
            got = sortAscending(queue);
        else if (operation == "desc")
            got = sortDescending(queue);
        else if (operation == "smart")
            got = smartSort(queue);
        else if (operation == "rev")
            got = reversed(queue);
        else
            got = autoSorted(queue, base::SortKind(operation.mid(4).toInt()));
        QCOMPARE(got, expected);
    }

    void smartSortKeys_pad() {
        QCOMPARE(smartSortKeys({"C:\\D\\A10.dwg", "C:\\D\\A2.dwg", "C:\\D\\B1.dwg", "C:\\D\\A1.dwg"}),
                 (QStringList{"C:\\D\\A10.dwg", "C:\\D\\_A2.dwg", "C:\\D\\_B1.dwg", "C:\\D\\_A1.dwg"}));
        // Keys come back in queue order, not sorted. Only the name counts towards the length, so A
        // in SUB gets three underscores to match ZZZ9.
        QCOMPARE(smartSortKeys({"C:\\D\\Z1.dwg", "C:\\D\\ZZZ9.dwg", "C:\\D\\SUB\\A.dwg"}),
                 (QStringList{"C:\\D\\__Z1.dwg", "C:\\D\\ZZZ9.dwg", "C:\\D\\SUB\\___A.dwg"}));
    }

    void statusCaptions_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("captions");
        // The two plain sorts report Ready twice, the other two once. Whole lists are compared, so
        // the repeat counts.
        QTest::newRow("ascending") << 0 << QStringList{"Performing AutoSort", "Sorting", "Ready", "Ready"};
        QTest::newRow("descending") << 1 << QStringList{"Performing AutoSort", "Sorting", "Ready", "Ready"};
        QTest::newRow("smart") << 2 << QStringList{"Performing AutoSort", "Ready"};
        QTest::newRow("reverse") << 3 << QStringList{"Performing AutoSort", "Ready"};
    }

    void statusCaptions() {
        QFETCH(int, type);
        QFETCH(QStringList, captions);
        QStringList seen;
        autoSorted({"b", "a"}, base::SortKind(type), [&](const QString& s) { seen.append(s); });
        QCOMPARE(seen, captions);
    }

    // The logarithmic structure against the procedure itself, on ranks with many ties.
    void selectionOrderMatchesProcedure() {
        QRandomGenerator rng(20240601);
        for (int round = 0; round < 20000; ++round) {
            const int n = rng.bounded(0, 24);
            // At most four different ranks among up to 23 entries, so ties are frequent.
            const int distinct = rng.bounded(1, 5);
            std::vector<int> ranks(static_cast<size_t>(n));
            for (int& r : ranks)
                r = rng.bounded(distinct);
            // Indexes are sorted instead of ranks, since equal ranks would look alike and hide a
            // wrong order among ties.
            std::vector<int> a(static_cast<size_t>(n));
            std::iota(a.begin(), a.end(), 0);
            for (int u = n - 1; u >= 0; --u) {
                int best = u;
                for (int j = 0; j <= u; ++j) {
                    if (ranks[size_t(a[size_t(j)])] > ranks[size_t(a[size_t(best)])])
                        best = j;
                }
                if (best < u)
                    std::swap(a[size_t(best)], a[size_t(u)]);
            }
            if (selectionOrder(ranks) != a)
                QFAIL(qPrintable(QStringLiteral("round %1 differs").arg(round)));
        }
    }

    void sortsMatchProcedure() {
        QRandomGenerator rng(77);
        for (int round = 0; round < 4000; ++round) {
            const QStringList q = randomQueue(rng);
            const QStringList asc = literalAscending(q);
            // Descending must be the exact reverse of ascending, ties included. A selection sort
            // with the comparison turned round could order equal entries differently.
            QStringList revAsc = asc;
            std::reverse(revAsc.begin(), revAsc.end());
            const QStringList smart = literalSmartSort(q);
            QStringList revSmart = smart;
            std::reverse(revSmart.begin(), revSmart.end());
            // Printed on failure, so that the random queue at fault can be seen.
            const QString context = q.join(QLatin1String(" | "));
            QVERIFY2(sortAscending(q) == asc, qPrintable(context));
            QVERIFY2(sortDescending(q) == revAsc, qPrintable(context));
            QVERIFY2(smartSort(q) == smart, qPrintable(context));
            QVERIFY2(autoSorted(q, base::SortKind::Reverse) == revSmart, qPrintable(context));
        }
    }
};

QTEST_GUILESS_MAIN(tst_QueueSort)
#include "tst_QueueSort.moc"
