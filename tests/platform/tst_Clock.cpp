/*
 * Checks the texts a clock builds from a locale: dates, times, separators, AM and PM words, month
 * and day names. A data table feeds one test function, which runs once for each locale row with a
 * FixedClock, so the results do not depend on the moment or the machine. SystemClock appears only
 * where the machine's own locale is the subject. The last test moves a FixedClock by hand and
 * looks at both its instant and its date text.
 */
#include "platform/Clock.h"

#include <QTest>

using platform::FixedClock;

class tst_Clock : public QObject {
    Q_OBJECT

private slots:
    void regionalFormats_data();
    void regionalFormats();
    void cLocaleStandsForUnitedStatesEnglish();
    void fixedClockMovesOnlyWhenTold();
};

void tst_Clock::regionalFormats_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("morning");
    QTest::addColumn<QString>("evening");
    QTest::addColumn<QString>("dateSep");
    QTest::addColumn<QString>("timeSep");
    QTest::addColumn<QString>("am");
    QTest::addColumn<QString>("pm");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("day");

    // Day 21 cannot be taken for a month, so a swapped order shows. The evening, 22:05:09, tests
    // the 12-hour form (22 - 12 = 10, with PM) and the zeros before 5 and 9.
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << "12/21/2003"
                           << "10:15:32 AM"
                           << "10:05:09 PM"
                           << "/"
                           << ":"
                           << "AM"
                           << "PM"
                           << "December"
                           << "Sunday";
    // The AM and PM words are asked of QLocale instead of written out, so the row holds with
    // whatever words the Qt in use has for German.
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << "21.12.2003"
                           << "10:15:32"
                           << "22:05:09"
                           << "."
                           << ":" << QLocale(QLocale::German).amText() << QLocale(QLocale::German).pmText()
                           << "Dezember"
                           << "Sonntag";
    // Same language as en_US but another day order, a 24-hour time and lower-case am and pm: the
    // country must count, not just the language.
    QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "21/12/2003"
                           << "10:15:32"
                           << "22:05:09"
                           << "/"
                           << ":"
                           << "am"
                           << "pm"
                           << "December"
                           << "Sunday";
}

void tst_Clock::regionalFormats() {
    QFETCH(QLocale, locale);
    QFETCH(QString, date);
    QFETCH(QString, morning);
    QFETCH(QString, evening);
    QFETCH(QString, dateSep);
    QFETCH(QString, timeSep);
    QFETCH(QString, am);
    QFETCH(QString, pm);
    QFETCH(QString, month);
    QFETCH(QString, day);

    const FixedClock clock(QDateTime(QDate(2003, 12, 21), QTime(10, 15, 32)), locale);
    QCOMPARE(clock.shortDate(clock.now().date()), date);
    QCOMPARE(clock.longTime(clock.now().time()), morning);
    QCOMPARE(clock.longTime(QTime(22, 5, 9)), evening);
    // In a Qt time format t stands for the time zone, which QLocale's own long formats carry. Left
    // in, it would print the zone after the seconds.
    QVERIFY2(!clock.longTimeFormat().contains(QLatin1Char('t')), qPrintable(clock.longTimeFormat()));
    QCOMPARE(clock.dateSeparator(), dateSep);
    QCOMPARE(clock.timeSeparator(), timeSep);
    QCOMPARE(clock.amText(), am);
    QCOMPARE(clock.pmText(), pm);
    // The German words come from QLocale on both sides, so the comparisons above would also hold
    // for two empty strings.
    QVERIFY(!am.isEmpty() && !pm.isEmpty());
    QCOMPARE(clock.monthName(12), month);
    // Qt numbers the days from Monday = 1 to Sunday = 7.
    QCOMPARE(clock.dayName(7), day);
}

void tst_Clock::cLocaleStandsForUnitedStatesEnglish() {
    // The runner's C.UTF-8 locale has no regional settings of its own.
#ifdef Q_OS_WIN
    QSKIP("Windows has no C locale: its regional settings always name a language");
#endif
    // With a real language set, the clock may rightly give other texts than the American ones
    // expected below.
    if (QLocale::system().language() != QLocale::C)
        QSKIP("the system locale is not C here");
    const platform::SystemClock clock;
    QCOMPARE(clock.locale(), QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(clock.shortDate(QDate(2003, 12, 21)), QStringLiteral("12/21/2003"));
    QCOMPARE(clock.longTime(QTime(10, 15, 32)), QStringLiteral("10:15:32 AM"));
}

void tst_Clock::fixedClockMovesOnlyWhenTold() {
    // One second before the year ends, so a single step must carry through every part, from the
    // seconds up to the year. The new date, 1/1/2004, also shows that day and month get no leading
    // zeros.
    FixedClock clock(QDateTime(QDate(2003, 12, 31), QTime(23, 59, 59)));
    QCOMPARE(clock.now(), QDateTime(QDate(2003, 12, 31), QTime(23, 59, 59)));
    clock.advance(1);
    QCOMPARE(clock.now(), QDateTime(QDate(2004, 1, 1), QTime(0, 0, 0)));
    QCOMPARE(clock.shortDate(clock.now().date()), QStringLiteral("1/1/2004"));
}

QTEST_GUILESS_MAIN(tst_Clock)
#include "tst_Clock.moc"
