#include "PlatformHelpers.h"
#include "platform/FileSystem.h"
#include "platform/Progress.h"
#include "queue/TreeScan.h"

#include "ListingOrder.h"
#include "QueuePaths.h"
#include "ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <unistd.h>
#endif

#ifdef Q_OS_WIN
#include <windows.h>

#include <aclapi.h>
#endif

using namespace queue;

namespace {

class StopAfter : public platform::Progress {
public:
    explicit StopAfter(int pumps = -1) : m_left(pumps) {}
    void setStatus(const QString& text) override { last = text; }
    bool stopRequested() override { return m_left == 0; }
    void pump() override {
        if (m_left > 0)
            --m_left;
    }
    QString last;

private:
    int m_left;
};

void touch(const QString& path) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
}

#ifdef Q_OS_WIN
// While it lives, nobody may list the folder: an ACL entry denying that to everyone, put before
// the folder's own entries, and the folder's own list of entries put back afterwards.
class ListingDenied {
public:
    explicit ListingDenied(const QString& folder) : m_folder(folder.toStdWString()) {
        PACL old = nullptr;
        if (GetNamedSecurityInfoW(m_folder.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, &old,
                                  nullptr, &m_saved) != ERROR_SUCCESS)
            return;
        m_old = old;
        SID_IDENTIFIER_AUTHORITY world = SECURITY_WORLD_SID_AUTHORITY;
        PSID everyone = nullptr;
        if (!AllocateAndInitializeSid(&world, 1, SECURITY_WORLD_RID, 0, 0, 0, 0, 0, 0, 0, &everyone))
            return;
        EXPLICIT_ACCESSW deny{};
        deny.grfAccessPermissions = FILE_LIST_DIRECTORY;
        deny.grfAccessMode = DENY_ACCESS;
        deny.grfInheritance = NO_INHERITANCE;
        deny.Trustee.TrusteeForm = TRUSTEE_IS_SID;
        deny.Trustee.TrusteeType = TRUSTEE_IS_WELL_KNOWN_GROUP;
        deny.Trustee.ptstrName = static_cast<LPWSTR>(everyone);
        PACL acl = nullptr;
        if (SetEntriesInAclW(1, &deny, old, &acl) == ERROR_SUCCESS) {
            m_made = SetNamedSecurityInfoW(m_folder.data(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr,
                                           acl, nullptr) == ERROR_SUCCESS;
            LocalFree(acl);
        }
        FreeSid(everyone);
    }
    ListingDenied(const ListingDenied&) = delete;
    ListingDenied& operator=(const ListingDenied&) = delete;
    ~ListingDenied() {
        if (m_made)
            SetNamedSecurityInfoW(m_folder.data(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, m_old,
                                  nullptr);
        if (m_saved)
            LocalFree(m_saved);
    }
    bool made() const { return m_made; }

private:
    std::wstring m_folder;
    PSECURITY_DESCRIPTOR m_saved = nullptr; // owns m_old
    PACL m_old = nullptr;
    bool m_made = false;
};
#endif

} // namespace

class tst_TreeScan : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    QString m_root;
    QString m_alias; // a link to a.dwg, where links can be made
    bool m_folderLinked = false;
    bool m_fileLinked = false;

    QString under(const QString& folder, const QString& relative) const { return queuepath::under(folder, relative); }

private slots:
    void initTestCase() {
        QVERIFY(m_tmp.isValid());
        m_root = under(QDir::toNativeSeparators(m_tmp.path()), "tree");
        QDir d;
        QVERIFY(d.mkpath(under(m_root, "sub/deeper")));
        QVERIFY(d.mkpath(under(m_root, ".hiddendir")));
        QVERIFY(d.mkpath(under(m_root, "zz")));
        for (const char* f : {"a.dwg", "X.DWG", ".dwg", ".h.dwg", "notes.txt", "b.dwgx", "zz/last.dwg", "sub/b.DWG",
                              "sub/deeper/c.dwg", ".hiddendir/in.dwg", "y.dwg;b.dxf"})
            touch(under(m_root, f));
#ifdef Q_OS_WIN
        // Hidden on Windows is an attribute, not a leading dot.
        for (const char* f : {".h.dwg", ".hiddendir"})
            QVERIFY(SetFileAttributesW(under(m_root, f).toStdWString().c_str(), FILE_ATTRIBUTE_HIDDEN));
#endif
        // A link back to the top would never end if it were followed.
        m_alias = under(m_root, "sub/alias.dwg");
        m_folderLinked = queuepath::linkFolder(m_root, under(m_root, "sub/loop"));
        m_fileLinked = queuepath::linkFile(under(m_root, "a.dwg"), m_alias);
#ifndef Q_OS_WIN
        QVERIFY(m_folderLinked && m_fileLinked);
#endif
    }

    void cleanupTestCase() {
        if (m_folderLinked)
            queuepath::unlinkFolder(under(m_root, "sub/loop"));
    }

    // A Linux file name in another encoding (a Windows-1252 "é" copied over as it was) shows as a
    // look-alike that names no file: it is listed as left out, never queued.
    void namesThatAreNotTextAreLeftOut() {
#ifdef Q_OS_WIN
        QSKIP("Windows file names are Unicode; every name the system lists can be opened by it");
#else
        QTemporaryDir dir;
        const QByteArray folder = QFile::encodeName(dir.path());
        const int fd = ::open((folder + "/caf\xe9.dwg").constData(), O_CREAT | O_WRONLY, 0644);
        QVERIFY(fd >= 0);
        ::close(fd);
        QFile good(dir.filePath(QStringLiteral("good.dwg")));
        QVERIFY(good.open(QIODevice::WriteOnly));
        good.close();
        QStringList got;
        const TreeScanResult r = addTreeToList(dir.path(), "*.dwg", got, platform::noProgress());
        QCOMPARE(got, QStringList{platform::path::join(dir.path(), QStringLiteral("good.dwg"))});
        QCOMPARE(r.found, 1);
        QCOMPARE(r.unreadable.size(), 1);
        QVERIFY(!QFileInfo::exists(r.unreadable.first()));
        QCOMPARE(platform::fs::listFiles(dir.path(), QStringLiteral("*.dwg")), QStringList{"good.dwg"});
        ScriptedDialogs dialogs;
        dialogs.expect(QStringLiteral("Scan Complete"), platform::Answer::Ok,
                       QStringLiteral("1 Files Added to Queue."));
        dialogs.expect(QStringLiteral("Scan Complete"));
        tellScanComplete(dialogs, r.found, r.unreadable);
        QCOMPARE(dialogs.pending(), 0);
        QVERIFY(dialogs.shown().last().text.contains(r.unreadable.first()));
        ::unlink((folder + "/caf\xe9.dwg").constData()); // Qt cannot name it to remove it
#endif
    }

    void depthFirstInListingOrder() {
        QStringList got;
        StopAfter progress;
        const TreeScanResult r = addTreeToList(m_root, "*.dwg", got, progress);
        QSet<QString> wanted;
        for (const char* f :
             {"a.dwg", "X.DWG", ".h.dwg", "zz/last.dwg", "sub/b.DWG", "sub/deeper/c.dwg", ".hiddendir/in.dwg"})
            wanted.insert(under(m_root, f));
        if (m_fileLinked)
            wanted.insert(m_alias); // a link to a file is listed as a file
        QCOMPARE(QSet<QString>(got.begin(), got.end()), wanted);
        QCOMPARE(got, listingOrder(m_root, wanted));
        QCOMPARE(r.found, int(wanted.size()));
        QVERIFY(!r.stopped);
        QCOMPARE(progress.last, QString::number(wanted.size()) + QStringLiteral(" files found"));
        if (!m_folderLinked || !m_fileLinked)
            QSKIP(queuepath::noLinksReason()); // all but the links was checked
    }

    void filterIsOnePattern_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("length rule: .dwg is as long as the filter") << "*.DWG" << QStringList{};
        QTest::newRow("a list is one text") << "*.dwg;*.dxf" << QStringList{"y.dwg;b.dxf"};
        QTest::newRow("one character, any case") << "?.DWG" << QStringList{"a.dwg", "X.DWG"};
        QTest::newRow("a bracket counts in the length") << "[a-x].dwg" << QStringList{};
    }

    void filterIsOnePattern() {
        QFETCH(QString, filter);
        QFETCH(QStringList, names);
        QStringList got;
        const QString base = platform::path::withSeparator(m_root);
        addTreeToList(base, filter, got, platform::noProgress());
        QStringList top;
        for (const QString& p : got) {
            QVERIFY2(p.startsWith(base), qPrintable(p));
            const QString rest = p.mid(base.size());
            // A trailing separator is not doubled, here or further down.
            for (qsizetype i = 0; i < rest.size(); ++i)
                QVERIFY2(!platform::path::isSeparator(rest[i]) || (i > 0 && !platform::path::isSeparator(rest[i - 1])),
                         qPrintable(p));
            if (platform::path::nextSeparator(rest) < 0)
                top.append(rest);
        }
        if (filter == "*.DWG")
            QVERIFY(!top.contains(".dwg") && top.contains("a.dwg"));
        else
            QCOMPARE(QSet<QString>(top.begin(), top.end()), QSet<QString>(names.begin(), names.end()));
    }

    void stopEndsEveryLevel() {
        // Full scan for reference, then stop part-way: what was found is a prefix of the full order.
        QStringList full;
        addTreeToList(m_root, "*", full, platform::noProgress());
        int shorter = 0;
        for (int pumps = 1; pumps < 30; ++pumps) {
            QStringList got;
            StopAfter progress(pumps);
            const TreeScanResult r = addTreeToList(m_root, "*", got, progress);
            QCOMPARE(r.found, int(got.size()));
            QCOMPARE(got, full.mid(0, got.size()));
            if (got.size() < full.size()) {
                QVERIFY(r.stopped);
                ++shorter;
            }
        }
        QVERIFY(shorter > 5);
    }

    void unreadableFolderYieldsNothing() {
        QStringList got;
        QCOMPARE(addTreeToList(under(m_tmp.path(), "missing"), "*", got, platform::noProgress()).found, 0);
        const QString locked = under(m_root, "sub/deeper");
#ifdef Q_OS_WIN
        {
            ListingDenied denied(locked);
            QVERIFY(denied.made());
            if (platform::fs::forEachEntry(locked, [](const platform::fs::DirEntry&) { return true; }) !=
                platform::FileError::AccessDenied) {
                if (runningUnderWine())
                    QSKIP("Wine does not enforce ACLs");
                QFAIL("a folder that denies listing could be listed");
            }
            addTreeToList(m_root, "*.dwg", got, platform::noProgress());
        }
#else
        if (runningAsRoot())
            QSKIP("root reads every folder");
        QVERIFY(QFile::setPermissions(locked, QFileDevice::Permissions()));
        addTreeToList(m_root, "*.dwg", got, platform::noProgress());
        QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
#endif
        QVERIFY(!got.contains(under(m_root, "sub/deeper/c.dwg")));
        QVERIFY(got.contains(under(m_root, "zz/last.dwg")));
    }

    void scanComplete() {
        ScriptedDialogs dialogs;
        dialogs.expect("Scan Complete", platform::Answer::Ok, QStringLiteral("12 Files Added to Queue."));
        tellScanComplete(dialogs, 12);
    }
};

QTEST_GUILESS_MAIN(tst_TreeScan)
#include "tst_TreeScan.moc"
