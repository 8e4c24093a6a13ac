#include "ScriptedDialogs.h"
#include "TestAppDir.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/TextCodec.h"
#include "tags/ProjectFiles.h"
#include "tags/ProjectTags.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <functional>

using namespace tags;

namespace {

const QString kBrixondel = QStringLiteral("Brixondel");

// Forty values that would show a lost line, a shifted line or a trimmed value.
QStringList fortyValues() {
    // The numbered filler makes a slip by one line visible: index i - 1 holds "value i" until the
    // special cases replace indexes 0, 4, 7, 12 and 39.
    QStringList v;
    for (int i = 1; i <= kProjectValueCount; ++i)
        v.append(QStringLiteral("value %1").arg(i));
    v[0] = QStringLiteral("J-123");
    v[4] = QString();                           // an empty value keeps its line
    v[7] = QStringLiteral("  padded  ");        // nothing typed is trimmed
    v[12] = QStringLiteral("$FILENAME$ here");  // a built-in tag inside a value
    v[39] = QStringLiteral("M\u00fcller & Co"); // beyond ASCII
    return v;
}

// Dialogs that run an action before answering, for the Retry of a write-protected file.
class ActingDialogs : public platform::Dialogs {
public:
    std::function<platform::Answer(const platform::Message&)> act;
    QList<platform::Message> shown;
    platform::Answer show(const platform::Message& m) override {
        shown.append(m);
        return act(m);
    }
};

} // namespace

class tst_ProjectFiles : public QObject {
    Q_OBJECT

private slots:
    void saveAndReload();
    void fileName_data();
    void fileName();
    void reservedCharacters_data();
    void reservedCharacters();
    void writeProtected();
    void lettersCase();
    void switchMode();
    void deleteProject();
    void indexInListOrder();
};

void tst_ProjectFiles::saveAndReload() {
    TestAppDir dir;
    ScriptedDialogs dialogs;
    const QStringList values = fortyValues();
    const QString path = QStringLiteral("C:\\PROJECTS\\JOB123\\");
    QCOMPARE(saveProject(dir.dirs(), dialogs, QStringLiteral("JOB123"), false, path, values),
             QStringLiteral("JOB123.PRJ"));

    // 41 lines, each ended by CR LF.
    const QByteArray bytes = dir.read(QStringLiteral("DATA/JOB123.PRJ"));
    QCOMPARE(bytes.count("\r\n"), 41);
    QVERIFY(bytes.startsWith("C:\\PROJECTS\\JOB123\\\r\nJ-123\r\nvalue 2\r\n"));
    // A new file, in the system's encoding (Windows: the ANSI code page).
    QVERIFY(bytes.endsWith("value 39\r\n" + platform::textcodec::encodeSystem(values[39]).bytes + "\r\n"));

    const ProjectFile back = readProjectFile(dir.path(QStringLiteral("DATA/JOB123.PRJ")));
    QVERIFY(back.ok());
    QCOMPARE(back.path, path);
    QCOMPARE(back.values, values);

    // The substitution reads what the manager wrote: every tag, none shifted.
    QVERIFY(writeProjectIndex(dir.dirs(), listProjects(dir.dirs(), false)) == platform::FileError::None);
    QString text, expected;
    for (int i = 1; i <= kProjectValueCount; ++i) {
        text += QStringLiteral("[$PROJECTTAG%1$]").arg(i);
        expected += QLatin1Char('[') + values[i - 1] + QLatin1Char(']');
    }
    QCOMPARE(substituteProjectTags(dir.dirs(), dialogs, text, 1, QStringLiteral("c:\\projects\\job123\\a\\b.dwg")),
             expected);

    // Fewer values than forty still give 41 lines; the manager's load takes what there is.
    QVERIFY(saveProject(dir.dirs(), dialogs, QStringLiteral("SHORT"), true, QString(), {QStringLiteral("a")}));
    QCOMPARE(dir.read(QStringLiteral("DATA/SHORT.PRX")), "\r\na\r\n" + QByteArray("\r\n").repeated(39));
    dir.write(QStringLiteral("DATA/OLD.PRJ"), "P\r\nx\r\ny\r\n");
    QCOMPARE(readProjectFile(dir.path(QStringLiteral("DATA/OLD.PRJ"))).values,
             (QStringList{QStringLiteral("x"), QStringLiteral("y")}));
    QCOMPARE(dialogs.shown().size(), 0);
}

void tst_ProjectFiles::fileName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("inactive");
    QTest::addColumn<QString>("file");
    QTest::newRow("active") << "JOB" << false << "JOB.PRJ";
    QTest::newRow("inactive") << "JOB" << true << "JOB.PRX";
    QTest::newRow("typed with its extension") << "JOB.PRJ" << false << "JOB.PRJ";
    // A typed project extension wins over the tab, so this file belongs to the active list
    // although it is saved from the inactive one.
    QTest::newRow("typed .PRJ on the inactive tab") << "JOB.PRJ" << true << "JOB.PRJ";
    QTest::newRow("lower case") << "job.prx" << false << "job.prx";
    // Other endings would give a file neither list shows: the tab's extension goes on.
    QTest::newRow("PR and one more character") << "APR1" << false << "APR1.PRJ";
    QTest::newRow("PR? without the dot") << "SUPER-PRO" << true << "SUPER-PRO.PRX";
    // PRK looks similar but is neither of the two project extensions, so .PRJ is added behind it
    // instead of replacing it.
    QTest::newRow("another PR? extension") << "JOB.PRK" << false << "JOB.PRK.PRJ";
    QTest::newRow("too short for the rule") << "PR" << false << "PR.PRJ";
    QTest::newRow("PR earlier in the name") << "PRJ-A" << true << "PRJ-A.PRX";
}

void tst_ProjectFiles::fileName() {
    QFETCH(QString, name);
    QFETCH(bool, inactive);
    QFETCH(QString, file);
    QCOMPARE(projectFileName(name, inactive), file);

    TestAppDir dir;
    ScriptedDialogs dialogs;
    QCOMPARE(saveProject(dir.dirs(), dialogs, name, inactive, QStringLiteral("P"), {}), file);
    QVERIFY(platform::fs::fileExists(dir.path(QStringLiteral("DATA/") + file)));
    // What was saved shows in one of the manager's lists.
    QVERIFY(listProjects(dir.dirs(), false).contains(file) || listProjects(dir.dirs(), true).contains(file));
}

void tst_ProjectFiles::reservedCharacters_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("slash") << "a/b";
    QTest::newRow("out of DATA") << "../../evil";
    QTest::newRow("backslash") << "..\\x";
    QTest::newRow("colon") << "C:JOB";
    QTest::newRow("star") << "JOB*";
    QTest::newRow("question mark") << "JOB?";
    QTest::newRow("double quote") << "\"JOB\"";
    QTest::newRow("angle brackets") << "<JOB>";
    QTest::newRow("bar") << "A|B";
}

void tst_ProjectFiles::reservedCharacters() {
    QFETCH(QString, name);
    TestAppDir dir;
    ScriptedDialogs dialogs;
    dialogs.expect(QStringLiteral("File Name Error"), platform::Answer::Ok,
                   QStringLiteral("File could not be created.\r\n(Possibly due to reserved characters in "
                                  "filename)...\r\n\r\nPlease do not use characters such as\r\n/ : * ? \" < > |"));
    QCOMPARE(saveProject(dir.dirs(), dialogs, name, false, QStringLiteral("P"), {}), std::nullopt);
    QCOMPARE(dialogs.pending(), 0);
    QCOMPARE(dialogs.shown().first().icon, platform::Icon::Error);
    QCOMPARE(QDir(dir.root()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList());
    QCOMPARE(QDir(dir.path(QStringLiteral("DATA"))).entryList(QDir::Files), QStringList());
    QVERIFY(!QFileInfo::exists(dir.root() + QStringLiteral("/../evil.PRJ")));
}

void tst_ProjectFiles::writeProtected() {
    TestAppDir dir;
    const QString file = dir.write(QStringLiteral("DATA/JOB.PRJ"), "OLD\r\n");
    QVERIFY(platform::fs::setReadOnly(file, true) == platform::FileError::None);
    const QString text =
        QStringLiteral("The File you are attempting to save is 'Write Protected'.\r\nPlease change the "
                       "files attribute to READ/WRITE and RETRY to save your changes.");

    // Cancel gives up and leaves the file as it was.
    ScriptedDialogs cancel;
    cancel.expect(QStringLiteral("File Access Error"), platform::Answer::Cancel, text);
    QCOMPARE(saveProject(dir.dirs(), cancel, QStringLiteral("JOB"), false, QStringLiteral("NEW"), {}), std::nullopt);
    QCOMPARE(cancel.shown().first().buttons, platform::Buttons::RetryCancel);
    QCOMPARE(cancel.shown().first().icon, platform::Icon::Warning);
    QCOMPARE(dir.read(QStringLiteral("DATA/JOB.PRJ")), "OLD\r\n");

    // Retry writes again: still protected the first time, freed by the user before the second.
    ActingDialogs retry;
    retry.act = [&](const platform::Message&) {
        if (retry.shown.size() == 2)
            platform::fs::setReadOnly(file, false);
        return platform::Answer::Retry;
    };
    QCOMPARE(saveProject(dir.dirs(), retry, QStringLiteral("JOB"), false, QStringLiteral("NEW"), {}),
             QStringLiteral("JOB.PRJ"));
    QCOMPARE(retry.shown.size(), 2);
    QCOMPARE(retry.shown.last().text, text);
    QVERIFY(dir.read(QStringLiteral("DATA/JOB.PRJ")).startsWith("NEW\r\n"));
}

// DATA is listed without regard to case, and every step on a listed project agrees with it.
void tst_ProjectFiles::lettersCase() {
    TestAppDir dir;
    ScriptedDialogs dialogs;
    dir.write(QStringLiteral("DATA/b.PRJ"), "B\r\n");
    dir.write(QStringLiteral("DATA/a.prj"), "A\r\n");
    dir.write(QStringLiteral("DATA/C.Prj"), "C\r\n");
    dir.write(QStringLiteral("DATA/d.prx"), "D\r\n");
    dir.write(QStringLiteral("DATA/e.txt"), "E\r\n");
    QCOMPARE(listProjects(dir.dirs(), false),
             (QStringList{QStringLiteral("a.prj"), QStringLiteral("b.PRJ"), QStringLiteral("C.Prj")}));
    QCOMPARE(listProjects(dir.dirs(), true), QStringList{QStringLiteral("d.prx")});

    // Saving a listed project writes its own file, not a second one beside it.
    QCOMPARE(saveProject(dir.dirs(), dialogs, QStringLiteral("a"), false, QStringLiteral("NEW"), {}),
             QStringLiteral("a.prj"));
    QCOMPARE(listProjects(dir.dirs(), false).size(), 3);
    QVERIFY(dir.read(QStringLiteral("DATA/a.prj")).startsWith("NEW\r\n"));

    // An index that names a project in other letters still finds it.
    dir.write(QStringLiteral("DATA/job.prj"), "C:\\JOB\\\r\n" + QByteArray("v\r\n").repeated(40));
    dir.write(QStringLiteral("DATA/PTAGMAN.DAT"), "JOB.PRJ\r\n");
    QCOMPARE(substituteProjectTags(dir.dirs(), dialogs, QStringLiteral("$PROJECTTAG1$"), 1,
                                   QStringLiteral("C:\\JOB\\a.dwg")),
             QStringLiteral("v"));
    QCOMPARE(dialogs.shown().size(), 0);
}

void tst_ProjectFiles::switchMode() {
    TestAppDir dir;
    ScriptedDialogs dialogs;
    dir.write(QStringLiteral("DATA/job.prj"), "J\r\n");
    QVERIFY(switchProjectMode(dir.dirs(), dialogs, QStringLiteral("job.prj"), true));
    QCOMPARE(listProjects(dir.dirs(), true), QStringList{QStringLiteral("job.PRX")});
    QVERIFY(switchProjectMode(dir.dirs(), dialogs, QStringLiteral("job.PRX"), false));
    QCOMPARE(listProjects(dir.dirs(), false), QStringList{QStringLiteral("job.PRJ")});
    QCOMPARE(dialogs.shown().size(), 0);

    // A file of the new name, in any case: the message, and both files stay as they were.
    for (const char* existing : {"job.PRX", "JOB.prx"}) {
        TestAppDir d;
        ScriptedDialogs box;
        d.write(QStringLiteral("DATA/job.PRJ"), "active\r\n");
        d.write(QStringLiteral("DATA/") + QLatin1String(existing), "inactive\r\n");
        box.expect(QStringLiteral("File Access Error"), platform::Answer::Ok,
                   QStringLiteral("Attempting to rename file to ") +
                       platform::path::displayCase(d.dirs().dataFile(QStringLiteral("job.PRX"))) +
                       QStringLiteral(", but a file with that name already exists.\r\nYou must delete or rename "
                                      "either the source or the destination to continue."));
        QVERIFY(!switchProjectMode(d.dirs(), box, QStringLiteral("job.PRJ"), true));
        QCOMPARE(box.pending(), 0);
        QCOMPARE(box.shown().first().icon, platform::Icon::Warning);
        QCOMPARE(d.read(QStringLiteral("DATA/job.PRJ")), "active\r\n");
        QCOMPARE(d.read(QStringLiteral("DATA/") + QLatin1String(existing)), "inactive\r\n");
    }

    // The listed file has gone meanwhile.
    dialogs.expect(kBrixondel, platform::Answer::Ok,
                   QStringLiteral("Error 53 (File not found) in procedure cmdProjMode_Click of Form "
                                  "frmProjectTagManager"));
    QVERIFY(!switchProjectMode(dir.dirs(), dialogs, QStringLiteral("gone.PRJ"), true));
    QCOMPARE(dialogs.pending(), 0);
}

void tst_ProjectFiles::deleteProject() {
    TestAppDir dir;
    ScriptedDialogs dialogs;
    dir.write(QStringLiteral("DATA/JOB.PRJ"), "A\r\n");
    dir.write(QStringLiteral("DATA/job.prx"), "I\r\n");
    QVERIFY(tags::deleteProject(dir.dirs(), dialogs, QStringLiteral("job"), true));
    QCOMPARE(listProjects(dir.dirs(), true), QStringList());
    QCOMPARE(listProjects(dir.dirs(), false), QStringList{QStringLiteral("JOB.PRJ")});

    // Nothing of that name, or a name that leads out of DATA: the message, nothing removed.
    const QString outside = dir.write(QStringLiteral("x.PRJ"), "keep\r\n");
    for (const char* name : {"JOB.PRJ", "../x"}) {
        dialogs.expect(kBrixondel, platform::Answer::Ok,
                       QStringLiteral("Error 53 (File not found) in procedure cmdDelete_Click of Form "
                                      "frmProjectTagManager"));
        QVERIFY(!tags::deleteProject(dir.dirs(), dialogs, QLatin1String(name), false));
    }
    QCOMPARE(dialogs.pending(), 0);
    QVERIFY(platform::fs::fileExists(outside));
    QVERIFY(platform::fs::fileExists(dir.path(QStringLiteral("DATA/JOB.PRJ"))));
}

void tst_ProjectFiles::indexInListOrder() {
    TestAppDir dir;
    // The entries the list shows, in its order; whatever is not a ".PRJ" stays out.
    QVERIFY(writeProjectIndex(dir.dirs(), {QStringLiteral("b.PRJ"), QStringLiteral("A.prj"), QStringLiteral("x.PRX"),
                                           QStringLiteral("PRJ"), QStringLiteral("c.PRJ")}) ==
            platform::FileError::None);
    QCOMPARE(dir.read(QStringLiteral("DATA/PTAGMAN.DAT")), "b.PRJ\r\nA.prj\r\nc.PRJ\r\n");

    // No active project: an empty index, which substitutes nothing.
    QVERIFY(writeProjectIndex(dir.dirs(), {}) == platform::FileError::None);
    QCOMPARE(dir.read(QStringLiteral("DATA/PTAGMAN.DAT")), QByteArray());
    QVERIFY(platform::fs::fileExists(dir.path(QStringLiteral("DATA/PTAGMAN.DAT"))));
}

// Runs with a QCoreApplication and no display, which is enough as no real window opens. The moc
// output is included below because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(tst_ProjectFiles)
#include "tst_ProjectFiles.moc"
