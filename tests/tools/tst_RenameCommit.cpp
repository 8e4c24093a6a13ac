/*
 * Checks how a list of old and new names becomes renames on disk, from the order of the steps to
 * what is left when one fails. Requests are built over a temporary folder whose files contain
 * their first names, and go to planRenames() for the steps alone or to commitRenames() for the
 * whole run. The disk is a parameter, so the failure tests pass one that records the calls and
 * fails chosen ones. Results are compared three ways: the messages shown, the names the commit
 * returns, and what the folder really holds.
 */
#include "ScriptedDialogs.h"
#include "TestHelper.h"
#include "platform/Paths.h"
#include "tools/RenameCommit.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

using namespace tools;
using platform::FileError;

namespace {

const QString kTitle = QStringLiteral("Brixondel");

// Files whose contents are their first names, so that a test can tell which file went where. The
// folder is written with the system's separators, as the file list gives it.
class Folder {
public:
    // QVERIFY can stand in a constructor because it leaves with a plain return.
    Folder() { QVERIFY(m_dir.isValid()); }
    // Ends in a separator, which path(rel) and the cutting in state() both rely on.
    QString path() const { return platform::path::withSeparator(QDir::toNativeSeparators(m_dir.path())); }
    QString path(const QString& rel) const { return path() + rel; }
    void make(const QString& rel) {
        // Lets a test name a file in a sub-folder that does not exist yet, such as d1/A.dwg.
        QDir().mkpath(QFileInfo(path(rel)).absolutePath());
        QFile f(path(rel));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(rel.toUtf8());
    }
    // Every file as "name=contents", sorted.
    QStringList state() const {
        QStringList out;
        // Hidden files and sub-folders are listed too, so that anything a commit leaves behind
        // shows up in the comparison.
        QDirIterator it(m_dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString p = QDir::toNativeSeparators(it.next());
            QFile f(p);
            // One unreadable file empties the whole list, so that the comparison fails instead of
            // passing over that file.
            if (!f.open(QIODevice::ReadOnly))
                return {};
            // Cutting by length works because both paths are in the system's separators and the
            // folder's ends in one: what remains is the name relative to the folder.
            out.append(p.mid(path().size()) + QLatin1Char('=') + QString::fromUtf8(f.readAll()));
        }
        // The directory iterator promises no order. The sort goes by character code, so upper case
        // comes before lower, and A.dwg.~ren1= before A.dwg= because the dot sorts before the
        // equals sign; expected lists have to be written that way.
        out.sort();
        return out;
    }
    // The contents alone: renames must never lose or double one.
    QStringList contents() const {
        QStringList out;
        for (const QString& s : state())
            out.append(s.mid(s.indexOf(QLatin1Char('=')) + 1));
        // Sorted again, because the list came in the order of the names and not of the contents.
        out.sort();
        return out;
    }

private:
    QTemporaryDir m_dir;
};

// The real disk, with chosen renames (counted from 1) failing.
class FailingDisk : public RenameDisk {
public:
    // Keyed by the number of the call, not by file, so steps that undo earlier ones count as well.
    QHash<int, FileError> failures;
    QStringList calls; // "from>to" by name, temporary names shown as "~"
    bool exists(const QString& path) override { return realDisk().exists(path); }
    FileError rename(const QString& from, const QString& to) override {
        // Recorded before the lookup, so the size of the list is the number of this call, starting
        // at 1, and a call that fails is recorded too.
        calls.append(shortName(from) + QLatin1Char('>') + shortName(to));
        const auto f = failures.constFind(int(calls.size()));
        // A chosen failure does not reach the real disk, so the file stays where it is, as it
        // would after a real refusal.
        return f != failures.constEnd() ? f.value() : realDisk().rename(from, to);
    }
    static QString shortName(const QString& path) {
        // What follows the last separator. A temporary name is the old one with .~ren and a number
        // behind it; showing it as ~ keeps the expected lists free of that number.
        const QString name = path.mid(platform::path::lastSeparator(path) + 1);
        return name.contains(QLatin1String(".~ren")) ? QStringLiteral("~") : name;
    }
};

// The folder is repeated once per old name, since folders and old names run side by side by index.
// The new names may be fewer, as in the row "a short preview".
RenameRequest inOneFolder(const Folder& folder, const QStringList& oldNames, const QStringList& newNames) {
    RenameRequest r;
    for (qsizetype i = 0; i < oldNames.size(); ++i)
        r.folders.append(folder.path());
    r.oldNames = oldNames;
    r.newNames = newNames;
    return r;
}

QStringList boxes(const ScriptedDialogs& dialogs) {
    QStringList out;
    for (const platform::Message& m : dialogs.shown())
        out.append(m.title + QLatin1Char('|') + m.text);
    return out;
}

// Joins the steps of all groups into one list, so the tests check the order of the steps and not
// where one group ends.
QStringList steps(const RenamePlan& plan) {
    QStringList out;
    for (const RenameGroup& g : plan.groups) {
        for (const RenameStep& s : g.steps)
            out.append(FailingDisk::shortName(s.from) + QLatin1Char('>') + FailingDisk::shortName(s.to));
    }
    return out;
}

} // namespace

class tst_RenameCommit : public QObject {
    Q_OBJECT

private slots:
    void order_data();
    void order();
    void renames_data();
    void renames();
    void equalNewNamesCollide();
    void existingFilesCollide_data();
    void existingFilesCollide();
    void letterCaseOnThisFileSystem();
    void badNamesAreRefused_data();
    void badNamesAreRefused();
    void failurePartWay_data();
    void failurePartWay();
    void lockedAndMissingFiles();
};

void tst_RenameCommit::order_data() {
    QTest::addColumn<QStringList>("oldNames");
    QTest::addColumn<QStringList>("newNames");
    QTest::addColumn<QStringList>("expected");

    // In these rows x>y means that the file x is renamed to y. A name has to be free before
    // another file can take it, and that alone moves a step out of list order.
    QTest::newRow("independent, in list order")
        << QStringList{"a", "b"} << QStringList{"x", "y"} << QStringList{"a>x", "b>y"};
    QTest::newRow("unchanged entries are left out")
        << QStringList{"a", "b", "c"} << QStringList{"a", "y", "c"} << QStringList{"b>y"};
    QTest::newRow("a chain runs from its free end")
        << QStringList{"a", "b"} << QStringList{"b", "c"} << QStringList{"b>c", "a>b"};
    // The list starts with b>c, but c is still taken: c>d has to run first, then b>c, and a>b
    // comes last.
    QTest::newRow("a chain met in the middle")
        << QStringList{"b", "a", "c"} << QStringList{"c", "b", "d"} << QStringList{"c>d", "b>c", "a>b"};
    // Neither name is free, so the first file is set aside under a temporary name. That frees a
    // for b, and then b for the file set aside.
    QTest::newRow("a swap") << QStringList{"a", "b"} << QStringList{"b", "a"} << QStringList{"a>~", "b>a", "~>b"};
    // The same with one more step: setting a aside frees a for c, that frees c for b, and the file
    // set aside takes b at the end.
    QTest::newRow("a cycle of three") << QStringList{"a", "b", "c"} << QStringList{"b", "c", "a"}
                                      << QStringList{"a>~", "c>a", "b>c", "~>b"};
}

void tst_RenameCommit::order() {
    QFETCH(QStringList, oldNames);
    QFETCH(QStringList, newNames);
    QFETCH(QStringList, expected);
    Folder folder;
    // The files are really made, because the plan is checked against the real disk.
    for (const QString& n : oldNames)
        folder.make(n);
    ScriptedDialogs dialogs;
    const RenamePlan plan = planRenames(inOneFolder(folder, oldNames, newNames), dialogs, realDisk());
    QVERIFY(!plan.refused);
    QCOMPARE(steps(plan), expected);
}

void tst_RenameCommit::renames_data() {
    QTest::addColumn<QStringList>("oldNames");
    QTest::addColumn<QStringList>("newNames");
    QTest::addColumn<QStringList>("expected");

    // The last column reads name=contents: A1.dwg=A.dwg is the file that began as A.dwg.
    QTest::newRow("two renames") << QStringList{"A.dwg", "B.dwg"} << QStringList{"A1.dwg", "B1.dwg"}
                                 << QStringList{"A1.dwg=A.dwg", "B1.dwg=B.dwg"};
    QTest::newRow("a chain") << QStringList{"S1.dwg", "S2.dwg", "S3.dwg"} << QStringList{"S2.dwg", "S3.dwg", "S4.dwg"}
                             << QStringList{"S2.dwg=S1.dwg", "S3.dwg=S2.dwg", "S4.dwg=S3.dwg"};
    QTest::newRow("a swap") << QStringList{"A.dwg", "B.dwg"} << QStringList{"B.dwg", "A.dwg"}
                            << QStringList{"A.dwg=B.dwg", "B.dwg=A.dwg"};
    QTest::newRow("a cycle and a bystander")
        << QStringList{"1.dwg", "2.dwg", "3.dwg", "X.dwg"} << QStringList{"2.dwg", "3.dwg", "1.dwg", "X.dwg"}
        << QStringList{"1.dwg=3.dwg", "2.dwg=1.dwg", "3.dwg=2.dwg", "X.dwg=X.dwg"};
    QTest::newRow("nothing changes") << QStringList{"A.dwg", "B.dwg"} << QStringList{"A.dwg", "B.dwg"}
                                     << QStringList{"A.dwg=A.dwg", "B.dwg=B.dwg"};
    // Two old names but one new one: B.dwg has no proposal and has to keep its name.
    QTest::newRow("a short preview") << QStringList{"A.dwg", "B.dwg"} << QStringList{"C.dwg"}
                                     << QStringList{"B.dwg=B.dwg", "C.dwg=A.dwg"};
}

void tst_RenameCommit::renames() {
    QFETCH(QStringList, oldNames);
    QFETCH(QStringList, newNames);
    QFETCH(QStringList, expected);
    Folder folder;
    for (const QString& n : oldNames)
        folder.make(n);
    ScriptedDialogs dialogs;
    const CommitResult r = commitRenames(inOneFolder(folder, oldNames, newNames), dialogs, realDisk());
    QVERIFY(!r.refused && !r.ended);
    QCOMPARE(folder.state(), expected);
    // Entries past the end of the new names keep their old ones: for C.dwg against A.dwg, B.dwg
    // this gives C.dwg, B.dwg.
    QStringList now = newNames + oldNames.mid(newNames.size());
    QCOMPARE(r.names, now);
    // The count is of files whose name changed, not of steps on disk: a swap counts 2 although it
    // takes three renames, and a bystander counts 0.
    int changed = 0;
    for (qsizetype i = 0; i < oldNames.size(); ++i)
        changed += now[i] != oldNames[i];
    QCOMPARE(r.renamed, changed);
    QCOMPARE(dialogs.shown().size(), 0);
}

// Equal new names are refused even in two folders, where they would not meet on disk.
void tst_RenameCommit::equalNewNamesCollide() {
    Folder folder;
    folder.make(QStringLiteral("d1/A.dwg"));
    folder.make(QStringLiteral("d2/B.dwg"));
    const QStringList before = folder.state();
    RenameRequest r;
    // The folders in a request end in a separator, as those from Folder::path() do.
    r.folders = QStringList{platform::path::withSeparator(folder.path(QStringLiteral("d1"))),
                            platform::path::withSeparator(folder.path(QStringLiteral("d2")))};
    r.oldNames = QStringList{"A.dwg", "B.dwg"};
    r.newNames = QStringList{"X.dwg", "X.dwg"};
    ScriptedDialogs dialogs;
    dialogs.expect(kTitle, platform::Answer::Ok, QStringLiteral("FileName Collisions Detected, can't rename."));
    const CommitResult c = commitRenames(r, dialogs, realDisk());
    QVERIFY(c.refused);
    // A refused commit hands back the old names, so a caller can take over the returned list
    // either way.
    QCOMPARE(c.names, r.oldNames);
    QCOMPARE(folder.state(), before);
    QCOMPARE(dialogs.pending(), 0);
}

void tst_RenameCommit::existingFilesCollide_data() {
    QTest::addColumn<QStringList>("others"); // files beside the queued ones
    QTest::addColumn<QStringList>("oldNames");
    QTest::addColumn<QStringList>("newNames");
    QTest::addColumn<QList<int>>("answers"); // platform::Answer per question
    QTest::addColumn<QStringList>("asked");  // the file each question names
    QTest::addColumn<bool>("equal");         // equal new names among the queued files as well

    // The column holds plain ints, which the test turns back into platform::Answer when it scripts
    // the questions.
    const int yes = int(platform::Answer::Yes);
    const int no = int(platform::Answer::No);
    QTest::newRow("a file not in the queue") << QStringList{"B.dwg"} << QStringList{"A.dwg"} << QStringList{"B.dwg"}
                                             << QList<int>{no} << QStringList{"B.dwg"} << false;
    // Both new names are taken, but after No to X.dwg the question about Y.dwg is not asked.
    QTest::newRow("No ends the checks") << QStringList{"X.dwg", "Y.dwg"} << QStringList{"A.dwg", "B.dwg"}
                                        << QStringList{"X.dwg", "Y.dwg"} << QList<int>{no} << QStringList{"X.dwg"}
                                        << false;
    // Yes does not allow overwriting. It only lets the checks go on to the next file, and the
    // commit is refused in the end like the others here.
    QTest::newRow("Yes goes on checking")
        << QStringList{"X.dwg", "Y.dwg"} << QStringList{"A.dwg", "B.dwg"} << QStringList{"X.dwg", "Y.dwg"}
        << QList<int>{yes, yes} << QStringList{"X.dwg", "Y.dwg"} << false;
    // B.dwg stays where it is, so A.dwg would land on it. The two equal new names are reported as
    // well, and the question about B.dwg comes once, not for both rows.
    QTest::newRow("a queued file that keeps its name")
        << QStringList{} << QStringList{"A.dwg", "B.dwg"} << QStringList{"B.dwg", "B.dwg"} << QList<int>{yes}
        << QStringList{"B.dwg"} << true;
    // B.dwg exists too, but it is moving away, so it is no collision; only C.dwg, which nothing
    // moves, is asked about.
    QTest::newRow("a chain ending on a file not in the queue")
        << QStringList{"C.dwg"} << QStringList{"A.dwg", "B.dwg"} << QStringList{"B.dwg", "C.dwg"} << QList<int>{no}
        << QStringList{"C.dwg"} << false;
}

void tst_RenameCommit::existingFilesCollide() {
    QFETCH(QStringList, others);
    QFETCH(QStringList, oldNames);
    QFETCH(QStringList, newNames);
    QFETCH(QList<int>, answers);
    QFETCH(QStringList, asked);
    QFETCH(bool, equal);
    Folder folder;
    for (const QString& n : oldNames + others)
        folder.make(n);
    const QStringList before = folder.state();
    ScriptedDialogs dialogs;
    // This message is scripted ahead of the questions, as the check for equal new names stands
    // apart from the one against the disk.
    if (equal)
        dialogs.expect(kTitle, platform::Answer::Ok, QStringLiteral("FileName Collisions Detected, can't rename."));
    for (qsizetype i = 0; i < answers.size(); ++i)
        dialogs.expect(kTitle, platform::Answer(answers[i]),
                       QStringLiteral("The file\r\n") + folder.path(asked[i]) +
                           QStringLiteral("\r\nalready exists.. (Collision Detected)\r\n\r\nWould you like to "
                                          "continue?"));
    const CommitResult c = commitRenames(inOneFolder(folder, oldNames, newNames), dialogs, realDisk());
    QVERIFY(c.refused);
    QCOMPARE(c.names, oldNames);
    QCOMPARE(folder.state(), before);
    QCOMPARE(dialogs.pending(), 0);
    // Each yes-or-no question has to be a warning with No as its default, so that a hasty Enter
    // does not continue. The plain OK message is passed over.
    for (const platform::Message& m : dialogs.shown()) {
        if (m.buttons == platform::Buttons::YesNo) {
            QCOMPARE(m.icon, platform::Icon::Warning);
            QCOMPARE(m.defaultAnswer, std::optional<platform::Answer>(platform::Answer::No));
        }
    }
}

// On Windows two names that differ only in case are one file: a change of case alone renames the
// file and meets nothing, and a new name meets a file that has it in other letters. Elsewhere they
// are two files: a change of case alone is a plain rename, and meets a file that has the new spelling.
void tst_RenameCommit::letterCaseOnThisFileSystem() {
#ifdef Q_OS_WIN
    Folder folder;
    folder.make(QStringLiteral("plan.dwg"));
    ScriptedDialogs dialogs;
    // The disk reports that PLAN.dwg exists, but it is the very file being renamed, so no question
    // may come up.
    CommitResult c = commitRenames(inOneFolder(folder, {"plan.dwg"}, {"PLAN.dwg"}), dialogs, realDisk());
    QVERIFY(!c.refused);
    QCOMPARE(c.renamed, 1);
    QCOMPARE(folder.state(), QStringList{"PLAN.dwg=plan.dwg"});

    folder.make(QStringLiteral("site.dwg"));
    // The question names the file in the letters of the new name, SITE.DWG, not as the disk spells
    // it.
    dialogs.expect(kTitle, platform::Answer::No,
                   QStringLiteral("The file\r\n") + folder.path(QStringLiteral("SITE.DWG")) +
                       QStringLiteral("\r\nalready exists.. (Collision Detected)\r\n\r\nWould you like to "
                                      "continue?"));
    c = commitRenames(inOneFolder(folder, {"PLAN.dwg"}, {"SITE.DWG"}), dialogs, realDisk());
    QVERIFY(c.refused);
    QCOMPARE(folder.state(), (QStringList{"PLAN.dwg=plan.dwg", "site.dwg=site.dwg"}));
    QCOMPARE(dialogs.pending(), 0);
#else
    Folder folder;
    folder.make(QStringLiteral("plan.dwg"));
    ScriptedDialogs dialogs;
    CommitResult c = commitRenames(inOneFolder(folder, {"plan.dwg"}, {"PLAN.dwg"}), dialogs, realDisk());
    QVERIFY(!c.refused);
    QCOMPARE(folder.state(), QStringList{"PLAN.dwg=plan.dwg"});

    folder.make(QStringLiteral("site.dwg"));
    folder.make(QStringLiteral("SITE.dwg"));
    dialogs.expect(kTitle, platform::Answer::No);
    // PLAN.dwg keeps its name and so raises no question. site.dwg changes only in case, but
    // SITE.dwg is a second file here and would be overwritten.
    c = commitRenames(inOneFolder(folder, {"PLAN.dwg", "site.dwg"}, {"PLAN.dwg", "SITE.dwg"}), dialogs, realDisk());
    QVERIFY(c.refused);
    QCOMPARE(folder.state(), (QStringList{"PLAN.dwg=plan.dwg", "SITE.dwg=SITE.dwg", "site.dwg=site.dwg"}));
    QCOMPARE(dialogs.pending(), 0);
#endif
}

void tst_RenameCommit::badNamesAreRefused_data() {
    QTest::addColumn<QString>("newName");
    QTest::newRow("empty") << QString();
    QTest::newRow("into a sub-folder") << QStringLiteral("sub/A.dwg");
    // The backslash is refused on every system, also where it could be part of a file name.
    QTest::newRow("up a folder") << QStringLiteral("..\\A.dwg");
    QTest::newRow("the folder itself") << QStringLiteral(".");
}

void tst_RenameCommit::badNamesAreRefused() {
    QFETCH(QString, newName);
    Folder folder;
    folder.make(QStringLiteral("A.dwg"));
    // The bad name belongs to this second file. The first has a good one, A1.dwg, and still must
    // not be renamed: one bad name refuses the whole commit before the disk is touched.
    folder.make(QStringLiteral("B.dwg"));
    ScriptedDialogs dialogs;
    dialogs.expect(kTitle, platform::Answer::Ok,
                   QStringLiteral("The new name\r\n") + newName +
                       QStringLiteral("\r\nis not a valid file name, can't "
                                      "rename."));
    const CommitResult c =
        commitRenames(inOneFolder(folder, {"A.dwg", "B.dwg"}, {"A1.dwg", newName}), dialogs, realDisk());
    QVERIFY(c.refused);
    QCOMPARE(folder.state(), (QStringList{"A.dwg=A.dwg", "B.dwg=B.dwg"}));
}

void tst_RenameCommit::failurePartWay_data() {
    QTest::addColumn<QStringList>("oldNames");
    QTest::addColumn<QStringList>("newNames");
    QTest::addColumn<QList<int>>("failAt"); // renames (counted from 1) that fail
    QTest::addColumn<int>("error");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QStringList>("messages"); // "title|text", the folder written as %1
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("state");

    // Here %1 stands for the file name, which the rows fill in with arg(), so the test finds no %1
    // left to replace by the folder.
    const QString locked = QStringLiteral("Brixondel|The file\r\n%1\r\nwas not able to be renamed due to the file "
                                          "being locked.");
    const QString kept = QStringLiteral("Brixondel|These files kept their old names, because the names they were to "
                                        "take are still held by files that could not be renamed:");
    // Starts with the bar because the title of this box is empty. The last check in
    // failurePartWay() tells an ended commit by that.
    const QString unexpected =
        QStringLiteral("|Error 57 (Device I/O error) in procedure cmdDoIt_Click of Form frmFileRenamer");
    const QStringList ab{"A.dwg", "B.dwg"};
    const QStringList untouched{"A.dwg=A.dwg", "B.dwg=B.dwg"};

    // B.dwg has to move before A.dwg can take its name. When it is locked, A.dwg>B.dwg is not even
    // tried, so there is one call and two messages.
    QTest::newRow("locked file in a chain")
        << ab << QStringList{"B.dwg", "C.dwg"} << QList<int>{1} << int(FileError::InUse) << QStringList{"B.dwg>C.dwg"}
        << QStringList{locked.arg("B.dwg"), kept + "\r\nA.dwg"} << ab << untouched;
    // A.dwg is already set aside when B.dwg turns out to be locked, so the third call brings it
    // back to its old name.
    QTest::newRow("locked file in a swap") << ab << QStringList{"B.dwg", "A.dwg"} << QList<int>{2}
                                           << int(FileError::InUse) << QStringList{"A.dwg>~", "B.dwg>A.dwg", "~>A.dwg"}
                                           << QStringList{locked.arg("B.dwg"), kept + "\r\nA.dwg"} << ab << untouched;
    // The last step fails, so the two before it are undone in reverse: first the file now called
    // A.dwg goes back to B.dwg, then the one set aside gets A.dwg back. Both are told as having
    // kept their names.
    QTest::newRow("a swap that cannot be closed is undone")
        << ab << QStringList{"B.dwg", "A.dwg"} << QList<int>{3} << int(FileError::Other)
        << QStringList{"A.dwg>~", "B.dwg>A.dwg", "~>B.dwg", "A.dwg>B.dwg", "~>A.dwg"}
        << QStringList{kept + "\r\nB.dwg\r\nA.dwg"} << ab << untouched;
    // What is done stays done: A.dwg remains X.dwg, B.dwg fails, and C.dwg is not tried although
    // nothing stands in its way.
    QTest::newRow("an unexpected error ends the commit")
        << QStringList{"A.dwg", "B.dwg", "C.dwg"} << QStringList{"X.dwg", "Y.dwg", "Z.dwg"} << QList<int>{2}
        << int(FileError::Other) << QStringList{"A.dwg>X.dwg", "B.dwg>Y.dwg"} << QStringList{unexpected}
        << QStringList{"X.dwg", "B.dwg", "C.dwg"} << QStringList{"B.dwg=B.dwg", "C.dwg=C.dwg", "X.dwg=A.dwg"};
    // An error that ends the commit still has the open cycle undone first, so no file is left
    // under a temporary name. C.dwg and A.dwg had moved and are listed; B.dwg, whose own rename
    // failed, is not.
    QTest::newRow("an unexpected error inside a cycle puts it back")
        << QStringList{"A.dwg", "B.dwg", "C.dwg"} << QStringList{"B.dwg", "C.dwg", "A.dwg"} << QList<int>{3}
        << int(FileError::Other) << QStringList{"A.dwg>~", "C.dwg>A.dwg", "B.dwg>C.dwg", "A.dwg>C.dwg", "~>A.dwg"}
        << QStringList{unexpected, kept + "\r\nC.dwg\r\nA.dwg"} << QStringList{"A.dwg", "B.dwg", "C.dwg"}
        << QStringList{"A.dwg=A.dwg", "B.dwg=B.dwg", "C.dwg=C.dwg"};
    // Call 3 fails to close the swap and call 4 fails to undo it. A.dwg is then still held by the
    // file that was B.dwg, so the one set aside can't go back, and the names returned are the ones
    // really on disk.
    QTest::newRow("no way back leaves the temporary name, told")
        << ab << QStringList{"B.dwg", "A.dwg"} << QList<int>{3, 4} << int(FileError::Other)
        << QStringList{"A.dwg>~", "B.dwg>A.dwg", "~>B.dwg", "A.dwg>B.dwg"}
        << QStringList{"Brixondel|The file\r\n%1A.dwg\r\ncould not be given its new name or its old one back, and is "
                       "now named\r\n%1A.dwg.~ren1"}
        << QStringList{"A.dwg.~ren1", "A.dwg"} << QStringList{"A.dwg.~ren1=A.dwg", "A.dwg=B.dwg"};
}

void tst_RenameCommit::failurePartWay() {
    QFETCH(QStringList, oldNames);
    QFETCH(QStringList, newNames);
    QFETCH(QList<int>, failAt);
    QFETCH(int, error);
    QFETCH(QStringList, calls);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, names);
    QFETCH(QStringList, state);

    Folder folder;
    for (const QString& n : oldNames)
        folder.make(n);
    const QStringList contents = folder.contents();
    FailingDisk disk;
    for (int k : failAt)
        disk.failures.insert(k, FileError(error));
    ScriptedDialogs dialogs;
    // The boxes are not scripted one by one; they are collected and compared as a whole below,
    // order included.
    dialogs.allowAny();
    const CommitResult c = commitRenames(inOneFolder(folder, oldNames, newNames), dialogs, disk);
    QVERIFY(!c.refused);
    QCOMPARE(disk.calls, calls);
    QStringList expected;
    // The folder is known only at run time, so the rows write %1 for it; messages without it pass
    // unchanged.
    for (const QString& m : messages)
        expected.append(m.contains(QLatin1String("%1")) ? QString(m).replace(QLatin1String("%1"), folder.path()) : m);
    QCOMPARE(boxes(dialogs), expected);
    QCOMPARE(c.names, names);
    QCOMPARE(folder.state(), state);
    QCOMPARE(folder.contents(), contents); // no file lost, none doubled
    // The commit counts as ended only when the unexpected error was shown first. A swap that can't
    // be closed fails with the same error code, but its first box has a title, and ended stays
    // false.
    QCOMPARE(c.ended, error == int(FileError::Other) && messages.first().startsWith(QLatin1Char('|')));
}

// The real disk: a file another program holds locked, and one gone since it was queued; the commit
// tells each and renames the rest.
void tst_RenameCommit::lockedAndMissingFiles() {
    Folder folder;
    for (const char* n : {"A.dwg", "B.dwg", "C.dwg"})
        folder.make(QLatin1String(n));
    // Removed after being made, as if it had gone between queueing and commit.
    QVERIFY(QFile::remove(folder.path(QStringLiteral("A.dwg"))));
    LockHolder lock(folder.path(QStringLiteral("B.dwg")));
    if (!lock.held())
        QSKIP("no way to hold a lock here");
    ScriptedDialogs dialogs;
    // Scripted in list order: the missing file is told first, then the locked one, each by its
    // bare name.
    dialogs.expect(kTitle, platform::Answer::Ok,
                   QStringLiteral("The file\r\nA.dwg\r\nin the source list, was not found."));
    dialogs.expect(kTitle, platform::Answer::Ok,
                   QStringLiteral("The file\r\nB.dwg\r\nwas not able to be renamed due to the file being locked."));
    const CommitResult c = commitRenames(
        inOneFolder(folder, {"A.dwg", "B.dwg", "C.dwg"}, {"A1.dwg", "B1.dwg", "C1.dwg"}), dialogs, realDisk());
    QCOMPARE(dialogs.pending(), 0);
    // A.dwg stays in the returned list although it is gone from the disk, so the rows still match
    // those of the request.
    QCOMPARE(c.names, (QStringList{"A.dwg", "B.dwg", "C1.dwg"}));
    QCOMPARE(c.renamed, 1);
    // Reads B.dwg while the lock is in scope, so the lock has to leave the file readable.
    QCOMPARE(folder.state(), (QStringList{"B.dwg=B.dwg", "C1.dwg=C.dwg"}));
}

// No window is made here, as the dialogs are scripted, so the application object without a GUI is
// enough.
QTEST_GUILESS_MAIN(tst_RenameCommit)
#include "tst_RenameCommit.moc"
