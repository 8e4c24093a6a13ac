/*
 * Checks the plain functions behind the layout script, with no window involved. The content helper
 * turns a few numbered rows into a LayoutContent, which layoutScript joins with a command and an
 * existing user script, and which unnamedDeleteRow searches for a Delete that has no name. Qt Test
 * runs script and unnamedDelete once for each row of their _data functions. fileFields covers the
 * way from content to the lines of a file and back.
 */
#include "wizards/LayoutScript.h"
#include "wizards/WizardCommon.h"

#include <QTest>

using namespace wizards;

// The test tables carry these types in a QVariant, so they must be declared at global scope,
// before addColumn and QFETCH use them.
Q_DECLARE_METATYPE(wizards::LayoutCommand)
Q_DECLARE_METATYPE(wizards::LayoutContent)

namespace {

struct Row {
    int number; // 1 to 50
    QString tab;
    QString newName;
};

// Puts row n at index n - 1, so row 50 lands at index 49. The number is not checked and must be 1
// to 50. Rows not given stay as LayoutContent makes them, and a number given twice keeps the later
// texts.
LayoutContent content(const QList<Row>& rows) {
    LayoutContent c;
    for (const Row& r : rows) {
        c.tabNames[r.number - 1] = r.tab;
        c.newNames[r.number - 1] = r.newName;
    }
    return c;
}

} // namespace

class tst_LayoutScript : public QObject {
    Q_OBJECT

private slots:
    void script_data();
    void script();
    void fileFields();
    void unnamedDelete_data();
    void unnamedDelete();
};

void tst_LayoutScript::script_data() {
    QTest::addColumn<QString>("userScript");
    QTest::addColumn<LayoutCommand>("command");
    QTest::addColumn<LayoutContent>("content");
    QTest::addColumn<QStringList>("expected");

    const LayoutContent two = content({{1, QStringLiteral("Layout1"), QStringLiteral("$FILENAME$")},
                                       {2, QStringLiteral("Layout2"), QStringLiteral("PLAN")}});
    // Each row gives a rule, the command, its option and two names, five lines in all, and one
    // rule closes the script: two rows make 2 * 5 + 1 = 11 lines.
    QTest::newRow("rename, the example") << QString() << LayoutCommand::Rename << two
                                         << QStringList{kRule,     "-LAYOUT", "RENAME",  "Layout1", "$FILENAME$", kRule,
                                                        "-LAYOUT", "RENAME",  "Layout2", "PLAN",    kRule};
    QTest::newRow("copy") << QString() << LayoutCommand::Copy << content({{1, "Layout1", "Layout1 (2)"}})
                          << QStringList{kRule, "-LAYOUT", "COPY", "Layout1", "Layout1 (2)", kRule};
    // Delete and New take one name; the other column, hidden then, is not written.
    QTest::newRow("delete") << QString() << LayoutCommand::Delete << two
                            << QStringList{kRule,     "-LAYOUT", "DELETE",  "Layout1", kRule,
                                           "-LAYOUT", "DELETE",  "Layout2", kRule};
    QTest::newRow("new") << QString() << LayoutCommand::New << content({{1, "SITE PLAN", "ignored"}})
                         << QStringList{kRule, "-LAYOUT", "NEW", "SITE PLAN", kRule};
    // A hidden new name still makes its row count, with an empty tab name.
    QTest::newRow("delete, only a hidden new name")
        << QString() << LayoutCommand::Delete << content({{4, QString(), QStringLiteral("X")}})
        << QStringList{kRule, "-LAYOUT", "DELETE", "", kRule};
    // Given as 30, 7, 50 and written as 7, 30, 50. A row with one name still writes an empty line
    // for the other, so that each prompt gets its own answer.
    QTest::newRow("rows in row order, empty ones skipped")
        << QString() << LayoutCommand::Copy << content({{30, "C", "C2"}, {7, "B", ""}, {50, "", "E2"}})
        << QStringList{kRule, "-LAYOUT", "COPY", "B",       "",     kRule, "-LAYOUT", "COPY",
                       "C",   "C2",      kRule,  "-LAYOUT", "COPY", "",    "E2",      kRule};
    // The wizard's first line starts a line of its own after the script's last command.
    QTest::newRow("appended to a script")
        << QStringLiteral("ZOOM\r\nE") << LayoutCommand::New << content({{1, "L1", ""}})
        << QStringList{"ZOOM", "E", kRule, "-LAYOUT", "NEW", "L1", kRule};
    // The closing rule is written even when no row is filled.
    QTest::newRow("no rows") << QStringLiteral("REGEN") << LayoutCommand::Copy << LayoutContent()
                             << QStringList{"REGEN", kRule};
    QTest::newRow("nothing at all") << QString() << LayoutCommand::Rename << LayoutContent() << QStringList{kRule};
}

void tst_LayoutScript::script() {
    QFETCH(QString, userScript);
    QFETCH(LayoutCommand, command);
    QFETCH(LayoutContent, content);
    QFETCH(QStringList, expected);
    const QString out = layoutScript(userScript, command, content);
    // A line end after the last rule would show up here as an extra empty string, so this also
    // checks that the script ends without one.
    QCOMPARE(out.split(QStringLiteral("\r\n")), expected);
}

void tst_LayoutScript::fileFields() {
    const LayoutContent c = content({{1, "Layout1", "A"}, {50, "Layout50", "Z"}});
    const QStringList f = c.toLines();
    QCOMPARE(f.size(), 100);
    // Tab names fill indexes 0 to 49 and new names 50 to 99, so row n is found at n - 1 and at n +
    // 49: row 50 at 49 and 99.
    QCOMPARE(f[0], QStringLiteral("Layout1"));
    QCOMPARE(f[49], QStringLiteral("Layout50"));
    QCOMPARE(f[50], QStringLiteral("A"));
    QCOMPARE(f[99], QStringLiteral("Z"));

    LayoutContent back;
    back.applyLines(f);
    QCOMPARE(back.toLines(), f);

    // 51 lines: all tab names and the first new name; the other new names keep theirs.
    LayoutContent old = content({{2, "old2", "new2"}});
    QStringList shortFile = QStringList(50, QStringLiteral("t"));
    shortFile.append(QStringLiteral("n1"));
    old.applyLines(shortFile);
    QCOMPARE(old.tabNames[1], QStringLiteral("t"));
    QCOMPARE(old.newNames[0], QStringLiteral("n1"));
    // Index 51 would hold this name, and the short file ends at index 50.
    QCOMPARE(old.newNames[1], QStringLiteral("new2"));
}

// The expected row counts from 1, as the user sees it, which leaves 0 free to mean that no row
// stands in the way.
void tst_LayoutScript::unnamedDelete_data() {
    QTest::addColumn<LayoutCommand>("command");
    QTest::addColumn<LayoutContent>("content");
    QTest::addColumn<int>("row"); // the first row that would delete the current layout, or 0

    QTest::newRow("names everywhere") << LayoutCommand::Delete << content({{1, "Layout1", ""}, {9, "Old", "x"}}) << 0;
    // Row 4 counts because its new name is filled, although Delete does not write that name; its
    // tab name is then the empty answer.
    QTest::newRow("only a hidden new name") << LayoutCommand::Delete << content({{4, QString(), "X"}}) << 4;
    // Every blank is an Enter to AutoCAD: a name of blanks is none.
    QTest::newRow("a name of blanks") << LayoutCommand::Delete << content({{2, "Plan", ""}, {7, "  ", ""}}) << 7;
    QTest::newRow("empty rows do not count") << LayoutCommand::Delete << LayoutContent() << 0;
    // Only Delete destroys what AutoCAD takes in place of a name.
    for (LayoutCommand c : {LayoutCommand::Copy, LayoutCommand::New, LayoutCommand::Rename})
        QTest::addRow("command %d", int(c)) << c << content({{4, QString(), "X"}}) << 0;
}

void tst_LayoutScript::unnamedDelete() {
    QFETCH(LayoutCommand, command);
    QFETCH(LayoutContent, content);
    QFETCH(int, row);
    QCOMPARE(unnamedDeleteRow(command, content), row);
}

// Creates only a QCoreApplication, so no test here may make a widget.
QTEST_GUILESS_MAIN(tst_LayoutScript)
#include "tst_LayoutScript.moc"
