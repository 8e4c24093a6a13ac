/*
 * Checks the operations on the file queue: moving, removing and adding entries, case changes,
 * duplicate removal, clipboard texts, opening files in batches and the state of the commands. Most
 * tests are tables, where a _data slot supplies rows and the slot of the same name runs once for
 * each. Dialogs and the shell are replaced by recorders, and the expected questions must be
 * scripted before the call that asks them. Duplicate removal is also compared with a plain
 * reference walk on random lists, stopped at every possible point.
 */
#include "platform/Progress.h"
#include "platform/TextCompare.h"
#include "queue/Duplicates.h"
#include "queue/QueueOps.h"
#include "queue/QueueRefresh.h"

#include "QueuePaths.h"
#include "RecordingShell.h"
#include "ScriptedDialogs.h"

#include <QRandomGenerator>
#include <QTest>

using namespace queue;

namespace {

// Stops after a given number of pumps and keeps every status text.
class CountingProgress : public platform::Progress {
public:
    // With the default of -1 no stop is ever requested; 0 asks for one before the first pump.
    explicit CountingProgress(int stopAfterPumps = -1) : m_stopAfter(stopAfterPumps) {}
    void setStatus(const QString& text) override { statuses.append(text); }
    // Once the limit is reached the answer stays true, because pumps only grows.
    bool stopRequested() override { return m_stopAfter >= 0 && pumps >= m_stopAfter; }
    void pump() override { ++pumps; }
    QStringList statuses;
    int pumps = 0;

private:
    int m_stopAfter;
};

// The classic walk, one comparison at a time, stopping after `stopAfter` removals (-1: never).
int literalDedupe(QStringList& list, int stopAfter) {
    int removed = 0;
    for (qsizetype o = list.size() - 1; o >= 0; --o) {
        if (o >= list.size())
            continue; // past the shrunken end: an empty text, equal to no entry here
        // A copy, because the removals below shift the entries and index o may then hold another
        // text.
        const QString s = list[o];
        for (qsizetype n = list.size() - 1; n >= 0; --n) {
            // Skips the entry's own place, which would otherwise count as its own duplicate. The
            // comparison ignores case.
            if (n == o || !platform::TextCompare::equal(list[n], s))
                continue;
            list.removeAt(n);
            ++removed;
            // The count is at least 1 here, so a stopAfter of -1 never matches and the walk runs
            // to its end.
            if (removed == stopAfter)
                return removed;
        }
    }
    return removed;
}

// Flattens a result into one line, so that a failing row shows every flag at once. A flag reads 1
// or 0 when set and - when the optional is empty, as in "canSort=1 canCopyAllNames=- "; the count
// caption follows. The refresh_data rows must keep to this order and spacing.
QString refreshText(const QueueRefresh& r) {
    QString out;
    auto put = [&](const char* name, const std::optional<bool>& v) {
        out += QLatin1String(name) + QLatin1Char('=') +
               (v ? (*v ? QLatin1Char('1') : QLatin1Char('0')) : QLatin1Char('-')) + QLatin1Char(' ');
    };
    put("canRemoveSelection", r.canRemoveSelection);
    put("canCopySelection", r.canCopySelection);
    put("canCopySelectedPaths", r.canCopySelectedPaths);
    put("canGoToEntryFolder", r.canGoToEntryFolder);
    put("canExploreEntryFolder", r.canExploreEntryFolder);
    put("canOpenSelection", r.canOpenSelection);
    put("canSkipPastSelection", r.canSkipPastSelection);
    put("canRemoveSelectedEntries", r.canRemoveSelectedEntries);
    put("canClearQueue", r.canClearQueue);
    put("canSort", r.canSort);
    put("canCopyAllPaths", r.canCopyAllPaths);
    put("canCopyAllNames", r.canCopyAllNames);
    put("canCreateScript", r.canCreateScript);
    put("canCreateAndRun", r.canCreateAndRun);
    put("canPickFromQueue", r.canPickFromQueue);
    put("canRenameFiles", r.canRenameFiles);
    put("canAddAll", r.canAddAll);
    put("canAddSelected", r.canAddSelected);
    put("canSaveScript", r.canSaveScript);
    put("canCombineTextFiles", r.canCombineTextFiles);
    return out + r.queueCountCaption;
}

} // namespace

class tst_QueueOps : public QObject {
    Q_OBJECT

private slots:
    void moveListItem_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("focused");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("focus");
        // The target is the index the entry has afterwards: a goes from 0 to 2, b and c move up,
        // and the returned focus is 2.
        QTest::newRow("down one") << 0 << 2 << 0 << QStringList{"b", "c", "a"} << 2;
        QTest::newRow("up one") << 2 << 0 << 0 << QStringList{"c", "a", "b"} << 0;
        QTest::newRow("negative from takes the focused") << -1 << 0 << 1 << QStringList{"b", "a", "c"} << 0;
        // A target equal to the count is still accepted and means the end, so 3 gives the same
        // result as 2. The next row, with 4, is refused.
        QTest::newRow("to the count goes last") << 0 << 3 << 0 << QStringList{"b", "c", "a"} << 2;
        // A refused move leaves the list as it was and returns -1, for a bad target as well as a
        // bad source.
        QTest::newRow("to past the count") << 0 << 4 << 0 << QStringList{"a", "b", "c"} << -1;
        QTest::newRow("negative to") << 0 << -1 << 0 << QStringList{"a", "b", "c"} << -1;
        QTest::newRow("from past the end") << 3 << 1 << 0 << QStringList{"a", "b", "c"} << -1;
        // A negative source falls back on the focused entry, and with that negative too there is
        // nothing to move.
        QTest::newRow("no focus") << -1 << 1 << -1 << QStringList{"a", "b", "c"} << -1;
    }

    void moveListItem() {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, focused);
        QFETCH(QStringList, expected);
        QFETCH(int, focus);
        QStringList list{"a", "b", "c"};
        // Qualified, because inside this class the plain name means the test slot itself.
        QCOMPARE(queue::moveListItem(list, from, to, focused), focus);
        QCOMPARE(list, expected);
    }

    void ctrlUpDown_data() {
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("focused");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("focus");
        QTest::newRow("up from the middle") << true << 1 << QStringList{"b", "a", "c"} << 0;
        // At either end the list stays and the focus comes back unchanged, not as -1 as from a
        // refused moveListItem.
        QTest::newRow("up at the top") << true << 0 << QStringList{"a", "b", "c"} << 0;
        QTest::newRow("down from the middle") << false << 1 << QStringList{"a", "c", "b"} << 2;
        QTest::newRow("down at the bottom") << false << 2 << QStringList{"a", "b", "c"} << 2;
    }

    void ctrlUpDown() {
        QFETCH(bool, up);
        QFETCH(int, focused);
        QFETCH(QStringList, expected);
        QFETCH(int, focus);
        QStringList list{"a", "b", "c"};
        QCOMPARE(up ? moveFocusedUp(list, focused) : moveFocusedDown(list, focused), focus);
        QCOMPARE(list, expected);
    }

    void removeAndCase() {
        const QStringList q{"C:\\A.dwg", "C:\\b.DWG", "C:\\c.dwg"};
        const QList<bool> sel{true, false}; // a short selection: the rest is unselected
        QStringList a = q;
        removeSelected(a, sel);
        QCOMPARE(a, (QStringList{"C:\\b.DWG", "C:\\c.dwg"}));
        QStringList b = q;
        removeUnselected(b, sel);
        // The third entry has no flag, so it counts as unselected and goes together with the
        // second.
        QCOMPARE(b, QStringList{"C:\\A.dwg"});
        QCOMPARE(changeCase(q, true), (QStringList{"C:\\A.DWG", "C:\\B.DWG", "C:\\C.DWG"}));
        QCOMPARE(changeCase(q, false), (QStringList{"c:\\a.dwg", "c:\\b.dwg", "c:\\c.dwg"}));
        // Each letter changes on its own, so every entry still names its file.
        QCOMPARE(changeCase({QString::fromUtf8("C:\\Straße\\Plan.dwg")}, true),
                 QStringList{QString::fromUtf8("C:\\STRAßE\\PLAN.DWG")});
        // Lower-casing leaves İ as it is while Ö becomes ö. In the same way ß stayed above, where
        // upper-casing the text as a whole would give SS. Either replacement would make the path
        // name another file.
        QCOMPARE(changeCase({QString::fromUtf8("C:\\İzmir\\Ölçü.DWG")}, false),
                 QStringList{QString::fromUtf8("c:\\İzmir\\ölçü.dwg")});
        // No fixed buffer: larger than the old 15001 entries.
        const QStringList big(20000, QStringLiteral("x.dwg"));
        QCOMPARE(changeCase(big, true).size(), big.size());
        using queuepath::absolute;
        QStringList added;
        // Without a selection every name is added. The root already ends in a separator and gets
        // no second one, while /j below needs one.
        addFiles(added, absolute("/"), {"a.dwg", "b.dwg"});
        const QList<bool> second{false, true};
        // The flags run parallel to the names: c.dwg is left out and d.dwg is appended after the
        // entries already there.
        addFiles(added, absolute("/j"), {"c.dwg", "d.dwg"}, &second);
        QCOMPARE(added, (QStringList{absolute("/a.dwg"), absolute("/b.dwg"), absolute("/j/d.dwg")}));
    }

    void duplicates_data() {
        QTest::addColumn<QStringList>("queue");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("case twins: the lower survives in its case")
            << QStringList{"C:\\A.DWG", "c:\\b.dwg", "c:\\a.dwg"} << QStringList{"c:\\b.dwg", "c:\\a.dwg"};
        // The lowest x is at index 4 and the lowest y is the Y at index 3. Those two stay in their
        // order, with z after them, and three entries go.
        QTest::newRow("groups interleaved") << QStringList{"x", "y", "X", "Y", "x", "z"} << QStringList{"Y", "x", "z"};
        QTest::newRow("all one") << QStringList{"a", "A", "a", "A"} << QStringList{"A"};
        QTest::newRow("none") << QStringList{"a", "b"} << QStringList{"a", "b"};
        QTest::newRow("one entry") << QStringList{"a"} << QStringList{"a"};
        QTest::newRow("empty") << QStringList{} << QStringList{};
    }

    void duplicates() {
        QFETCH(QStringList, queue);
        QFETCH(QStringList, expected);
        CountingProgress progress;
        ScriptedDialogs dialogs;
        const int removed = int(queue.size() - expected.size());
        // Scripted before the call, as the removal reports its count through the dialogs. The
        // blank at the end of the text is part of it.
        dialogs.expect("Brixondel", platform::Answer::Ok, QString::number(removed) + " Duplicate Items Removed ");
        const DuplicatesResult r = removeDuplicateItems(queue, progress, dialogs);
        QCOMPARE(queue, expected);
        QCOMPARE(r.removed, removed);
        QCOMPARE(dialogs.shown().first().icon, platform::Icon::Information);
        QCOMPARE(progress.statuses.first(), QStringLiteral("Buffering File Names"));
        // The second argument is the last index of the list as it was: the entries left plus those
        // removed, less 1. For the interleaved groups that is 3 + 3 - 1 = 5, and 3 of 5 gives 60%.
        // With nothing removed there is no percentage to expect.
        if (removed > 0)
            QCOMPARE(progress.statuses.last(), duplicatesProgressText(removed, int(expected.size() + removed - 1)));
    }

    // Against the one-by-one walk, stopped after every possible number of removals.
    void duplicatesMatchWalk() {
        // A fixed seed gives the same lists on every run, so a failure can be repeated.
        QRandomGenerator rng(5);
        // Few words, several of them equal but for case, so that short lists have many duplicates.
        // The empty text and the control character are there as odd entries that must be compared
        // like the others.
        const QStringList words{"a", "A", "b", "B", "_1", "c:\\x", "C:\\X", "", QString(QChar(1))};
        for (int round = 0; round < 1500; ++round) {
            QStringList q;
            // The upper bound is excluded, so a list has 0 to 11 entries.
            const int n = rng.bounded(0, 12);
            for (int i = 0; i < n; ++i)
                q.append(words[rng.bounded(int(words.size()))]);
            QStringList all = q;
            // Gives the full result in all and the number of removals, which sets how many
            // stopping points are tried.
            const int total = literalDedupe(all, -1);
            for (int stop = 1; stop <= total; ++stop) {
                QStringList expected = q;
                literalDedupe(expected, stop);
                QStringList got = q;
                // To stop after removal number 2, say, the limit is 3: the first pump comes before
                // the walk, the second after one removal and the third after two.
                CountingProgress progress(stop + 1); // one pump before the walk, one after each removal
                const DuplicatesResult r = removeDuplicates(got, progress);
                // Even a stop at the very last removal has to be reported as stopped. The message
                // shows the list the round began with.
                QVERIFY2(got == expected && r.removed == stop && r.stopped, qPrintable(q.join(' ')));
            }
            QStringList got = q;
            CountingProgress progress;
            QCOMPARE(removeDuplicates(got, progress).removed, total);
            QVERIFY2(got == all, qPrintable(q.join(' ')));
        }
    }

    void duplicatesStoppedAtOnce() {
        QStringList q{"a", "a"};
        // The pump before the walk already reaches the limit of 1, so nothing is removed, yet the
        // user is still told the count of 0.
        CountingProgress progress(1);
        ScriptedDialogs dialogs;
        dialogs.expect("Brixondel", platform::Answer::Ok, QStringLiteral("0 Duplicate Items Removed "));
        QVERIFY(removeDuplicateItems(q, progress, dialogs).stopped);
        QCOMPARE(q.size(), 2);
    }

    void progressText_data() {
        QTest::addColumn<int>("removed");
        QTest::addColumn<int>("last");
        QTest::addColumn<QString>("text");
        QTest::newRow("a third") << 1 << 3 << "33% Complete";
        QTest::newRow("two thirds") << 2 << 3 << "67% Complete";
        QTest::newRow("all") << 3 << 3 << "100% Complete";
        // 1 of 8 is 12.5%, which goes to the even neighbour 12; rounding halves up would give 13.
        QTest::newRow("half to even") << 1 << 8 << "12% Complete";
        // In double arithmetic 0.29 * 100 comes out just below 29, so cutting off the fraction
        // would show 28%.
        QTest::newRow("no binary fraction") << 29 << 100 << "29% Complete";
    }

    void progressText() {
        QFETCH(int, removed);
        QFETCH(int, last);
        QFETCH(QString, text);
        QCOMPARE(duplicatesProgressText(removed, last), text);
    }

    void clipboard_data() {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        QTest::newRow("all paths") << int(CopyItem::AllPaths) << "C:\\X\\PLAN.DWG\r\nC:\\X\\ABC\r\nB.dwg" << 3;
        QTest::newRow("all names") << int(CopyItem::AllNamesWithExtension) << "PLAN.DWG\r\nABC\r\nB.dwg" << 3;
        // ABC has no extension and its stem comes out empty, not as ABC. Its line stays in the
        // text and is counted, hence the two line breaks in a row and a count of 3.
        QTest::newRow("all stems") << int(CopyItem::AllNamesWithoutExtension) << "PLAN\r\n\r\nB" << 3;
        QTest::newRow("all comma") << int(CopyItem::AllCommaSeparated) << "PLAN, , B" << 3;
        // The texts for selected entries end each line with a line break, the last one too, while
        // those for all entries have breaks only between lines. The comma forms have no separator
        // at the end in either case.
        QTest::newRow("selected paths") << int(CopyItem::SelectedPaths) << "C:\\X\\PLAN.DWG\r\nB.dwg\r\n" << 2;
        QTest::newRow("selected names") << int(CopyItem::SelectedNamesWithExtension) << "PLAN.DWG\r\nB.dwg\r\n" << 2;
        QTest::newRow("selected stems") << int(CopyItem::SelectedNamesWithoutExtension) << "PLAN\r\nB\r\n" << 2;
        QTest::newRow("selected comma") << int(CopyItem::SelectedCommaSeparated) << "PLAN, B" << 2;
    }

    void clipboard() {
        QFETCH(int, item);
        QFETCH(QString, text);
        QFETCH(int, count);
        // The flags pick the first and third entries, so ABC appears only in the rows for all
        // entries. The item travels through the table as an int and is cast back here.
        const ClipboardText c =
            clipboardText({"C:\\X\\PLAN.DWG", "C:\\X\\ABC", "B.dwg"}, {true, false, true}, CopyItem(item));
        QCOMPARE(c.text, text);
        QCOMPARE(c.count, count);
    }

    void clipboardNothingSelected() {
        // An empty list of flags means that nothing is selected, and the result is an empty text
        // with a count of 0.
        const ClipboardText c = clipboardText({"C:\\X\\PLAN.DWG"}, {}, CopyItem::SelectedPaths);
        QCOMPARE(c.text, QString());
        QCOMPARE(c.count, 0);
        ScriptedDialogs dialogs;
        dialogs.expect("Brixondel", platform::Answer::Ok, QStringLiteral("3 Items Copied to the Clipboard"));
        tellCopied(dialogs, 3);
    }

    void openSelected_data() {
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("warning");
        QTest::addColumn<QList<platform::Answer>>("answers");
        QTest::addColumn<int>("opened");
        QTest::newRow("seven, go on") << 7 << 1 << QList<platform::Answer>{platform::Answer::Yes} << 7;
        QTest::newRow("seven, stop") << 7 << 1 << QList<platform::Answer>{platform::Answer::No} << 5;
        // Five files at a limit of five raise no question: it is asked only when another file is
        // still to come.
        QTest::newRow("exactly the limit") << 5 << 1 << QList<platform::Answer>{} << 5;
        // Asked after the fifth and again after the tenth file, so a Yes covers just the next
        // five.
        QTest::newRow("twelve asks twice")
            << 12 << 1 << QList<platform::Answer>{platform::Answer::Yes, platform::Answer::Yes} << 12;
        // With the warning at 0 the limit has no effect and all seven open without a question.
        QTest::newRow("warning off") << 7 << 0 << QList<platform::Answer>{} << 7;
    }

    void openSelected() {
        QFETCH(int, selected);
        QFETCH(int, warning);
        QFETCH(QList<platform::Answer>, answers);
        QFETCH(int, opened);
        QStringList q;
        QList<bool> sel;
        for (int i = 0; i < 24; ++i) {
            q.append(QStringLiteral("/j/%1.dwg").arg(i));
            // Selects the first few odd entries: for 2 selected these are 1 and 3. The 24 entries
            // allow up to 12, which the longest row needs.
            sel.append(i % 2 == 1 && i / 2 < selected); // every other entry
        }
        const QString question =
            "You have attempted to open more than 5 files at a time.\r\n\r\nThis could starve your "
            "systems resources...\r\n\r\nAre you sure you want to continue opening files?";
        ScriptedDialogs dialogs;
        for (platform::Answer a : answers)
            dialogs.expect("Continue?", a, question);
        RecordingShell shell;
        // The folder passed in is several levels deep, but each file must be opened with its root
        // as the working directory.
        QCOMPARE(queue::openSelected(q, sel, queuepath::absolute("/home/x/jobs"), warning, 5, shell, dialogs), opened);
        // Every scripted answer was used, so the number of questions was right as well as the
        // number of files.
        QCOMPARE(dialogs.pending(), 0);
        QCOMPARE(shell.calls.size(), opened);
        for (int k = 0; k < opened; ++k) {
            QCOMPARE(shell.calls[k].kind, QStringLiteral("open"));
            // The k-th file opened is entry 2k + 1, so k = 2 is /j/5.dwg. Opening an unselected
            // entry or changing the order would show here.
            QCOMPARE(shell.calls[k].target, QStringLiteral("/j/%1.dwg").arg(2 * k + 1));
            QCOMPARE(shell.calls[k].workingDir, queuepath::absolute("/")); // the selector's drive
        }
        for (const platform::Message& m : dialogs.shown())
            QCOMPARE(m.icon, platform::Icon::Warning);
    }

    void confirmations() {
        ScriptedDialogs dialogs;
        dialogs.expect("Sure?", platform::Answer::No, QStringLiteral("Are you sure you want to clear the File Queue?"));
        dialogs.expect("Sure?", platform::Answer::Yes,
                       QStringLiteral("Are you sure you want to clear the 'Files Processed' counter?"));
        QVERIFY(!confirmClearAll(dialogs));
        // No is also the preset answer, so confirming the dialog without reading it does not clear
        // the queue.
        QCOMPARE(dialogs.shown().first().defaultAnswer, std::optional<platform::Answer>(platform::Answer::No));
        QVERIFY(confirmResetProcessed(dialogs));
    }

    void refresh_data() {
        QTest::addColumn<QStringList>("queue");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("files");
        QTest::addColumn<bool>("scriptEmpty");
        QTest::addColumn<QString>("expected");
        const QStringList two{"C:\\A.dwg", "C:\\B.dwg"};
        // Almost everything is off, but canCopyAllNames is left unset instead of being set to 0,
        // and saving the script does not depend on the queue.
        QTest::newRow("empty queue")
            << QStringList{} << 0 << 0 << false
            << "canRemoveSelection=0 canCopySelection=0 canCopySelectedPaths=0 canGoToEntryFolder=0 "
               "canExploreEntryFolder=0 canOpenSelection=0 "
               "canSkipPastSelection=0 canRemoveSelectedEntries=0 canClearQueue=0 canSort=0 canCopyAllPaths=0 "
               "canCopyAllNames=- canCreateScript=0 canCreateAndRun=0 canPickFromQueue=0 canRenameFiles=0 "
               "canAddAll=0 canAddSelected=0 canSaveScript=1 canCombineTextFiles=0 Queue = 0";
        // An empty script leaves the two create flags unset. The three files turn on canAddAll,
        // while canAddSelected gets no value.
        QTest::newRow("none selected, no script")
            << two << 0 << 3 << true
            << "canRemoveSelection=0 canCopySelection=0 canCopySelectedPaths=- canGoToEntryFolder=0 "
               "canExploreEntryFolder=0 canOpenSelection=0 "
               "canSkipPastSelection=0 canRemoveSelectedEntries=0 canClearQueue=1 canSort=1 canCopyAllPaths=1 "
               "canCopyAllNames=1 canCreateScript=- canCreateAndRun=- canPickFromQueue=1 canRenameFiles=1 "
               "canAddAll=1 canAddSelected=- canSaveScript=1 canCombineTextFiles=0 Queue = 2";
        // With exactly one entry selected, the commands that need a single entry are on too: going
        // to its folder, exploring it and skipping past it.
        QTest::newRow("one selected, with script")
            << two << 1 << 3 << false
            << "canRemoveSelection=1 canCopySelection=1 canCopySelectedPaths=1 canGoToEntryFolder=1 "
               "canExploreEntryFolder=1 canOpenSelection=1 "
               "canSkipPastSelection=1 canRemoveSelectedEntries=1 canClearQueue=1 canSort=1 canCopyAllPaths=1 "
               "canCopyAllNames=1 canCreateScript=1 canCreateAndRun=1 canPickFromQueue=1 canRenameFiles=1 "
               "canAddAll=1 canAddSelected=- canSaveScript=1 canCombineTextFiles=0 Queue = 2";
        // With two selected those three go off again, while copying, opening and removing stay on.
        // No files here, so both add flags are 0, not unset.
        QTest::newRow("two selected")
            << two << 2 << 0 << false
            << "canRemoveSelection=1 canCopySelection=1 canCopySelectedPaths=1 canGoToEntryFolder=0 "
               "canExploreEntryFolder=0 canOpenSelection=1 "
               "canSkipPastSelection=0 canRemoveSelectedEntries=1 canClearQueue=1 canSort=1 canCopyAllPaths=1 "
               "canCopyAllNames=1 canCreateScript=1 canCreateAndRun=1 canPickFromQueue=1 canRenameFiles=1 "
               "canAddAll=0 canAddSelected=0 canSaveScript=1 canCombineTextFiles=0 Queue = 2";
    }

    void refresh() {
        QFETCH(QStringList, queue);
        QFETCH(int, selected);
        QFETCH(int, files);
        QFETCH(bool, scriptEmpty);
        QFETCH(QString, expected);
        // The last value is the read-only flag, which stays false in this table and is tried in
        // the next test.
        QCOMPARE(refreshText(refreshQueue({queue, selected, files, scriptEmpty, false})), expected);
    }

    void refreshTextFilesAndReadOnly() {
        // Upper case .TXT, .csv and a bare "txt" without a dot all count as text files; one
        // drawing among them is enough to turn combining off, as the second queue shows.
        const QueueRefresh text = refreshQueue({{"C:\\a.TXT", "C:\\b.csv", "txt"}, 0, 0, true, true});
        QCOMPARE(text.canCombineTextFiles, std::optional<bool>(true));
        QCOMPARE(text.canSaveScript, std::optional<bool>(false));
        // Checked here directly, since refreshText does not write this flag out.
        QCOMPARE(text.canDeleteScript, std::optional<bool>(false));
        const QueueRefresh mixed = refreshQueue({{"C:\\a.TXT", "C:\\b.dwg"}, 0, 0, true, false});
        QCOMPARE(mixed.canCombineTextFiles, std::optional<bool>(false));
    }
};

// Dialogs, shell and progress are plain recording classes, so the tests run without a GUI
// application.
QTEST_GUILESS_MAIN(tst_QueueOps)
#include "tst_QueueOps.moc"
