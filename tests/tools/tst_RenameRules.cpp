/*
 * Checks the renaming rules by handing lists of names and settings to the preview functions and
 * comparing the proposed names, whether the list was finished, and the boxes shown on the way.
 * ScriptedDialogs takes the user's place, so a box has to be scripted with expect() before the
 * call that shows it, and pending() at zero afterwards tells that the scripted boxes were used up.
 * The names are plain strings; no files are made for them.
 */
#include "ScriptedDialogs.h"
#include "tools/RenameRules.h"

#include <QTest>

using namespace tools;

namespace {
// Expected title for the boxes of renumbering and padding. The numbered error boxes in
// replaceFirst() and insert() are scripted with an empty title instead.
const QString kTitle = QStringLiteral("Brixondel");
const QString kNotANumber = QStringLiteral("You must use number, not letters.");
// One text serves two refusals in renumbering: a base shorter than the digits to overwrite, and a
// name without a dot.
const QString kLength = QStringLiteral("String Length Error.");
} // namespace

// Qt Test pairs x() with x_data() by name and runs x() once per row, so the two must be renamed
// together.
class tst_RenameRules : public QObject {
    Q_OBJECT

private slots:
    void renumber_data();
    void renumber();
    void replaceFirst_data();
    void replaceFirst();
    void insert_data();
    void insert();
    void appendAndReplace_data();
    void appendAndReplace();
    void pad_data();
    void pad();
    void compoundChainsReplacements();
    void padCharIsOneCharacter();
};

// start, step and digits are text because the rule takes them as typed and checks them itself.
// Each row must stream its values in the order of these columns.
void tst_RenameRules::renumber_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("digits");
    QTest::addColumn<bool>("append");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<QString>("message");

    const QStringList three{"A.dwg", "B.dwg", "C.dwg"};
    QTest::newRow("append from 10 by 5") << three << "10"
                                         << "5"
                                         << "3" << true << QStringList{"A010.dwg", "B015.dwg", "C020.dwg"} << true
                                         << QString();
    QTest::newRow("append to a plain name") << QStringList{"PLAN.dwg"} << "7"
                                            << "1"
                                            << "3" << true << QStringList{"PLAN007.dwg"} << true << QString();
    // With append off, the number replaces as many characters as digits says: PLAN-A01 loses A01
    // and gets 001.
    QTest::newRow("overwrite the end of the base")
        << QStringList{"PLAN-A01.dwg", "PLAN-A02.dwg"} << "1"
        << "1"
        << "3" << false << QStringList{"PLAN-001.dwg", "PLAN-002.dwg"} << true << QString();
    // digits is a minimum width, not a cut: 123 with two digits stays 123.
    QTest::newRow("a long number keeps its digits") << QStringList{"S-1.dwg"} << "123"
                                                    << "1"
                                                    << "2" << true << QStringList{"S-1123.dwg"} << true << QString();
    // The shortest base that can be overwritten: both characters of AB go and only 07 is left
    // before the extension.
    QTest::newRow("overwrite a base exactly as long") << QStringList{"AB.dwg"} << "7"
                                                      << "1"
                                                      << "2" << false << QStringList{"07.dwg"} << true << QString();
    // The running number is rounded, not the step: 1, 1.5 and 2 give 01, 02 and 02. A step rounded
    // beforehand would end in 03 or stay at 01.
    QTest::newRow("a decimal step is rounded")
        << three << "1"
        << "0.5"
        << "2" << true << QStringList{"A01.dwg", "B02.dwg", "C02.dwg"} << true << QString();
    QTest::newRow("last dot counts") << QStringList{"a.b.dwg"} << "1"
                                     << "1"
                                     << "1" << false << QStringList{"a.1.dwg"} << true << QString();
    // The sign is not counted as a digit, so -4 becomes -004, four characters wide.
    QTest::newRow("below zero") << QStringList{"A.dwg"} << "-4"
                                << "1"
                                << "3" << true << QStringList{"A-004.dwg"} << true << QString();
    // A stop keeps what was done before it: LONGER gives LON001, AB is shorter than three and ends
    // the run, and C.dwg is not reached. Only complete tells this from a finished list.
    QTest::newRow("base too short stops there") << QStringList{"LONGER.dwg", "AB.dwg", "C.dwg"} << "1"
                                                << "1"
                                                << "3" << false << QStringList{"LON001.dwg"} << false << kLength;
    // A dot is required even when appending, where nothing would be overwritten.
    QTest::newRow("no dot stops there") << QStringList{"A.dwg", "README", "C.dwg"} << "1"
                                        << "1"
                                        << "3" << true << QStringList{"A001.dwg"} << false << kLength;
    // Bad numbers are refused before the first name, hence the empty list, whereas a length error
    // keeps the earlier names.
    QTest::newRow("letters in start") << three << "x1"
                                      << "1"
                                      << "3" << true << QStringList{} << false << kNotANumber;
    QTest::newRow("empty step") << three << "1"
                                << ""
                                << "3" << true << QStringList{} << false << kNotANumber;
    // 1e300 reads as a number but lies beyond C++'s integer types, so it is refused like letters.
    QTest::newRow("a number too large") << three << "1e300"
                                        << "1"
                                        << "3" << true << QStringList{} << false << kNotANumber;
}

void tst_RenameRules::renumber() {
    QFETCH(QStringList, names);
    QFETCH(QString, start);
    QFETCH(QString, step);
    QFETCH(QString, digits);
    QFETCH(bool, append);
    QFETCH(QStringList, expected);
    QFETCH(bool, complete);
    QFETCH(QString, message);

    ScriptedDialogs dialogs;
    if (!message.isEmpty())
        dialogs.expect(kTitle, platform::Answer::Ok, message);
    const Preview p = previewRenumber(names, start, step, digits, append, dialogs);
    QCOMPARE(p.names, expected);
    QCOMPARE(p.complete, complete);
    // Must come before the look at shown(): a failed QCOMPARE leaves the function, so first() is
    // not called on an empty list when the box did not come.
    QCOMPARE(dialogs.pending(), 0);
    if (!message.isEmpty())
        QCOMPARE(dialogs.shown().first().icon, platform::Icon::Warning);
}

void tst_RenameRules::replaceFirst_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("with");
    QTest::addColumn<QStringList>("expected");
    // The number of boxes a row expects, one for each name shorter than count.
    QTest::addColumn<int>("errors");

    QTest::newRow("first four") << QStringList{"PLAN-A01.dwg", "SITE-A02.dwg"} << 4 << "JOB"
                                << QStringList{"JOB-A01.dwg", "JOB-A02.dwg"} << 0;
    // count runs over the whole name, extension included: all five characters of A.dwg go.
    QTest::newRow("the whole name") << QStringList{"A.dwg"} << 5 << "NEW.dwg" << QStringList{"NEW.dwg"} << 0;
    // Six characters are asked of a name with five: the error box appears, the name comes out as X
    // alone, and the run goes on to turn LONGNAME.dwg into X plus ME.dwg.
    QTest::newRow("a name too short") << QStringList{"A.dwg", "LONGNAME.dwg"} << 6 << "X" << QStringList{"X", "XME.dwg"}
                                      << 1;
}

void tst_RenameRules::replaceFirst() {
    QFETCH(QStringList, names);
    QFETCH(int, count);
    QFETCH(QString, with);
    QFETCH(QStringList, expected);
    QFETCH(int, errors);

    ScriptedDialogs dialogs;
    for (int i = 0; i < errors; ++i)
        dialogs.expect(QString(), platform::Answer::Ok,
                       QStringLiteral("Error 5 (Invalid procedure call or argument) in procedure StripFirstXChars of "
                                      "Module modStringManipulation"));
    const Preview p = previewReplaceFirst(names, count, with, dialogs);
    QCOMPARE(p.names, expected);
    // An error here does not end the run, so the preview counts as complete even then, unlike in
    // insert().
    QVERIFY(p.complete);
    QCOMPARE(dialogs.pending(), 0);
}

void tst_RenameRules::insert_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("at");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("complete");

    QTest::newRow("in front") << QStringList{"A.dwg"} << 0 << QStringList{"new-A.dwg"} << true;
    QTest::newRow("after the first") << QStringList{"A.dwg", "BB.dwg"} << 1 << QStringList{"Anew-.dwg", "Bnew-B.dwg"}
                                     << true;
    // Position five equals the length of A.dwg and is the last one accepted for it.
    QTest::newRow("at the very end") << QStringList{"A.dwg"} << 5 << QStringList{"A.dwgnew-"} << true;
    // Six splits LONG.dwg into LONG.d and wg but exceeds the five characters of A.dwg, so the run
    // stops there and B.dwg is not reached.
    QTest::newRow("past the end stops") << QStringList{"LONG.dwg", "A.dwg", "B.dwg"} << 6 << QStringList{"LONG.dnew-wg"}
                                        << false;
}

void tst_RenameRules::insert() {
    QFETCH(QStringList, names);
    QFETCH(int, at);
    QFETCH(QStringList, expected);
    QFETCH(bool, complete);

    ScriptedDialogs dialogs;
    if (!complete)
        dialogs.expect(QString(), platform::Answer::Ok,
                       QStringLiteral("Error 5 (Invalid procedure call or argument) in procedure "
                                      "cmdInsertPreview_Click of Form frmFileRenamer"));
    const Preview p = previewInsert(names, QStringLiteral("new-"), at, dialogs);
    QCOMPARE(p.names, expected);
    QCOMPARE(p.complete, complete);
    QCOMPARE(dialogs.pending(), 0);
}

void tst_RenameRules::appendAndReplace_data() {
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    QTest::newRow("append before the extension") << "append"
                                                 << "PLAN.dwg"
                                                 << "PLAN-R1.dwg";
    QTest::newRow("append before the last dot") << "append"
                                                << "PLAN.old.dwg"
                                                << "PLAN.old-R1.dwg";
    // Unlike renumbering, appending text accepts a name without a dot and puts the text at its
    // end.
    QTest::newRow("append to a name without a dot") << "append"
                                                    << "README"
                                                    << "README-R1";
    // Each occurrence is replaced, and Job keeps its own case whatever the case of the text it
    // replaces.
    QTest::newRow("replace without regard to case") << "replace"
                                                    << "Plan-a-PLAN.dwg"
                                                    << "Job-a-Job.dwg";
    QTest::newRow("replace nothing found") << "replace"
                                           << "SITE.dwg"
                                           << "SITE.dwg";
}

void tst_RenameRules::appendAndReplace() {
    QFETCH(QString, rule);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    // Anything but "append" falls to the replacement, so a further rule needs its own branch.
    const Preview p = rule == QLatin1String("append")
                          ? previewAppend({name}, QStringLiteral("-R1"))
                          : previewReplace({name}, QStringLiteral("plan"), QStringLiteral("Job"));
    QCOMPARE(p.names, QStringList{expected});
    QVERIFY(p.complete);
}

void tst_RenameRules::pad_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("padChar");
    QTest::addColumn<bool>("atStart");
    QTest::addColumn<QStringList>("expected");

    const QStringList names{"S1.dwg", "S10.dwg", "S100.dwg"};
    // Names are brought to the length of the longest, here 8 characters, by filling before the
    // extension: S1 gets two zeros and S10 one. Results may coincide, as all three do here.
    QTest::newRow("end") << names << "0" << false << QStringList{"S100.dwg", "S100.dwg", "S100.dwg"};
    QTest::newRow("start") << names << "_" << true << QStringList{"__S1.dwg", "_S10.dwg", "S100.dwg"};
    // Lengths include the extension: ABCD.x has six characters, so AB gets four dashes.
    QTest::newRow("end of a name without a dot")
        << QStringList{"AB", "ABCD.x"} << "-" << false << QStringList{"AB----", "ABCD.x"};
    // An empty pad character still yields a preview, with the names as they were.
    QTest::newRow("empty pad character") << names << "" << false << names;
}

void tst_RenameRules::pad() {
    QFETCH(QStringList, names);
    QFETCH(QString, padChar);
    QFETCH(bool, atStart);
    QFETCH(QStringList, expected);
    ScriptedDialogs dialogs;
    const std::optional<Preview> p = previewPad(names, padChar, atStart, dialogs);
    QVERIFY(p);
    QCOMPARE(p->names, expected);

    // Names all of one length need nothing and get no preview.
    dialogs.expect(kTitle, platform::Answer::Ok,
                   QStringLiteral("All filenames are the same length.\r\nThey don't need Padding."));
    // Two copies of the first result have equal lengths whatever the row, so the box scripted
    // above must come and no preview.
    QVERIFY(!previewPad(expected.mid(0, 1) + expected.mid(0, 1), padChar, atStart, dialogs));
    QCOMPARE(dialogs.pending(), 0);
}

// Compound works on what the first replacement gave, entry by entry, in order.
void tst_RenameRules::compoundChainsReplacements() {
    const QStringList before{"plan-a.dwg", "PLAN-B.dwg", "site.dwg"};
    const Preview first = previewReplace(before, QStringLiteral("PLAN"), QStringLiteral("job"));
    QCOMPARE(first.names, (QStringList{"job-a.dwg", "job-B.dwg", "site.dwg"}));
    // Starts from first.names, not before. "-b" finds job-B.dwg because this search ignores case
    // too.
    const Preview second = previewReplace(first.names, QStringLiteral("-b"), QStringLiteral("-2"));
    QCOMPARE(second.names, (QStringList{"job-a.dwg", "job-2.dwg", "site.dwg"}));
    // An empty search text leaves each name as it was.
    QCOMPARE(previewReplace(before, QString(), QStringLiteral("x")).names, before);
}

// An empty result from checkPadChar() means the text may stand; otherwise the result is the
// character to use in its place. Empty text passes too, without a box.
void tst_RenameRules::padCharIsOneCharacter() {
    ScriptedDialogs dialogs;
    QVERIFY(!checkPadChar(QStringLiteral("x"), dialogs));
    QVERIFY(!checkPadChar(QString(), dialogs));
    dialogs.expect(kTitle, platform::Answer::Ok, QStringLiteral("Please select a SINGLE character to Pad with."));
    QCOMPARE(checkPadChar(QStringLiteral("xy"), dialogs), QStringLiteral("0"));
    QCOMPARE(dialogs.pending(), 0);
}

QTEST_GUILESS_MAIN(tst_RenameRules)
#include "tst_RenameRules.moc"
