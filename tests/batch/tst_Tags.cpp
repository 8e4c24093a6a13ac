/*
 * Checks the replacement of $...$ tags in script text by values from the drawing's path, the
 * queue, the clock and the user's settings. The tests go through Fixture::sub(), which builds a
 * context from the fixture's current state and calls substituteTags(), so a test sets the fields
 * it needs first. Tables cover the values, the dates and the failures, and separate slots cover
 * matching, order and neighbouring drawings. The last test compares random texts with a plain
 * replacement of one tag after another, the rule that the real function must keep to.
 */
#include "ScriptedDialogs.h"
#include "batch/Tags.h"
#include "platform/Clock.h"

#include <QRandomGenerator>
#include <QTest>

using namespace batch;

// The moment of the worked example: Sunday, 21 December 2003, 10:15:32.
static QDateTime exampleMoment() {
    return QDateTime(QDate(2003, 12, 21), QTime(10, 15, 32));
}

// A substitution set-up: a queue, the user tag settings and a clock the test can move.
struct Fixture {
    platform::FixedClock clock{exampleMoment()};
    ScriptedDialogs dialogs;
    QStringList queue;
    TagSettings settings;
    QString appDir = QStringLiteral("C:\\Program Files\\Brixondel");

    // The context is put together at each call, so changes to the queue, the settings or the clock
    // between two calls take effect. The counter is the value for $COUNTER$, and number is the
    // drawing's place in the queue, counted from 1.
    QString sub(const QString& text, qint32 counter, const QString& filename, int number) {
        const TagContext ctx{
            clock, dialogs, queue, settings, appDir, QStringLiteral("jsmith"), QStringLiteral("CAD-07")};
        return substituteTags(ctx, text, counter, filename, number);
    }
};

class tst_Tags : public QObject {
    Q_OBJECT

private slots:
    void values_data();
    void values();
    void dates_data();
    void dates();
    void matching();
    void fixedOrder();
    void neighbours();
    void failures_data();
    void failures();
    void sameAsPlainReplaceInOrder();
};

void tst_Tags::values_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("filename");
    QTest::addColumn<QString>("expected");

    const QString ex = QStringLiteral("C:\\Projects\\1234\\Arch\\A-101.dwg");
    QTest::newRow("FILENAME") << "$FILENAME$" << ex << "A-101";
    QTest::newRow("FILEPATH") << "$FILEPATH$" << ex << "C:\\Projects\\1234\\Arch\\";
    QTest::newRow("FILEPATH-1") << "$FILEPATH-1$" << ex << "C:\\Projects\\1234\\";
    QTest::newRow("FILEPATH-2") << "$FILEPATH-2$" << ex << "C:\\Projects\\";
    QTest::newRow("FILEPATH-3") << "$FILEPATH-3$" << ex << "C:\\";
    // Climbing stops at the drive, however large the number is.
    QTest::newRow("FILEPATH-9") << "$FILEPATH-9$" << ex << "C:\\";
    QTest::newRow("FILEDRIVE") << "$FILEDRIVE$" << ex << "C:\\";
    QTest::newRow("FILEDRIVE+1") << "$FILEDRIVE+1$" << ex << "C:\\Projects\\";
    QTest::newRow("FILEDRIVE+2") << "$FILEDRIVE+2$" << ex << "C:\\Projects\\1234\\";
    QTest::newRow("FILEDRIVE+3") << "$FILEDRIVE+3$" << ex << "C:\\Projects\\1234\\Arch\\";
    // Three folders lie below the drive, so a fourth step down gives the whole path with the file
    // name.
    QTest::newRow("FILEDRIVE+4") << "$FILEDRIVE+4$" << ex << ex;
    QTest::newRow("FILEDRIVE+9") << "$FILEDRIVE+9$" << ex << ex;
    // These two rows rest on the default counts in TagSettings: four characters from the front of
    // the name, three from the end.
    QTest::newRow("FIRSTFILECHARS") << "$FIRSTFILECHARS$" << ex << "A-10";
    QTest::newRow("SHEET") << "$SHEET$" << ex << "101";
    // The last three characters "007" lose their leading zeros. A sheet of zeros alone is trimmed
    // to an empty text, as the next row shows.
    QTest::newRow("SHEET, zeros trimmed") << "$SHEET$"
                                          << "C:\\Jobs\\A-007.dwg"
                                          << "7";
    QTest::newRow("SHEET, all zeros") << "$SHEET$"
                                      << "C:\\Jobs\\A-000.dwg"
                                      << "";
    // The program folder is written with forward slashes and gets one at the end, though the
    // fixture holds it with backslashes and without a closing one.
    QTest::newRow("BRX_PATH") << "$BRX_PATH$" << ex << "C:/Program Files/Brixondel/";
    QTest::newRow("USER, COMPUTER") << "$USER$@$COMPUTER$" << ex << "jsmith@CAD-07";
    // The queue that values() sets up has three entries.
    QTest::newRow("FILECOUNTINQUEUE") << "$FILECOUNTINQUEUE$" << ex << "3";
    QTest::newRow("longer extension") << "$FILENAME$"
                                      << "C:\\x.jpeg"
                                      << "x.";
    QTest::newRow("user tags") << "$TAG1$ $TAG50$" << ex << "GADGETS LAST";
    // Unknown tags and a tag without its closing dollar sign stay in the text as they are.
    QTest::newRow("unknown tag") << "$FOO$ $FILENAME" << ex << "$FOO$ $FILENAME";

    // Outside the drawing loop.
    const QString inv = kInvalidFileName;
    QTest::newRow("placeholder FILENAME") << "$FILENAME$" << inv << "-INVALID-";
    QTest::newRow("placeholder FILEPATH") << "[$FILEPATH$]" << inv << "[]";
    // The placeholder has no separator, so the path functions fall back to its first three
    // characters.
    QTest::newRow("placeholder FILEPATH-1") << "$FILEPATH-1$" << inv << "-IN";
    QTest::newRow("placeholder FILEDRIVE") << "$FILEDRIVE$" << inv << "-IN";
    QTest::newRow("placeholder FILEDRIVE+1") << "$FILEDRIVE+1$" << inv << inv;
    QTest::newRow("placeholder FIRSTFILECHARS") << "$FIRSTFILECHARS$" << inv << "-INV";
    // Taken like any sheet: the last four characters are cut, which leaves "-INVALID-", and the
    // last three of that are "ID-".
    QTest::newRow("placeholder SHEET") << "$SHEET$" << inv << "ID-";

    const QString unc = QStringLiteral("\\\\server\\share\\dir\\x.dwg");
    QTest::newRow("UNC FILEDRIVE") << "$FILEDRIVE$" << unc << "\\\\s";
    QTest::newRow("UNC FILEDRIVE+1") << "$FILEDRIVE+1$" << unc << "\\\\";

    // A drive path written with slashes, which Windows takes as separators too.
    const QString slashes = QStringLiteral("C:/Projects/Arch/A-101.dwg");
    QTest::newRow("slashes FILEPATH") << "$FILEPATH$" << slashes << "C:/Projects/Arch/";
    QTest::newRow("slashes FILEPATH-3") << "$FILEPATH-3$" << slashes << "C:/";
    QTest::newRow("slashes FILEDRIVE+1") << "$FILEDRIVE+1$" << slashes << "C:/Projects/";

#ifndef Q_OS_WIN
    // On Windows a path without a drive or share is no full path, and the queue never holds one.
    const QString lin = QStringLiteral("/home/x/A-101.dwg");
    QTest::newRow("linux FILENAME") << "$FILENAME$" << lin << "A-101";
    QTest::newRow("linux FILEPATH") << "$FILEPATH$" << lin << "/home/x/";
    QTest::newRow("linux FILEPATH-1") << "$FILEPATH-1$" << lin << "/home/";
    QTest::newRow("linux FILEPATH-3") << "$FILEPATH-3$" << lin << "/";
    QTest::newRow("linux FILEDRIVE") << "$FILEDRIVE$" << lin << "/";
    QTest::newRow("linux FILEDRIVE+1") << "$FILEDRIVE+1$" << lin << "/home/";
    QTest::newRow("linux SHEET") << "$SHEET$" << lin << "101";
#endif
}

void tst_Tags::values() {
    QFETCH(QString, text);
    QFETCH(QString, filename);
    QFETCH(QString, expected);
    Fixture f;
    // The drawing under test stands first, matching the number 1 passed to sub() below.
    f.queue = QStringList{filename, QStringLiteral("C:\\b.dwg"), QStringLiteral("C:\\c.dwg")};
    // The index is the number in the tag, so slot 1 belongs to $TAG1$.
    f.settings.userTags[1] = QStringLiteral("GADGETS");
    f.settings.userTags[50] = QStringLiteral("LAST");
    QCOMPARE(f.sub(text, 1, filename, 1), expected);
}

void tst_Tags::dates_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QDateTime>("moment");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QDateTime m = exampleMoment();
    QTest::newRow("MM/DD/YY") << us << m << "$MM/DD/YY$"
                              << "12/21/03";
    QTest::newRow("DD/MM/YY") << us << m << "$DD/MM/YY$"
                              << "21/12/03";
    QTest::newRow("YY/MM/DD") << us << m << "$YY/MM/DD$"
                              << "03/12/21";
    QTest::newRow("DATE") << us << m << "$DATE$"
                          << "Sunday, Dec 21, 2003";
    // The day has no leading zero here, unlike $DD$.
    QTest::newRow("DATE, one-digit day") << us << QDateTime(QDate(2004, 3, 5), QTime(9, 0)) << "$DATE$"
                                         << "Friday, Mar 5, 2004";
    QTest::newRow("YYYY before YY") << us << m << "$YYYY$ $YY$"
                                    << "2003 03";
    QTest::newRow("MM DD") << us << m << "$MM$-$DD$"
                           << "12-21";
    // These tags go back in days and not in calendar months, which the next two rows show at the
    // end of March.
    QTest::newRow("months back") << us << m << "$MM-1$ $MM-2$ $MM-3$"
                                 << "11 10 09";
    // Thirty days before 31 March is 1 March, so the month stays the same.
    QTest::newRow("30 days before 31 March") << us << QDateTime(QDate(2003, 3, 31), QTime(8, 0)) << "$MM-1$"
                                             << "03";
    // Thirty days before 30 March 2003 is 28 February, so the month changes.
    QTest::newRow("30 days before 30 March") << us << QDateTime(QDate(2003, 3, 30), QTime(8, 0)) << "$MM-1$"
                                             << "02";
    QTest::newRow("morning") << us << m << "$TIME_12$|$TIME_24$"
                             << "10:15:32 AM|10:15:32";
    QTest::newRow("afternoon") << us << QDateTime(QDate(2003, 12, 21), QTime(15, 4, 5)) << "$TIME_12$|$TIME_24$"
                               << "03:04:05 PM|15:04:05";
    // The 12-hour time has two digits for the hour and calls midnight 12, while the 24-hour time
    // writes a single 0.
    QTest::newRow("midnight") << us << QDateTime(QDate(2003, 12, 21), QTime(0, 5, 0)) << "$TIME_12$|$TIME_24$"
                              << "12:05:00 AM|0:05:00";
    QTest::newRow("noon") << us << QDateTime(QDate(2003, 12, 21), QTime(12, 0, 9)) << "$TIME_12$"
                          << "12:00:09 PM";

    // Finnish regional settings: "." separates both the date and the time; own names and designators.
    const QLocale fi(QLocale::Finnish, QLocale::Finland);
    const QDateTime pm(QDate(2003, 12, 21), QTime(15, 4, 5));
    // The slashes in the tag's name do not fix the output: the separator comes from the locale,
    // and so it is "." here.
    QTest::newRow("fi MM/DD/YY") << fi << pm << "$MM/DD/YY$"
                                 << "12.21.03";
    QTest::newRow("fi DD/MM/YY") << fi << pm << "$DD/MM/YY$"
                                 << "21.12.03";
    // Day and month names follow the locale, but the order of the parts and the commas stay the
    // same as in English.
    QTest::newRow("fi DATE") << fi << pm << "$DATE$"
                             << "sunnuntaina, jouluk. 21, 2003";
    QTest::newRow("fi times") << fi << pm << "$TIME_12$|$TIME_24$"
                              << "03.04.05 ip.|15.04.05";
}

void tst_Tags::dates() {
    QFETCH(QLocale, locale);
    QFETCH(QDateTime, moment);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    Fixture f;
    // Replaces the fixture's clock before sub() builds its context, so the row's moment and locale
    // are the ones used.
    f.clock = platform::FixedClock(moment, locale);
    QCOMPARE(f.sub(text, 1, QStringLiteral("C:\\a.dwg"), 1), expected);
}

void tst_Tags::matching() {
    Fixture f;
    f.settings.userTags[1] = QStringLiteral("one");
    f.settings.userTags[10] = QStringLiteral("ten");
    const QString p = QStringLiteral("C:\\Jobs\\A-101.dwg");
    // The closing dollar sign keeps $TAG1$ from matching the start of $TAG10$. Upper and lower
    // case make no difference.
    QCOMPARE(f.sub(QStringLiteral("$TAG1$/$TAG10$/$tag1$$TAG10$"), 1, p, 1), QStringLiteral("one/ten/oneten"));
    QCOMPARE(f.sub(QStringLiteral("$filename$ $FileName$ $FILENAME$"), 1, p, 1), QStringLiteral("A-101 A-101 A-101"));
    // The dollar sign that ends one tag does not start another.
    QCOMPARE(f.sub(QStringLiteral("$TAG1$TAG10$"), 1, p, 1), QStringLiteral("oneTAG10$"));

    f.settings.padCounter = 1;
    f.settings.counterDigits = 3;
    QCOMPARE(f.sub(QStringLiteral("$COUNTER$"), 7, p, 1), QStringLiteral("007"));
    // Padding adds zeros up to the set width but does not cut a longer number.
    QCOMPARE(f.sub(QStringLiteral("$COUNTER$"), 1234, p, 1), QStringLiteral("1234"));
    // The minus sign does not count towards the three digits.
    QCOMPARE(f.sub(QStringLiteral("$COUNTER$"), -7, p, 1), QStringLiteral("-007"));
    f.settings.padCounter = 0;
    QCOMPARE(f.sub(QStringLiteral("$COUNTER$"), 7, p, 1), QStringLiteral("7"));
}

void tst_Tags::fixedOrder() {
    Fixture f;
    const QString p = QStringLiteral("C:\\Jobs\\A-101.dwg");
    // A value holding an earlier tag keeps it; one holding a later tag gets it replaced.
    f.settings.userTags[1] = QStringLiteral("$FILENAME$");
    f.settings.userTags[2] = QStringLiteral("<$TAG3$>");
    f.settings.userTags[3] = QStringLiteral("three");
    f.settings.userTags[4] = QStringLiteral("$TAG2$");
    // Tags are replaced in a fixed order, each once. $FILENAME$ had its turn before the user tags,
    // so the value of TAG1 stays. TAG3 comes after TAG2 and is still replaced inside its value,
    // while the TAG2 in the value of TAG4 comes too late.
    QCOMPARE(f.sub(QStringLiteral("$TAG1$ $TAG2$ $TAG4$"), 1, p, 1), QStringLiteral("$FILENAME$ <three> $TAG2$"));
    // A tag that only forms once an earlier one is replaced is replaced in its turn.
    f.settings.userTags[5] = QString();
    f.settings.userTags[9] = QStringLiteral("nine");
    // The empty TAG5 closes the gap and forms $TAG9$ and $TAG3$. Tag 9 is still to come and is
    // replaced; tag 3 has had its turn and stays.
    QCOMPARE(f.sub(QStringLiteral("$TAG$TAG5$9$ $TAG$TAG5$3$"), 1, p, 1), QStringLiteral("nine $TAG3$"));
    // The tag formed here belongs to an earlier step than TAG5, so it is left in the text.
    QCOMPARE(f.sub(QStringLiteral("$FILE$TAG5$NAME$"), 1, p, 1), QStringLiteral("$FILENAME$"));
    // A file name with a dollar sign (an administrative share) brings in no tag of its own.
    QCOMPARE(f.sub(QStringLiteral("$FILEPATH$$TAG3$"), 1, QStringLiteral("\\\\srv\\c$\\TAG3$.dwg"), 1),
             QStringLiteral("\\\\srv\\c$\\three"));
}

void tst_Tags::neighbours() {
    Fixture f;
    f.queue = QStringList{QStringLiteral("C:\\J\\A-101.dwg"), QStringLiteral("C:\\J\\A-102.dwg"),
                          QStringLiteral("C:\\J\\A-103.dwg")};
    // Neighbours are found by the drawing's number and not by its name. Where there is none, the
    // tag gives an empty text.
    const QString t = QStringLiteral("$FILENAME-PREV$|$FILENAME-NEXT$|$SHEET-PREV$|$SHEET-NEXT$");
    QCOMPARE(f.sub(t, 1, f.queue[0], 1), QStringLiteral("|A-102||102"));
    QCOMPARE(f.sub(t, 2, f.queue[1], 2), QStringLiteral("A-101|A-103|101|103"));
    QCOMPARE(f.sub(t, 3, f.queue[2], 3), QStringLiteral("A-102||102|"));
    // Number 0 stands before the queue, and yet the next drawing is empty too instead of being the
    // first one.
    QCOMPARE(f.sub(t, 0, kInvalidFileName, 0), QStringLiteral("|||"));         // pre-batch
    // After the loop the number is still that of the last drawing, so the previous one is A-102
    // although the file name is the placeholder.
    QCOMPARE(f.sub(t, 0, kInvalidFileName, 3), QStringLiteral("A-102||102|")); // post-batch
}

void tst_Tags::failures_data() {
    QTest::addColumn<QString>("sheetChars");
    QTest::addColumn<QString>("firstChars");
    QTest::addColumn<int>("padDigits");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("filename");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("message");

    const QString a = QStringLiteral("C:\\a.dwg");
    // The sheet is cut from the whole path less its last four characters, here the four characters
    // "C:\a". Six characters would start before the path, and then the entire text becomes empty,
    // "X" and "Y" included, without a message.
    QTest::newRow("sheet window before the start") << "6"
                                                   << "4" << 2 << "X $SHEET$ Y" << a << ""
                                                   << "";
    // Four characters are just what is left of the path, so the sheet takes in the drive as well.
    QTest::newRow("sheet window fits exactly") << "4"
                                               << "4" << 2 << "$SHEET$" << a << "C:\\a"
                                               << "";
    QTest::newRow("negative first characters") << "3"
                                               << "-1" << 2 << "$FIRSTFILECHARS$" << a << ""
                                               << "";
    // Padding to a negative width empties the text in the same quiet way.
    QTest::newRow("negative padding") << "3"
                                      << "4" << -1 << "$COUNTER$" << a << ""
                                      << "";
    // A count that cannot be read as a number also empties the text, but this time with a message.
    // The counts are kept as text, so such values can occur.
    QTest::newRow("sheet count not a number") << "abc"
                                              << "4" << 2 << "$SHEET$" << a << ""
                                              << "Error 13 (Type mismatch) in procedure SubstituteTAGS of Form frmMain";
    QTest::newRow("first count empty") << "3"
                                       << "" << 2 << "$FIRSTFILECHARS$" << a << ""
                                       << "Error 13 (Type mismatch) in procedure SubstituteTAGS of Form frmMain";
    // This is a valid number but too large for the count, so it gets the overflow message instead
    // of the type one.
    QTest::newRow("sheet count too large") << "1e12"
                                           << "4" << 2 << "$SHEET$" << a << ""
                                           << "Error 6 (Overflow) in procedure SubstituteTAGS of Form frmMain";
    // Blanks around the number are ignored and 2.5 counts as 2: the path ends in "A-101" without
    // its extension, and its last two characters are "01".
    QTest::newRow("blanks and a fraction") << " 2.5 "
                                           << "4" << 2 << "$SHEET$"
                                           << "C:\\A-101.dwg"
                                           << "01"
                                           << "";
    // Only a tag that is in the text can fail.
    QTest::newRow("bad counts, tags not used") << "abc"
                                               << "-1" << -1 << "$FILENAME$" << a << "a"
                                               << "";
    // Text without a dollar sign comes back unchanged, even with all three settings unusable.
    QTest::newRow("no dollar sign") << "abc"
                                    << "-1" << -1 << "REGEN" << a << "REGEN"
                                    << "";
}

void tst_Tags::failures() {
    QFETCH(QString, sheetChars);
    QFETCH(QString, firstChars);
    QFETCH(int, padDigits);
    QFETCH(QString, text);
    QFETCH(QString, filename);
    QFETCH(QString, expected);
    QFETCH(QString, message);
    Fixture f;
    f.settings.sheetChars = sheetChars;
    f.settings.firstFileChars = firstChars;
    // Turned on so that the number of digits matters to $COUNTER$ and the row with -1 can fail.
    f.settings.padCounter = 1;
    f.settings.counterDigits = qint16(padDigits);
    // Zeros are kept so that the sheet shows exactly the characters that were cut out; trimming
    // would turn "01" into "1".
    f.settings.trimSheetZeros = 0;
    // A box is announced only for rows that name a message. The check of pending() at the end then
    // proves that it came up.
    if (!message.isEmpty())
        f.dialogs.expect(QStringLiteral("Brixondel"), platform::Answer::Ok, message);
    QCOMPARE(f.sub(text, 5, filename, 1), expected);
    QCOMPARE(f.dialogs.pending(), 0);
}

// Substitution skips tags the text does not hold but must give what replacing every tag in turn,
// over the whole text, gives. Random texts made of tag pieces, with user tag values made of them
// too, are compared with that plain sequence of replacements.
void tst_Tags::sameAsPlainReplaceInOrder() {
    // Many pieces are halves of tags, such as "$FILE" and "NAME$", so that tags also form where
    // two pieces meet or after a replacement in between.
    const QStringList pieces{"$",       "$$",     "TAG",    "TAG1$",      "$TAG1$",    "$TAG2$", "$tag10$",
                             "$TAG",    "1$",     "2$",     "0$",         "$FILE",     "NAME$",  "$FILENAME$",
                             "$SHEET$", "$YY$",   "YY$",    "$YYYY$",     "$COUNTER$", " ",      "X",
                             "\r\n",    "$USER$", "$TAG3$", "$FILEPATH$", "$MM$"};
    // A fixed seed gives the same texts in each run, so a failure can be repeated.
    QRandomGenerator rng(20031221);
    const auto randomText = [&](int maxPieces) {
        QString s;
        // The upper bound is exclusive, hence the + 1: a text has from 0 to maxPieces pieces and
        // may be empty.
        const int n = int(rng.bounded(maxPieces + 1));
        for (int i = 0; i < n; ++i)
            s += pieces[int(rng.bounded(int(pieces.size())))];
        return s;
    };
    const QString p = QStringLiteral("C:\\Jobs\\A-101.dwg");
    for (int round = 0; round < 3000; ++round) {
        Fixture f;
        f.queue = QStringList{p};
        // Ten user tags take in both $TAG1$ and $TAG10$, and their values may hold further tags,
        // earlier or later in the order.
        for (int n = 1; n <= 10; ++n)
            f.settings.userTags[n] = randomText(3);
        const QString text = randomText(12);

        QString expected = text;
        // Goes through the tags in the order tagList() gives, and each step works on the result of
        // the one before. That order is part of what is being compared.
        for (const QString& tag : tagList()) {
            // Each tag's own value; the built-in values here hold no dollar sign.
            const QString value = tag.startsWith(QLatin1String("$TAG"))
                                      ? f.settings.userTags[tag.mid(4).chopped(1).toInt()]
                                      : f.sub(tag, 1, p, 1);
            // A single pass over the text: a value put in is not searched again for the same tag.
            expected.replace(tag, value, Qt::CaseInsensitive);
        }
        QCOMPARE(f.sub(text, 1, p, 1), expected);
    }
}

QTEST_GUILESS_MAIN(tst_Tags)
#include "tst_Tags.moc"
