/*
 * Tests saving, loading, naming and renaming of file lists, and what items dropped on the queue
 * add to it. A list is a text file with one path per line, and the queue is a string list passed
 * by reference. Saving and loading return an outcome and leave the message to separate report
 * functions, while renaming takes the dialogs and asks by itself. Drops are tested in steps:
 * sorting an item into a kind, reading one line of a path list, and then a mixed drop as a whole.
 */
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/Progress.h"
#include "queue/FileLists.h"

#include "ScriptedDialogs.h"
#include "TestAppDir.h"

#include <QTest>

using namespace queue;

// QTest carries table values in QVariant, so the enums used as columns are declared as metatypes.
Q_DECLARE_METATYPE(queue::DropKind)
Q_DECLARE_METATYPE(queue::SaveOutcome)
Q_DECLARE_METATYPE(queue::RenameOutcome)
Q_DECLARE_METATYPE(platform::Answer)

namespace {

const QString kBadName = QStringLiteral("File names cannot contain the following characters...\r\n\r\n"
                                        "                        \\  /  :  *  ?  <  >  |  ");

// Gives the native separator as a string, so that the expected paths below can be built by adding
// strings.
QString sep() {
    return QString(platform::path::separator());
}

} // namespace

class tst_FileLists : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void saveThenLoadGivesTheQueueBack_data();
    void saveThenLoadGivesTheQueueBack();
    void loadAppendsOrReplaces();
    void unreadableListLeavesTheQueue();
    void personalNamesAndPatterns();
    void badNamesWriteNothing_data();
    void badNamesWriteNothing();
    void namesLikeDeviceNamesAreWritten_data();
    void namesLikeDeviceNamesAreWritten();
    void rename_data();
    void rename();
    void classifiesDrops_data();
    void classifiesDrops();
    void pathListLines_data();
    void pathListLines();
    void dropAddsFoldersListsAndFilesInOrder();
};

// Each entry, the last one included, ends with CRLF. That is what lets empty entries survive the
// round trip.
void tst_FileLists::saveThenLoadGivesTheQueueBack_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("paths") << QStringList{"C:\\Jobs\\A-101.dwg", "\\\\SRV\\Share\\B 2.DWG"}
                           << QByteArray("C:\\Jobs\\A-101.dwg\r\n\\\\SRV\\Share\\B 2.DWG\r\n");
    QTest::newRow("empty entry inside") << QStringList{"a.dwg", "", "b.dwg"} << QByteArray("a.dwg\r\n\r\nb.dwg\r\n");
    // The second CRLF is the empty entry: a.dwg alone would give a single CRLF after the name.
    QTest::newRow("empty entry last") << QStringList{"a.dwg", ""} << QByteArray("a.dwg\r\n\r\n");
    // One empty entry takes two bytes and an empty queue takes none, so loading can tell them
    // apart.
    QTest::newRow("only an empty entry") << QStringList{""} << QByteArray("\r\n");
    QTest::newRow("blanks and quotes kept") << QStringList{" \"q.dwg\" "} << QByteArray(" \"q.dwg\" \r\n");
    QTest::newRow("empty queue") << QStringList{} << QByteArray();
}

void tst_FileLists::saveThenLoadGivesTheQueueBack() {
    QFETCH(QStringList, entries);
    QFETCH(QByteArray, bytes);
    TestAppDir app;
    const QString data = app.dirs().data();
    // A list of the same name is replaced without a question.
    app.write("DATA/PLANS.LST", "old\r\nlines\r\nhere\r\n");
    QCOMPARE(saveFileList(data, "PLANS", false, "alice", entries), SaveOutcome::Written);
    QCOMPARE(app.read("DATA/PLANS.LST"), bytes);

    // The queue starts with an entry so that the test sees it replaced. In the row for the empty
    // queue this shows that an empty file clears it.
    QStringList q{"C:\\queued.dwg"};
    QCOMPARE(loadFileList(platform::path::join(data, "PLANS.LST"), false, q), platform::FileError::None);
    QCOMPARE(q, entries);
}

void tst_FileLists::loadAppendsOrReplaces() {
    TestAppDir app;
    const QString list = app.write("DATA/SET.LST", "C:\\B\\1.dwg\r\nC:\\B\\2.dwg\r\n");
    const QStringList queued{"C:\\A\\0.dwg"};

    QStringList q = queued;
    // Appended entries follow the queued ones in file order, and duplicates stay: one entry plus
    // two plus two makes the five checked below.
    QCOMPARE(loadFileList(list, true, q), platform::FileError::None);
    QCOMPARE(q, QStringList({"C:\\A\\0.dwg", "C:\\B\\1.dwg", "C:\\B\\2.dwg"}));
    // Appending the same list again adds it again: a list is not a set.
    QCOMPARE(loadFileList(list, true, q), platform::FileError::None);
    QCOMPARE(q.size(), 5);

    q = queued;
    QCOMPARE(loadFileList(list, false, q), platform::FileError::None);
    QCOMPARE(q, QStringList({"C:\\B\\1.dwg", "C:\\B\\2.dwg"}));
}

void tst_FileLists::unreadableListLeavesTheQueue() {
    TestAppDir app;
    QStringList q{"C:\\A\\0.dwg"};
    // Append is false, so a successful load would replace the queue. A failed one must leave the
    // old entry in place, so the queue may not be cleared before the file is known to be readable.
    const platform::FileError e = loadFileList(app.path("DATA/GONE.LST"), false, q);
    QCOMPARE(e, platform::FileError::NotFound);
    QCOMPARE(q, QStringList({"C:\\A\\0.dwg"}));

    ScriptedDialogs dialogs;
    dialogs.expect(QString(), platform::Answer::Ok,
                   QStringLiteral("Error 53 (File not found) in procedure File1_dblClick of Form frmFileLists"));
    // NotFound turns into error 53 in the text. The load itself has no dialogs to show and leaves
    // the report to its caller.
    reportLoadFailure(dialogs, e);
    QCOMPARE(dialogs.pending(), 0);
}

void tst_FileLists::personalNamesAndPatterns() {
    QCOMPARE(fileListName("Plans", false, "alice"), QStringLiteral("Plans.LST"));
    // A personal list gets the user's name and a hyphen in front, and the personal pattern finds
    // it again by that prefix.
    QCOMPARE(fileListName("Plans", true, "alice"), QStringLiteral("alice-Plans.LST"));

    TestAppDir app;
    const QString data = app.dirs().data();
    // Plans is saved twice for alice and gives two files, because the personal flag changes the
    // name.
    QCOMPARE(saveFileList(data, "Plans", false, "alice", {"a.dwg"}), SaveOutcome::Written);
    QCOMPARE(saveFileList(data, "Plans", true, "alice", {"b.dwg"}), SaveOutcome::Written);
    QCOMPARE(saveFileList(data, "Mine", true, "bob", {"c.dwg"}), SaveOutcome::Written);
    // This name contains alice but does not begin with it, so the personal view must leave it out.
    // Its lower-case extension must still match the pattern for lists.
    app.write("DATA/!Skipped_alice.lst", "d.dwg\r\n");
    app.write("DATA/report.txt", "e\r\n");
    app.write("DATA/alice-notes.TXT", "f\r\n");
    QCOMPARE(app.read("DATA/alice-Plans.LST"), QByteArray("b.dwg\r\n"));

    const auto shown = [&](bool txt, bool personal) {
        return platform::fs::listFiles(data, fileListPattern(txt, personal, "alice"));
    };
    // With personal off, the lists of all users are shown, personal ones included. The order
    // ignores case: by character code Plans.LST would come before alice-Plans.LST.
    QCOMPARE(shown(false, false), QStringList({"!Skipped_alice.lst", "alice-Plans.LST", "bob-Mine.LST", "Plans.LST"}));
    QCOMPARE(shown(false, true), QStringList({"alice-Plans.LST"}));
    QCOMPARE(shown(true, false), QStringList({"alice-notes.TXT", "report.txt"}));
    // The text files win when both boxes are set.
    QCOMPARE(fileListPattern(true, true, "alice"), QStringLiteral("*.TXT"));
}

void tst_FileLists::badNamesWriteNothing_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<SaveOutcome>("outcome");
    QTest::newRow("empty") << "" << SaveOutcome::NoName;
    // Both kinds of slash are refused on either system, so that a name cannot point into a
    // subfolder such as DATA/sub.
    for (const char* bad : {"a*b", "sub/plans", "sub\\plans", "c:d", "why?", "<x>", "a|b", "say \"hi\""})
        QTest::newRow(bad) << QString::fromLatin1(bad) << SaveOutcome::BadName;
    // Names Windows keeps for devices: such a list could not be written or read there.
    for (const char* device : {"CON", "nul", "Com1", "LPT9", "aux.plans", "prn "})
        QTest::newRow(device) << QString::fromLatin1(device) << SaveOutcome::BadName;
}

void tst_FileLists::badNamesWriteNothing() {
    QFETCH(QString, name);
    QFETCH(SaveOutcome, outcome);
    TestAppDir app;
    // The subfolder exists so that sub/plans would have somewhere to go if the name slipped
    // through; the listings below would then show the file.
    QDir().mkpath(app.path("DATA/sub"));
    QCOMPARE(saveFileList(app.dirs().data(), name, false, "alice", {"a.dwg"}), outcome);
    QCOMPARE(platform::fs::listFiles(app.dirs().data(), "*"), QStringList());
    QCOMPARE(platform::fs::listFiles(app.path("DATA/sub"), "*"), QStringList());

    // saveFileList has no dialogs to show, so the message is the caller's job and is tested by a
    // call of its own.
    ScriptedDialogs dialogs;
    dialogs.expect("Brixondel Alert", platform::Answer::Ok, kBadName);
    reportBadFileListName(dialogs);
    QCOMPARE(dialogs.pending(), 0);
}

// Device names are matched whole. CONSOLE, COM10, lpt0 and nul-plans only resemble one and have to
// be written normally.
void tst_FileLists::namesLikeDeviceNamesAreWritten_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("personal");
    QTest::addColumn<QString>("file");
    QTest::newRow("longer") << "CONSOLE" << false << "CONSOLE.LST";
    QTest::newRow("two digits") << "COM10" << false << "COM10.LST";
    QTest::newRow("digit zero") << "lpt0" << false << "lpt0.LST";
    QTest::newRow("more after it") << "nul-plans" << false << "nul-plans.LST";
    // What counts is the finished file name: plain CON is refused, but with the user's prefix it
    // becomes alice-CON.LST, which is no device.
    QTest::newRow("personal") << "CON" << true << "alice-CON.LST";
}

void tst_FileLists::namesLikeDeviceNamesAreWritten() {
    QFETCH(QString, name);
    QFETCH(bool, personal);
    QFETCH(QString, file);
    TestAppDir app;
    QCOMPARE(saveFileList(app.dirs().data(), name, personal, "alice", {"a.dwg"}), SaveOutcome::Written);
    QCOMPARE(app.read("DATA/" + file), QByteArray("a.dwg\r\n"));
}

void tst_FileLists::rename_data() {
    QTest::addColumn<QString>("newName");
    // Tells whether the question about the extension is due; where it is false, the answer column
    // is not used.
    QTest::addColumn<bool>("asked");
    QTest::addColumn<platform::Answer>("answer");
    QTest::addColumn<RenameOutcome>("outcome");
    QTest::addColumn<QString>("result"); // the file the list is under afterwards
    QTest::newRow("no extension, Yes") << "PLANS" << true << platform::Answer::Yes << RenameOutcome::Renamed
                                       << "PLANS.LST";
    // No does not cancel the rename: it keeps the name as typed, without an extension.
    QTest::newRow("no extension, No") << "PLANS" << true << platform::Answer::No << RenameOutcome::Renamed << "PLANS";
    QTest::newRow("lst in any case") << "new.lSt" << false << platform::Answer::Ok << RenameOutcome::Renamed
                                     << "new.lSt";
    QTest::newRow("txt") << "paths.TXT" << false << platform::Answer::Ok << RenameOutcome::Renamed << "paths.TXT";
    QTest::newRow("name taken") << "OTHER.LST" << false << platform::Answer::Ok << RenameOutcome::Exists << "old.LST";
    // OTHER on its own is free. The clash appears only after Yes has turned it into OTHER.LST, so
    // the check for an existing file must come after the question.
    QTest::newRow("taken once .LST is added")
        << "OTHER" << true << platform::Answer::Yes << RenameOutcome::Exists << "old.LST";
    // The list's own present name counts as taken.
    QTest::newRow("unchanged") << "old.LST" << false << platform::Answer::Ok << RenameOutcome::Exists << "old.LST";
#ifdef Q_OS_WIN
    // Names are case-blind here: "other.lst" is OTHER.LST.
    QTest::newRow("name taken in another case")
        << "other.lst" << false << platform::Answer::Ok << RenameOutcome::Exists << "old.LST";
#else
    QTest::newRow("another case is another name")
        << "other.lst" << false << platform::Answer::Ok << RenameOutcome::Renamed << "other.lst";
#endif
}

void tst_FileLists::rename() {
    QFETCH(QString, newName);
    QFETCH(bool, asked);
    QFETCH(platform::Answer, answer);
    QFETCH(RenameOutcome, outcome);
    QFETCH(QString, result);
    TestAppDir app;
    app.write("DATA/old.LST", "a.dwg\r\n");
    app.write("DATA/OTHER.LST", "b.dwg\r\n");

    ScriptedDialogs dialogs;
    // The question comes before the message about a taken name, so the two replies are scripted in
    // that order; one row needs both.
    if (asked)
        dialogs.expect("Ooops...", answer,
                       QStringLiteral("You have not indicated a valid file extension.\r\n\r\n"
                                      "Would you like me to add it for you?"));
    if (outcome == RenameOutcome::Exists)
        dialogs.expect("Ooops", platform::Answer::Ok,
                       QStringLiteral("A file by that name already exists.\r\n\r\nPlease delete or rename it."));
    QCOMPARE(renameFileList(app.dirs().data(), "old.LST", newName, dialogs), outcome);
    // The pending count catches a dialog that should have come and did not, the unexpected list
    // one that should not have come.
    QCOMPARE(dialogs.pending(), 0);
    QCOMPARE(dialogs.unexpected(), QStringList());
    if (asked) {
        QCOMPARE(dialogs.shown().first().buttons, platform::Buttons::YesNo);
        QCOMPARE(dialogs.shown().first().icon, platform::Icon::Warning);
    }
    // The contents show which file is which: the list keeps a.dwg under its resulting name, and
    // OTHER.LST is not overwritten.
    QCOMPARE(app.read("DATA/" + result), QByteArray("a.dwg\r\n"));
    QCOMPARE(app.read("DATA/OTHER.LST"), QByteArray("b.dwg\r\n"));
    // Two files in all means that a rename moved old.LST and left no copy under the old name.
    QCOMPARE(platform::fs::listFiles(app.dirs().data(), "*").size(), 2);
}

void tst_FileLists::classifiesDrops_data() {
    QTest::addColumn<QString>("relative"); // under the application directory; empty: the folder itself
    QTest::addColumn<QString>("filter");
    QTest::addColumn<DropKind>("kind");
    // A folder counts as one whatever the filter says: Jobs does not match *.dwg.
    QTest::newRow("folder") << "Jobs"
                            << "*.dwg" << DropKind::Folder;
    // The filter ignores case, so *.dwg takes A-101.DWG.
    QTest::newRow("drawing") << "Jobs/A-101.DWG"
                             << "*.dwg" << DropKind::Drawing;
    QTest::newRow("path list") << "Jobs/list.Txt"
                               << "*.dwg" << DropKind::PathList;
    // The filter covers the whole path: a text file is a drawing when the filter says so.
    QTest::newRow("txt under *.*") << "Jobs/list.txt"
                                   << "*.*" << DropKind::Drawing;
    QTest::newRow("csv") << "Jobs/list.CSV"
                         << "*.dwg" << DropKind::Csv;
    QTest::newRow("other file") << "Jobs/notes.doc"
                                << "*.dwg" << DropKind::Ignored;
    // "A*.dwg" wants the path, not the name, to begin with A.
    QTest::newRow("name pattern misses a full path") << "Jobs/A-101.dwg"
                                                     << "A*.dwg" << DropKind::Ignored;
}

void tst_FileLists::classifiesDrops() {
    QFETCH(QString, relative);
    QFETCH(QString, filter);
    QFETCH(DropKind, kind);
    TestAppDir app;
    QDir().mkpath(app.path("Jobs"));
    // A slash in the name means a file inside Jobs, which has to be written before it is
    // classified; Jobs alone is the folder made above.
    if (relative.contains('/'))
        app.write(relative, "x\r\n");
    QCOMPARE(classifyDrop(app.path(relative), filter), kind);
}

void tst_FileLists::pathListLines_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("entry");
    QTest::newRow("quoted drive path") << "\"C:\\A\\X.DWG\""
                                       << "*.dwg"
                                       << "C:\\A\\X.DWG";
    // An empty result means that the line adds nothing. Network paths are turned down although
    // this one ends in .DWG as the filter asks.
    QTest::newRow("network path") << "\\\\SERVER\\SHARE\\Y.DWG"
                                  << "*.dwg"
                                  << "";
    QTest::newRow("drive path") << "C:\\A\\Z.DWG"
                                << "*.dwg"
                                << "C:\\A\\Z.DWG";
    // Case is ignored in matching, but the entry keeps the spelling of the line.
    QTest::newRow("any case") << "c:\\a\\z.dwg"
                              << "*.DWG"
                              << "c:\\a\\z.dwg";
    // The filter is applied to what follows the drive root: from C:\A\Z.DWG it sees A\Z.DWG, which
    // A\*.dwg matches.
    QTest::newRow("filter over the rest") << "C:\\A\\Z.DWG"
                                          << "A\\*.dwg"
                                          << "C:\\A\\Z.DWG";
    QTest::newRow("filter misses") << "C:\\A\\X.DXF"
                                   << "*.dwg"
                                   << "";
    QTest::newRow("relative") << "A\\X.DWG"
                              << "*.dwg"
                              << "";
    // This one character is both the first and the last quote. Taking a quote off each end needs
    // at least two characters, so the row covers the short case.
    QTest::newRow("lone quote") << "\""
                                << "*"
                                << "";
    QTest::newRow("empty line") << ""
                                << "*"
                                << "";
    // Quotes come off only as a pair; a single one makes the line unusable.
    QTest::newRow("quote at one end only") << "\"C:\\A\\X.DWG"
                                           << "*.dwg"
                                           << "";
#ifndef Q_OS_WIN
    // Without drive letters the root stands in for "C:\".
    QTest::newRow("root path") << "/jobs/W.dwg"
                               << "*.dwg"
                               << "/jobs/W.dwg";
    QTest::newRow("quoted root path") << "\"/jobs/W.dwg\""
                                      << "*.dwg"
                                      << "/jobs/W.dwg";
#endif
}

void tst_FileLists::pathListLines() {
    QFETCH(QString, line);
    QFETCH(QString, filter);
    QFETCH(QString, entry);
    QCOMPARE(pathListEntry(line, filter), entry);
}

void tst_FileLists::dropAddsFoldersListsAndFilesInOrder() {
    TestAppDir app;
    const QString tree = app.path("Tree");
    app.write("Tree/T1.dwg", "");
    app.write("Tree/skip.bak", "");
    app.write("Tree/Sub/T2.DWG", "");
    // Of the five lines only X.DWG and Z.DWG count: the second is a network path, the fourth is
    // empty and N.txt fails the filter.
    const QString list = app.write(
        "In/paths.txt", "\"C:\\A\\X.DWG\"\r\n\\\\SERVER\\SHARE\\Y.DWG\r\nC:\\A\\Z.DWG\r\n\r\nC:\\A\\N.txt\r\n");
    // The csv file holds a valid drawing path, yet nothing from it may reach the queue.
    const QString csv = app.write("In/paths.csv", "C:\\A\\C.DWG\r\n");
    const QString drawing = app.write("In/Plan.dwg", "");
    const QString other = app.write("In/readme.doc", "");

    QStringList q{"C:\\first.dwg"};
    // The missing gone.txt, the csv and the doc add nothing and do not stop the drop. The tree is
    // dropped last, so its files end up behind the others.
    const DropResult r =
        dropOnQueue({drawing, list, csv, app.path("In/gone.txt"), other, tree}, "*.dwg", q, platform::noProgress());
    QVERIFY(!r.stopped);
    // Index 0 is the entry queued before, 1 is the drawing, 2 and 3 come from the path list, so
    // the tree's files begin at 4.
    QStringList treeFiles = q.mid(4);
    treeFiles.sort(); // the tree comes in the file system's order
    QCOMPARE(q.mid(0, 4), QStringList({"C:\\first.dwg", drawing, "C:\\A\\X.DWG", "C:\\A\\Z.DWG"}));
    QCOMPARE(treeFiles, QStringList({tree + sep() + "Sub" + sep() + "T2.DWG", tree + sep() + "T1.dwg"}));
    // One drawing, two list lines and two files of the tree; the entry that was already queued is
    // not counted.
    QCOMPARE(r.added, 5);
}

QTEST_GUILESS_MAIN(tst_FileLists)
#include "tst_FileLists.moc"
