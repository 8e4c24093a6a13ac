/*
 * Checks the text file functions on real files: how text and lines turn into bytes and back, and
 * which FileError comes out when a file cannot be read, replaced or appended to. Inputs are mostly
 * laid down with writeBytes and results compared through readBytes, so that the functions under
 * test do not vouch for themselves. Obstacles such as locks, missing permissions and a size limit
 * are set up by helper objects, and a test is skipped where one cannot be arranged. After a
 * refused or failed write, the tests also check that the old bytes are still there. Several
 * expectations differ between Windows and other systems.
 */
#include "PlatformHelpers.h"

#include "platform/FileSystem.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace tf = platform::textfile;
using platform::FileError;

// Lets FileError be stored in a QVariant and so serve as a column of test data. The macro has to
// stand outside any namespace, hence the full name.
Q_DECLARE_METATYPE(platform::FileError)

static QByteArray readBytes(const QString& path) {
    // No Text flag, so line ends are seen as they are on disk. A file that cannot be opened gives
    // the same empty array as an empty one.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A short write counts as failure too. Callers wrap the result in QVERIFY, so a test does not go
// on with an input that was never laid down.
static bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

class tst_TextFile : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void storedTextComesBackUnchanged_data();
    void storedTextComesBackUnchanged();
    void readLinesAcceptsEveryLineEnd_data();
    void readLinesAcceptsEveryLineEnd();
    void writeLinesEndsEveryLineWithCrLf();
    void untouchedFilesKeepEveryByte_data();
    void untouchedFilesKeepEveryByte();
    void newTextTakesTheSystemEncoding();
    void readFailures_data();
    void readFailures();
    void checkReplaceable_data();
    void checkReplaceable();
    void refusedReplaceKeepsTheOldFile();
    void failedWriteKeepsTheOldFile();
    void replaceKeepsThePermissions();
    void append();
    void readAndAppendWhileAnotherProgramHoldsTheFile();

private:
    // The name may contain a folder, as in "closed/brixondel.scr"; nothing is created here.
    QString path(const QString& name) const { return m_dir.filePath(name); }
    // Shared by the whole run and not emptied between tests. Names that must not exist, such as
    // new.scr and missing.txt, are therefore ones that no test writes.
    QTemporaryDir m_dir;
};

// Runs once before the first test. The folder "sub" stands in wherever a row needs a folder where
// a file is expected.
void tst_TextFile::initTestCase() {
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("sub")));
}

// The rows differ mainly in how the text ends, because a stored text must come back with exactly
// the line ends and blanks it had.
void tst_TextFile::storedTextComesBackUnchanged_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("one line, no line end") << QStringLiteral("_.ZOOM _E");
    QTest::newRow("one line with line end") << QStringLiteral("_.ZOOM _E\r\n");
    QTest::newRow("lines, no final line end") << QStringLiteral("_.ZOOM _E\r\n_.QSAVE");
    QTest::newRow("lines with final line end") << QStringLiteral("_.ZOOM _E\r\n_.QSAVE\r\n");
    QTest::newRow("only line ends") << QStringLiteral("\r\n\r\n");
    QTest::newRow("trailing blanks are Enters") << QStringLiteral("_.LAYER S 0  \r\n ");
    QTest::newRow("accents") << QString::fromUtf8("(princ \"Größe\")");
}

void tst_TextFile::storedTextComesBackUnchanged() {
    QFETCH(QString, text);
    const QString p = path(QStringLiteral("jo-scr.tmp"));
    QCOMPARE(tf::writeStoredText(p, text), FileError::None);
    // The added CR LF is what keeps the ending unambiguous: "_.ZOOM _E" is stored with one line
    // end and "_.ZOOM _E\r\n" with two, and the reader takes off just one.
    QCOMPARE(readBytes(p), *tf::encode(text) + "\r\n"); // one CR LF appended, nothing else
    const tf::ReadResult r = tf::readStoredText(p);
    QVERIFY(r.ok());
    QCOMPARE(r.text, text);
}

// A line end closes a line and does not open another: "a\r\nb\r\n" has two lines, not three, and a
// file of just "\r\n" has one empty line while an empty file has none.
void tst_TextFile::readLinesAcceptsEveryLineEnd_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("empty file") << QByteArray() << QStringList();
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
    QTest::newRow("LF") << QByteArray("a\nb\n") << QStringList{"a", "b"};
    QTest::newRow("lone CR") << QByteArray("a\rb\r") << QStringList{"a", "b"};
    QTest::newRow("no final line end") << QByteArray("a\r\nb") << QStringList{"a", "b"};
    QTest::newRow("mixed") << QByteArray("a\r\nb\nc\rd") << QStringList{"a", "b", "c", "d"};
    // Read as CR LF, CR LF, LF, then "b" with CR, CR: two empty lines in the middle and one at the
    // end.
    QTest::newRow("empty lines kept") << QByteArray("a\r\n\r\n\nb\r\r") << QStringList{"a", "", "", "b", ""};
    // Only CR followed by LF is a pair. In the reverse order each ends a line of its own, which
    // leaves an empty line between "a" and "b".
    QTest::newRow("LF CR is two ends") << QByteArray("a\n\rb") << QStringList{"a", "", "b"};
    QTest::newRow("one empty line") << QByteArray("\r\n") << QStringList{""};
    QTest::newRow("blanks kept") << QByteArray(" a \r\n\tb") << QStringList{" a ", "\tb"};
}

void tst_TextFile::readLinesAcceptsEveryLineEnd() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    const QString p = path(QStringLiteral("list.lst"));
    QVERIFY(writeBytes(p, bytes));
    const tf::LinesResult r = tf::readLines(p);
    QVERIFY(r.ok());
    QCOMPARE(r.lines, lines);
    const tf::ReadResult first = tf::readFirstLine(p);
    // readFirstLine must agree with readLines. For an empty file it gives an empty text, the same
    // as for a file whose first line is empty.
    QCOMPARE(first.text, lines.isEmpty() ? QString() : lines.first());
}

void tst_TextFile::writeLinesEndsEveryLineWithCrLf() {
    const QString p = path(QStringLiteral("Favorites.dat"));
    QCOMPARE(tf::writeLines(p, {"C:\\A\\", "", "D:\\B\\"}), FileError::None);
    QCOMPARE(readBytes(p), QByteArray("C:\\A\\\r\n\r\nD:\\B\\\r\n"));
    // No lines give a file of zero bytes, not one with a single line end, so it reads back as an
    // empty list.
    QCOMPARE(tf::writeLines(p, {}), FileError::None);
    QCOMPARE(readBytes(p), QByteArray());
}

// Each row ends its lines with CR LF, because writeLines does so too; other line ends could not
// come back byte for byte.
void tst_TextFile::untouchedFilesKeepEveryByte_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    const QString plaene = QStringLiteral("C:\\Pl\u00e4ne\\A-101.dwg");
    QTest::newRow("ascii") << QByteArray("C:\\Jobs\\A.dwg\r\n") << QStringList{"C:\\Jobs\\A.dwg"};
    QTest::newRow("utf-8") << QByteArray("C:\\Pl\xc3\xa4ne\\A-101.dwg\r\n") << QStringList{plaene};
    QTest::newRow("windows-1252, 0x80-0x9f too")
        << QByteArray("caf\xe9 \x80 \x93q\x94\r\n") << QStringList{QStringLiteral("caf\u00e9 \u20ac \u201cq\u201d")};
    // A list from a Windows tool with one foreign line: the others keep their accents.
    QTest::newRow("one 1252 line in a utf-8 list")
        << QByteArray("C:\\Pl\xc3\xa4ne\\A-101.dwg\r\nC:\\Caf\xe9\\B.dwg\r\n")
        << QStringList{plaene, QStringLiteral("C:\\Caf\u00e9\\B.dwg")};
    QTest::newRow("utf-8 with mark") << QByteArray("\xef\xbb\xbfPl\xc3\xa4ne\r\n") << QStringList{"Pl\u00e4ne"};
    // Two bytes for the mark and two for each of the seven characters, CR and LF included, make
    // 16. The length has to be given because the array would otherwise end at the first NUL.
    QTest::newRow("utf-16 with mark") << QByteArray("\xff\xfeP\0l\0\xe4\0n\0e\0\r\0\n\0", 16)
                                      << QStringList{"Pl\u00e4ne"};
    // C3 begins a two-byte UTF-8 sequence, but a CR follows. The line is read as Windows-1252
    // instead, where C3 is the letter shown.
    QTest::newRow("invalid utf-8") << QByteArray("Pl\xc3\r\n") << QStringList{"Pl\u00c3"};
}

// Read, then saved untouched by every writer that writes back what a reader read: no byte moves.
void tst_TextFile::untouchedFilesKeepEveryByte() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
#ifdef Q_OS_WIN
    // The rows with single-byte accents expect Windows-1252 characters, which another ANSI code
    // page would read differently.
    if (GetACP() != 1252)
        QSKIP(qPrintable(QStringLiteral("the ANSI code page here is %1, not the Western 1252").arg(GetACP())));
#endif
    const QString p = path(QStringLiteral("list.lst"));
    QVERIFY(writeBytes(p, bytes));
    const tf::LinesResult r = tf::readLines(p);
    QVERIFY(r.ok());
    QCOMPARE(r.lines, lines);
    // writeLines receives only the path and the lines, not an encoding. To give back the same
    // bytes it has to find out for itself how the file was encoded, down to the byte order mark
    // and a single foreign line.
    QCOMPARE(tf::writeLines(p, r.lines), FileError::None);
    QCOMPARE(readBytes(p), bytes);

    // The second pair of functions: readStoredText takes off the final CR LF and writeStoredText
    // adds it again, so the bytes match here as well.
    const tf::ReadResult all = tf::readStoredText(p);
    QCOMPARE(tf::writeStoredText(p, all.text), FileError::None);
    QCOMPARE(readBytes(p), bytes);
}

// A new file goes out in the system encoding; text it cannot hold is refused and nothing written.
void tst_TextFile::newTextTakesTheSystemEncoding() {
    // No other test uses this name, so there is no earlier file whose encoding could be taken
    // over.
    const QString p = path(QStringLiteral("new.lst"));
    QCOMPARE(tf::writeLines(p, {QStringLiteral("caf\u00e9")}), FileError::None);
#ifdef Q_OS_WIN
    // On another code page the accent may be a different byte, so the bytes are compared only
    // here.
    if (GetACP() == 1252)
        QCOMPARE(readBytes(p), QByteArray("caf\xe9\r\n"));
#else
    QCOMPARE(readBytes(p), QByteArray("caf\xc3\xa9\r\n"));
#endif
    // A file read as Windows-1252 that gets a line only Unicode holds.
    QVERIFY(writeBytes(p, "caf\xe9\r\n"));
    // readLines strips the line ends, which is why the text written below adds its own CR LF after
    // the first line.
    const tf::LinesResult r = tf::readLines(p);
    QString unfit;
    const FileError e = tf::writeAll(p, r.lines.first() + QStringLiteral("\r\n\u4e2d\u6587\r\n"), &unfit);
#ifdef Q_OS_WIN
    QCOMPARE(e, FileError::CannotEncode);
    // Only the text that does not fit is named, not the line before it, which Windows-1252 can
    // hold.
    QCOMPARE(unfit, QStringLiteral("\u4e2d\u6587"));
    QCOMPARE(readBytes(p), QByteArray("caf\xe9\r\n")); // untouched
#else
    QCOMPARE(e, FileError::None);
    // The old line is converted too: its E9 becomes C3 A9, so that the file is UTF-8 throughout
    // and not a mix of two encodings.
    QCOMPARE(readBytes(p), QByteArray("caf\xc3\xa9\r\n\xe4\xb8\xad\xe6\x96\x87\r\n"));
#endif
}

// A missing file and a missing folder on the way to it are different errors, and a folder in place
// of a file counts as denied access.
void tst_TextFile::readFailures_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<FileError>("expected");
    QTest::newRow("missing file") << "missing.txt" << FileError::NotFound;
    QTest::newRow("missing folder") << "nofolder/missing.txt" << FileError::PathNotFound;
    QTest::newRow("a folder") << "sub" << FileError::AccessDenied;
}

void tst_TextFile::readFailures() {
    QFETCH(QString, name);
    QFETCH(FileError, expected);
    // On failure the text must be empty, so that a caller cannot take part of a file for the
    // whole. readLines has to report the same error as readAll.
    const tf::ReadResult r = tf::readAll(path(name));
    QCOMPARE(r.error, expected);
    QVERIFY(r.text.isEmpty());
    QCOMPARE(tf::readLines(path(name)).error, expected);
}

void tst_TextFile::checkReplaceable_data() {
    QTest::addColumn<QString>("name");
    // "": nothing there; "file": a file there; "readonly", "locked": a file made so; "closed folder":
    // a folder this user may not add files to; "read-only folder": one with the read-only attribute,
    // which on Windows marks a customized folder (Documents, one with its own icon) and keeps no
    // file out.
    QTest::addColumn<QString>("setup");
    QTest::addColumn<FileError>("expected");
    QTest::newRow("new file") << "new.scr"
                              << "" << FileError::None;
    QTest::newRow("writable file") << "old.scr"
                                   << "file" << FileError::None;
    QTest::newRow("missing folder") << "nofolder/brixondel.scr"
                                    << "" << FileError::PathNotFound;
    QTest::newRow("read-only target") << "ro.scr"
                                      << "readonly" << FileError::AccessDenied;
    QTest::newRow("locked target") << "locked.scr"
                                   << "locked" << FileError::InUse;
    QTest::newRow("a folder in the way") << "sub"
                                         << "" << FileError::AccessDenied;
    QTest::newRow("folder closed to this user") << "closed/brixondel.scr"
                                                << "closed folder" << FileError::AccessDenied;
#ifdef Q_OS_WIN
    QTest::newRow("customized folder") << "custom/brixondel.scr"
                                       << "read-only folder" << FileError::None;
#endif
}

void tst_TextFile::checkReplaceable() {
    QFETCH(QString, name);
    QFETCH(QString, setup);
    QFETCH(FileError, expected);
    const QString p = path(name);
    // For a plain name this is the temporary folder itself; for "closed/brixondel.scr" it is the
    // subfolder that the row still has to create.
    const QString folder = QFileInfo(p).absolutePath();
    LockHolder holder;
    std::optional<NoAccess> closed;
    // Matches "closed folder" and "read-only folder", which need a folder but no file in it. The
    // other setups that are not empty start from an existing file.
    if (setup.endsWith(QLatin1String("folder"))) {
        QVERIFY(QDir().mkpath(folder));
    } else if (!setup.isEmpty()) {
        QVERIFY(writeBytes(p, "old\r\n"));
    }
    // The obstacles come after the file or folder has been made, since each of them could keep the
    // test itself from making it.
    if (setup == QLatin1String("readonly"))
        QCOMPARE(platform::fs::setReadOnly(p, true), FileError::None);
    if (setup == QLatin1String("locked"))
        QVERIFY(holder.lock(p, QStringLiteral("ofd")));
    if (setup == QLatin1String("closed folder")) {
        closed.emplace(folder, NoAccess::Write);
        // A reason in why() means that the access could not be taken away here, so the row is
        // skipped and not counted as a failure.
        if (!closed->why().isEmpty())
            QSKIP(qPrintable(closed->why()));
    }
#ifdef Q_OS_WIN
    const std::wstring w = QDir::toNativeSeparators(folder).toStdWString();
    if (setup == QLatin1String("read-only folder")) {
        QVERIFY(SetFileAttributesW(w.c_str(), FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY));
        // Read back, because the call can report success without the attribute having been kept,
        // and the row would then test an ordinary folder.
        if (!(GetFileAttributesW(w.c_str()) & FILE_ATTRIBUTE_READONLY))
            QSKIP("Wine does not keep the read-only attribute of a folder");
    }
#endif
    // Asks without writing; the writes below then show that the answer was true in both
    // directions.
    QCOMPARE(tf::checkReplaceable(p), expected);
    if (expected == FileError::None && setup.endsWith(QLatin1String("folder"))) {
        // What the check promised holds: the file is written.
        QCOMPARE(tf::writeAll(p, QStringLiteral("new\r\n")), FileError::None);
        QCOMPARE(readBytes(p), QByteArray("new\r\n"));
    }
    if (setup == QLatin1String("closed folder")) {
        // The real write must fail with the same error the check gave, and must leave no new file
        // in the folder.
        QCOMPARE(tf::writeAll(p, QStringLiteral("new\r\n")), FileError::AccessDenied);
        QVERIFY(!QFile::exists(p));
    }
#ifdef Q_OS_WIN
    if (setup == QLatin1String("read-only folder"))
        SetFileAttributesW(w.c_str(), FILE_ATTRIBUTE_DIRECTORY);
#endif
    // Cleared again, so that the mark does not outlast the row.
    if (setup == QLatin1String("readonly"))
        QCOMPARE(platform::fs::setReadOnly(p, false), FileError::None);
}

void tst_TextFile::refusedReplaceKeepsTheOldFile() {
    // Root may write any file; a read-only script must still be refused, as on Windows.
    const QString p = path(QStringLiteral("keep.scr"));
    QVERIFY(writeBytes(p, "old\r\n"));
    QCOMPARE(platform::fs::setReadOnly(p, true), FileError::None);
    // Two writers are tried on the read-only file, since each has to respect the mark; the bytes
    // are compared after both.
    QCOMPARE(tf::writeAll(p, QStringLiteral("new")), FileError::AccessDenied);
    QCOMPARE(tf::writeStoredText(p, QStringLiteral("new")), FileError::AccessDenied);
    QCOMPARE(readBytes(p), QByteArray("old\r\n"));
    // The mark has to go before the lock is tried. Otherwise AccessDenied could come first and
    // hide the InUse expected next.
    QCOMPARE(platform::fs::setReadOnly(p, false), FileError::None);

    LockHolder holder;
    // Another kind of lock than the "ofd" in checkReplaceable; either must stop a replace.
    QVERIFY(holder.lock(p, QStringLiteral("flock")));
    QCOMPARE(tf::writeLines(p, {"new"}), FileError::InUse);
    QCOMPARE(readBytes(p), QByteArray("old\r\n"));
}

void tst_TextFile::failedWriteKeepsTheOldFile() {
    const QString p = path(QStringLiteral("big.scr"));
    QVERIFY(writeBytes(p, "old\r\n"));
    // Declared outside the block because the result is checked only after the limit object is
    // gone.
    FileError e = FileError::None;
    {
        FileSizeLimit limit(1024); // the new file fails halfway, as on a full disk
        if (!limit.ok())
            QSKIP(FileSizeLimit::whyNot());
        // 50000 characters against a limit of 1024 bytes: the write starts but cannot finish.
        e = tf::writeAll(p, QString(50000, QLatin1Char('x')));
    }
    // Which error it is stays open; what counts is that the failure is reported at all.
    QVERIFY(e != FileError::None);
    QCOMPARE(readBytes(p), QByteArray("old\r\n"));
    // The pattern also catches a temporary file named after the target, hidden or not, so the
    // single name in the list means that nothing was left behind.
    const QStringList left = QDir(m_dir.path()).entryList({"big.scr*"}, QDir::Files | QDir::Hidden);
    QCOMPARE(left, QStringList{"big.scr"});
}

void tst_TextFile::replaceKeepsThePermissions() {
#ifdef Q_OS_WIN
    QSKIP("Windows files have no mode bits; the read-only attribute, which stands for them there, refuses "
          "the replace (refusedReplaceKeepsTheOldFile)");
#endif
    const QString p = path(QStringLiteral("perm.lst"));
    QVERIFY(writeBytes(p, "old\r\n"));
    // Mode 0640, which differs both from the 0644 that a common umask of 022 gives a new file and
    // from the 0600 of a private temporary file. A replacement that kept its own mode would be
    // noticed.
    const auto perms = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    QVERIFY(QFile::setPermissions(p, perms));
    QCOMPARE(tf::writeAll(p, QStringLiteral("new\r\n")), FileError::None);
    QCOMPARE(readBytes(p), QByteArray("new\r\n"));
    // On Unix, Qt also reports the rights of the current user as separate flags. They were not
    // part of what was set, so they are masked out before the comparison.
    QCOMPARE(QFile::permissions(p) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser), perms);
}

void tst_TextFile::append() {
    const QString p = path(QStringLiteral("brixondel.log"));
    // The first append has to find no file, as it is meant to create one.
    QFile::remove(p);
    QCOMPARE(tf::appendLines(p, {"first"}), FileError::None); // created when missing
    QCOMPARE(tf::appendLines(p, {"second", "third"}), FileError::None);
    QCOMPARE(tf::appendText(p, QStringLiteral("rest")), FileError::None);
    // appendLines ends each line with CR LF, while appendText adds nothing, so "rest" stands at
    // the end without a line end.
    QCOMPARE(readBytes(p), QByteArray("first\r\nsecond\r\nthird\r\nrest"));

    // A missing file is created, but a missing folder is not.
    QCOMPARE(tf::appendLines(path(QStringLiteral("nofolder/x.log")), {"x"}), FileError::PathNotFound);
    QCOMPARE(platform::fs::setReadOnly(p, true), FileError::None);
    QCOMPARE(tf::appendLines(p, {"more"}), FileError::AccessDenied);
    QCOMPARE(platform::fs::setReadOnly(p, false), FileError::None);
    // The refused append must not have added even part of its line.
    QCOMPARE(readBytes(p), QByteArray("first\r\nsecond\r\nthird\r\nrest"));
}

void tst_TextFile::readAndAppendWhileAnotherProgramHoldsTheFile() {
    const QString p = path(QStringLiteral("held.log"));
    QVERIFY(writeBytes(p, "first\r\n"));
    {
        // An editor or a second copy of the program with the file open: on Windows it lets others
        // read the file and keeps writers out; here its lock binds only those who ask for it.
        LockHolder editor(p);
        // Without a lock really held, the checks below would pass or fail for the wrong reason.
        QVERIFY(editor.held());
        QCOMPARE(tf::readAll(p).text, QStringLiteral("first\r\n"));
#ifdef Q_OS_WIN
        QCOMPARE(tf::appendLines(p, {"second"}), FileError::InUse);
        QCOMPARE(readBytes(p), QByteArray("first\r\n"));
#else
        // Appending does not ask for the lock, so it goes through although the other program still
        // holds the file.
        QCOMPARE(tf::appendLines(p, {"second"}), FileError::None);
        QCOMPARE(readBytes(p), QByteArray("first\r\nsecond\r\n"));
#endif
    }
#ifdef Q_OS_WIN
    {
        // A program that keeps the file to itself: not even reading gets in.
        LockHolder owner(p, QStringLiteral("exclusive"));
        QVERIFY(owner.held());
        const tf::ReadResult r = tf::readAll(p);
        // The error must be InUse, so that a caller can tell a file held by another program from
        // one it has no right to read.
        QCOMPARE(r.error, FileError::InUse);
        QVERIFY(r.text.isEmpty());
        QCOMPARE(tf::readLines(p).error, FileError::InUse);
    }
#endif
    QCOMPARE(tf::appendLines(p, {"third"}), FileError::None); // once it is let go
    // Only the end is compared, because the middle depends on the system: "second" was refused on
    // Windows and written elsewhere.
    QVERIFY(readBytes(p).endsWith("third\r\n"));
}

// Provides main() with a QCoreApplication and no GUI. The .moc include must follow the class,
// because Q_OBJECT is used in a .cpp file.
QTEST_GUILESS_MAIN(tst_TextFile)
#include "tst_TextFile.moc"
