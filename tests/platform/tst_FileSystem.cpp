/*
 * Tests the file functions in platform::fs against real files in temporary folders: lock checks,
 * attributes, listings, searches that ignore letter case, reading a file's first bytes, drives,
 * and making, renaming and removing. Most calls answer with a FileError, and much of the work here
 * is pinning down which error belongs to which situation. Locks, links and closed folders are set
 * up by helpers from PlatformHelpers.h, and tests skip where links or closed folders cannot be
 * had. Where Windows and other systems differ, the branches on Q_OS_WIN state the expected result
 * for each.
 */
#include "PlatformHelpers.h"
#include "ScriptedDialogs.h"

#include "platform/FileSystem.h"
#include "platform/Paths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace fs = platform::fs;
using platform::FileError;

// Lets FileError be a column type in the readHead table; it has to stand at global scope and
// before that use.
Q_DECLARE_METATYPE(platform::FileError)

static bool touch(const QString& path) {
    // Opening for writing makes the file, or empties one that is there. The handle closes on
    // return, which matters on Windows, where an open handle would make isLocked answer true.
    QFile f(path);
    return f.open(QIODevice::WriteOnly);
}

// The attributes a file has when it is made: Windows gives every new file the archive attribute.
#ifdef Q_OS_WIN
static constexpr unsigned kNewFile = fs::Archive;
#else
// Added to the expected value where a test compares all attributes at once, so that one comparison
// serves both systems.
static constexpr unsigned kNewFile = 0;
#endif

// The tests share one temporary folder, so each uses file names or subfolders of its own. Those
// that compare a complete listing work in a separate folder, where files left by other tests
// cannot appear.
class tst_FileSystem : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void lockedWhileAnotherProcessHoldsALock_data();
    void lockedWhileAnotherProcessHoldsALock();
    void notLockedOrMissing();
    void attributesAreTheSystemsOwn_data();
    void attributesAreTheSystemsOwn();
    void attributeFailures();
    void setReadOnlyRoundTrip();
    void forEachEntryListsEverythingInFileSystemOrder();
    void forEachEntryMarksLinks();
    void forEachEntryStopsEarlyAndReportsFailure();
    void listFilesAndFolders();
    void pathExists_data();
    void pathExists();
    void pathExistsReportsAnUnlistableFolder();
    void readHead_data();
    void readHead();
    void readHeadReadsWhatAnotherProgramHoldsOpen();
    void drives();
    void fileOperations();
    void renameNeverWritesThroughALink();
    void namesDifferingInCaseOnly();

private:
    // Only joins the names and creates nothing, so it serves for files that are meant to be
    // missing as well.
    QString path(const QString& name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

void tst_FileSystem::initTestCase() {
    // When initTestCase fails, Qt Test runs none of the tests, so none has to check the folder
    // again.
    QVERIFY(m_dir.isValid());
}

void tst_FileSystem::lockedWhileAnotherProcessHoldsALock_data() {
    // The kind is handed to LockHolder as it stands and names the sort of lock to take.
    QTest::addColumn<QString>("kind");
    QTest::newRow("open file description lock") << "ofd";
    QTest::newRow("process record lock") << "posix";
    QTest::newRow("whole-file flock") << "flock";
}

void tst_FileSystem::lockedWhileAnotherProcessHoldsALock() {
    QFETCH(QString, kind);
    // The kind is part of the name, so each row starts with a file no earlier row has locked.
    const QString p = path(QStringLiteral("A-101 %1.dwg").arg(kind));
    QVERIFY(touch(p));
    // The state before the lock is checked first; otherwise an isLocked that always said yes would
    // pass the checks inside the block.
    QVERIFY(!fs::isLocked(p));
    {
        // The lock must belong to another process: a process's own record locks never conflict
        // with its own requests, so one taken here would go unseen.
        LockHolder holder;
        QVERIFY(holder.lock(p, kind));
        QVERIFY(fs::isLocked(p));
        QVERIFY(fs::isLocked(p)); // the test itself takes nothing away
        // Released explicitly so that a failure to let go shows here, not as a puzzling result in
        // the check after the block.
        QVERIFY(holder.release());
    }
    QVERIFY(!fs::isLocked(p));
}

void tst_FileSystem::notLockedOrMissing() {
    const QString p = path(QStringLiteral("plain.dwg"));
    QVERIFY(touch(p));
    QVERIFY(!fs::isLocked(p));
    {
        QFile open(p);
        QVERIFY(open.open(QIODevice::ReadWrite));
#ifdef Q_OS_WIN
        // Any open handle shuts the exclusive open out, this process's own as well: in use.
        QVERIFY(fs::isLocked(p));
#else
        // Open in this process (no lock): not locked, as AutoCAD-less tests rely on.
        QVERIFY(!fs::isLocked(p));
#endif
    }
    QVERIFY(!fs::isLocked(p));
    // A check that tried to open the file for writing would fail on a read-only file and could
    // mistake it for one in use.
    QCOMPARE(fs::setReadOnly(p, true), FileError::None);
    QVERIFY(!fs::isLocked(p)); // read-only is not locked
    QCOMPARE(fs::setReadOnly(p, false), FileError::None);
    // A file that cannot be found counts as locked.
    QVERIFY(fs::isLocked(path(QStringLiteral("missing.dwg"))));
    // The answer is the same when the folder is missing or the name is empty, so a caller cannot
    // take true as proof that the file exists.
    QVERIFY(fs::isLocked(path(QStringLiteral("nofolder/missing.dwg"))));
    QVERIFY(fs::isLocked(QString()));
}

void tst_FileSystem::attributesAreTheSystemsOwn_data() {
    // Here: a file's mode, and whether it is read-only. Root may write every file, so access()
    // would call them all writable; the owner's write bit is what counts. Windows: the attributes
    // the file is given, and those the program reads back (the read-only, hidden, system and
    // archive attributes are the system's own there).
    QTest::addColumn<int>("given");
    QTest::addColumn<unsigned>("expected");
#ifdef Q_OS_WIN
    // The rows build on the archive attribute because a new Windows file has it anyway.
    const int a = FILE_ATTRIBUTE_ARCHIVE;
    QTest::newRow("archive") << a << unsigned(fs::Archive);
    QTest::newRow("read-only") << (a | FILE_ATTRIBUTE_READONLY) << unsigned(fs::ReadOnly | fs::Archive);
    QTest::newRow("hidden") << (a | FILE_ATTRIBUTE_HIDDEN) << unsigned(fs::Hidden | fs::Archive);
    QTest::newRow("system") << (a | FILE_ATTRIBUTE_SYSTEM) << unsigned(fs::System | fs::Archive);
    QTest::newRow("all four") << (a | FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)
                              << unsigned(fs::ReadOnly | fs::Hidden | fs::System | fs::Archive);
    // Windows uses FILE_ATTRIBUTE_NORMAL to say that no other attribute is set; it has no
    // counterpart in fs, so 0 is expected.
    QTest::newRow("none") << int(FILE_ATTRIBUTE_NORMAL) << 0u;
#else
    // The modes are octal and only the owner's digit matters. 0200 may be written but not read and
    // still counts as writable; 0466 has 4 for the owner, which lacks the write bit 2, and so is
    // read-only.
    QTest::newRow("0644") << 0644 << 0u;
    QTest::newRow("0444") << 0444 << unsigned(fs::ReadOnly);
    QTest::newRow("0200") << 0200 << 0u;
    QTest::newRow("0466: others may write, the owner may not") << 0466 << unsigned(fs::ReadOnly);
    QTest::newRow("0000") << 0000 << unsigned(fs::ReadOnly);
#endif
}

void tst_FileSystem::attributesAreTheSystemsOwn() {
    QFETCH(int, given);
    QFETCH(unsigned, expected);
    // The row's name goes into the file name, giving each row a fresh file.
    const QString p = path(QStringLiteral("mode %1.dwg").arg(QLatin1String(QTest::currentDataTag())));
    QVERIFY(touch(p));
#ifdef Q_OS_WIN
    if (given == FILE_ATTRIBUTE_NORMAL && runningUnderWine())
        QSKIP("Wine gives every file the archive attribute and cannot take it away");
    const std::wstring w = QDir::toNativeSeparators(p).toStdWString();
    // The read-only attribute last, as a user sets it: Wine run by a user other than root can no
    // longer store the others on a file it has made read-only.
    const DWORD first = DWORD(given) & ~DWORD(FILE_ATTRIBUTE_READONLY);
    // For the read-only row the first call sets archive alone and the second adds read-only.
    // Should nothing remain once read-only is taken off, FILE_ATTRIBUTE_NORMAL stands in.
    QVERIFY(SetFileAttributesW(w.c_str(), first ? first : DWORD(FILE_ATTRIBUTE_NORMAL)));
    QVERIFY(SetFileAttributesW(w.c_str(), DWORD(given)));
#else
    QCOMPARE(::chmod(QFile::encodeName(p).constData(), mode_t(given)), 0);
#endif
    const fs::AttributeResult a = fs::attributes(p);
    QCOMPARE(a.error, FileError::None);
    QCOMPARE(a.attributes, expected);
#ifdef Q_OS_WIN
    // Windows does not delete a read-only file, so the attributes are reset before the temporary
    // folder is cleared away.
    SetFileAttributesW(w.c_str(), FILE_ATTRIBUTE_NORMAL);
#else
    ::chmod(QFile::encodeName(p).constData(), 0644);
#endif
}

void tst_FileSystem::attributeFailures() {
    QVERIFY(touch(path(QStringLiteral(".hidden.dwg"))));
    QVERIFY(makeHidden(path(QStringLiteral(".hidden.dwg"))));
    // Compared as a whole, so an extra attribute would fail the test. The leading dot hides the
    // file on Unix, where kNewFile adds nothing.
    QCOMPARE(fs::attributes(path(QStringLiteral(".hidden.dwg"))).attributes, fs::Hidden | kNewFile);
    // Masked, because a folder may carry other attributes that do not matter here.
    QCOMPARE(fs::attributes(m_dir.path()).attributes & fs::Directory, unsigned(fs::Directory));
    // NotFound means that only the last name is missing. PathNotFound means the way to it fails: a
    // missing folder, a file used as a folder, or an empty path.
    QCOMPARE(fs::attributes(path(QStringLiteral("missing.dwg"))).error, FileError::NotFound);
    QCOMPARE(fs::attributes(path(QStringLiteral("nofolder/missing.dwg"))).error, FileError::PathNotFound);
    QVERIFY(touch(path(QStringLiteral("file.dwg"))));
    QCOMPARE(fs::attributes(path(QStringLiteral("file.dwg/x.dwg"))).error, FileError::PathNotFound);
    QCOMPARE(fs::attributes(QString()).error, FileError::PathNotFound);
}

void tst_FileSystem::setReadOnlyRoundTrip() {
    const QString p = path(QStringLiteral("rt.dwg"));
    QVERIFY(touch(p));
#ifdef Q_OS_WIN
    const std::wstring w = QDir::toNativeSeparators(p).toStdWString();
    // Three attributes at once, so that a setReadOnly which wrote only its own attribute would
    // lose them and be noticed.
    const DWORD others = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE;
    QVERIFY(SetFileAttributesW(w.c_str(), others));
#else
    // 0640 is not what new files commonly get, so restoring some default mode instead of the old
    // one would show.
    QCOMPARE(::chmod(QFile::encodeName(p).constData(), 0640), 0);
#endif
    QCOMPARE(fs::setReadOnly(p, true), FileError::None);
    QVERIFY(fs::attributes(p).attributes & fs::ReadOnly);
    QCOMPARE(fs::setReadOnly(p, false), FileError::None);
    QVERIFY(!(fs::attributes(p).attributes & fs::ReadOnly));
    // The other attributes (here: mode bits) come back as they were.
#ifdef Q_OS_WIN
    QCOMPARE(GetFileAttributesW(w.c_str()), others);
    SetFileAttributesW(w.c_str(), FILE_ATTRIBUTE_NORMAL);
#else
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(p).constData(), &st), 0);
    // The mask takes off the file type, which st_mode holds in its higher bits.
    QCOMPARE(int(st.st_mode & 0777), 0640);
#endif
    // The failure is reported to the caller and no file is made.
    QCOMPARE(fs::setReadOnly(path(QStringLiteral("missing.dwg")), true), FileError::NotFound);
}

// Every entry of folder, in the order forEachEntry gives them, and each by its name.
static QStringList entriesOf(const QString& folder, QMap<QString, fs::DirEntry>& byName) {
    QStringList names;
    const FileError e = fs::forEachEntry(folder, [&](const fs::DirEntry& entry) {
        names.append(entry.name);
        byName.insert(entry.name, entry);
        // True asks for the next entry; false would end the listing.
        return true;
    });
    // The marker keeps a failure apart from an empty folder, which gives an empty list.
    return e == FileError::None ? names : QStringList{QStringLiteral("<error>")};
}

// The order the file system gives (what a plain directory read gives), not sorted.
static QStringList directoryReadOrder(const QString& folder) {
    QStringList names;
    // QDirIterator does not sort. Hidden and System are needed for a full listing: without System,
    // Qt leaves out links whose target is missing.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        names.append(it.fileName());
    }
    return names;
}

void tst_FileSystem::forEachEntryListsEverythingInFileSystemOrder() {
    // A folder of its own, because the number of entries and their order are both compared.
    QTemporaryDir d;
    const QDir dir(d.path());
    QVERIFY(touch(dir.filePath("b.dwg")) && touch(dir.filePath("A.dwg")) && touch(dir.filePath(".hidden.dwg")));
    QVERIFY(dir.mkdir("sub") && dir.mkdir(".git"));
    QVERIFY(makeHidden(dir.filePath(".hidden.dwg")) && makeHidden(dir.filePath(".git")));

    QMap<QString, fs::DirEntry> byName;
    const QStringList names = entriesOf(d.path(), byName);
    // Nothing changes the folder between the two reads, so they must agree; a sorted result would
    // generally differ.
    QCOMPARE(names, directoryReadOrder(d.path()));
    // Three files and two folders, with the hidden ones counted.
    QCOMPARE(names.size(), 5);
    QVERIFY(!names.contains(".") && !names.contains(".."));
    QVERIFY(byName[".hidden.dwg"].isHidden && !byName[".hidden.dwg"].isDirectory);
    QVERIFY(byName[".git"].isHidden && byName[".git"].isDirectory);
    QVERIFY(byName["sub"].isDirectory && !byName["sub"].isSymLink && !byName["sub"].isHidden);
    QVERIFY(!byName["A.dwg"].isDirectory && !byName["A.dwg"].isHidden && !byName["A.dwg"].isSymLink);
}

void tst_FileSystem::forEachEntryMarksLinks() {
    if (const QString why = symLinksUnavailable(); !why.isEmpty())
        QSKIP(qPrintable(why));
    QTemporaryDir d;
    const QDir dir(d.path());
    QVERIFY(touch(dir.filePath("A.dwg")) && dir.mkdir("sub"));
    QVERIFY(makeSymLink(dir.filePath("sub"), dir.filePath("link-to-sub"), true));
    // "gone" is never made, so this link leads nowhere.
    QVERIFY(makeSymLink(dir.filePath("gone"), dir.filePath("dangling")));

    QMap<QString, fs::DirEntry> byName;
    const QStringList names = entriesOf(d.path(), byName);
    QCOMPARE(names, directoryReadOrder(d.path()));
    QCOMPARE(names.size(), 4);
    QVERIFY(byName["sub"].isDirectory && !byName["sub"].isSymLink);
    // For a link, isDirectory tells about the target, so both flags are set here. Code that walks
    // down a tree must look at isSymLink too, or it follows links and may go round in circles.
    QVERIFY(byName["link-to-sub"].isDirectory && byName["link-to-sub"].isSymLink);
    // A link without a target is still listed, but with nothing behind it it cannot be a
    // directory.
    QVERIFY(byName["dangling"].isSymLink && !byName["dangling"].isDirectory);
    QVERIFY(!byName["A.dwg"].isDirectory && !byName["A.dwg"].isHidden && !byName["A.dwg"].isSymLink);
}

void tst_FileSystem::forEachEntryStopsEarlyAndReportsFailure() {
    QTemporaryDir d;
    for (int i = 0; i < 5; ++i)
        QVERIFY(touch(QDir(d.path()).filePath(QString::number(i))));
    int visited = 0;
    // The callback answers true at the first entry (1 < 2) and false at the second (2 < 2), so two
    // of five are visited. Stopping on request is no error.
    QCOMPARE(fs::forEachEntry(d.path(), [&](const fs::DirEntry&) { return ++visited < 2; }), FileError::None);
    QCOMPARE(visited, 2);

    visited = 0;
    // Always true once called, so a count of 0 further down proves that the callback was never
    // reached.
    auto count = [&](const fs::DirEntry&) { return ++visited > 0; };
    QCOMPARE(fs::forEachEntry(path(QStringLiteral("nofolder")), count), FileError::PathNotFound);
    // A file where a folder is expected gives the same error as a missing folder.
    QVERIFY(touch(path(QStringLiteral("notafolder"))));
    QCOMPARE(fs::forEachEntry(path(QStringLiteral("notafolder")), count), FileError::PathNotFound);
    QCOMPARE(visited, 0);
}

void tst_FileSystem::listFilesAndFolders() {
    QTemporaryDir d;
    const QDir dir(d.path());
    for (const char* n : {"b.DWG", "a.dwg", "C.dxf", "d.txt", ".hidden.dwg", "plan_1.dwg", "plan1.dwg"})
        QVERIFY(touch(dir.filePath(n)));
    // "folder.dwg" matches the pattern used below but is a folder, so listFiles has to leave it
    // out by kind, not by name.
    QVERIFY(dir.mkdir("folder.dwg") && dir.mkdir("Zeta") && dir.mkdir("alpha") && dir.mkdir(".cache"));
    QVERIFY(makeHidden(dir.filePath(".hidden.dwg")) && makeHidden(dir.filePath(".cache")));
    // Letter case is ignored in matching and in sorting: b.DWG matches *.dwg and C.dxf follows it.
    // By character code plan1 would come before plan_1, so the order is not a plain code
    // comparison. The hidden file is left out.
    QCOMPARE(fs::listFiles(d.path(), QStringLiteral("*.dwg;*.dxf")),
             QStringList({"a.dwg", "b.DWG", "C.dxf", "plan_1.dwg", "plan1.dwg"}));
    // Blanks around a pattern are trimmed and empty patterns between semicolons skipped.
    QCOMPARE(fs::listFiles(d.path(), QStringLiteral(" *.txt ; ;")), QStringList{"d.txt"});
    // The question mark stands for exactly one character, so plan1.dwg does not match.
    QCOMPARE(fs::listFiles(d.path(), QStringLiteral("?.dwg")), QStringList({"a.dwg", "b.DWG"}));
    // No pattern means no files, not all files. A missing folder also gives an empty list, so the
    // caller cannot tell the two apart.
    QCOMPARE(fs::listFiles(d.path(), QString()), QStringList());
    QCOMPARE(fs::listFiles(path(QStringLiteral("nofolder")), QStringLiteral("*")), QStringList());
    // ".cache" is hidden and missing from the result; the rest is sorted without regard to case.
    QCOMPARE(fs::listFolders(d.path()), QStringList({"alpha", "folder.dwg", "Zeta"}));
}

void tst_FileSystem::pathExists_data() {
    QTest::addColumn<QString>("folder"); // relative to the test folder
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("expected");
    // The file on disk is "Jo-List.tmp", so this row and the next both differ from it in letter
    // case; the row after them has the exact spelling.
    QTest::newRow("same case") << "pe"
                               << "jo-list.tmp" << true;
    QTest::newRow("other case") << "pe"
                                << "JO-LIST.TMP" << true;
    QTest::newRow("folder with separator") << "pe/"
                                           << "Jo-List.tmp" << true;
    QTest::newRow("missing name") << "pe"
                                  << "jo-scr.tmp" << false;
    // "SUB" would match the folder "sub" by name, since case is ignored, but only files count.
    QTest::newRow("a folder is no file") << "pe"
                                         << "SUB" << false;
    // A missing folder is an ordinary no: the test also demands that no box is shown.
    QTest::newRow("missing folder") << "nofolder"
                                    << "jo-list.tmp" << false;
    QTest::newRow("missing folder under a missing one") << "no/folder"
                                                        << "jo-list.tmp" << false;
}

void tst_FileSystem::pathExists() {
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(bool, expected);
    QDir(m_dir.path()).mkpath(QStringLiteral("pe/sub"));
    QVERIFY(touch(path(QStringLiteral("pe/Jo-List.tmp"))));
    ScriptedDialogs dialogs; // no box expected
    QCOMPARE(fs::pathExists(dialogs, path(folder), name), expected);
    // Holds for the rows answering false as well: a missing file or folder is not reported to the
    // user.
    QVERIFY(dialogs.shown().isEmpty());
}

void tst_FileSystem::pathExistsReportsAnUnlistableFolder() {
    // A file where the folder should be cannot be listed, for root as for anyone.
    QVERIFY(touch(path(QStringLiteral("DATA"))));
    ScriptedDialogs dialogs;
    // Unlike a missing folder, a path that exists but is no folder brings up a box, here with
    // number 76, and the answer is still false.
    dialogs.expect(QString(), platform::Answer::Ok,
                   QStringLiteral("Error 76 (Filename Error) jo-list.tmp in procedure Path_Exists of Module Module1"));
    QVERIFY(!fs::pathExists(dialogs, path(QStringLiteral("DATA")), QStringLiteral("jo-list.tmp")));
    QCOMPARE(dialogs.pending(), 0);
    QCOMPARE(dialogs.shown().first().buttons, platform::Buttons::Ok);

    // A folder this user may not list: its mode here, a deny entry in its ACL on Windows.
    QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("closed")));
    // Made before the folder is closed, so the false below comes from the refused listing and not
    // from a missing file.
    QVERIFY(touch(path(QStringLiteral("closed/x.tmp"))));
    const NoAccess closed(path(QStringLiteral("closed")), NoAccess::Read);
    // Access cannot be withheld everywhere: root, for one, may list a folder whatever its mode.
    if (!closed.why().isEmpty())
        QSKIP(qPrintable(closed.why()));
    ScriptedDialogs denied;
    // Refused access has its own number, 75, against 76 for the file in place of a folder.
    denied.expect(QString(), platform::Answer::Ok,
                  QStringLiteral("Error 75 (Filename Error) x.tmp in procedure Path_Exists of Module Module1"));
    QVERIFY(!fs::pathExists(denied, path(QStringLiteral("closed")), QStringLiteral("x.tmp")));
    QCOMPARE(denied.pending(), 0);
}

void tst_FileSystem::readHead_data() {
    QTest::addColumn<QString>("name"); // in the test folder, which holds "head/A-101.dwg" and "head/short.dwg"
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<FileError>("error");
    // Tells a name that no file could have from a folder that is merely missing; both give
    // PathNotFound, so the error alone cannot separate them.
    QTest::addColumn<bool>("badName");
    QTest::newRow("the first bytes") << "head/A-101.dwg" << QByteArray("AC1015") << FileError::None << false;
    // Fewer bytes than asked for is a success: 2 of the 6 come back with no error.
    QTest::newRow("a shorter file") << "head/short.dwg" << QByteArray("AC") << FileError::None << false;
    QTest::newRow("missing file") << "head/none.dwg" << QByteArray() << FileError::NotFound << false;
    QTest::newRow("missing folder") << "gone/none.dwg" << QByteArray() << FileError::PathNotFound << false;
    QTest::newRow("a folder") << "head" << QByteArray() << FileError::AccessDenied << false;
    // Common file systems stop at 255 characters or bytes for one name, so 300 is too long on each
    // of them.
    QTest::newRow("a name too long for any file")
        << QString(300, QLatin1Char('n')) << QByteArray() << FileError::PathNotFound << true;
    // System calls take a name up to its first NUL, so passing this one on would quietly ask for
    // "head/A" instead.
    QTest::newRow("a NUL in the name") << QStringLiteral("head/A") + QChar(0) + QStringLiteral(".dwg") << QByteArray()
                                       << FileError::PathNotFound << true;
#ifdef Q_OS_WIN
    // Characters no Windows file name may hold; elsewhere they are ordinary ones.
    QTest::newRow("a name with <") << "head/A<1.dwg" << QByteArray() << FileError::PathNotFound << true;
    QTest::newRow("a name with |") << "head/A|1.dwg" << QByteArray() << FileError::PathNotFound << true;
    QTest::newRow("another case") << "HEAD/a-101.DWG" << QByteArray("AC1015") << FileError::None << false;
#endif
}

void tst_FileSystem::readHead() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(FileError, error);
    QFETCH(bool, badName);
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("head")));
    QFile full(path(QStringLiteral("head/A-101.dwg")));
    QVERIFY(full.open(QIODevice::WriteOnly) && full.write("AC1015 and the rest") > 0);
    // Closing writes out the buffered text and frees the handle, so readHead finds the complete
    // file and nobody holding it.
    full.close();
    QFile part(path(QStringLiteral("head/short.dwg")));
    QVERIFY(part.open(QIODevice::WriteOnly) && part.write("AC") == 2);
    part.close();

    // Six bytes are asked for, so "AC1015 and the rest" must come back as "AC1015".
    const fs::HeadResult r = fs::readHead(QDir::toNativeSeparators(path(name)), 6);
    QCOMPARE(r.bytes, bytes);
    QCOMPARE(r.error, error);
    QCOMPARE(r.badName, badName);
}

void tst_FileSystem::readHeadReadsWhatAnotherProgramHoldsOpen() {
    // A drawing open in AutoCAD: locked here, held with a share that lets others read on Windows.
    const QString p = path(QStringLiteral("open.dwg"));
    QFile f(p);
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write("AC1032 drawing") > 0);
    f.close();
    LockHolder acad(p);
    QVERIFY(acad.held());
    // Makes sure the lock is really seen before reading; otherwise the success below would prove
    // nothing.
    QVERIFY(fs::isLocked(p));
    const fs::HeadResult r = fs::readHead(p, 6);
    // Locked does not mean unreadable: isLocked and readHead answer separate questions, and a
    // caller must not skip reading because of the first.
    QCOMPARE(r.error, FileError::None);
    QCOMPARE(r.bytes, QByteArray("AC1032"));
}

void tst_FileSystem::drives() {
    // Here the root comes first, then the mount points; on Windows the drive letters ("C:\").
    const QStringList list = fs::drives();
    QVERIFY(!list.isEmpty());
    const QString system = platform::path::systemDrive();
#ifdef Q_OS_WIN
    QVERIFY2(QRegularExpression(QStringLiteral("^[A-Z]:\\\\$")).match(system).hasMatch(), qPrintable(system));
    // Each entry has to be a full root with its backslash, since a bare drive letter and colon
    // means that drive's current directory.
    for (const QString& d : list)
        QVERIFY2(platform::path::isRoot(d) && d.endsWith(QLatin1Char('\\')), qPrintable(d));
#else
    QCOMPARE(list.first(), QStringLiteral("/"));
#endif
    // Exactly once: neither missing nor listed twice.
    QCOMPARE(list.count(system), 1);
    for (const QString& d : list)
        QVERIFY2(QFileInfo(d).isDir(), qPrintable(d));
    QVERIFY(fs::driveReady(system));
    QVERIFY(!fs::driveReady(path(QStringLiteral("nofolder"))));
}

void tst_FileSystem::fileOperations() {
    QCOMPARE(fs::makeDirectory(path(QStringLiteral("made"))), FileError::None);
    QCOMPARE(fs::makeDirectory(path(QStringLiteral("made"))), FileError::None); // already there
    // Only the last level is made; missing parents are an error and not filled in.
    QCOMPARE(fs::makeDirectory(path(QStringLiteral("no/such/level"))), FileError::PathNotFound);
    QVERIFY(fs::isDirectory(path(QStringLiteral("made"))) && !fs::fileExists(path(QStringLiteral("made"))));

    QVERIFY(touch(path(QStringLiteral("made/old.dwg"))) && touch(path(QStringLiteral("made/taken.dwg"))));
    // A name in use is refused, not overwritten. The next rename, from the same old name, also
    // shows that the refused one left its source in place.
    QCOMPARE(fs::renameFile(path(QStringLiteral("made/old.dwg")), path(QStringLiteral("made/taken.dwg"))),
             FileError::AccessDenied);
    QCOMPARE(fs::renameFile(path(QStringLiteral("made/old.dwg")), path(QStringLiteral("made/new.dwg"))),
             FileError::None);
    QVERIFY(fs::fileExists(path(QStringLiteral("made/new.dwg"))) && !fs::exists(path(QStringLiteral("made/old.dwg"))));
    // The old name went away with the rename above, so the source is now missing.
    QCOMPARE(fs::renameFile(path(QStringLiteral("made/old.dwg")), path(QStringLiteral("made/x.dwg"))),
             FileError::NotFound);
    // A read-only file stays, as the read-only attribute keeps it on Windows.
    QCOMPARE(fs::setReadOnly(path(QStringLiteral("made/new.dwg")), true), FileError::None);
    // On Unix, deleting depends on the folder's permissions and not on the file's, so removeFile
    // has to refuse a read-only file by its own check.
    QCOMPARE(fs::removeFile(path(QStringLiteral("made/new.dwg"))), FileError::AccessDenied);
    QVERIFY(fs::fileExists(path(QStringLiteral("made/new.dwg"))));
    QCOMPARE(fs::setReadOnly(path(QStringLiteral("made/new.dwg")), false), FileError::None);
    QCOMPARE(fs::removeFile(path(QStringLiteral("made/new.dwg"))), FileError::None);
    // Removing twice is reported, unlike making a directory twice, which succeeds.
    QCOMPARE(fs::removeFile(path(QStringLiteral("made/new.dwg"))), FileError::NotFound);
    QCOMPARE(fs::removeFile(path(QStringLiteral("gone/new.dwg"))), FileError::PathNotFound);
}

void tst_FileSystem::renameNeverWritesThroughALink() {
    if (const QString why = symLinksUnavailable(); !why.isEmpty())
        QSKIP(qPrintable(why));
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("linked")));
    QVERIFY(touch(path(QStringLiteral("linked/new.dwg"))));
    // A link to nowhere is a name in use too: the rename must not write through it.
    QVERIFY(makeSymLink(path(QStringLiteral("linked/nowhere")), path(QStringLiteral("linked/link.dwg"))));
    QCOMPARE(fs::renameFile(path(QStringLiteral("linked/new.dwg")), path(QStringLiteral("linked/link.dwg"))),
             FileError::AccessDenied);
    // QFile::exists follows links, so it is asked about the target itself: had the rename gone
    // through the link, "nowhere" would now exist.
    QVERIFY(fs::fileExists(path(QStringLiteral("linked/new.dwg"))) &&
            !QFile::exists(path(QStringLiteral("linked/nowhere"))));
    // Removes the link, not its target, and succeeds only if the refused rename left the link
    // standing.
    QVERIFY(QFile::remove(path(QStringLiteral("linked/link.dwg"))));
}

void tst_FileSystem::namesDifferingInCaseOnly() {
    // Windows ignores letter case in names: "PLAN.DWG" is plan.dwg, and renaming it so changes only
    // how the name is written. Here they are two names, and two files may carry them.
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("case")));
    const QString lower = path(QStringLiteral("case/plan.dwg"));
    const QString upper = path(QStringLiteral("case/PLAN.DWG"));
    QVERIFY(touch(lower));
    // The search ignores case and returns the name as it is written on disk, not as it was asked
    // for.
    QCOMPARE(fs::findFileName(path(QStringLiteral("case")), QStringLiteral("PLAN.DWG")), QStringLiteral("plan.dwg"));
#ifdef Q_OS_WIN
    QVERIFY(fs::fileExists(upper));
    // The names come back without the extension and in capitals: plan.dwg gives PLAN.
    QCOMPARE(fs::namesWithExtension(path(QStringLiteral("case")), QStringLiteral(".dwg")), QStringList{"PLAN"});
    QCOMPARE(fs::renameFile(lower, upper), FileError::None);
    if (runningUnderWine())
        QSKIP("Wine reports a rename that changes only the letter case as done and leaves the name as it was");
    QCOMPARE(directoryReadOrder(path(QStringLiteral("case"))), QStringList{"PLAN.DWG"});
#else
    QVERIFY(!fs::fileExists(upper));
    QVERIFY(touch(upper));
    // With both files present the exact spelling wins over the one that differs in case.
    QCOMPARE(fs::findFileName(path(QStringLiteral("case")), QStringLiteral("PLAN.DWG")), QStringLiteral("PLAN.DWG"));
    QCOMPARE(fs::renameFile(lower, upper), FileError::AccessDenied); // never over the other file
    // Two files, yet one entry: in capitals both names are PLAN, and the list holds it only once.
    QCOMPARE(fs::namesWithExtension(path(QStringLiteral("case")), QStringLiteral(".dwg")), QStringList{"PLAN"});
    QVERIFY(QFile::remove(upper));
    // With the other file gone the new name is free, so the same call that was refused above now
    // succeeds.
    QCOMPARE(fs::renameFile(lower, upper), FileError::None);
    QCOMPARE(directoryReadOrder(path(QStringLiteral("case"))), QStringList{"PLAN.DWG"});
#endif
}

QTEST_GUILESS_MAIN(tst_FileSystem)
#include "tst_FileSystem.moc"
