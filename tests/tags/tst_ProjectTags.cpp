/*
 * Checks how values kept in project files replace $PROJECTTAGn$ marks in a text, depending on the
 * path of the drawing. The fixture writes project files and an index into a test directory, a
 * ProjectTagSet is loaded from there, and the tests compare the substituted text and the error
 * boxes shown. Files have to be written before the load, because a loaded set does not follow
 * later changes on disk. An expected box has to be queued before the call that shows it.
 */
#include "ScriptedDialogs.h"
#include "TestAppDir.h"
#include "batch/Tags.h"
#include "platform/Clock.h"
#include "tags/ProjectTags.h"

#include <QTest>

using namespace tags;

// An application directory with project files and an index written the way the manager writes
// them: CR LF after every line, forty value lines after the path.
struct Projects {
    TestAppDir dir;
    ScriptedDialogs dialogs;

    // A short list is enough: value(i) gives an empty string past its end, so the missing values
    // become empty lines, and an empty value empties its tag. Passing fewer than 40 for valueLines
    // makes a file that ends too early. Writing the same name again replaces the earlier project.
    void project(const QString& file, const QString& path, const QStringList& values, int valueLines = 40) {
        QByteArray bytes = path.toUtf8() + "\r\n";
        for (int i = 0; i < valueLines; ++i)
            bytes += values.value(i).toUtf8() + "\r\n";
        dir.write(QStringLiteral("DATA/") + file, bytes);
    }
    // The order given here is the order in which projects are tried. A name may be listed without
    // its file existing, which the failure tests use.
    void index(const QStringList& files) {
        QByteArray bytes;
        for (const QString& f : files)
            bytes += f.toUtf8() + "\r\n";
        dir.write(QStringLiteral("DATA/PTAGMAN.DAT"), bytes);
    }
    // Loads the set anew at each call, so it sees the files as they are now. Tests about one set
    // used repeatedly call load themselves and keep the result.
    QString sub(const QString& text, const QString& drawing) {
        return ProjectTagSet::load(dir.dirs()).substituteProjectTags(dialogs, text, 1, drawing);
    }
};

// The routine name tells the two entry points apart: SubstituteProjectTAGS for plain substitution,
// SpSubstituteProjectTAGS for the one that also replaces built-in tags.
static QString message(const char* routine) {
    return QStringLiteral("Error 62 (Input past end of file) in procedure %1 of Form frmMain")
        .arg(QLatin1String(routine));
}

class tst_ProjectTags : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs this with matching() by the _data suffix and runs matching() once for each
    // row; it is not a test itself.
    void matching_data();
    void matching();
    void order();
    void firstProjectWins();
    void failures();
    void spSubstitution();
    void loadedOncePerRun();
};

void tst_ProjectTags::matching_data() {
    QTest::addColumn<QString>("associated");
    QTest::addColumn<QString>("drawing");
    QTest::addColumn<bool>("applies");
    QTest::newRow("case and subfolder") << "C:\\PROJECTS\\JOB123\\"
                                        << "c:\\projects\\job123\\arch\\a-101.dwg" << true;
    QTest::newRow("typed without separator") << "C:\\PROJECTS\\JOB12"
                                             << "C:\\Projects\\JOB12\\a.dwg" << true;
    // The associated path is looked for as plain text with no regard to folder boundaries, so
    // JOB12 is also found at the start of JOB120. Ending the path with a separator, as in the
    // first row, prevents that.
    QTest::newRow("longer folder name") << "C:\\PROJECTS\\JOB12"
                                        << "C:\\Projects\\JOB120\\a.dwg" << true;
    QTest::newRow("suffixed folder name") << "C:\\PROJECTS\\JOB12"
                                          << "C:\\Projects\\JOB12-OLD\\a.dwg" << true;
    QTest::newRow("anywhere in the path") << "JOB123"
                                          << "\\\\srv\\share\\JOB123\\a.dwg" << true;
    // A question mark stands for one character, here the X of JOB1X3.
    QTest::newRow("question mark") << "C:\\PROJECTS\\JOB1?3\\"
                                   << "C:\\Projects\\JOB1X3\\a.dwg" << true;
    // A # stands for one digit. The X in JOBX is none, so the project does not apply.
    QTest::newRow("digit") << "\\JOB#\\"
                           << "C:\\JOBX\\a.dwg" << false;
    QTest::newRow("other folder") << "C:\\PROJECTS\\JOB123\\"
                                  << "C:\\PROJECTS\\JOB124\\a.dwg" << false;
    QTest::newRow("linux path") << "/srv/jobs/JOB123/"
                                << "/srv/jobs/job123/arch/a.dwg" << true;
}

void tst_ProjectTags::matching() {
    QFETCH(QString, associated);
    QFETCH(QString, drawing);
    QFETCH(bool, applies);
    Projects p;
    p.project(QStringLiteral("JOB.PRJ"), associated, {QStringLiteral("J-123")});
    p.index({QStringLiteral("JOB.PRJ")});
    // The mark is in small letters to show that tags are found whatever their case. Where the
    // project does not apply, the text must come back with its spelling untouched.
    QCOMPARE(p.sub(QStringLiteral("$projecttag1$"), drawing), applies ? QStringLiteral("J-123") : "$projecttag1$");
}

void tst_ProjectTags::order() {
    Projects p;
    // Index n holds the value of tag n + 1, so v[9] belongs to $PROJECTTAG10$.
    QStringList v(40);
    v[0] = QStringLiteral("one");
    v[9] = QStringLiteral("ten");
    v[1] = QStringLiteral("<$PROJECTTAG3$>"); // a later tag: replaced in its turn
    v[2] = QStringLiteral("three");
    v[3] = QStringLiteral("$PROJECTTAG1$"); // an earlier one: stays
    v[39] = QStringLiteral("forty");
    p.project(QStringLiteral("JOB.PRJ"), QStringLiteral("C:\\JOB\\"), v);
    p.index({QStringLiteral("JOB.PRJ")});
    // Tags are replaced in rising number. Tag 2 becomes <$PROJECTTAG3$>, and tag 3 then turns that
    // into <three>; tag 4 brings in $PROJECTTAG1$ after tag 1 had its turn. The closing $ keeps
    // tag 1 from matching the front of tag 10. Tag 41 has no value line, and built-in tags are not
    // touched by this call.
    QCOMPARE(p.sub(QStringLiteral("$PROJECTTAG1$|$PROJECTTAG10$|$PROJECTTAG2$|$PROJECTTAG4$|$PROJECTTAG40$|"
                                  "$PROJECTTAG41$|$FILENAME$"),
                   QStringLiteral("C:\\JOB\\a.dwg")),
             QStringLiteral("one|ten|<three>|$PROJECTTAG1$|forty|$PROJECTTAG41$|$FILENAME$"));
}

void tst_ProjectTags::firstProjectWins() {
    Projects p;
    QStringList a(40), b(40);
    a[0] = QStringLiteral("A1");
    a[1] = QStringLiteral("$PROJECTTAG1$"); // left for B, which replaces it
    b[0] = QStringLiteral("B1");
    b[4] = QStringLiteral("B5"); // A's empty fifth value has emptied the tag already
    p.project(QStringLiteral("ALPHA.PRJ"), QStringLiteral("C:\\JOBS\\"), a);
    p.project(QStringLiteral("BETA.PRJ"), QStringLiteral("C:\\JOBS\\123\\"), b);
    p.index({QStringLiteral("ALPHA.PRJ"), QStringLiteral("BETA.PRJ")});
    // Both paths occur in the drawing's path, so ALPHA works on the text first and BETA on what it
    // leaves. After ALPHA the text is A1|$PROJECTTAG1$|[], where BETA finds only its first tag.
    QCOMPARE(
        p.sub(QStringLiteral("$PROJECTTAG1$|$PROJECTTAG2$|[$PROJECTTAG5$]"), QStringLiteral("C:\\JOBS\\123\\x.dwg")),
        QStringLiteral("A1|B1|[]"));
}

void tst_ProjectTags::failures() {
    const QString drawing = QStringLiteral("C:\\JOB\\a.dwg");
    const QString text = QStringLiteral("$PROJECTTAG1$ $PROJECTTAG2$");
    {
        Projects p; // no index: unchanged, nothing shown
        p.project(QStringLiteral("A.PRJ"), QStringLiteral("C:\\JOB\\"), {QStringLiteral("a")});
        QCOMPARE(p.sub(text, drawing), text);
    }
    {
        // A project made inactive after the index was written: the walk stops at it, every call;
        // what the projects before it replaced stays.
        Projects p;
        p.project(QStringLiteral("A.PRJ"), QStringLiteral("C:\\OTHER\\"), {QStringLiteral("a")});
        // This path would match the drawing, so unchanged text proves that the walk never got past
        // the missing B.PRJ.
        p.project(QStringLiteral("C.PRJ"), QStringLiteral("C:\\"), {QStringLiteral("c")});
        p.index({QStringLiteral("A.PRJ"), QStringLiteral("B.PRJ"), QStringLiteral("C.PRJ")});
        const ProjectTagSet set = ProjectTagSet::load(p.dir.dirs());
        for (int call = 0; call < 2; ++call) {
            QCOMPARE(set.substituteProjectTags(p.dialogs, text, 1, drawing), text);
            // A.PRJ comes before the gap and still applies: tag 1 becomes a, tag 2 is empty, and
            // the blank between them remains.
            QCOMPARE(set.substituteProjectTags(p.dialogs, text, 1, QStringLiteral("C:\\OTHER\\a.dwg")),
                     QStringLiteral("a "));
        }
    }
    {
        // A short file that matches: an empty text and the message, at every call, whatever the text.
        Projects p;
        p.project(QStringLiteral("A.PRJ"), QStringLiteral("C:\\OTHER\\"), {QStringLiteral("x")}, 3);
        // One line short of forty is already an error. A.PRJ is shorter still, but its path does
        // not match, so it raises no message.
        p.project(QStringLiteral("B.PRJ"), QStringLiteral("C:\\JOB\\"), {QStringLiteral("b")}, 39);
        p.index({QStringLiteral("A.PRJ"), QStringLiteral("B.PRJ")});
        const ProjectTagSet set = ProjectTagSet::load(p.dir.dirs());
        // Queued twice because both calls below must report; the failure is kept in the set and
        // not used up by the first call.
        p.dialogs.expect(QStringLiteral("Brixondel"), platform::Answer::Ok, message("SubstituteProjectTAGS"));
        p.dialogs.expect(QStringLiteral("Brixondel"), platform::Answer::Ok, message("SubstituteProjectTAGS"));
        QCOMPARE(set.substituteProjectTags(p.dialogs, text, 1, drawing), QString());
        QCOMPARE(set.substituteProjectTags(p.dialogs, QStringLiteral("REGEN"), 1, drawing), QString());
        QCOMPARE(p.dialogs.pending(), 0);
        // A drawing the short files do not match is not affected by them.
        QCOMPARE(set.substituteProjectTags(p.dialogs, text, 1, QStringLiteral("C:\\ELSE\\a.dwg")), text);
    }
    {
        // An empty project file cannot give even its path: it fails for every drawing.
        Projects p;
        p.dir.write(QStringLiteral("DATA/A.PRJ"), QByteArray());
        p.index({QStringLiteral("A.PRJ")});
        p.dialogs.expect(QStringLiteral("Brixondel"), platform::Answer::Ok, message("SubstituteProjectTAGS"));
        QCOMPARE(p.sub(text, QStringLiteral("C:\\ELSE\\a.dwg")), QString());
    }
}

void tst_ProjectTags::spSubstitution() {
    Projects p;
    p.project(QStringLiteral("JOB.PRJ"), QStringLiteral("C:\\JOB\\"),
              {QStringLiteral("$FILENAME$-$FILENAME-PREV$-$COUNTER$")});
    p.index({QStringLiteral("JOB.PRJ")});
    platform::FixedClock clock(QDateTime(QDate(2003, 12, 21), QTime(10, 15, 32)));
    const QStringList queue{QStringLiteral("C:\\JOB\\A-100.dwg"), QStringLiteral("C:\\JOB\\A-101.dwg")};
    const batch::TagSettings settings;
    const batch::TagContext ctx{clock, p.dialogs, queue, settings, p.dir.root(), QString(), QString()};
    // This set holds the full project and is not affected when JOB.PRJ is rewritten further down.
    const ProjectTagSet set = ProjectTagSet::load(p.dir.dirs());
    // The built-in tags a value brings in are replaced afterwards, for drawing number 0.
    QCOMPARE(set.substituteProjectTagsInText(ctx, QStringLiteral("$PROJECTTAG1$_"), 7, queue[1]),
             QStringLiteral("A-101--7_"));
    QCOMPARE(substituteProjectTagsInText(p.dir.dirs(), ctx, QStringLiteral("$PROJECTTAG1$"), 7, queue[1]),
             QStringLiteral("A-101--7"));

    // The function taking directories reads the files at each call, so it meets this one-line
    // project. The text then holds no project tag, yet the result is still empty.
    p.project(QStringLiteral("JOB.PRJ"), QStringLiteral("C:\\JOB\\"), {QStringLiteral("x")}, 1);
    p.dialogs.expect(QStringLiteral("Brixondel"), platform::Answer::Ok, message("SpSubstituteProjectTAGS"));
    QCOMPARE(substituteProjectTagsInText(p.dir.dirs(), ctx, QStringLiteral("$FILENAME$"), 7, queue[1]), QString());
}

void tst_ProjectTags::loadedOncePerRun() {
    Projects p;
    p.project(QStringLiteral("JOB.PRJ"), QStringLiteral("C:\\JOB\\"), {QStringLiteral("old")});
    p.index({QStringLiteral("JOB.PRJ")});
    const ProjectTagSet run = ProjectTagSet::load(p.dir.dirs());
    // The manager changes the project while a run is going on: the run keeps what it loaded, the
    // next run sees the change.
    p.project(QStringLiteral("JOB.PRJ"), QStringLiteral("C:\\JOB\\"), {QStringLiteral("new")});
    const QString drawing = QStringLiteral("C:\\JOB\\a.dwg");
    QCOMPARE(run.substituteProjectTags(p.dialogs, QStringLiteral("$PROJECTTAG1$"), 1, drawing), QStringLiteral("old"));
    QCOMPARE(p.sub(QStringLiteral("$PROJECTTAG1$"), drawing), QStringLiteral("new"));
}

// Runs without a GUI application, which works because the boxes are scripted. The moc include
// below is needed since the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(tst_ProjectTags)
#include "tst_ProjectTags.moc"
