#include "PlatformHelpers.h"
#include "ScriptedDialogs.h"

#include "platform/FileSystem.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace fs = platform::fs;
using platform::FileError;

Q_DECLARE_METATYPE(platform::FileError)

static bool touch(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly);
}

class tst_FileSystem : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void lockedWhileAnotherProcessHoldsALock_data();
    void lockedWhileAnotherProcessHoldsALock();
    void notLockedOrMissing();
    void readOnlyIsTheOwnerWriteBit_data();
    void readOnlyIsTheOwnerWriteBit();
    void attributeFailures();
    void setReadOnlyRoundTrip();
    void forEachEntryListsEverythingInFileSystemOrder();
    void forEachEntryStopsEarlyAndReportsFailure();
    void listFilesAndFolders();
    void pathExists_data();
    void pathExists();
    void pathExistsReportsAnUnlistableFolder();
    void drives();
    void fileOperations();

private:
    QString path(const QString& name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

void tst_FileSystem::initTestCase() {
    QVERIFY(m_dir.isValid());
}

void tst_FileSystem::lockedWhileAnotherProcessHoldsALock_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("open file description lock") << "ofd";
    QTest::newRow("process record lock") << "posix";
    QTest::newRow("whole-file flock") << "flock";
}

void tst_FileSystem::lockedWhileAnotherProcessHoldsALock() {
    QFETCH(QString, kind);
    const QString p = path(QStringLiteral("A-101 %1.dwg").arg(kind));
    QVERIFY(touch(p));
    QVERIFY(!fs::isLocked(p));
    {
        LockHolder holder;
        QVERIFY(holder.lock(p, kind));
        QVERIFY(fs::isLocked(p));
        QVERIFY(fs::isLocked(p)); // the test itself takes nothing away
        QVERIFY(holder.release());
    }
    QVERIFY(!fs::isLocked(p));
}

void tst_FileSystem::notLockedOrMissing() {
    const QString p = path(QStringLiteral("plain.dwg"));
    QVERIFY(touch(p));
    QVERIFY(!fs::isLocked(p));
    // Open in this process (no lock): not locked, as AutoCAD-less tests rely on.
    QFile open(p);
    QVERIFY(open.open(QIODevice::ReadWrite));
    QVERIFY(!fs::isLocked(p));
    QCOMPARE(fs::setReadOnly(p, true), FileError::None);
    QVERIFY(!fs::isLocked(p)); // read-only is not locked
    QCOMPARE(fs::setReadOnly(p, false), FileError::None);
    // A file that cannot be found counts as locked.
    QVERIFY(fs::isLocked(path(QStringLiteral("missing.dwg"))));
    QVERIFY(fs::isLocked(path(QStringLiteral("nofolder/missing.dwg"))));
    QVERIFY(fs::isLocked(QString()));
}

void tst_FileSystem::readOnlyIsTheOwnerWriteBit_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("0644") << 0644 << false;
    QTest::newRow("0444") << 0444 << true;
    QTest::newRow("0200") << 0200 << false;
    QTest::newRow("0466: others may write, the owner may not") << 0466 << true;
    QTest::newRow("0000") << 0000 << true;
}

void tst_FileSystem::readOnlyIsTheOwnerWriteBit() {
    // Root may write every file, so access() would call them all writable.
    QFETCH(int, mode);
    QFETCH(bool, readOnly);
    const QString p = path(QStringLiteral("mode.dwg"));
    QVERIFY(touch(p));
    QCOMPARE(::chmod(QFile::encodeName(p).constData(), mode_t(mode)), 0);
    const fs::AttributeResult a = fs::attributes(p);
    QCOMPARE(a.error, FileError::None);
    QCOMPARE(bool(a.attributes & fs::ReadOnly), readOnly);
    QCOMPARE(bool(a.attributes & fs::Directory), false);
    QCOMPARE(bool(a.attributes & fs::Hidden), false);
    ::chmod(QFile::encodeName(p).constData(), 0644);
}

void tst_FileSystem::attributeFailures() {
    QVERIFY(touch(path(QStringLiteral(".hidden.dwg"))));
    QCOMPARE(fs::attributes(path(QStringLiteral(".hidden.dwg"))).attributes, unsigned(fs::Hidden));
    QCOMPARE(fs::attributes(m_dir.path()).attributes & fs::Directory, unsigned(fs::Directory));
    QCOMPARE(fs::attributes(path(QStringLiteral("missing.dwg"))).error, FileError::NotFound);
    QCOMPARE(fs::attributes(path(QStringLiteral("nofolder/missing.dwg"))).error, FileError::PathNotFound);
    QVERIFY(touch(path(QStringLiteral("file.dwg"))));
    QCOMPARE(fs::attributes(path(QStringLiteral("file.dwg/x.dwg"))).error, FileError::PathNotFound);
    QCOMPARE(fs::attributes(QString()).error, FileError::PathNotFound);
}

void tst_FileSystem::setReadOnlyRoundTrip() {
    const QString p = path(QStringLiteral("rt.dwg"));
    QVERIFY(touch(p));
    QCOMPARE(::chmod(QFile::encodeName(p).constData(), 0640), 0);
    QCOMPARE(fs::setReadOnly(p, true), FileError::None);
    QVERIFY(fs::attributes(p).attributes & fs::ReadOnly);
    QCOMPARE(fs::setReadOnly(p, false), FileError::None);
    QVERIFY(!(fs::attributes(p).attributes & fs::ReadOnly));
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(p).constData(), &st), 0);
    QCOMPARE(int(st.st_mode & 0777), 0640); // the other bits come back as they were
    QCOMPARE(fs::setReadOnly(path(QStringLiteral("missing.dwg")), true), FileError::NotFound);
}

void tst_FileSystem::forEachEntryListsEverythingInFileSystemOrder() {
    QTemporaryDir d;
    const QDir dir(d.path());
    QVERIFY(touch(dir.filePath("b.dwg")) && touch(dir.filePath("A.dwg")) && touch(dir.filePath(".hidden.dwg")));
    QVERIFY(dir.mkdir("sub") && dir.mkdir(".git"));
    QVERIFY(QFile::link(dir.filePath("sub"), dir.filePath("link-to-sub")));
    QVERIFY(QFile::link(dir.filePath("gone"), dir.filePath("dangling")));

    QStringList names;
    QMap<QString, fs::DirEntry> byName;
    QCOMPARE(fs::forEachEntry(d.path(),
                              [&](const fs::DirEntry& e) {
                                  names.append(e.name);
                                  byName.insert(e.name, e);
                                  return true;
                              }),
             FileError::None);
    // The order the file system gives (what a plain directory read gives), not sorted.
    QStringList expected;
    QDirIterator it(d.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        expected.append(it.fileName());
    }
    QCOMPARE(names, expected);
    QCOMPARE(names.size(), 7);
    QVERIFY(!names.contains(".") && !names.contains(".."));
    QVERIFY(byName[".hidden.dwg"].isHidden && !byName[".hidden.dwg"].isDirectory);
    QVERIFY(byName[".git"].isHidden && byName[".git"].isDirectory);
    QVERIFY(byName["sub"].isDirectory && !byName["sub"].isSymLink);
    QVERIFY(byName["link-to-sub"].isDirectory && byName["link-to-sub"].isSymLink);
    QVERIFY(byName["dangling"].isSymLink && !byName["dangling"].isDirectory);
    QVERIFY(!byName["A.dwg"].isDirectory && !byName["A.dwg"].isHidden && !byName["A.dwg"].isSymLink);
}

void tst_FileSystem::forEachEntryStopsEarlyAndReportsFailure() {
    QTemporaryDir d;
    for (int i = 0; i < 5; ++i)
        QVERIFY(touch(QDir(d.path()).filePath(QString::number(i))));
    int visited = 0;
    QCOMPARE(fs::forEachEntry(d.path(), [&](const fs::DirEntry&) { return ++visited < 2; }), FileError::None);
    QCOMPARE(visited, 2);

    visited = 0;
    auto count = [&](const fs::DirEntry&) { return ++visited > 0; };
    QCOMPARE(fs::forEachEntry(path(QStringLiteral("nofolder")), count), FileError::PathNotFound);
    QVERIFY(touch(path(QStringLiteral("notafolder"))));
    QCOMPARE(fs::forEachEntry(path(QStringLiteral("notafolder")), count), FileError::PathNotFound);
    QCOMPARE(visited, 0);
}

void tst_FileSystem::listFilesAndFolders() {
    QTemporaryDir d;
    const QDir dir(d.path());
    for (const char* n : {"b.DWG", "a.dwg", "C.dxf", "d.txt", ".hidden.dwg", "plan_1.dwg", "plan1.dwg"})
        QVERIFY(touch(dir.filePath(n)));
    QVERIFY(dir.mkdir("folder.dwg") && dir.mkdir("Zeta") && dir.mkdir("alpha") && dir.mkdir(".cache"));
    QCOMPARE(fs::listFiles(d.path(), QStringLiteral("*.dwg;*.dxf")),
             QStringList({"a.dwg", "b.DWG", "C.dxf", "plan_1.dwg", "plan1.dwg"}));
    QCOMPARE(fs::listFiles(d.path(), QStringLiteral(" *.txt ; ;")), QStringList{"d.txt"});
    QCOMPARE(fs::listFiles(d.path(), QStringLiteral("?.dwg")), QStringList({"a.dwg", "b.DWG"}));
    QCOMPARE(fs::listFiles(d.path(), QString()), QStringList());
    QCOMPARE(fs::listFiles(path(QStringLiteral("nofolder")), QStringLiteral("*")), QStringList());
    QCOMPARE(fs::listFolders(d.path()), QStringList({"alpha", "folder.dwg", "Zeta"}));
}

void tst_FileSystem::pathExists_data() {
    QTest::addColumn<QString>("folder"); // relative to the test folder
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("expected");
    QTest::newRow("same case") << "pe"
                               << "jo-list.tmp" << true;
    QTest::newRow("other case") << "pe"
                                << "JO-LIST.TMP" << true;
    QTest::newRow("folder with separator") << "pe/"
                                           << "Jo-List.tmp" << true;
    QTest::newRow("missing name") << "pe"
                                  << "jo-scr.tmp" << false;
    QTest::newRow("a folder is no file") << "pe"
                                         << "SUB" << false;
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
    QVERIFY(dialogs.shown().isEmpty());
}

void tst_FileSystem::pathExistsReportsAnUnlistableFolder() {
    // A file where the folder should be cannot be listed, for root as for anyone.
    QVERIFY(touch(path(QStringLiteral("DATA"))));
    ScriptedDialogs dialogs;
    dialogs.expect(QString(), platform::Answer::Ok,
                   QStringLiteral("Error 76 (Filename Error) jo-list.tmp in procedure Path_Exists of Module Module1"));
    QVERIFY(!fs::pathExists(dialogs, path(QStringLiteral("DATA")), QStringLiteral("jo-list.tmp")));
    QCOMPARE(dialogs.pending(), 0);
    QCOMPARE(dialogs.shown().first().buttons, platform::Buttons::Ok);

    if (runningAsRoot())
        return; // root lists every folder
    QDir(m_dir.path()).mkdir(QStringLiteral("closed"));
    QFile::setPermissions(path(QStringLiteral("closed")), QFileDevice::WriteOwner);
    ScriptedDialogs denied;
    denied.expect(QString(), platform::Answer::Ok,
                  QStringLiteral("Error 75 (Filename Error) x.tmp in procedure Path_Exists of Module Module1"));
    QVERIFY(!fs::pathExists(denied, path(QStringLiteral("closed")), QStringLiteral("x.tmp")));
    QFile::setPermissions(path(QStringLiteral("closed")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

void tst_FileSystem::drives() {
    const QStringList list = fs::drives();
    QVERIFY(!list.isEmpty());
    QCOMPARE(list.first(), QStringLiteral("/"));
    QCOMPARE(list.count(QStringLiteral("/")), 1);
    for (const QString& d : list)
        QVERIFY2(QFileInfo(d).isDir(), qPrintable(d));
    QVERIFY(fs::driveReady(QStringLiteral("/")));
    QVERIFY(!fs::driveReady(path(QStringLiteral("nofolder"))));
}

void tst_FileSystem::fileOperations() {
    QCOMPARE(fs::makeDirectory(path(QStringLiteral("made"))), FileError::None);
    QCOMPARE(fs::makeDirectory(path(QStringLiteral("made"))), FileError::None); // already there
    QCOMPARE(fs::makeDirectory(path(QStringLiteral("no/such/level"))), FileError::PathNotFound);
    QVERIFY(fs::isDirectory(path(QStringLiteral("made"))) && !fs::fileExists(path(QStringLiteral("made"))));

    QVERIFY(touch(path(QStringLiteral("made/old.dwg"))) && touch(path(QStringLiteral("made/taken.dwg"))));
    QCOMPARE(fs::renameFile(path(QStringLiteral("made/old.dwg")), path(QStringLiteral("made/taken.dwg"))),
             FileError::AccessDenied);
    QCOMPARE(fs::renameFile(path(QStringLiteral("made/old.dwg")), path(QStringLiteral("made/new.dwg"))),
             FileError::None);
    QVERIFY(fs::fileExists(path(QStringLiteral("made/new.dwg"))) && !fs::exists(path(QStringLiteral("made/old.dwg"))));
    QCOMPARE(fs::renameFile(path(QStringLiteral("made/old.dwg")), path(QStringLiteral("made/x.dwg"))),
             FileError::NotFound);
    // A link to nowhere is a name in use too: the rename must not write through it.
    QVERIFY(QFile::link(path(QStringLiteral("made/nowhere")), path(QStringLiteral("made/link.dwg"))));
    QCOMPARE(fs::renameFile(path(QStringLiteral("made/new.dwg")), path(QStringLiteral("made/link.dwg"))),
             FileError::AccessDenied);
    QVERIFY(fs::fileExists(path(QStringLiteral("made/new.dwg"))) &&
            !QFile::exists(path(QStringLiteral("made/nowhere"))));
    QVERIFY(QFile::remove(path(QStringLiteral("made/link.dwg"))));
    // A read-only file stays, as the read-only attribute keeps it on Windows.
    QCOMPARE(fs::setReadOnly(path(QStringLiteral("made/new.dwg")), true), FileError::None);
    QCOMPARE(fs::removeFile(path(QStringLiteral("made/new.dwg"))), FileError::AccessDenied);
    QVERIFY(fs::fileExists(path(QStringLiteral("made/new.dwg"))));
    QCOMPARE(fs::setReadOnly(path(QStringLiteral("made/new.dwg")), false), FileError::None);
    QCOMPARE(fs::removeFile(path(QStringLiteral("made/new.dwg"))), FileError::None);
    QCOMPARE(fs::removeFile(path(QStringLiteral("made/new.dwg"))), FileError::NotFound);
    QCOMPARE(fs::removeFile(path(QStringLiteral("gone/new.dwg"))), FileError::PathNotFound);
}

QTEST_GUILESS_MAIN(tst_FileSystem)
#include "tst_FileSystem.moc"
