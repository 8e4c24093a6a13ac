/*
 * Tests three uses of a drawing's release code: naming the release of one file, writing a report
 * with a line per queued file, and searching a folder tree for chosen releases. The search tests
 * share one tree, built in initTestCase and only read afterwards, while the report tests make an
 * application folder of their own. ScriptedDialogs stands in for message boxes: a test states the
 * messages it expects, then checks that none is pending. Expected paths go through displayCase,
 * and through listingOrder where order matters, as both depend on the system.
 */
#include "queue/DwgVersions.h"

#include "ListingOrder.h"
#include "PlatformHelpers.h"
#include "QueuePaths.h"
#include "ScriptedDialogs.h"
#include "TestAppDir.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/Progress.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace queue;

Q_DECLARE_METATYPE(queue::ReleaseFlags)

namespace {

// Creates missing folders first, so callers can name nested paths freely. A failed open ends only
// this helper, not the calling test, though the test is still marked as failed. The file is closed
// on return, so its bytes can be read at once.
void write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QByteArray drawingBytes(const char* code) {
    return QByteArray(code) + QByteArray(40, '\0');
}

// Records what the search shows and stops it once the given number of matches has been found.
class Recorder : public platform::Progress {
public:
    // Keeps a pointer to the caller's list, not a copy, so the list must outlive the recorder.
    explicit Recorder(const QStringList* found = nullptr, int stopAt = -1) : m_found(found), m_stopAt(stopAt) {}
    void setStatus(const QString& text) override { statuses.append(text); }
    // Looks at the list the search itself is filling: with stopAt 1 it says no while the list is
    // empty and yes from the first match on. Without a list it never stops the search.
    bool stopRequested() override { return m_found && m_found->size() >= m_stopAt; }
    void pump() override { ++pumps; }
    QStringList statuses;
    int pumps = 0;

private:
    const QStringList* m_found;
    int m_stopAt;
};

// The scan lists what it finds in the case this system shows paths in.
QStringList displayCase(QStringList paths) {
    for (QString& p : paths)
        p = platform::path::displayCase(p);
    return paths;
}

// The flags are indexed by release, from 0 for R12 to 6 for R2010; only({0, 3}) checks R12 and
// R2000 and leaves the rest clear.
ReleaseFlags only(std::initializer_list<int> releases) {
    ReleaseFlags f{};
    for (int r : releases)
        f[size_t(r)] = true;
    return f;
}

} // namespace

class tst_DwgVersions : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    // Lies one level below the temporary directory, so files that other tests write beside it do
    // not show up in the searches.
    QString m_tree;
    bool m_folderLinked = false; // the loop back to the top
    bool m_linked = false;       // that and the link to a missing drawing

    QString tree(const QString& relative) const { return queuepath::under(m_tree, relative); }

private slots:
    void initTestCase() {
        m_tree = queuepath::under(QDir::toNativeSeparators(m_tmp.path()), "tree");
        write(tree("a.dwg"), drawingBytes("AC1014"));
        write(tree("B.DWG"), drawingBytes("ac1015"));
        // Holds a valid R14 code, so only the name pattern can keep it out of the results.
        write(tree("notes.txt"), drawingBytes("AC1014"));
        // Two bytes are too few for a code; the search has to list this file as a problem.
        write(tree("short.dwg"), "AC");
        write(tree("sub/c.Dwg"), drawingBytes("AC1014"));
        write(tree("sub/deeper/d.dwg"), drawingBytes("AC1027"));
        write(tree("sub/deeper/e.dwg"), drawingBytes("AC1009"));
        // A folder whose own name matches the pattern: it must be entered, not read as a drawing,
        // and the file inside must be found.
        write(tree("folder.dwg/f.dwg"), drawingBytes("AC1014"));
        m_folderLinked = queuepath::linkFolder(m_tree, tree("sub/loop"));
        // gone.dwg is never written, so dead.dwg is a link to nothing. It is tried only after the
        // folder link worked, so m_linked implies m_folderLinked.
        m_linked = m_folderLinked && queuepath::linkFile(tree("gone.dwg"), tree("dead.dwg"));
#ifndef Q_OS_WIN
        QVERIFY(m_linked);
#endif
    }

    void cleanupTestCase() {
        // The link leads back to the top of the tree, so it is taken away before m_tmp is
        // destroyed and clears its directory.
        if (m_folderLinked)
            queuepath::unlinkFolder(tree("sub/loop"));
    }

    // Three results must stay apart: an empty name for a readable code that is not in the table,
    // "Unknown Version" when no code can be read, and "File Doesn't Exist" for a missing file or
    // folder.
    void returnDWGFileREV_data() {
        QTest::addColumn<QByteArray>("bytes"); // "-": no file at all
        QTest::addColumn<QString>("name");     // the file's name, under a folder of the temporary directory
        QTest::addColumn<QString>("expected");
        QTest::newRow("R14") << drawingBytes("AC1014") << "x/a.dwg"
                             << "R14";
        QTest::newRow("lower-case code") << drawingBytes("ac1015") << "x/b.dwg"
                                         << "R2000/2002/2003";
        QTest::newRow("R2010") << drawingBytes("AC1024") << "x/c.dwg"
                               << "R2010/2011+";
        QTest::newRow("newer than the table") << drawingBytes("AC1027") << "x/d.dwg"
                                              << "";
        QTest::newRow("not a drawing") << QByteArray("plain text") << "x/e.dwg"
                                       << "";
        // The code is all that is needed; nothing has to follow it.
        QTest::newRow("exactly six bytes") << QByteArray("AC1012") << "x/f.dwg"
                                           << "R13";
        QTest::newRow("two bytes") << QByteArray("AC") << "x/g.dwg"
                                   << "Unknown Version";
        QTest::newRow("empty file") << QByteArray() << "x/h.dwg"
                                    << "Unknown Version";
        QTest::newRow("missing file") << QByteArray("-") << "x/none.dwg"
                                      << "File Doesn't Exist";
        QTest::newRow("missing folder") << QByteArray("-") << "gone/none.dwg"
                                        << "File Doesn't Exist";
        // 300 characters are more than the 255 that common file systems allow in a name, so the
        // failure is of another sort than a missing file and gets another text.
        QTest::newRow("bad name") << QByteArray("-") << QString(300, 'n') << "Unknown Version";
#ifdef Q_OS_WIN
        // Characters no Windows file name may hold.
        for (const char* bad : {"x/a|b.dwg", "x/<a>.dwg", "x/why?.dwg", "x/say \"hi\".dwg"})
            QTest::newRow(bad) << QByteArray("-") << QString::fromLatin1(bad) << "Unknown Version";
#endif
    }
    void returnDWGFileREV() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        if (name.size() > 255 && runningUnderWine())
            QSKIP("Wine reports a name too long for any file system as not found");
        const QString path = queuepath::under(QDir::toNativeSeparators(m_tmp.path()), name);
        if (bytes != "-")
            write(path, bytes);
        ScriptedDialogs dialogs;
        QCOMPARE(dwgFileRelease(path, dialogs), expected);
        // All these outcomes, failures included, are told by the returned text alone, without a
        // message box.
        QVERIFY(dialogs.shown().isEmpty());
    }

    // Opening a folder as a file fails in a way that has no text of its own: the user gets a
    // message with the path, and the result is empty.
    void returnDWGFileREVTellsOtherFailures() {
        ScriptedDialogs dialogs;
        const QString folder = tree("folder.dwg");
        dialogs.expect(QString(), platform::Answer::Ok,
                       QStringLiteral("Error 75 (Path/File access error) ReturnDWGFileREV - \r\n") + folder);
        QCOMPARE(dwgFileRelease(folder, dialogs), QString());
        QCOMPARE(dialogs.pending(), 0);
    }

    void reportHasOneLinePerEntryInQueueOrder() {
        TestAppDir app;
        const QString r14 = app.write("J/A-101.DWG", drawingBytes("AC1014"));
        const QString newer = app.write("J/b.dwg", drawingBytes("AC1032"));
        const QString tiny = app.write("J/c.dwg", "AC");
        const QString missing = app.path("J/gone.dwg");
        const QString report = versionReportPath(app.dirs(), "alice");
        QCOMPARE(report, app.path("DATA/alice-DWGVersion.csv"));
        ScriptedDialogs dialogs;
        // r14 is given twice and must get two lines, in the places it has in the queue. A release
        // without a name leaves its field empty, so that line begins with the comma.
        QVERIFY(writeVersionReport(report, {r14, newer, r14, tiny, missing}, dialogs));
        QCOMPARE(app.read("DATA/alice-DWGVersion.csv"),
                 ("R14, " + r14 + "\r\n, " + newer + "\r\nR14, " + r14 + "\r\nUnknown Version, " + tiny +
                  "\r\nFile Doesn't Exist, " + missing + "\r\n")
                     .toLocal8Bit());
        // Each report replaces the last one whole.
        QVERIFY(writeVersionReport(report, {newer}, dialogs));
        QCOMPARE(app.read("DATA/alice-DWGVersion.csv"), (", " + newer + "\r\n").toLocal8Bit());
        // An empty queue is no failure: the call succeeds and leaves an empty file, with nothing
        // of the last report.
        QVERIFY(writeVersionReport(report, {}, dialogs));
        QCOMPARE(app.read("DATA/alice-DWGVersion.csv"), QByteArray());
        QVERIFY(dialogs.shown().isEmpty());
    }

    void reportThatCannotBeWrittenSaysSoFirst() {
        TestAppDir app;
        // A folder in the report's place makes it impossible to open the file for writing.
        QDir().mkpath(app.path("DATA/alice-DWGVersion.csv"));
        ScriptedDialogs dialogs;
        const QString report = versionReportPath(app.dirs(), "alice");
        dialogs.expect(QString(), platform::Answer::Ok,
                       "Error 75 (Path/File access error) in procedure mnuReportDWGVersion_Click of Form frmMain\r\n" +
                           report);
        // The folder entry would have its own message if the entries were read at all.
        QVERIFY(!writeVersionReport(report, {tree("folder.dwg")}, dialogs));
        QCOMPARE(dialogs.pending(), 0);
        QCOMPARE(dialogs.shown().size(), 1);
    }

    void scanFindsTheCheckedReleases() {
        QStringList found, problems;
        Recorder progress;
        ScriptedDialogs dialogs;
        // The dead link brings up a message only if it could be made, so the expectation depends
        // on it.
        if (m_linked)
            dialogs.expect(QString(), platform::Answer::Ok,
                           "Error 53 (File not found) SearchForFileREV - \r\n" + tree("dead.dwg"));
        const RevScanResult r = findFilesByRelease(m_tree, "*.DWG", only({2}), found, problems, progress, dialogs);
        const QStringList r14 = listingOrder(m_tree, {tree("a.dwg"), tree("sub/c.Dwg"), tree("folder.dwg/f.dwg")});
        // The pattern is in upper case while the names are a.dwg, c.Dwg and f.dwg, so matching
        // must ignore case.
        QCOMPARE(found, displayCase(r14));
        QCOMPARE(r.found, 3);
        QVERIFY(!r.stopped);
        // short.dwg is listed although its release is unknown and so cannot be one of those
        // checked. The dead link is not listed here; it was told by message.
        QCOMPARE(problems, displayCase({tree("short.dwg")}));
        QCOMPARE(dialogs.pending(), 0);
        QCOMPARE(progress.statuses.first(), "Scanning: " + m_tree);
        QVERIFY(progress.statuses.contains("Scanning: " + tree("sub/deeper")));
        // If the loop were followed, the search would come back to the top and find the same
        // drawings again.
        QVERIFY(!progress.statuses.contains("Scanning: " + tree("sub/loop")));
        QVERIFY(progress.pumps > 0);
        // By now the other checks have passed; the skip only shows that the links went untested.
        if (!m_linked)
            QSKIP(queuepath::noLinksReason()); // all but the links was checked
    }

    void scanFlagsChooseTheReleases_data() {
        QTest::addColumn<ReleaseFlags>("flags");
        QTest::addColumn<QStringList>("expected");
        // The code in B.DWG is ac1015, so the search has to compare codes without regard to case.
        QTest::newRow("R2000 in lower case") << only({3}) << QStringList{"B.DWG"};
        QTest::newRow("R12 and R2000") << only({0, 3}) << QStringList{"B.DWG", "sub/deeper/e.dwg"};
        QTest::newRow("none") << ReleaseFlags{} << QStringList{};
    }
    void scanFlagsChooseTheReleases() {
        QFETCH(ReleaseFlags, flags);
        QFETCH(QStringList, expected);
        for (QString& e : expected)
            e = tree(e);
        QStringList found, problems;
        Recorder progress;
        ScriptedDialogs dialogs;
        // The dead link may bring up a message in this tree, which is not what this test is about.
        dialogs.allowAny();
        findFilesByRelease(m_tree, "*.DWG", flags, found, problems, progress, dialogs);
        QCOMPARE(found, displayCase(listingOrder(m_tree, expected)));
    }

    void scanAddsToWhatTheListsHold() {
        QStringList found{"EARLIER.DWG"}, problems{"OLD.DWG"};
        Recorder progress;
        ScriptedDialogs dialogs;
        dialogs.allowAny();
        findFilesByRelease(tree("sub"), "*.DWG", only({2}), found, problems, progress, dialogs);
        findFilesByRelease(tree("sub"), "*.DWG", only({2}), found, problems, progress, dialogs);
        // Earlier entries stay in front and the second search adds its match again, so neither
        // clearing the lists nor dropping duplicates is left to the search. Only the paths it adds
        // are in display case.
        QCOMPARE(found, (QStringList{"EARLIER.DWG"} + displayCase({tree("sub/c.Dwg"), tree("sub/c.Dwg")})));
        QCOMPARE(problems, QStringList{"OLD.DWG"});
    }

    void stopEndsTheScanAfterTheEntryInHand() {
        QStringList found, problems;
        // Five drawings in the tree match the seven flags, so a single result shows that the
        // search ended early.
        Recorder progress(&found, 1);
        ScriptedDialogs dialogs;
        dialogs.allowAny();
        const RevScanResult r =
            findFilesByRelease(m_tree, "*.dwg", only({0, 1, 2, 3, 4, 5, 6}), found, problems, progress, dialogs);
        QVERIFY(r.stopped);
        QCOMPARE(r.found, 1);
        QCOMPARE(found.size(), 1);
    }

    // The shared samples hold 21 drawings of the seven releases, three of them R14 (one of these
    // named as if it were R2000).
    void scanOverTheSamples_data() {
        QTest::addColumn<ReleaseFlags>("flags");
        QTest::addColumn<int>("count");
        QTest::newRow("all seven") << only({0, 1, 2, 3, 4, 5, 6}) << 21;
        QTest::newRow("R12") << only({0}) << 3;
        QTest::newRow("R14") << only({2}) << 3;
        QTest::newRow("R2010") << only({6}) << 4;
    }
    void scanOverTheSamples() {
        QFETCH(ReleaseFlags, flags);
        QFETCH(int, count);
        const QString dir = samplesDir();
        if (dir.isEmpty())
            QSKIP("the shared sample drawings are not here");
        QStringList found, problems;
        Recorder progress;
        ScriptedDialogs dialogs;
        const QString folder = queuepath::under(dir, "dwg");
        const RevScanResult r = findFilesByRelease(folder, "*.DWG", flags, found, problems, progress, dialogs);
        QCOMPARE(r.found, count);
        QCOMPARE(found.size(), count);
        // Samples of releases outside the table, such as AC1027, are simply not counted; having no
        // flag is not a problem to report.
        QVERIFY(problems.isEmpty());
        if (flags == only({2})) {
            // Sorted because the search returns listing order, while the names below are written
            // in alphabetical order.
            std::sort(found.begin(), found.end());
            QCOMPARE(found,
                     displayCase({queuepath::under(folder, "sample_MLeader_AC1015.dwg"),
                                  queuepath::under(folder, "sample_R14.dwg"), queuepath::under(folder, "v.dwg")}));
        }
    }

    void samplesReport_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("name");
        QTest::newRow("R1.4") << "entities.dwg"
                              << "";
        QTest::newRow("R2.6") << "dim.dwg"
                              << "";
        QTest::newRow("R12") << "ARC1.DWG"
                             << "R12";
        QTest::newRow("R13") << "example_r13.dwg"
                             << "R13";
        // The release comes from the bytes, whatever the file's name says.
        QTest::newRow("R14 named as R2000") << "sample_MLeader_AC1015.dwg"
                                            << "R14";
        QTest::newRow("R2000") << "color_sample_AC1015.dwg"
                               << "R2000/2002/2003";
        QTest::newRow("R2004") << "example_2004.dwg"
                               << "R2004/2005/2006";
        QTest::newRow("R2007") << "ATMOS-DC22S.dwg"
                               << "R2007/2008/2009";
        QTest::newRow("R2010") << "surfaces_2010.dwg"
                               << "R2010/2011+";
        // Newer than the table, and so without a name, just like the two early releases at the
        // top.
        QTest::newRow("R2013") << "sample_2013.dwg"
                               << "";
        QTest::newRow("R2018") << "sample_2018.dwg"
                               << "";
    }
    void samplesReport() {
        QFETCH(QString, file);
        QFETCH(QString, name);
        const QString dir = samplesDir();
        if (dir.isEmpty())
            QSKIP("the shared sample drawings are not here");
        ScriptedDialogs dialogs;
        QCOMPARE(dwgFileRelease(queuepath::under(dir, "dwg/" + file), dialogs), name);
    }
};

// No display is needed, since the message boxes are scripted.
QTEST_GUILESS_MAIN(tst_DwgVersions)
#include "tst_DwgVersions.moc"
