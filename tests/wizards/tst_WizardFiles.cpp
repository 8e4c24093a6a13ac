/*
 * Checks how wizard files are saved, read back, listed and deleted in a DATA folder, for the
 * title-block kind (101 lines) and the layout kind (100 lines). A Fixture supplies the folder, the
 * scripted message boxes and one WizardFiles object per kind. Tests place or read bytes on disk
 * through the Fixture and compare them with what WizardFiles returns, so the format is checked
 * from both sides. A message is announced with expect() before the call that shows it, and the
 * silent cases check that shown() is empty.
 */
#include "ScriptedDialogs.h"
#include "TestAppDir.h"
#include "platform/FileSystem.h"
#include "wizards/TitleBlockScript.h"
#include "wizards/WizardFiles.h"

#include <QDir>
#include <QTest>

using namespace wizards;

namespace {

struct Fixture {
    // Must stay declared before tbw and ltw: members are initialised in declaration order, and
    // both take their folder from dir.
    TestAppDir dir;
    ScriptedDialogs dialogs;
    // Both kinds work on the same DATA folder, which lets a test see that one kind leaves the
    // other's files alone.
    WizardFiles tbw{dir.dirs().data(), titleBlockFiles()};
    WizardFiles ltw{dir.dirs().data(), layoutFiles()};

    QString write(const QString& file, const QByteArray& bytes) const {
        return dir.write(QStringLiteral("DATA/") + file, bytes);
    }
    QByteArray read(const QString& file) const { return dir.read(QStringLiteral("DATA/") + file); }
    QString data(const QString& file) const { return dir.path(QStringLiteral("DATA/") + file); }
};

// Builds distinct lines, so that a lost or shifted one shows in a comparison: prefix "L" and count
// 3 give L1, L2, L3.
QStringList numbered(const QString& prefix, int count) {
    QStringList out;
    for (int n = 1; n <= count; ++n)
        out.append(prefix + QString::number(n));
    return out;
}

// Gives the last line its CR LF too, so 101 empty fields become 202 bytes, and an empty list
// becomes an empty file.
QByteArray crlfLines(const QStringList& lines) {
    QByteArray out;
    for (const QString& l : lines)
        out += l.toUtf8() + "\r\n";
    return out;
}

const QString kNoData = QStringLiteral("\\DATA\\ directory does not exist in the Brixondel directory...\r\n"
                                       " Please create it, and try saving again.");

} // namespace

// Qt Test runs the private slots as tests, except roundTrip_data, which supplies the rows for
// roundTrip. Each test builds its own Fixture, so no files or expected messages carry over.
// Because the class has Q_OBJECT in a .cpp file, the .moc include at the end is needed.
class tst_WizardFiles : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void shortFile();
    void missingFile();
    void names();
    void perLoginState();
    void saveFailures();
    void deleting();
};

// "fields" is what gets saved and "written" is what must be on disk afterwards; they differ only
// where saving changes the text.
void tst_WizardFiles::roundTrip_data() {
    QTest::addColumn<bool>("layout");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("written");

    TitleBlockContent tb;
    tb.blockName = QStringLiteral("TITLE");
    tb.attributes[0] = QStringLiteral("DATE");
    tb.values[0] = QStringLiteral("$DATE$");
    // Index 49 is the last of the fifty rows, so a count that is one short would lose it.
    tb.attributes[49] = QStringLiteral("REMARK");
    tb.values[49] = QStringLiteral("  two  blanks, \"quotes\" and a trailing blank ");
    QTest::newRow("title block") << false << tb.toLines() << tb.toLines();
    QTest::newRow("title block, empty") << false << TitleBlockContent().toLines() << QStringList(101);
    QTest::newRow("layout") << true << numbered(QStringLiteral("L"), 100) << numbered(QStringLiteral("L"), 100);
    // A line end inside a field would shift every later one; it is kept as a blank.
    QStringList withBreak = QStringList(100);
    // CR LF counts as one line end and gives one blank, not two; a lone LF gives one as well.
    withBreak[0] = QStringLiteral("A\r\nB");
    withBreak[1] = QStringLiteral("C\nD");
    QStringList broken = QStringList(100);
    broken[0] = QStringLiteral("A B");
    broken[1] = QStringLiteral("C D");
    QTest::newRow("layout, line ends in a field") << true << withBreak << broken;
}

// What is saved is read back field for field, as CR LF lines of the kind's count.
void tst_WizardFiles::roundTrip() {
    QFETCH(bool, layout);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, written);
    Fixture f;
    const WizardFiles& files = layout ? f.ltw : f.tbw;
    const int count = layout ? 100 : 101;
    QCOMPARE(files.saveTemplate(f.dialogs, QStringLiteral("Job 1"), fields), platform::FileError::None);
    const QString file = layout ? QStringLiteral("Job 1.ltw") : QStringLiteral("Job 1.TBW");
    QCOMPARE(f.read(file), crlfLines(written));
    // Has to follow the save: the capitals resolve to "Job 1" only because that file now exists.
    // Without it the path would be built from the name as typed.
    QCOMPARE(files.templatePath(QStringLiteral("JOB 1")), f.data(file));

    const WizardFileRead r = files.read(f.dialogs, files.templatePath(QStringLiteral("JOB 1")));
    QVERIFY(r.found);
    QVERIFY(r.complete);
    QCOMPARE(r.lines.size(), count);
    QCOMPARE(r.lines, written);

    // The state file has the same format.
    QCOMPARE(files.saveState(f.dialogs, QStringLiteral("alice"), fields), platform::FileError::None);
    // The letter case is opposite between the kinds: .TBW templates go with -tbw.tmp state files,
    // .ltw templates with -LTW.tmp.
    QCOMPARE(f.read(layout ? QStringLiteral("alice-LTW.tmp") : QStringLiteral("alice-tbw.tmp")), crlfLines(written));
    QCOMPARE(f.dialogs.shown().size(), 0);
}

// A file that ends early gives the lines it has; the window reports it with the path.
void tst_WizardFiles::shortFile() {
    Fixture f;
    // 60 of the 101 lines are there, so the read is found but not complete. read() itself shows
    // nothing; telling the user is a separate call to reportShortFile().
    const QString path = f.write(QStringLiteral("HALF.TBW"), crlfLines(numbered(QStringLiteral("x"), 60)));
    WizardFileRead r = f.tbw.read(f.dialogs, path);
    QVERIFY(r.found);
    QVERIFY(!r.complete);
    QCOMPARE(r.lines, numbered(QStringLiteral("x"), 60));
    QCOMPARE(f.dialogs.shown().size(), 0);

    f.dialogs.expect(QStringLiteral("Error"), platform::Answer::Ok,
                     QStringLiteral("Input past end-of file... file may be corrupted...\r\n") + path);
    f.tbw.reportShortFile(f.dialogs, path);
    QCOMPARE(f.dialogs.shown().at(0).icon, platform::Icon::Warning);

    // Lines past the last field are not read; an empty last field still counts.
    QStringList full = numbered(QStringLiteral("y"), 99);
    full << QString() << QStringLiteral("extra");
    r = f.ltw.read(f.dialogs, f.write(QStringLiteral("LONG.ltw"), crlfLines(full)));
    QVERIFY(r.complete);
    QCOMPARE(r.lines, full.mid(0, 100));
    // An empty file is found but incomplete, which keeps it apart from a missing one, where found
    // is false.
    r = f.ltw.read(f.dialogs, f.write(QStringLiteral("EMPTY.ltw"), QByteArray()));
    QVERIFY(r.found);
    QVERIFY(!r.complete);
    QCOMPARE(r.lines.size(), 0);
}

// A login that has no state file yet is no error: the read returns found as false, no lines, and
// shows no message.
void tst_WizardFiles::missingFile() {
    Fixture f;
    const WizardFileRead r = f.tbw.read(f.dialogs, f.tbw.statePath(QStringLiteral("alice")));
    QVERIFY(!r.found);
    QVERIFY(r.lines.isEmpty());
    QCOMPARE(f.dialogs.shown().size(), 0);
}

// The list shows the templates of its kind, in capitals, without the extension; the state files,
// the other kind's templates and a file named just the extension (the wizards save none without a
// name) are not among them.
void tst_WizardFiles::names() {
    Fixture f;
    // "Alpha.TBW" and "ALPHA.tbw" are two files where the file system tells case apart and one
    // where it does not; either way the list must hold a single ALPHA.
    for (const char* name : {"b-side.tbw", "Alpha.TBW", "ALPHA.tbw", "plan.ltw", "Sheets.LTW", "alice-tbw.tmp",
                             "alice-LTW.tmp", "TBW", "notes.TBW.bak", ".tbw", ".LTW"})
        f.write(QLatin1String(name), "x\r\n");
    // A folder with a matching extension is not a template either.
    QDir().mkpath(f.data(QStringLiteral("folder.TBW")));
    // The result is sorted, although b-side was written first.
    QCOMPARE(f.tbw.names(), (QStringList{"ALPHA", "B-SIDE"}));
    QCOMPARE(f.ltw.names(), (QStringList{"PLAN", "SHEETS"}));
    // A name shown in capitals finds its file whatever its case; a new one gets the kind's extension.
    QCOMPARE(f.ltw.templatePath(QStringLiteral("SHEETS")), f.data(QStringLiteral("Sheets.LTW")));
    QCOMPARE(f.tbw.templatePath(QStringLiteral("B-SIDE")), f.data(QStringLiteral("b-side.tbw")));
    QCOMPARE(f.tbw.templatePath(QStringLiteral("New One")), f.data(QStringLiteral("New One.TBW")));
    QCOMPARE(f.ltw.templatePath(QStringLiteral("New One")), f.data(QStringLiteral("New One.ltw")));
    // A name that reaches out of DATA names no template.
    QCOMPARE(f.tbw.templatePath(QStringLiteral("../escape")), QString());
}

// Two logins keep their own state in one DATA.
void tst_WizardFiles::perLoginState() {
    Fixture f;
    QCOMPARE(f.tbw.statePath(QStringLiteral("alice")), f.data(QStringLiteral("alice-tbw.tmp")));
    QCOMPARE(f.ltw.statePath(QStringLiteral("bob")), f.data(QStringLiteral("bob-LTW.tmp")));
    // Both states are saved before either is read, so a shared file would show up as alice reading
    // back "B".
    f.tbw.saveState(f.dialogs, QStringLiteral("alice"), {QStringLiteral("A")});
    f.tbw.saveState(f.dialogs, QStringLiteral("bob"), {QStringLiteral("B")});
    // value(0) yields an empty string when no line was read, so a failed read ends as a failed
    // comparison and not as an access out of range.
    QCOMPARE(f.tbw.read(f.dialogs, f.tbw.statePath(QStringLiteral("alice"))).lines.value(0), QStringLiteral("A"));
    QCOMPARE(f.tbw.read(f.dialogs, f.tbw.statePath(QStringLiteral("bob"))).lines.value(0), QStringLiteral("B"));
}

void tst_WizardFiles::saveFailures() {
    {
        // DATA is missing.
        Fixture f;
        QVERIFY(QDir(f.data(QString())).removeRecursively());
        f.dialogs.expect(QStringLiteral("Brixondel"), platform::Answer::Ok, kNoData);
        QCOMPARE(f.tbw.saveState(f.dialogs, QStringLiteral("alice"), {}), platform::FileError::PathNotFound);
        // Each failed save shows its own message, so each needs its own expectation.
        f.dialogs.expect(QStringLiteral("Brixondel"), platform::Answer::Ok, kNoData);
        QCOMPARE(f.ltw.saveTemplate(f.dialogs, QStringLiteral("X"), {}), platform::FileError::PathNotFound);
    }
    {
        // A write-protected template keeps its content.
        Fixture f;
        const QString path = f.write(QStringLiteral("LOCKED.ltw"), "old\r\n");
        QCOMPARE(platform::fs::setReadOnly(path, true), platform::FileError::None);
        f.dialogs.expect(QStringLiteral("Brixondel"), platform::Answer::Ok,
                         QStringLiteral("File is Write protected...\r\n") + path + QStringLiteral("\r\n"));
        // The typed "locked" must resolve to LOCKED.ltw. Otherwise a case-sensitive file system
        // would get a second file, and the save would succeed.
        QCOMPARE(f.ltw.saveTemplate(f.dialogs, QStringLiteral("locked"), {QStringLiteral("new")}),
                 platform::FileError::AccessDenied);
        QCOMPARE(f.read(QStringLiteral("LOCKED.ltw")), QByteArray("old\r\n"));
        // Lifts the write protection again, since Windows refuses to delete a read-only file.
        platform::fs::setReadOnly(path, false);
    }
    {
        // Any other failure names the routine and the window.
        Fixture f;
        f.dialogs.expect(
            QStringLiteral("Brixondel"), platform::Answer::Ok,
            QStringLiteral("Error 52 (Bad file name or number) in procedure SaveTBW of Form frmTBWiz"));
        f.tbw.saveTemplate(f.dialogs, QStringLiteral("sub/name"), {});
        f.dialogs.expect(QStringLiteral("Brixondel"), platform::Answer::Ok,
                         QStringLiteral("Error 52 (Bad file name or number) in procedure SaveLTW of Form frmLayWiz"));
        // Backslash is refused like the slash above, even where the file system would accept it as
        // part of a file name.
        f.ltw.saveTemplate(f.dialogs, QStringLiteral("sub\\name"), {});
        // Neither attempt may leave anything behind, be it a "sub" folder or a partly written
        // file.
        QCOMPARE(QDir(f.data(QString())).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }
}

void tst_WizardFiles::deleting() {
    Fixture f;
    f.write(QStringLiteral("Job.TBW"), "x\r\n");
    const QString locked = f.write(QStringLiteral("KEEP.TBW"), "x\r\n");
    platform::fs::setReadOnly(locked, true);
    // "JOB" deletes Job.TBW, so deleting looks names up regardless of case, as templatePath()
    // does.
    QCOMPARE(f.tbw.deleteTemplate(f.dialogs, QStringLiteral("JOB")), DeleteOutcome::Deleted);
    QVERIFY(!QFile::exists(f.data(QStringLiteral("Job.TBW"))));
    // A read-only template stays, without a message, as Windows refuses to delete it.
    QCOMPARE(f.tbw.deleteTemplate(f.dialogs, QStringLiteral("KEEP")), DeleteOutcome::Locked);
    QVERIFY(QFile::exists(locked));
    QCOMPARE(f.dialogs.shown().size(), 0);
    platform::fs::setReadOnly(locked, false);

    f.dialogs.expect(QStringLiteral("Brixondel"), platform::Answer::Ok, QStringLiteral("File not found!!"));
    // Relies on the first deletion above having removed the file. Unlike a locked template, a
    // missing one is reported to the user.
    QCOMPARE(f.tbw.deleteTemplate(f.dialogs, QStringLiteral("JOB")), DeleteOutcome::NotFound);
    QCOMPARE(f.dialogs.shown().last().icon, platform::Icon::Warning);
}

// Creates no GUI application, which is enough while the messages go to ScriptedDialogs; a test
// that builds a widget would need QTEST_MAIN.
QTEST_GUILESS_MAIN(tst_WizardFiles)
#include "tst_WizardFiles.moc"
