/*
 * Tests two questions about a drawing file: does it count as read-only, and does it count as
 * locked. initTestCase puts one writable and one read-only file into a temporary directory that
 * the tests share. isReadonly runs over the table beside it, while isLocked compares the answer
 * before, during and after a lock held by a helper.
 */
#include "PlatformHelpers.h"
#include "ScriptedDialogs.h"

#include "platform/FileSystem.h"
#include "queue/FileChecks.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

static const QString kContact = QStringLiteral("support@example.com");

class tst_FileChecks : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void isReadonly_data();
    void isReadonly();
    void isLocked();

private:
    QTemporaryDir m_dir;
};

void tst_FileChecks::initTestCase() {
    QVERIFY(m_dir.isValid());
    QFile w(m_dir.filePath("writable.dwg"));
    QVERIFY(w.open(QIODevice::WriteOnly));
    QFile r(m_dir.filePath("readonly.dwg"));
    QVERIFY(r.open(QIODevice::WriteOnly));
    QCOMPARE(platform::fs::setReadOnly(r.fileName(), true), platform::FileError::None);
}

void tst_FileChecks::isReadonly_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("expected");
    QTest::newRow("writable file") << "writable.dwg" << false;
    QTest::newRow("read-only file, even for root") << "readonly.dwg" << true;
    // A missing file counts as read-only when its folder exists, but not when the folder part is
    // missing or is itself a file.
    QTest::newRow("missing file in an existing folder") << "missing.dwg" << true;
    QTest::newRow("folder missing") << "nofolder/missing.dwg" << false;
    QTest::newRow("a file where the folder should be") << "writable.dwg/x.dwg" << false;
}

void tst_FileChecks::isReadonly() {
    QFETCH(QString, name);
    QFETCH(bool, expected);
    ScriptedDialogs dialogs; // none of these is worth a message
    QCOMPARE(queue::isReadOnly(m_dir.filePath(name), dialogs, kContact), expected);
    QVERIFY(dialogs.shown().isEmpty());
}

void tst_FileChecks::isLocked() {
    const QString p = m_dir.filePath("writable.dwg");
    QVERIFY(!queue::isLocked(p));
    QVERIFY(!queue::isLocked(m_dir.filePath("readonly.dwg")));
    // A missing file counts as locked, whereas the read-only one above does not.
    QVERIFY(queue::isLocked(m_dir.filePath("missing.dwg")));
    LockHolder acad;
    QVERIFY(acad.lock(p, QStringLiteral("ofd")));
    // The answer follows the file's present state: true while the lock is held, false again after
    // release.
    QVERIFY(queue::isLocked(p));
    QVERIFY(acad.release());
    QVERIFY(!queue::isLocked(p));
}

QTEST_GUILESS_MAIN(tst_FileChecks)
#include "tst_FileChecks.moc"
