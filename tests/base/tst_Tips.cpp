/*
 * Checks how a tips file is read, which tip a start of the program shows, how stepping wraps, and
 * what is shown when there is no tip. A Tips object comes from read() or fromLines(). start() then
 * takes the number of the tip shown last and moves one past it, and text() and label() report the
 * result. The number from current() goes back into the settings store, and that is the only link
 * between one start and the next.
 */
#include "base/Tips.h"

#include "TestAppDir.h"
#include "platform/IniSettingsStore.h"
#include "platform/SettingsStore.h"

#include <QTemporaryDir>
#include <QTest>
#include <memory>

using base::Tips;

class tst_Tips : public QObject {
    Q_OBJECT

private slots:
    void eachStartShowsTheTipAfterTheLastOne();
    void startingTip_data();
    void startingTip();
    void nextAndPreviousWrapAround();
    void paragraphBreaks_data();
    void paragraphBreaks();
    void emptyMissingAndBlankLines();
    void holdsAtMostOneHundredAndOneTips();
};

// Three starts of the program, each closing the window with Close: the stored number moves on and
// wraps, and each start opens a new store over the same file, as a new run of the program would.
void tst_Tips::eachStartShowsTheTipAfterTheLastOne() {
    TestAppDir app;
    const QString file = app.write(QStringLiteral("DATA/tips.txt"), "First tip\r\nSecond tip\r\nThird tip\r\n");
    QTemporaryDir storeDir;
    const QString storeFile = storeDir.filePath(QStringLiteral("s.ini"));

    // With nothing stored the first start already shows the second tip, because an unset number
    // counts as 0 and start() moves on to 1. The runs show indexes 1, 2 and 0.
    const QStringList expectedText{"Second tip", "Third tip", "First tip"};
    const QStringList expectedLabel{"Tip 2/3", "Tip 3/3", "Tip 1/3"};
    for (int run = 0; run < 3; ++run) {
        platform::IniSettingsStore store(storeFile);
        Tips tips = Tips::read(file);
        tips.start(base::readTipNumber(store));
        QCOMPARE(tips.text(), expectedText.at(run));
        QCOMPARE(tips.label(), expectedLabel.at(run));
        base::writeTipNumber(store, tips.current());
    }
    // The store of the last run went out of scope with the loop body, so this one reads what
    // reached the file.
    platform::IniSettingsStore store(storeFile);
    QCOMPARE(store.readSetting(platform::kAppName, "Startup", "TipNumber"), QStringLiteral("0"));
}

void tst_Tips::startingTip_data() {
    QTest::addColumn<QString>("stored"); // empty: never written
    QTest::addColumn<int>("first");

    QTest::newRow("never stored") << QString() << 1;
    QTest::newRow("first was shown") << "0" << 1;
    QTest::newRow("second was shown") << "1" << 2;
    QTest::newRow("last was shown") << "2" << 0;
    // 57 + 1 lies past the last index 2, so the start falls back to the first tip.
    QTest::newRow("beyond the file") << "57" << 0;
    QTest::newRow("negative") << "-4" << 0;
    // -1 + 1 is 0, so this lands on the first tip by plain counting, unlike -4, which has to be
    // brought into range.
    QTest::newRow("minus one") << "-1" << 0;
    // Text that is no number reads as 0, the same as a setting never stored, so the second tip
    // comes up and not the first.
    QTest::newRow("not a number") << "abc" << 1;
}

void tst_Tips::startingTip() {
    QFETCH(QString, stored);
    QFETCH(int, first);
    QTemporaryDir dir;
    platform::IniSettingsStore store(dir.filePath(QStringLiteral("s.ini")));
    // A null string means the setting is never written, which tests the default rather than a
    // stored empty text.
    if (!stored.isNull())
        store.writeSetting(platform::kAppName, "Startup", "TipNumber", stored);

    Tips tips = Tips::fromLines({"a", "b", "c"});
    tips.start(base::readTipNumber(store));
    QCOMPARE(tips.current(), first);
    QCOMPARE(tips.label(), QStringLiteral("Tip %1/3").arg(first + 1));
}

void tst_Tips::nextAndPreviousWrapAround() {
    Tips tips = Tips::fromLines({"a", "b", "c"});
    tips.start(1); // the third
    QCOMPARE(tips.text(), QStringLiteral("c"));
    tips.next();
    QCOMPARE(tips.text(), QStringLiteral("a"));
    QCOMPARE(tips.label(), QStringLiteral("Tip 1/3"));
    tips.previous();
    QCOMPARE(tips.text(), QStringLiteral("c"));
    QCOMPARE(tips.label(), QStringLiteral("Tip 3/3"));
    tips.previous();
    QCOMPARE(tips.label(), QStringLiteral("Tip 2/3"));

    // With a single tip both directions wrap onto the tip itself.
    Tips one = Tips::fromLines({"only"});
    one.start(0);
    one.next();
    one.previous();
    QCOMPARE(one.label(), QStringLiteral("Tip 1/1"));
}

void tst_Tips::paragraphBreaks_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("shown");

    QTest::newRow("two sentences") << "First part.  Second part."
                                   << "First part.\r\n\r\nSecond part.";
    QTest::newRow("single blanks stay") << "one two three"
                                        << "one two three";
    // Blanks are taken in pairs from the left: three give one paragraph break and one blank left
    // over, four give two breaks in a row.
    QTest::newRow("three blanks") << "a   b"
                                  << "a\r\n\r\n b";
    QTest::newRow("four blanks") << "a    b"
                                 << "a\r\n\r\n\r\n\r\nb";
    QTest::newRow("two breaks") << "a  b  c"
                                << "a\r\n\r\nb\r\n\r\nc";
}

void tst_Tips::paragraphBreaks() {
    QFETCH(QString, line);
    QFETCH(QString, shown);
    TestAppDir app;
    const QString file = app.write(QStringLiteral("DATA/tips.txt"), line.toLatin1() + "\r\n");
    Tips tips = Tips::read(file);
    // -1 as the last number makes start() open index 0, the one line in the file.
    tips.start(-1);
    QCOMPARE(tips.text(), shown);
}

void tst_Tips::emptyMissingAndBlankLines() {
    TestAppDir app;
    Tips empty = Tips::read(app.write(QStringLiteral("DATA/tips.txt"), QByteArray()));
    QCOMPARE(empty.source(), Tips::Source::Empty);
    // Starting and stepping must change nothing when the count is zero; the message stays and the
    // label is empty.
    empty.start(0);
    empty.next();
    empty.previous();
    QCOMPARE(empty.text(), QStringLiteral("TIPS.TXT file is empty"));
    QCOMPARE(empty.label(), QString());

    Tips missing = Tips::read(app.path(QStringLiteral("DATA/none.txt")));
    QCOMPARE(missing.source(), Tips::Source::Missing);
    missing.start(3);
    QCOMPARE(missing.text(), QStringLiteral("TIPS.TXT file not found in Brixondel directory"));
    QVERIFY(!missing.hasTips());
    // No DATA folder at all is the same.
    QCOMPARE(Tips::read(app.path(QStringLiteral("GONE/tips.txt"))).source(), Tips::Source::Missing);

    // An empty line is a tip of its own.
    Tips blanks = Tips::read(app.write(QStringLiteral("DATA/tips.txt"), "\r\nsecond\r\n\r\n"));
    // Three line ends make three tips: an empty one, "second" and another empty one. The last line
    // end does not open a fourth.
    QCOMPARE(blanks.count(), 3);
    blanks.start(-1);
    QCOMPARE(blanks.text(), QString());
    QCOMPARE(blanks.label(), QStringLiteral("Tip 1/3"));
}

void tst_Tips::holdsAtMostOneHundredAndOneTips() {
    TestAppDir app;
    QByteArray bytes;
    for (int i = 0; i < 150; ++i)
        bytes += "tip " + QByteArray::number(i) + "\r\n";
    Tips tips = Tips::read(app.write(QStringLiteral("DATA/tips.txt"), bytes));
    // The file has 150 lines, but only indexes 0 to 100 are kept.
    QCOMPARE(tips.count(), 101);
    tips.start(99);
    QCOMPARE(tips.text(), QStringLiteral("tip 100"));
    QCOMPARE(tips.label(), QStringLiteral("Tip 101/101"));
    tips.next();
    QCOMPARE(tips.text(), QStringLiteral("tip 0"));
    tips.start(100); // the last one held was shown: the next start wraps, it does not reach line 102
    QCOMPARE(tips.text(), QStringLiteral("tip 0"));
}

// The test needs no GUI application. The moc file is included below because the Q_OBJECT class is
// defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_Tips)
#include "tst_Tips.moc"
