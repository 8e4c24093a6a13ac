#include "batch/NightRun.h"

#include <QTest>

class tst_NightRun : public QObject {
    Q_OBJECT

private slots:
    void parsesStartTimes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QTime>("time");
        QTest::newRow("default") << "8:30:00 PM" << QTime(20, 30, 0);
        QTest::newRow("24-hour") << "20:30:00" << QTime(20, 30, 0);
        QTest::newRow("no seconds") << "9:00 PM" << QTime(21, 0, 0);
        QTest::newRow("hour only with PM") << "9 pm" << QTime(21, 0, 0);
        QTest::newRow("no blank") << "8:30:00PM" << QTime(20, 30, 0);
        QTest::newRow("midnight") << "12:00:00 AM" << QTime(0, 0, 0);
        QTest::newRow("noon") << "12:15 PM" << QTime(12, 15, 0);
        QTest::newRow("date ignored") << "12/21/2003 8:30:00 PM" << QTime(20, 30, 0);
        QTest::newRow("out of range") << "25:99" << QTime();
        QTest::newRow("word") << "tonight" << QTime();
        QTest::newRow("empty") << "" << QTime();
        QTest::newRow("bare number") << "9" << QTime();
        QTest::newRow("13 PM") << "13:00 PM" << QTime();
        QTest::newRow("minutes past 59") << "8:60:00 PM" << QTime();
        QTest::newRow("other marker") << "8:30 XM" << QTime();
    }
    void parsesStartTimes() {
        QFETCH(QString, text);
        QFETCH(QTime, time);
        const std::optional<QTime> t = batch::parseStartTime(text);
        QCOMPARE(t.has_value(), time.isValid());
        if (t)
            QCOMPARE(*t, time);
    }

    void regionalDesignators() {
        QCOMPARE(
            batch::parseStartTime(QStringLiteral("8:30 nachm."), QStringLiteral("vorm."), QStringLiteral("nachm.")),
            QTime(20, 30));
    }

    void countdown_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QTime>("now");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("startNow");
        QTest::newRow("two seconds before") << "8:30:00 PM" << QTime(20, 29, 58) << "0:00:02" << false;
        QTest::newRow("one second before: start") << "8:30:00 PM" << QTime(20, 29, 59) << "0:00:01" << true;
        QTest::newRow("the time itself") << "8:30:00 PM" << QTime(20, 30, 0) << "0:00:00" << false;
        QTest::newRow("one second after: start (missed tick)") << "8:30:00 PM" << QTime(20, 30, 1) << "0:00:01" << true;
        QTest::newRow("past today counts up") << "8:30:00 PM" << QTime(21, 45, 10) << "1:15:10" << false;
        QTest::newRow("hours without leading zero") << "8:30:00 PM" << QTime(8, 0, 0) << "12:30:00" << false;
        QTest::newRow("milliseconds ignored") << "8:30:00 PM" << QTime(20, 29, 59, 900) << "0:00:01" << true;
        QTest::newRow("before midnight, started earlier") << "6:00 AM" << QTime(23, 59, 59) << "17:59:59" << false;
        QTest::newRow("after midnight counts down again") << "6:00 AM" << QTime(0, 0, 5) << "5:59:55" << false;
    }
    void countdown() {
        QFETCH(QString, start);
        QFETCH(QTime, now);
        QFETCH(QString, shown);
        QFETCH(bool, startNow);
        const batch::NightRunTick t = batch::nightRunTick(start, now);
        QVERIFY(t.readable);
        QCOMPARE(t.countdown, QStringLiteral(" Batch will Start in ") + shown);
        QCOMPARE(t.runCaption, QStringLiteral(" Batch Starts in ") + shown);
        QCOMPARE(t.startNow, startNow);
    }

    void unreadableTimeNeverStarts() {
        const batch::NightRunTick t = batch::nightRunTick(QStringLiteral("25:99"), QTime(0, 0, 0));
        QVERIFY(!t.readable);
        QVERIFY(!t.startNow);
    }
};

QTEST_GUILESS_MAIN(tst_NightRun)
#include "tst_NightRun.moc"
