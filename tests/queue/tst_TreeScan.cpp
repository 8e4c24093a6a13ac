#include "PlatformHelpers.h"
#include "platform/FileSystem.h"
#include "platform/Progress.h"
#include "queue/TreeScan.h"

#include "ListingOrder.h"
#include "ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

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

} // namespace

class tst_TreeScan : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    QString m_root;

private slots:
    void initTestCase() {
        QVERIFY(m_tmp.isValid());
        m_root = m_tmp.path() + "/tree";
        QDir d;
        QVERIFY(d.mkpath(m_root + "/sub/deeper"));
        QVERIFY(d.mkpath(m_root + "/.hiddendir"));
        QVERIFY(d.mkpath(m_root + "/zz"));
        for (const char* f : {"a.dwg", "X.DWG", ".dwg", ".h.dwg", "notes.txt", "b.dwgx", "zz/last.dwg", "sub/b.DWG",
                              "sub/deeper/c.dwg", ".hiddendir/in.dwg", "y.dwg;b.dxf"})
            touch(m_root + '/' + f);
        // A link back to the top would never end if it were followed.
        QVERIFY(QFile::link(m_root, m_root + "/sub/loop"));
        QVERIFY(QFile::link(m_root + "/a.dwg", m_root + "/sub/alias.dwg"));
    }

    void depthFirstInListingOrder() {
        QStringList got;
        StopAfter progress;
        const TreeScanResult r = addTreeToList(m_root, "*.dwg", got, progress);
        const QSet<QString> wanted{m_root + "/a.dwg",         m_root + "/X.DWG",
                                   m_root + "/.h.dwg",        m_root + "/zz/last.dwg",
                                   m_root + "/sub/b.DWG",     m_root + "/sub/deeper/c.dwg",
                                   m_root + "/sub/alias.dwg", m_root + "/.hiddendir/in.dwg"};
        QCOMPARE(QSet<QString>(got.begin(), got.end()), wanted);
        QCOMPARE(got, listingOrder(m_root, wanted));
        QCOMPARE(r.found, int(wanted.size()));
        QVERIFY(!r.stopped);
        QCOMPARE(progress.last, QStringLiteral("8 files found"));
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
        addTreeToList(m_root + '/', filter, got, platform::noProgress());
        QStringList top;
        for (const QString& p : got) {
            QVERIFY2(!p.contains("//"), qPrintable(p)); // a trailing separator is not doubled
            if (p.count('/') == m_root.count('/') + 1)
                top.append(p.mid(m_root.size() + 1));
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
        QCOMPARE(addTreeToList(m_tmp.path() + "/missing", "*", got, platform::noProgress()).found, 0);
        if (runningAsRoot())
            QSKIP("root reads every folder");
        const QString locked = m_root + "/sub/deeper";
        QVERIFY(QFile::setPermissions(locked, QFileDevice::Permissions()));
        addTreeToList(m_root, "*.dwg", got, platform::noProgress());
        QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY(!got.contains(m_root + "/sub/deeper/c.dwg"));
        QVERIFY(got.contains(m_root + "/zz/last.dwg"));
    }

    void scanComplete() {
        ScriptedDialogs dialogs;
        dialogs.expect("Scan Complete", platform::Answer::Ok, QStringLiteral("12 Files Added to Queue."));
        tellScanComplete(dialogs, 12);
    }
};

QTEST_GUILESS_MAIN(tst_TreeScan)
#include "tst_TreeScan.moc"
