/*
 * Checks the editor's logic without any window: the texts offered for insertion, plain text
 * replacement, and the stored place and size of the editor. The picks are compared with fixed
 * lists and then sent through the batch parser, which ties what the editor offers to what a batch
 * run understands. Place and size go through a settings store in a temporary folder, where each
 * step builds on the values the previous one left, so those steps cannot be reordered freely.
 */
#include "batch/MetaCommands.h"
#include "platform/IniSettingsStore.h"
#include "scripts/ScriptEditing.h"

#include <QTemporaryDir>
#include <QTest>

using namespace scripts;

class tst_ScriptEditing : public QObject {
    Q_OBJECT

private slots:
    void pickLists();
    void metaCommandPicksAreReadBack();
    // Qt Test pairs this with replaceAll by the "_data" suffix and runs that test once for each
    // row added here.
    void replaceAll_data();
    void replaceAll();
    void storedPlace();
};

// Builds the expected names from 1 to last, so numbered("TAG", 50) runs from "$TAG1$" to
// "$TAG50$". The first arg call fills %1 with the stem and the second fills %2 with the number, so
// a stem must not contain a place marker such as "%1" itself.
static QStringList numbered(const char* stem, int last) {
    QStringList out;
    for (int n = 1; n <= last; ++n)
        out.append(QStringLiteral("$%1%2$").arg(QLatin1String(stem)).arg(n));
    return out;
}

void tst_ScriptEditing::pickLists() {
    // The comparison covers order as well as content. Order matters beyond this test: the dialog's
    // tests pick by index, for example entry 13 for "$FILENAME$", and expect 33 entries.
    const QStringList dynamic{"$DATE$",
                              "$MM/DD/YY$",
                              "$DD/MM/YY$",
                              "$YY/MM/DD$",
                              "$YYYY$",
                              "$YY$",
                              "$MM$",
                              "$MM-1$",
                              "$MM-2$",
                              "$MM-3$",
                              "$DD$",
                              "$TIME_12$",
                              "$TIME_24$",
                              "$FILENAME$",
                              "$FILENAME-PREV$",
                              "$FILENAME-NEXT$",
                              "$FILEPATH$",
                              "$FILEPATH-1$",
                              "$FILEPATH-2$",
                              "$FILEPATH-3$",
                              "$FILEDRIVE$",
                              "$FILEDRIVE+1$",
                              "$FILEDRIVE+2$",
                              "$FILEDRIVE+3$",
                              "$FIRSTFILECHARS$",
                              "$SHEET$",
                              "$SHEET-PREV$",
                              "$SHEET-NEXT$",
                              "$COUNTER$",
                              "$FILECOUNTINQUEUE$",
                              "$BRX_PATH$",
                              "$USER$",
                              "$COMPUTER$"};
    QCOMPARE(dynamicTagPicks(), dynamic);
    QCOMPARE(userTagPicks(), numbered("TAG", 50));
    QCOMPARE(projectTagPicks(), numbered("PROJECTTAG", 40));
    // Order counts here too, as the read-back test below pairs these picks with parser kinds by
    // index. Note that OVERWRITE lists TRUE before FALSE, unlike the switches above it.
    const QStringList meta{";TESTRUN=FALSE",
                           ";TESTRUN=TRUE",
                           ";DELAY=FALSE",
                           ";DELAY=TRUE",
                           ";SAVEAS=FALSE",
                           ";SAVEAS=TRUE",
                           ";SAVEAS.PREFIX=\"\"",
                           ";SAVEAS.SUFFIX=\"\"",
                           ";SAVEAS.SAMELOCATION=TRUE",
                           ";SAVEAS.THISLOCATION=\"\"",
                           ";SAVEAS.OVERWRITE=TRUE",
                           ";SAVEAS.OVERWRITE=FALSE",
                           ";TAGS.TEMPLATE=\"\"",
                           ";SORT.AUTO",
                           ";SORT.ASCENDING",
                           ";SORT.DESCENDING",
                           ";SMARTSORT.ASCENDING",
                           ";SMARTSORT.DESCENDING"};
    QCOMPARE(metaCommandPicks(), meta);

    // The flag says whether the pick must stand on a line of its own: with true a CRLF is added,
    // with false the text goes in unchanged, so a tag can sit inside a command.
    QCOMPARE(pickInsertion("$FILENAME$", false), QStringLiteral("$FILENAME$"));
    QCOMPARE(pickInsertion(";SORT.AUTO", true), QStringLiteral(";SORT.AUTO\r\n"));
}

// Every meta-command the list offers is one the scan acts on: inserted alone into a script, it
// is read back as the command it names, with an empty value where it takes one.
void tst_ScriptEditing::metaCommandPicksAreReadBack() {
    using batch::MetaKind;
    // One kind for each pick, in the order of metaCommandPicks(). A new or moved pick needs the
    // same change here.
    const MetaKind expected[] = {
        MetaKind::TestRunOff,
        MetaKind::TestRunOn,
        MetaKind::DelayOff,
        MetaKind::DelayOn,
        MetaKind::SaveAsOff,
        MetaKind::SaveAsOn,
        MetaKind::Prefix,
        MetaKind::Suffix,
        MetaKind::SameLocation,
        MetaKind::ThisLocation,
        MetaKind::OverwriteOn,
        MetaKind::OverwriteOff,
        MetaKind::TagTemplate,
        MetaKind::SortAuto,
        MetaKind::SortAscending,
        MetaKind::SortDescending,
        MetaKind::SmartSortAscending,
        MetaKind::SmartSortDescending,
    };
    const QStringList picks = metaCommandPicks();
    // Must come before the loop: QCOMPARE leaves the test on failure, which keeps expected[i] from
    // being read past its end.
    QCOMPARE(picks.size(), int(std::size(expected)));
    for (int i = 0; i < picks.size(); ++i) {
        // Ordinary commands stand on both sides, as in "ZOOM E\r\n;SORT.AUTO\r\nQSAVE". Without
        // the line end from pickInsertion, QSAVE would run into the meta-command.
        const QString script = QStringLiteral("ZOOM E\r\n") + pickInsertion(picks[i], true) + QStringLiteral("QSAVE");
        const QList<batch::MetaCommand> found = batch::parseMetaCommands(script, true);
        // Looks for the kind and does not insist on a single result, so further commands in the
        // list would not fail the test.
        const auto it = std::find_if(found.begin(), found.end(),
                                     [&](const batch::MetaCommand& c) { return c.kind == expected[i]; });
        // Leaves the test when nothing was found, so the next line never dereferences end(); the
        // message names the pick at fault.
        QVERIFY2(it != found.end(), qPrintable(picks[i]));
        QVERIFY2(it->value.isEmpty() && it->error.isEmpty(), qPrintable(picks[i]));
    }
}

// The column names and types have to match the QFETCH lines in replaceAll.
void tst_ScriptEditing::replaceAll_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<QString>("expected");

    const QString script = QStringLiteral("ZOOM E\r\n-Layer s 0\r\nzoom e");
    // An empty search text returns the script unchanged in both case modes, not a replacement
    // between all characters.
    QTest::newRow("empty search") << script << ""
                                  << "X" << false << script;
    QTest::newRow("empty search, match case") << script << ""
                                              << "X" << true << script;
    QTest::newRow("any case, every line") << script << "zoom"
                                          << "_ZOOM" << false << "_ZOOM E\r\n-Layer s 0\r\n_ZOOM e";
    QTest::newRow("match case") << script << "zoom"
                                << "_ZOOM" << true << "ZOOM E\r\n-Layer s 0\r\n_ZOOM e";
    QTest::newRow("match case, no hit") << script << "LAYER"
                                        << "x" << true << script;
    // An empty replacement deletes the hits: " E" and " e" go, while "-Layer s 0" has no " e" and
    // stays.
    QTest::newRow("deleted") << script << " e"
                             << "" << false << "ZOOM\r\n-Layer s 0\r\nzoom";
    // Matching goes on after the end of each hit: "aaaaa" is taken as "aa", "aa", "a", which gives
    // "bba".
    QTest::newRow("left to right, no overlap") << "aaaaa"
                                               << "aa"
                                               << "b" << false << "bba";
    // Inserted text is not searched again. Each "a" becomes "aa" once; searching the result again
    // would never come to an end.
    QTest::newRow("replacement holds the search") << "a-a"
                                                  << "A"
                                                  << "aa" << false << "aa-aa";
    // "$", "*" and "[" have a meaning in regular expressions, so this row fails if the search text
    // is ever used as an unescaped pattern.
    QTest::newRow("tags and wildcards are plain text") << "SAVEAS $TAG1$ *.dwg [a]"
                                                       << "$TAG1$"
                                                       << "$TAG2$" << true << "SAVEAS $TAG2$ *.dwg [a]";
    // Read as a pattern, "." would match all seven characters; as plain text it hits the one dot.
    QTest::newRow("dots are plain text") << "a.b axb"
                                         << "."
                                         << "!" << false << "a!b axb";
    // Ignoring case must also match "É" with "é", not just the letters A to Z.
    QTest::newRow("letters beyond ASCII") << "Écran écran"
                                          << "écran"
                                          << "X" << false << "X X";
}

void tst_ScriptEditing::replaceAll() {
    QFETCH(QString, text);
    QFETCH(QString, search);
    QFETCH(QString, replacement);
    QFETCH(bool, matchCase);
    QFETCH(QString, expected);
    QCOMPARE(replaceAllText(text, search, replacement, matchCase), expected);
}

void tst_ScriptEditing::storedPlace() {
    QTemporaryDir dir;
    // A new file in a temporary folder, so the first reads below find nothing stored.
    platform::IniSettingsStore store(dir.filePath("s.ini"));
    // Reads the raw stored text, past the checks in readEditorPlace; "absent" would show that a
    // key was never written.
    auto read = [&](const char* key) {
        return store.readSetting(platform::kAppName, "Startup", QLatin1String(key), "absent");
    };

    // Nothing stored: the main window's default or the editor's own, and the default size.
    QCOMPARE(readEditorPlace(store, kEditorLeftTopFromMain), (EditorPlace{1000, 1000, 11250, 8835}));
    // The second argument is the default for both left and top; the default size of 11250 by 8835
    // does not depend on it.
    QCOMPARE(readEditorPlace(store, kEditorLeftTopOnActivate), (EditorPlace{200, 200, 11250, 8835}));

    // The four values are left, top, width and height; checking the first and last key catches a
    // mixed-up order.
    writeEditorPlace(store, {1500, 1200, 15000, 9000});
    QCOMPARE(read("SCREditLeft"), QStringLiteral("1500"));
    QCOMPARE(read("SCREditHeight"), QStringLiteral("9000"));
    QCOMPARE(readEditorPlace(store, 200), (EditorPlace{1500, 1200, 15000, 9000}));

    // "&Ok" stores the place only.
    writeEditorPosition(store, 30, 45);
    // Width and height are still those of the full write above.
    QCOMPARE(readEditorPlace(store, 200), (EditorPlace{30, 45, 15000, 9000}));

    // The options window's reset writes 0, which is a place like any other.
    store.writeSetting(platform::kAppName, "Startup", "SCREditLeft", "0");
    // Spelled in lower case on purpose: the top read back is 0 and not the earlier 45, so keys are
    // matched without regard to case.
    store.writeSetting(platform::kAppName, "Startup", "scredittop", "0");
    QCOMPARE(readEditorPlace(store, 1000), (EditorPlace{0, 0, 15000, 9000}));

    // A value that is no 16-bit number is not taken, and one that would not be is not written.
    store.writeSetting(platform::kAppName, "Startup", "SCREditWidth", "wide");
    // 40000 is a number but lies above 32767, the largest signed 16-bit value.
    store.writeSetting(platform::kAppName, "Startup", "SCREditHeight", "40000");
    // Each value falls back by itself: width and height return to their defaults, while the stored
    // zeros for left and top remain.
    QCOMPARE(readEditorPlace(store, 200), (EditorPlace{0, 0, 11250, 8835}));
    // The range check works per value here too. -40000 and 50000 are skipped, so left keeps "0"
    // and width keeps "wide", while 10 and 7000 are written and the height of 40000 is replaced.
    writeEditorPlace(store, {-40000, 10, 50000, 7000});
    QCOMPARE(read("SCREditLeft"), QStringLiteral("0"));
    QCOMPARE(read("SCREditTop"), QStringLiteral("10"));
    QCOMPARE(read("SCREditWidth"), QStringLiteral("wide"));
    QCOMPARE(read("SCREditHeight"), QStringLiteral("7000"));
}

// No widgets are used, so an application object without a GUI is enough and the test needs no
// display.
QTEST_GUILESS_MAIN(tst_ScriptEditing)
#include "tst_ScriptEditing.moc"
