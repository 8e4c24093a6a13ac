/*
 * Checks the helpers that join, take apart and compare file paths. Most of it is tables of plain
 * strings, chosen at compile time by Q_OS_WIN, each feeding the test of the same name. The tests
 * also hold the helpers to one another: joining against adding a separator, comparing against the
 * file key, the system drive against the root functions. The system drive test asks the disk as
 * well, so its result depends on the machine.
 */
#include "platform/Paths.h"

#include <QDir>
#include <QTest>

namespace path = platform::path;

// The path helpers are where Windows and other systems part: the separator written, what a root
// is (a drive letter or a share on Windows, "/" elsewhere) and whether letter case tells two files
// apart. Each table holds the cases of the system the test runs on.
class tst_Paths : public QObject {
    Q_OBJECT

private slots:
    void join_data();
    void join();
    void root_data();
    void root();
    void isRoot_data();
    void isRoot();
    void sameFile_data();
    void sameFile();
    void systemDriveIsARootOfThisSystem();
    void separators();
};

// A separator is added only where the folder does not end in one, and whatever the folder already
// holds stays as written.
void tst_Paths::join_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("joined");
#ifdef Q_OS_WIN
    QTest::newRow("folder") << "C:\\Jobs"
                            << "A-101.dwg"
                            << "C:\\Jobs\\A-101.dwg";
    QTest::newRow("folder with separator") << "C:\\Jobs\\"
                                           << "A-101.dwg"
                                           << "C:\\Jobs\\A-101.dwg";
    // The slash counts as a separator on Windows too, so no backslash is added after it and none
    // of the slashes is turned round.
    QTest::newRow("folder ending in a slash keeps it") << "C:/Jobs/"
                                                       << "A-101.dwg"
                                                       << "C:/Jobs/A-101.dwg";
    // A root already ends in its separator; adding another would give "C:\\\\A-101.dwg".
    QTest::newRow("drive root") << "C:\\"
                                << "A-101.dwg"
                                << "C:\\A-101.dwg";
    QTest::newRow("share") << "\\\\server\\cad"
                           << "A-101.dwg"
                           << "\\\\server\\cad\\A-101.dwg";
#else
    QTest::newRow("folder") << "/jobs"
                            << "A-101.dwg"
                            << "/jobs/A-101.dwg";
    QTest::newRow("folder with separator") << "/jobs/"
                                           << "A-101.dwg"
                                           << "/jobs/A-101.dwg";
    // For joining, a backslash at the end counts as a separator here as well, although sameFile()
    // takes it for a character of a name.
    QTest::newRow("folder ending in a backslash keeps it") << "/jobs\\"
                                                           << "A-101.dwg"
                                                           << "/jobs\\A-101.dwg";
    QTest::newRow("root") << "/"
                          << "A-101.dwg"
                          << "/A-101.dwg";
#endif
}

void tst_Paths::join() {
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(QString, joined);
    QCOMPARE(path::join(folder, name), joined);
    // join() must give just what withSeparator() and the bare name give, so callers may use
    // either.
    QCOMPARE(path::withSeparator(folder) + name, joined);
    QVERIFY(path::endsWithSeparator(path::withSeparator(folder)));
    // The last separator stands right before the name. For "/jobs/A-101.dwg" that is 15 - 9 - 1 =
    // 5. This holds only while no name in the table contains a separator itself.
    QCOMPARE(path::lastSeparator(joined), joined.size() - name.size() - 1);
}

// An empty result means that the path names no root. Otherwise the root ends in a separator, in
// the style and letter case of the path.
void tst_Paths::root_data() {
    QTest::addColumn<QString>("p");
    QTest::addColumn<QString>("root");
#ifdef Q_OS_WIN
    QTest::newRow("drive path") << "C:\\Jobs\\A-101.dwg"
                                << "C:\\";
    QTest::newRow("drive path, small letter and slashes") << "d:/jobs/a.dwg"
                                                          << "d:/";
    QTest::newRow("drive root") << "C:\\"
                                << "C:\\";
    QTest::newRow("share path") << "\\\\server\\cad\\Jobs\\A-101.dwg"
                                << "\\\\server\\cad\\";
    QTest::newRow("share path with slashes") << "//server/cad/Jobs/A-101.dwg"
                                             << "//server/cad/";
    // The root comes out one character longer than the path, so it is not safe to cut
    // root(p).size() characters off p without checking its length.
    QTest::newRow("share alone") << "\\\\server\\cad"
                                 << "\\\\server\\cad\\";
    QTest::newRow("path from the current drive's root") << "\\Jobs\\A-101.dwg"
                                                        << "\\";
    QTest::newRow("relative path") << "Jobs\\A-101.dwg"
                                   << "";
    // A server is no root until a share follows it, with or without a separator after the server's
    // name.
    QTest::newRow("server without a share") << "\\\\server"
                                            << "";
    QTest::newRow("server and separator") << "\\\\server\\"
                                          << "";
#else
    QTest::newRow("absolute path") << "/home/jo/A-101.dwg"
                                   << "/";
    QTest::newRow("root") << "/"
                          << "/";
    QTest::newRow("relative path") << "jobs/A-101.dwg"
                                   << "";
    QTest::newRow("a drive path names no root here") << "C:\\Jobs\\A-101.dwg"
                                                     << "";
    QTest::newRow("nor does a share path") << "\\\\server\\cad\\A-101.dwg"
                                           << "";
#endif
    // Stands outside the #ifdef because an empty path has no root on either kind of system.
    QTest::newRow("empty") << ""
                           << "";
}

void tst_Paths::root() {
    QFETCH(QString, p);
    QFETCH(QString, root);
    // The fetched column hides the test method of the same name; the path:: prefix is what reaches
    // the helper.
    QCOMPARE(path::root(p), root);
}

void tst_Paths::isRoot_data() {
    QTest::addColumn<QString>("p");
    QTest::addColumn<bool>("expected");
#ifdef Q_OS_WIN
    QTest::newRow("drive root") << "C:\\" << true;
    QTest::newRow("drive root with a slash") << "c:/" << true;
    QTest::newRow("root of the current drive") << "\\" << true;
    // On Windows "C:" means the current folder of that drive, not its root, so the separator is
    // required.
    QTest::newRow("drive without separator") << "C:" << false;
    QTest::newRow("folder") << "C:\\Jobs" << false;
    // Ending in a separator is not enough to be a root.
    QTest::newRow("folder with separator") << "C:\\Jobs\\" << false;
#else
    QTest::newRow("root") << "/" << true;
    // Repeated slashes still name the root, so comparing with "/" alone would not do.
    QTest::newRow("root written twice") << "//" << true;
    QTest::newRow("folder") << "/home" << false;
    QTest::newRow("folder with separator") << "/home/" << false;
    QTest::newRow("a drive root names no root here") << "C:\\" << false;
#endif
    QTest::newRow("empty") << "" << false;
}

void tst_Paths::isRoot() {
    QFETCH(QString, p);
    QFETCH(bool, expected);
    QCOMPARE(path::isRoot(p), expected);
}

void tst_Paths::sameFile_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("same");
    QTest::newRow("the very same") << "PLAN.dwg"
                                   << "PLAN.dwg" << true;
#ifdef Q_OS_WIN
    // Windows ignores letter case in names and takes "/" for "\".
    QTest::newRow("other case") << "C:\\Jobs\\PLAN.DWG"
                                << "c:\\jobs\\plan.dwg" << true;
    QTest::newRow("slashes for backslashes") << "C:/Jobs/plan.dwg"
                                             << "C:\\Jobs\\plan.dwg" << true;
    // Both É and ä change case between the two paths, so folding ASCII letters alone would fail
    // this row.
    QTest::newRow("accented letters of another case")
        << QString::fromUtf8("C:\\Pläne\\É.dwg") << QString::fromUtf8("c:\\PLÄNE\\é.DWG") << true;
    QTest::newRow("share in another case") << "\\\\SERVER\\Cad\\a.dwg"
                                           << "\\\\server\\cad\\A.DWG" << true;
#else
    // Two names that differ in case are two files here, and "\" is a character of a name.
    QTest::newRow("other case") << "/jobs/PLAN.DWG"
                                << "/jobs/plan.dwg" << false;
    QTest::newRow("backslash is no slash") << "/jobs\\plan.dwg"
                                           << "/jobs/plan.dwg" << false;
#endif
    QTest::newRow("other name") << "PLAN-1.dwg"
                                << "PLAN-2.dwg" << false;
}

void tst_Paths::sameFile() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, same);
    QCOMPARE(path::sameFile(a, b), same);
    // The answer must not depend on the order of the two paths.
    QCOMPARE(path::sameFile(b, a), same);
    // Keys are equal exactly when sameFile() says yes, so a key can stand for the file in a set or
    // map. On Windows "C:/Jobs/plan.dwg" and "C:\\Jobs\\plan.dwg" must therefore share one key.
    QCOMPARE(path::fileKey(a) == path::fileKey(b), same);
}

void tst_Paths::systemDriveIsARootOfThisSystem() {
    const QString drive = path::systemDrive();
    QVERIFY2(path::isRoot(drive), qPrintable(drive));
    // A root is its own root. This also pins the closing separator: on Windows a bare "C:" would
    // not pass.
    QCOMPARE(path::root(drive), drive);
    QVERIFY(QDir(drive).exists());
#ifdef Q_OS_WIN
    // The variable holds the drive without a separator, such as "C:", so the backslash is added
    // before comparing.
    QCOMPARE(drive, QDir::toNativeSeparators(qEnvironmentVariable("SystemDrive") + QLatin1Char('\\')));
#else
    QCOMPARE(drive, QStringLiteral("/"));
#endif
}

void tst_Paths::separators() {
    // Both separate folders on both systems (a name holding either is refused by the name checks);
    // the one written is the system's own, and folders show in the case the system keeps them in.
#ifdef Q_OS_WIN
    QCOMPARE(path::separator(), QLatin1Char('\\'));
    // On Windows the whole path is shown in capitals; elsewhere it comes back unchanged, because
    // there the case is part of the name.
    QCOMPARE(path::displayCase(QStringLiteral("C:\\Jobs\\Tower A")), QStringLiteral("C:\\JOBS\\TOWER A"));
#else
    QCOMPARE(path::separator(), QLatin1Char('/'));
    QCOMPARE(path::displayCase(QStringLiteral("/home/jo/Tower A")), QStringLiteral("/home/jo/Tower A"));
#endif
    QCOMPARE(path::separator(), QDir::separator());
    QVERIFY(path::isSeparator(QLatin1Char('\\')) && path::isSeparator(QLatin1Char('/')));
    // The colon after a drive letter does not divide folders.
    QVERIFY(!path::isSeparator(QLatin1Char(':')));
    // The search starts at the given index: from 0 it finds the slash at 2, and from 3, just past
    // that slash, the backslash at 5. Both kinds count on both systems.
    QCOMPARE(path::nextSeparator(u"A1/A3\\x", 0), 2);
    QCOMPARE(path::nextSeparator(u"A1/A3\\x", 3), 5);
    QCOMPARE(path::lastSeparator(u"A1/A3\\x"), 5);
    // With -1 for no separator, the file name starts at lastSeparator + 1 in every case, which is
    // 0 for a bare name.
    QCOMPARE(path::lastSeparator(u"A-101.dwg"), -1);
    QCOMPARE(path::toForwardSlashes(QStringLiteral("C:\\Jobs\\a.dwg")), QStringLiteral("C:/Jobs/a.dwg"));
}

QTEST_GUILESS_MAIN(tst_Paths)
#include "tst_Paths.moc"
