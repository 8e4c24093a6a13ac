/*
 * Tests the quick-pick rules that need no window: storing and reading a place, following the
 * window's size, the filter pattern, the queue's two lists and the opening of picked files.
 * Settings live in an in-memory store, while a recording shell and scripted dialogs take the place
 * of the real ones. A test sets up the stored values or replies first, calls the function, then
 * compares its result with what was recorded. The file and queue windows share the "Startup"
 * section, so several checks make sure that neither touches the other's keys.
 */
#include "queue/QuickPick.h"

#include "QueuePaths.h"
#include "RecordingShell.h"
#include "ScriptedDialogs.h"
#include "platform/SettingsStore.h"

#include <QMap>
#include <QSet>
#include <QTest>

using namespace queue;

namespace {

// A store in memory that can be told to refuse writes of some keys.
class MemoryStore : public platform::SettingsStore {
public:
    QMap<QString, QString> values; // "section/key" -> value
    QSet<QString> refuse;          // keys whose writes fail

    // Only a missing key yields the caller's default. A key stored with empty text returns that
    // empty text, so the code under test has to deal with it. The application name is ignored.
    QString readSetting(const QString&, const QString& section, const QString& key, const QString& def) const override {
        return values.value(section + QLatin1Char('/') + key, def);
    }
    bool writeSetting(const QString&, const QString& section, const QString& key, const QString& value) override {
        // A refused write returns before the map is touched, so an earlier value stays in place.
        if (refuse.contains(key))
            return false;
        values[section + QLatin1Char('/') + key] = value;
        return true;
    }
    bool deleteSection(const QString&, const QString&) override { return false; }
};

// The 5 in this text goes with the limit of 5 that the tests pass to openQuickPickFiles.
const QString kWarning = QStringLiteral("You have attempted to open more than 5 files at a time.\r\n\r\n"
                                        "This could starve your systems resources...\r\n\r\n"
                                        "Are you sure you want to continue opening files?");

// Keeps the order of the calls, so a comparison also checks the order in which files were opened.
QStringList targets(const RecordingShell& shell) {
    QStringList out;
    for (const RecordingShell::Call& c : shell.calls)
        out.append(c.target);
    return out;
}

} // namespace

class tst_QuickPick : public QObject {
    Q_OBJECT

private slots:
    void placeIsReadPerWindowWithItsDefaults_data() {
        QTest::addColumn<QuickPickKind>("kind");
        QTest::addColumn<QStringList>("stored"); // key=value pairs of "Startup"
        QTest::addColumn<QuickPickPlace>("place");
        QTest::newRow("nothing stored") << QuickPickKind::Files << QStringList{}
                                        << QuickPickPlace{1000, 1000, 1890, 4110};
        QTest::newRow("files") << QuickPickKind::Files
                               << QStringList{"QPLeft=15", "QPTop=30", "QPWidth=3000", "QPHeight=6000", "QPQueueLeft=1"}
                               << QuickPickPlace{15, 30, 3000, 6000};
        // The queue window's keys begin like the file window's: neither reads the other's.
        QTest::newRow("queue") << QuickPickKind::Queue
                               << QStringList{"QPLeft=15", "QPQueueLeft=45", "QPQueueHeight=5000"}
                               << QuickPickPlace{45, 1000, 1890, 5000};
        // "wide" isn't a number and the top is stored but empty, so both fall back to 1000. The
        // spaces around 2100 are accepted, and the height, which isn't stored, becomes 4110.
        QTest::newRow("bad values give the key's default")
            << QuickPickKind::Queue << QStringList{"QPQueueLeft=wide", "QPQueueTop=", "QPQueueWidth= 2100 "}
            << QuickPickPlace{1000, 1000, 2100, 4110};
        QTest::newRow("off the screen is kept")
            << QuickPickKind::Files << QStringList{"QPLeft=-2000"} << QuickPickPlace{-2000, 1000, 1890, 4110};
    }
    void placeIsReadPerWindowWithItsDefaults() {
        QFETCH(QuickPickKind, kind);
        QFETCH(QStringList, stored);
        QFETCH(QuickPickPlace, place);
        MemoryStore store;
        // Split at the first equals sign: "QPQueueTop=" stores an empty value under the key, which
        // is a different case from leaving the key out.
        for (const QString& pair : stored)
            store.values[QStringLiteral("Startup/") + pair.section('=', 0, 0)] = pair.section('=', 1);
        QCOMPARE(readQuickPickPlace(store, kind), place);
    }

    void placeIsStoredAndRefusedWritesAreNamed() {
        MemoryStore store;
        // An empty list means that no write was refused.
        QCOMPARE(storeQuickPickPlace(store, QuickPickKind::Queue, {10, 20, 2000, 5000}), QList<int>{});
        // Comparing the whole map also catches a stray key, such as one of the file window's.
        QCOMPARE(store.values, (QMap<QString, QString>{{"Startup/QPQueueLeft", "10"},
                                                       {"Startup/QPQueueTop", "20"},
                                                       {"Startup/QPQueueWidth", "2000"},
                                                       {"Startup/QPQueueHeight", "5000"}}));
        QCOMPARE(readQuickPickPlace(store, QuickPickKind::Queue), (QuickPickPlace{10, 20, 2000, 5000}));
        // The file window still reads its defaults after the queue window's place was stored; a
        // default-built QuickPickPlace holds the same values.
        QCOMPARE(readQuickPickPlace(store, QuickPickKind::Files), QuickPickPlace{});

        // The refused writes are told by their place in the order; the others still happen.
        store.refuse = {"QPTop", "QPHeight"};
        // Positions count from 1 in the order left, top, width, height, so refusing top and height
        // gives 2 and 4. The width is still written after the top has failed.
        QCOMPARE(storeQuickPickPlace(store, QuickPickKind::Files, {1, 2, 3, 4}), (QList<int>{2, 4}));
        QCOMPARE(store.values.value("Startup/QPLeft"), QStringLiteral("1"));
        QCOMPARE(store.values.value("Startup/QPWidth"), QStringLiteral("3"));
        QVERIFY(!store.values.contains("Startup/QPTop"));

        // The number passed in is such a position, and it appears as the line number in the
        // message.
        QCOMPARE(queueUnloadFailureText("Path/File access error", 3),
                 QStringLiteral("Path/File access error\r\nin Brixondel.frmQueueQuickPick.Form_Unload at line 3"));
    }

    void controlsFollowOnlyALargeEnoughWindow_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("follows");
        QTest::newRow("default") << 1890 << 4110 << true;
        // Both limits are exclusive: the width must be above 1000 and the height above 900, so
        // this is the smallest size that follows.
        QTest::newRow("just large enough") << 1001 << 901 << true;
        // One side at its limit is enough to stop the controls from following, however large the
        // other side is.
        QTest::newRow("1000 wide") << 1000 << 4110 << false;
        QTest::newRow("900 high") << 1890 << 900 << false;
    }
    void controlsFollowOnlyALargeEnoughWindow() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, follows);
        QCOMPARE(quickPickFollowsSize(width, height), follows);
    }

    void filterTextBecomesAContainsPattern() {
        QCOMPARE(quickPickPattern("10"), QStringLiteral("*10*"));
        // An empty filter still gets both stars, and by the usual wildcard rules that pattern
        // matches any name.
        QCOMPARE(quickPickPattern(""), QStringLiteral("**"));
        // Stars typed by the user are kept as they are and simply end up next to the added ones.
        QCOMPARE(quickPickPattern("*.dwg"), QStringLiteral("**.dwg*"));
    }

    void queueListsKeepEveryEntryInOrder() {
        // Mixes both kinds of separator with an entry that has no folder. The name is what follows
        // the last separator of either kind, or the whole entry if there is none.
        const QStringList q{"C:\\Jobs\\A\\A-101.dwg", "/srv/jobs/B/A-101.dwg", "loose.dwg", "C:\\Jobs\\x.DWG"};
        const QueuePickLists lists = queuePickLists(q);
        // The repeated name stays, because a position in this list has to lead to the same
        // position in paths.
        QCOMPARE(lists.fileNames, (QStringList{"A-101.dwg", "A-101.dwg", "loose.dwg", "x.DWG"}));
        QCOMPARE(lists.paths, q);
        QVERIFY(queuePickLists({}).fileNames.isEmpty());
    }

    void selectedFilesOpenWithTheResourceWarning_data() {
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("warning");
        QTest::addColumn<QList<platform::Answer>>("answers");
        QTest::addColumn<int>("opened");
        QTest::newRow("seven, go on") << 7 << 1 << QList<platform::Answer>{platform::Answer::Yes} << 7;
        // The question comes once five files are open and a sixth is waiting. No ends the run
        // there, but the five stay open and are counted.
        QTest::newRow("seven, stop") << 7 << 1 << QList<platform::Answer>{platform::Answer::No} << 5;
        QTest::newRow("exactly five: no question") << 5 << 1 << QList<platform::Answer>{} << 5;
        // Asked before the sixth and before the eleventh file, hence two answers for twelve files.
        QTest::newRow("twelve: asked again after five more")
            << 12 << 1 << QList<platform::Answer>{platform::Answer::Yes, platform::Answer::Yes} << 12;
        // A warning setting of 0 suppresses the question, so all seven open without a dialog.
        QTest::newRow("warning off") << 7 << 0 << QList<platform::Answer>{} << 7;
    }
    void selectedFilesOpenWithTheResourceWarning() {
        QFETCH(int, selected);
        QFETCH(int, warning);
        QFETCH(QList<platform::Answer>, answers);
        QFETCH(int, opened);
        RecordingShell shell;
        ScriptedDialogs dialogs;
        for (platform::Answer a : answers)
            dialogs.expect("Continue?", a, kWarning);
        QStringList names;
        for (int i = 0; i < selected; ++i)
            names.append(QStringLiteral("S-%1.dwg").arg(i));
        const QString site = queuepath::absolute("/jobs/site");
        // The result counts the files opened, not the files selected: seven selected and a No give
        // 5.
        QCOMPARE(openQuickPickFiles(site, names, warning, 5, shell, dialogs), opened);
        QCOMPARE(dialogs.pending(), 0);
        QCOMPARE(shell.calls.size(), opened);
        QCOMPARE(shell.calls.first().target, queuepath::under(site, "S-0.dwg"));
        // Files open in list order, so after five the last one is S-4.dwg. Reading first() and
        // last() needs at least one call, and the smallest row opens five.
        QCOMPARE(shell.calls.last().target, queuepath::under(site, QStringLiteral("S-%1.dwg").arg(opened - 1)));
        for (const RecordingShell::Call& c : shell.calls) {
            QCOMPARE(c.kind, QStringLiteral("open"));
            QCOMPARE(c.workingDir, queuepath::absolute("/"));
        }
        // Rows without a question show no dialog, and first() must not be called on an empty list.
        if (!answers.isEmpty())
            QCOMPARE(dialogs.shown().first().icon, platform::Icon::Warning);
    }

    void folderEndingInASeparatorIsNotDoubled() {
        RecordingShell shell;
        ScriptedDialogs dialogs;
        using queuepath::absolute;
        openQuickPickFiles(absolute("/jobs/"), {"A.dwg", "B.dwg"}, 1, 5, shell, dialogs);
        // The first folder ends in a separator, and the joined paths must hold just one.
        QCOMPARE(targets(shell), (QStringList{absolute("/jobs/A.dwg"), absolute("/jobs/B.dwg")}));
        // An empty selection is allowed: nothing to open, and the count is 0.
        QCOMPARE(openQuickPickFiles(absolute("/jobs"), {}, 1, 5, shell, dialogs), 0);
    }

    void queueEntryOpensInTheSelectorsRoot() {
        RecordingShell shell;
        ScriptedDialogs dialogs;
        const QString jobs = queuepath::absolute("/jobs");
        openQueuePickEntry("/mnt/other/A.dwg", jobs, "help@example.org", shell, dialogs);
        // The entry is opened by its own full path. The selector's folder only decides the working
        // directory, which is that folder's root and not the entry's.
        QCOMPARE(targets(shell), QStringList{"/mnt/other/A.dwg"});
        QCOMPARE(shell.calls[0].workingDir, queuepath::absolute("/"));
#ifdef Q_OS_WIN
        // A selector on a share starts the program in the share.
        openQueuePickEntry("C:\\A.dwg", "\\\\srv\\plans\\jobs", "help@example.org", shell, dialogs);
        QCOMPARE(shell.calls.last().workingDir, QStringLiteral("\\\\srv\\plans\\"));
#endif

        // The result stays set for later calls, so each case below sets its own before opening.
        shell.openResult = platform::FileError::NotFound;
        dialogs.expect("53", platform::Answer::Ok,
                       QStringLiteral(" Please contact help@example.org to report this error.\r\n/mnt/other/gone.dwg"));
        openQueuePickEntry("/mnt/other/gone.dwg", jobs, "help@example.org", shell, dialogs);
        QCOMPARE(dialogs.pending(), 0);
        // A missing folder is told apart from a missing file: this result leads to a dialog of its
        // own, "76" instead of "53".
        shell.openResult = platform::FileError::PathNotFound;
        dialogs.expect("76");
        openQueuePickEntry("/gone/A.dwg", jobs, "help@example.org", shell, dialogs);
        QCOMPARE(dialogs.pending(), 0);
        // Other failures are the shell's to tell.
        shell.openResult = platform::FileError::AccessDenied;
        openQueuePickEntry("/mnt/other/A.dwg", jobs, "help@example.org", shell, dialogs);
        // Still the two dialogs from the cases above, so AccessDenied added none here.
        QCOMPARE(dialogs.shown().size(), 2);
    }
};

// Nothing here creates a widget, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(tst_QuickPick)
#include "tst_QuickPick.moc"
