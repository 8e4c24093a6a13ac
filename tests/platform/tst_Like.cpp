/*
 * Checks a wildcard matcher that comes in two forms: the function Like and the compiled
 * LikePattern. A table of texts and patterns drives the function through its wildcards, its lists
 * and its case handling, one run of match() to a row. A last test puts a handful of file names
 * through one compiled pattern and through the function, so that the two forms cannot drift apart
 * there.
 */
#include "platform/Like.h"

#include <QTest>

using platform::Like;
using platform::LikePattern;

class tst_Like : public QObject {
    Q_OBJECT

private slots:
    void match_data();
    void match();
    void compiledPatternMatchesLikeTheFunction();
};

// Qt Test pairs this with match() by the "_data" suffix. The column names and types must equal
// those in the QFETCH lines there.
void tst_Like::match_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<bool>("expected");

    // Values go into the columns by position, so the order here has to stay that of the addColumn
    // calls above.
    auto row = [](const char* name, const QString& text, const QString& pattern, bool cs, bool expected) {
        QTest::newRow(name) << text << pattern << cs << expected;
    };
    // "*": any run, none included, separators included
    row("star alone, empty text", "", "*", false, true);
    row("star alone", "A-101.dwg", "*", false, true);
    row("star matches none", "dwg", "*dwg", false, true);
    row("star crosses backslashes", "C:\\Jobs\\Sub\\A-101.dwg", "C:\\*.dwg", false, true);
    row("star crosses slashes", "/home/jo/a.dwg", "*/a.dwg", false, true);
    row("star needs the rest", "a.dwg.bak", "*.dwg", false, false);
    // The first "bc" leaves "bcbc" over, so the star has to grow until it holds "abcbc" and the
    // last "bc" ends the text.
    row("star backtracks", "abcbcbc", "*bc", false, true);
    row("two stars", "aXXbYYc", "a*b*c", false, true);
    row("double star is one", "abc", "a**c", false, true);
    row("star over line ends", "a\r\nb", "a*b", false, true);
    row("rogue project tag", "(setq x \"$PROJECTTAG41$\")", "*$PROJECTTAG*$*", false, true);
    row("rogue project tag, lower case", "$projecttag7$", "*$PROJECTTAG*$*", false, true);
    row("project tag without closing dollar", "$PROJECTTAG7", "*$PROJECTTAG*$*", false, false);
    // In C++ escapes this is the pattern *:\* where the backslash is an ordinary character. The
    // first star takes everything up to and including the drive letter.
    row("drive path line", "_.OPEN \"C:\\X\\a.dwg\"", "*:\\*", false, true);
    row("no drive path", "_.ZOOM _E", "*:\\*", false, false);
    // "?": exactly one character
    row("question one", "abc", "?bc", false, true);
    row("question not none", "bc", "?bc", false, false);
    row("question not two", "abcd", "???", false, false);
    // "?" and "*" together ask for one character or more, so the shortest match for a?*c has three
    // characters.
    row("question and star", "ac", "a?*c", false, false);
    row("question and star, one", "abc", "a?*c", false, true);
    // "#": one digit
    row("hash digits", "A-101", "A-###", false, true);
    row("hash not a letter", "A-1O1", "A-###", false, false);
    row("hash not none", "A-10", "A-###", false, false);
    // lists and ranges
    row("range in", "b", "[a-c]", false, true);
    row("range out", "d", "[a-c]", false, false);
    row("range other case", "B", "[a-c]", false, true);
    row("range other case, case-sensitive", "B", "[a-c]", true, false);
    row("list", "x", "[xyz]", false, true);
    row("list and range", "5", "[a0-9]", false, true);
    row("negated out", "x", "[!a-c]", false, true);
    row("negated in", "b", "[!a-c]", false, false);
    // Case folding comes before the negation: "B" counts as inside a-c and is therefore refused.
    // The case-sensitive row below finds it outside and accepts it.
    row("negated other case", "B", "[!a-c]", false, false);
    row("negated other case, case-sensitive", "B", "[!a-c]", true, true);
    row("list needs a character", "", "[a-c]", false, false);
    row("star in a list is literal", "*", "[*]", false, true);
    row("star in a list, not any", "a", "[*]", false, false);
    row("question in a list is literal", "?", "[?]", false, true);
    row("hash in a list is literal", "#", "[#]", false, true);
    row("hash in a list, not a digit", "1", "[#]", false, false);
    // With no upper end after it, the dash makes no range and is one of the listed characters.
    row("dash at the end is literal", "-", "[a-]", false, true);
    row("open bracket in a list", "[", "[[]", false, true);
    // The empty list takes up no character at all, so a[]b matches "ab"; it does not make the
    // pattern fail.
    row("empty list matches nothing", "ab", "a[]b", false, true);
    row("sheet number", "A-101-S3.dwg", "*-S[0-9].dwg", false, true);
    // an unclosed "[" stands for itself
    row("unclosed bracket literal", "a[b", "a[b", false, true);
    row("unclosed bracket needs it", "ab", "a[b", false, false);
    // everything else matches itself
    row("literal", "TESTRUN", "TESTRUN", false, true);
    row("literal other case", ";testrun=true", ";TESTRUN=*", false, true);
    row("literal other case, case-sensitive", ";testrun=true", ";TESTRUN=*", true, false);
    row("literal same case, case-sensitive", ";TESTRUN=TRUE", ";TESTRUN=*", true, true);
    // Folding has to reach beyond ASCII, since É and é are to match as well.
    row("accented letters fold", QString::fromUtf8("PLAN-É.dwg"), QString::fromUtf8("plan-é.DWG"), false, true);
    row("special characters literal", "a.b+c(d)", "a.b+c(d)", false, true);
    row("dot is not any", "aXb", "a.b", false, false);
    row("exclamation outside a list", "!a", "!a", false, true);
    row("empty pattern, empty text", "", "", false, true);
    row("empty pattern", "a", "", false, false);
}

void tst_Like::match() {
    QFETCH(QString, text);
    QFETCH(QString, pattern);
    QFETCH(bool, caseSensitive);
    QFETCH(bool, expected);
    QCOMPARE(Like(text, pattern, caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive), expected);
}

void tst_Like::compiledPatternMatchesLikeTheFunction() {
    // Folder scans compile a pattern once and test many names with it.
    const LikePattern p(QStringLiteral("*-###.dwg"));
    const QStringList names{"A-101.dwg", "a-1.dwg", "B-202.DWG", "C-3030.dwg", "-999.dwg", "D-12x.dwg"};
    QStringList matched;
    for (const QString& n : names) {
        // Called without a case argument, Like must agree with a pattern built without one.
        QCOMPARE(p.matches(n), Like(n, QStringLiteral("*-###.dwg")));
        if (p.matches(n))
            matched.append(n);
    }
    // "-999.dwg" passes because the star may be empty, and "B-202.DWG" because the default ignores
    // case. "a-1.dwg" has too few digits, "C-3030.dwg" has a fourth where the dot should be, and
    // "D-12x.dwg" has a letter in third place.
    QCOMPARE(matched, QStringList({"A-101.dwg", "B-202.DWG", "-999.dwg"}));
}

QTEST_GUILESS_MAIN(tst_Like)
#include "tst_Like.moc"
