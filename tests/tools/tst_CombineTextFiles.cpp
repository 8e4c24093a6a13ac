/*
 * Tests joining queued text files into one output file through combineIntoFile, and the line-end
 * handling through combinedLines. Input files are made in a temporary folder, the expected message
 * boxes are scripted with their answers, and the joining then runs against them. Afterwards a test
 * compares the return value and, where it matters, the bytes of the output, the boxes still
 * pending and the calls the shell recorded. Boxes have to be scripted before the run, since their
 * answers steer it.
 */
#include "RecordingShell.h"
#include "ScriptedDialogs.h"
#include "TestHelper.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "tools/CombineTextFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace tools;

namespace {

const QString kOpen = QStringLiteral("File Created...\r\n\r\nWould you like to open the file now in it's associated "
                                     "program?");

QString failure(const QString& description, int line) {
    return description + QStringLiteral("\r\nin Brixondel.frmCombineTextFiles.WriteOutputFile at line ") +
           QString::number(line);
}

} // namespace

// Qt Test runs the private slots as tests, except that it calls init() before each test and each
// data row, and takes the rows of lines() from lines_data().
class tst_CombineTextFiles : public QObject {
    Q_OBJECT

private slots:
    // A fresh folder for every test.
    void init() {
        // Replacing the pointer destroys the previous folder object, which deletes that folder and
        // its files, so no output is left to trigger an "Overwrite?" in the next test.
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folder->isValid());
    }
    void lines_data();
    void lines();
    void combinesInQueueOrder();
    void unreadableFilesAreSkipped();
    void overwriteQuestion();
    void emptyQueue();
    void outputThatCannotBeWritten();
    void openingFails();

private:
    QString path(const QString& name) const { return platform::path::join(dir(), name); }
    // Writes the bytes untranslated, replacing an existing file of that name, and returns the full
    // path, or an empty string if the file cannot be opened. The file is closed on return, so the
    // code under test finds it complete and not held open.
    QString make(const QString& name, const QByteArray& bytes) {
        QFile f(path(name));
        if (!f.open(QIODevice::WriteOnly))
            return QString();
        f.write(bytes);
        return path(name);
    }
    // An absent file reads as "<missing>", which keeps it apart from one that exists but is empty;
    // emptyQueue() depends on that difference.
    QByteArray read(const QString& name) const {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    std::unique_ptr<QTemporaryDir> m_folder;
    // The folder as the user gives it, with the system's separators.
    QString dir() const { return QDir::toNativeSeparators(m_folder->path()); }
};

void tst_CombineTextFiles::lines_data() {
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("output");

    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QByteArray("a\r\nb\r\n");
    QTest::newRow("LF") << QByteArray("a\nb\n") << QByteArray("a\r\nb\r\n");
    QTest::newRow("lone CR") << QByteArray("a\rb\r") << QByteArray("a\r\nb\r\n");
    QTest::newRow("no line end at the end") << QByteArray("a\r\nb") << QByteArray("a\r\nb\r\n");
    // Four lines go in: "a", two empty ones and "b". Each comes out with one CR LF, whichever line
    // end it had, and the unfinished "b" gains one.
    QTest::newRow("empty lines stay") << QByteArray("a\r\n\r\n\nb") << QByteArray("a\r\n\r\n\r\nb\r\n");
    // No bytes means no line, so no CR LF is added here, unlike after an unfinished last line.
    QTest::newRow("empty file") << QByteArray() << QByteArray();
    // Bytes pass unchanged whatever their encoding: Latin-1, UTF-8, a byte-order mark.
    QTest::newRow("Latin-1") << QByteArray("Stra\xdf"
                                           "e;1\n")
                             << QByteArray("Stra\xdf"
                                           "e;1\r\n");
    // The literals are split because a hex escape swallows every hex digit after it: "\x9f"
    // directly followed by "e" would be read as a single, too large escape.
    QTest::newRow("UTF-8 with a mark") << QByteArray("\xef\xbb\xbf"
                                                     "Stra\xc3\x9f"
                                                     "e\n")
                                       << QByteArray("\xef\xbb\xbf"
                                                     "Stra\xc3\x9f"
                                                     "e\r\n");
}

void tst_CombineTextFiles::lines() {
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, output);
    QCOMPARE(combinedLines(input), output);
}

// Three extractions with a header each: the output repeats the header, in queue order, and the
// bytes of each file come through as they are.
void tst_CombineTextFiles::combinesInQueueOrder() {
    // The queue is neither in alphabetical nor in creation-independent order of names, and the
    // three files use CR LF, LF and lone CR; the last one also lacks its final line end.
    const QString c = make(QStringLiteral("c.csv"), "TAG;VALUE\r\nC;3\r\n");
    const QString a = make(QStringLiteral("a.CSV"), "TAG;VALUE\nA;\xe9t\xe9\n");
    const QString b = make(QStringLiteral("b.txt"), "TAG;VALUE\rB;2");
    ScriptedDialogs dialogs;
    RecordingShell shell;
    dialogs.expect(QStringLiteral("Open File?"), platform::Answer::Yes, kOpen);
    QVERIFY(combineIntoFile({c, a, b}, dir(), QStringLiteral("all.csv"), dialogs, shell));
    QCOMPARE(read(QStringLiteral("all.csv")),
             QByteArray("TAG;VALUE\r\nC;3\r\nTAG;VALUE\r\nA;\xe9t\xe9\r\nTAG;VALUE\r\nB;2\r\n"));
    QCOMPARE(dialogs.pending(), 0);
    QCOMPARE(dialogs.shown().first().icon, platform::Icon::Warning);
    QCOMPARE(shell.calls.size(), 1);
    QCOMPARE(shell.calls.first().kind, QStringLiteral("open"));
    QCOMPARE(shell.calls.first().target, path(QStringLiteral("all.csv")));
}

// A missing file, a folder and the output itself among the queued files: each is told and
// contributes nothing; the others are combined.
void tst_CombineTextFiles::unreadableFilesAreSkipped() {
    const QString a = make(QStringLiteral("a.csv"), "1\r\n");
    const QString out = make(QStringLiteral("output.csv"), "old\r\n");
    const QString b = make(QStringLiteral("b.csv"), "2\r\n");
    QVERIFY(QDir(dir()).mkdir(QStringLiteral("folder.csv")));
    ScriptedDialogs dialogs;
    RecordingShell shell;
    dialogs.expect(QStringLiteral("Overwrite?"), platform::Answer::Yes,
                   QStringLiteral("Output file already exists!  "
                                  "Overwrite it?"));
    // The four failures are scripted in queue order: the missing file, the output itself, the
    // folder, and the file in a missing folder.
    dialogs.expect(QString(), platform::Answer::Ok, failure(QStringLiteral("File not found"), 104));
    dialogs.expect(QString(), platform::Answer::Ok, failure(QStringLiteral("File already open"), 104));
    dialogs.expect(QString(), platform::Answer::Ok, failure(QStringLiteral("Path/File access error"), 104));
    dialogs.expect(QString(), platform::Answer::Ok, failure(QStringLiteral("Path not found"), 104));
    dialogs.expect(QStringLiteral("Open File?"), platform::Answer::No, kOpen);
    const QStringList queue{a,
                            path(QStringLiteral("gone.csv")),
                            out,
                            path(QStringLiteral("folder.csv")),
                            platform::path::join(path(QStringLiteral("nowhere")), QStringLiteral("x.csv")),
                            b};
    // Skipped files do not make the run fail: it still returns true and asks whether to open the
    // result.
    QVERIFY(combineIntoFile(queue, dir(), QStringLiteral("output.csv"), dialogs, shell));
    QCOMPARE(read(QStringLiteral("output.csv")), QByteArray("1\r\n2\r\n"));
    QCOMPARE(dialogs.pending(), 0);
    QVERIFY(shell.calls.isEmpty());
}

void tst_CombineTextFiles::overwriteQuestion() {
    const QString a = make(QStringLiteral("a.csv"), "new\r\n");
    make(QStringLiteral("output.csv"), "kept");
    ScriptedDialogs dialogs;
    RecordingShell shell;
    dialogs.expect(QStringLiteral("Overwrite?"), platform::Answer::No);
    // A No returns false and leaves the old bytes. The file made above is called "output.csv", so
    // this also relies on kDefaultOutputName having that value.
    QVERIFY(!combineIntoFile({a}, dir(), kDefaultOutputName, dialogs, shell));
    QCOMPARE(read(kDefaultOutputName), QByteArray("kept"));
    QCOMPARE(dialogs.shown().first().buttons, platform::Buttons::YesNo);
    QCOMPARE(dialogs.shown().first().icon, platform::Icon::Warning);
    QCOMPARE(dialogs.pending(), 0);
}

void tst_CombineTextFiles::emptyQueue() {
    ScriptedDialogs dialogs;
    RecordingShell shell;
    dialogs.expect(QStringLiteral("Open File?"), platform::Answer::No, kOpen);
    // With nothing queued the output is still created, with no bytes, and the run counts as a
    // success.
    QVERIFY(combineIntoFile({}, dir(), kDefaultOutputName, dialogs, shell));
    QCOMPARE(read(kDefaultOutputName), QByteArray());
    QCOMPARE(dialogs.pending(), 0);
}

// An output that cannot be created or replaced is told once, and no "File Created..." follows.
void tst_CombineTextFiles::outputThatCannotBeWritten() {
    const QString a = make(QStringLiteral("a.csv"), "1\r\n");
    ScriptedDialogs dialogs;
    RecordingShell shell;
    dialogs.expect(QString(), platform::Answer::Ok, failure(QStringLiteral("Path not found"), 100));
    QVERIFY(!combineIntoFile({a}, path(QStringLiteral("nowhere")), kDefaultOutputName, dialogs, shell));
    // A folder of the output's name is not a file to replace.
    QVERIFY(QDir(dir()).mkdir(QStringLiteral("out.csv")));
    // No "Overwrite?" is scripted before this error, because a folder of that name does not raise
    // the question.
    dialogs.expect(QString(), platform::Answer::Ok, failure(QStringLiteral("Path/File access error"), 100));
    QVERIFY(!combineIntoFile({a}, dir(), QStringLiteral("out.csv"), dialogs, shell));
    QCOMPARE(dialogs.pending(), 0);

    // A read-only output, and one another program holds open (a spreadsheet showing it): told, and
    // the file keeps what it held.
    const QString kept = make(QStringLiteral("kept.csv"), "kept\r\n");
    QCOMPARE(platform::fs::setReadOnly(kept, true), platform::FileError::None);
    dialogs.expect(QStringLiteral("Overwrite?"), platform::Answer::Yes);
    dialogs.expect(QString(), platform::Answer::Ok, failure(QStringLiteral("Path/File access error"), 100));
    QVERIFY(!combineIntoFile({a}, dir(), QStringLiteral("kept.csv"), dialogs, shell));
    // The attribute has to be cleared before the next step, which must fail because of the lock
    // alone and reports "Permission denied" instead.
    QCOMPARE(platform::fs::setReadOnly(kept, false), platform::FileError::None);
    QCOMPARE(read(QStringLiteral("kept.csv")), QByteArray("kept\r\n"));
    QCOMPARE(dialogs.pending(), 0);

    // The holder lives until the function ends, so the refused run and the read after it both
    // happen while the file is held. Where it cannot be held, the rest is skipped.
    const LockHolder held(kept);
    if (!held.held())
        QSKIP("no other process can hold a file open here");
    dialogs.expect(QStringLiteral("Overwrite?"), platform::Answer::Yes);
    dialogs.expect(QString(), platform::Answer::Ok, failure(QStringLiteral("Permission denied"), 100));
    QVERIFY(!combineIntoFile({a}, dir(), QStringLiteral("kept.csv"), dialogs, shell));
    QCOMPARE(read(QStringLiteral("kept.csv")), QByteArray("kept\r\n"));
    QCOMPARE(dialogs.pending(), 0);
    QVERIFY(shell.calls.isEmpty());
}

void tst_CombineTextFiles::openingFails() {
    ScriptedDialogs dialogs;
    RecordingShell shell;
    // Makes the shell report a failure when asked to open the output. That adds an error box, but
    // the result stays true because the file has been written by then.
    shell.openResult = platform::FileError::NotFound;
    dialogs.expect(QStringLiteral("Open File?"), platform::Answer::Yes);
    dialogs.expect(QString(), platform::Answer::Ok, failure(QStringLiteral("File not found"), 122));
    QVERIFY(combineIntoFile({}, dir(), kDefaultOutputName, dialogs, shell));
    QCOMPARE(dialogs.pending(), 0);
}

// Runs without a GUI application, which suffices because the boxes are scripted and the shell only
// records its calls.
QTEST_GUILESS_MAIN(tst_CombineTextFiles)
#include "tst_CombineTextFiles.moc"
