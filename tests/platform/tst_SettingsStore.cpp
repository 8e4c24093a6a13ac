/*
 * Checks IniSettingsStore both by what it returns and by the bytes it leaves in a real
 * settings.ini. A typical test writes through one store, then opens a second on the same path, so
 * that the answer must come from disk and not from memory. Hand-made files go in through
 * writeBytes and results are inspected through readBytes, both bypassing the store. The tests
 * share one temporary folder, which init empties before each test function and each data row. The
 * common thread is that a failed or doubtful read or write must not cost the user stored settings.
 */
#include "PlatformHelpers.h"

#include "platform/IniSettingsStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

using platform::IniSettingsStore;
using platform::kAppName;

// Opened without the Text flag, so CR LF arrives as it stands on disk. A file that cannot be
// opened gives an empty array, just like an empty file, so compare against content that is not
// empty.
static QByteArray readBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces the whole file, again without the Text flag, so that a "\n" in a test input is not
// turned into CR LF on Windows. A failed open marks the running test as failed.
static void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

class tst_SettingsStore : public QObject {
    Q_OBJECT

private slots:
    void init();

    void namesMatchWithoutRegardToCase_data();
    void namesMatchWithoutRegardToCase();
    void valuesComeBackUnchanged_data();
    void valuesComeBackUnchanged();
    void missingKeysAndSectionsGiveTheDefault();
    void deleteSection();
    void interruptedWriteLeavesTheOldFile();
    void malformedFileIsReportedAndKeptAside();
    void handEditedFileIsReadAsItIs();
    void malformedEncodingIsKeptAside();
    void unreadableFileIsNeverOverwritten_data();
    void unreadableFileIsNeverOverwritten();
    void twoInstancesKeepEachOthersKeys();
    void environmentNamesTheFile();

private:
    // The same path for every test; a store opened on it sees whatever the running test has put
    // there so far.
    QString file() const { return m_dir.filePath(QStringLiteral("settings.ini")); }
    // Lives as long as the test object, so the folder itself outlasts the single tests and only
    // its contents are cleared.
    QTemporaryDir m_dir;
};

// Qt Test calls this before each test function and again before each data row.
void tst_SettingsStore::init() {
    QVERIFY(m_dir.isValid());
    for (const QString& name : QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const QString p = m_dir.filePath(name);
        // One row of unreadableFileIsNeverOverwritten leaves settings.ini behind as a folder with
        // a file in it. QFile::remove does not delete folders, so folders need the recursive call.
        QFileInfo(p).isDir() ? (void)QDir(p).removeRecursively() : (void)QFile::remove(p);
    }
}

// Three rows vary one name at a time, so that a failure tells which of the three is compared with
// case; the last varies them together.
void tst_SettingsStore::namesMatchWithoutRegardToCase_data() {
    QTest::addColumn<QStringList>("written"); // app, section, key
    QTest::addColumn<QStringList>("read");
    QTest::newRow("application") << QStringList{"BrixondelPowerTool", "Startup", "TipsShow"}
                                 << QStringList{"BrixondelPowertool", "Startup", "TipsShow"};
    QTest::newRow("key") << QStringList{kAppName, "Paths", "SCRIPTSPathOption"}
                         << QStringList{kAppName, "Paths", "SCRiptsPathOption"};
    QTest::newRow("section") << QStringList{kAppName, "UserTags", "TAG1"} << QStringList{kAppName, "USERTAGS", "tag1"};
    QTest::newRow("all three") << QStringList{kAppName, "Paths", "Application Path"}
                               << QStringList{"brixondelpowertool", "paths", "APPLICATION PATH"};
}

// Writes under one spelling and reads under the other, then the reverse, first in the same store
// and then in a fresh one.
void tst_SettingsStore::namesMatchWithoutRegardToCase() {
    QFETCH(QStringList, written);
    QFETCH(QStringList, read);
    {
        IniSettingsStore s(file());
        QVERIFY(s.writeSetting(written[0], written[1], written[2], QStringLiteral("first")));
        QCOMPARE(s.readSetting(read[0], read[1], read[2], QStringLiteral("none")), QStringLiteral("first"));
        // Writing under the other spelling replaces the value rather than adding a second key.
        QVERIFY(s.writeSetting(read[0], read[1], read[2], QStringLiteral("second")));
        QCOMPARE(s.readSetting(written[0], written[1], written[2]), QStringLiteral("second"));
    }
    // The first store is gone by now, so this one has only the file to go by.
    IniSettingsStore fresh(file());
    QCOMPARE(fresh.readSetting(read[0], read[1], read[2]), QStringLiteral("second"));
    // Counting in the raw bytes shows what readSetting cannot: a leftover second key under the
    // other spelling would still hold "first", or hold "second" twice.
    QCOMPARE(readBytes(file()).count("second"), 1);
    QCOMPARE(readBytes(file()).count("first"), 0);
}

// Each value holds something that an INI line cannot carry as plain text or that a parser might
// trim, so it comes back only if writing and reading escape it in matching ways.
void tst_SettingsStore::valuesComeBackUnchanged_data() {
    QTest::addColumn<QString>("value");
    // QCOMPARE treats a null and an empty QString as equal, so this row asks for an empty text and
    // not for a null one.
    QTest::newRow("empty") << QString();
    QTest::newRow("CR LF inside") << QStringLiteral("(command \"_.ZOOM\")\r\n_.QSAVE\r\n");
    QTest::newRow("lone CR and LF") << QStringLiteral("a\rb\nc");
    QTest::newRow("backslashes") << QStringLiteral("C:\\Program Files\\AutoCAD\\");
    // The value is a backslash followed by a letter, not a line break. If backslashes were stored
    // singly, "\r" here would come back as a CR.
    QTest::newRow("escape look-alikes") << QStringLiteral("\\r\\n\\\\ and \\x");
    QTest::newRow("leading and trailing blanks") << QStringLiteral("   _.ZOOM _E   ");
    QTest::newRow("only blanks") << QStringLiteral("  ");
    QTest::newRow("INI syntax inside") << QStringLiteral("[Startup]\r\nkey=value ; comment\r\n# not a comment");
    QTest::newRow("tab and accents") << QString::fromUtf8("\tcafé – Größe");
    // 200005 characters with a line break near the end, so a length limit or a cut-off value would
    // show in the comparison.
    QTest::newRow("long") << QString(200000, QLatin1Char('x')) + QStringLiteral("\r\nend");
}

void tst_SettingsStore::valuesComeBackUnchanged() {
    QFETCH(QString, value);
    {
        IniSettingsStore s(file());
        QVERIFY(s.writeSetting(kAppName, QStringLiteral("Startup"), QStringLiteral("Initialize"), value));
        // A second key in the same section, written after the value under test. A line break that
        // got into the file unescaped would put stray lines between the two, and this write must
        // also carry the first value along.
        QVERIFY(s.writeSetting(kAppName, QStringLiteral("Startup"), QStringLiteral("After"), QStringLiteral("x")));
        QCOMPARE(s.readSetting(kAppName, QStringLiteral("Startup"), QStringLiteral("Initialize"), "def"), value);
    }
    IniSettingsStore fresh(file()); // read back from disk
    QCOMPARE(fresh.readSetting(kAppName, QStringLiteral("Startup"), QStringLiteral("Initialize"), "def"), value);
    QCOMPARE(fresh.readSetting(kAppName, QStringLiteral("Startup"), QStringLiteral("After")), QStringLiteral("x"));
    // What the store wrote itself must parse without a complaint.
    QVERIFY(fresh.problem().isEmpty());
}

void tst_SettingsStore::missingKeysAndSectionsGiveTheDefault() {
    // A missing file is the normal first start, so it is no problem to report.
    IniSettingsStore none(file()); // no file at all
    QVERIFY(none.problem().isEmpty());
    QCOMPARE(none.readSetting(kAppName, "Startup", "TipsShow", "1"), QStringLiteral("1"));
    QVERIFY(none.writeSetting(kAppName, "Startup", "Left", "120"));
    // The section now exists but the key does not. The next two lines ask for the existing key
    // "Left" under another section and another application: a value is found only when all three
    // names match.
    QCOMPARE(none.readSetting(kAppName, "Startup", "Top", "7"), QStringLiteral("7"));
    QCOMPARE(none.readSetting(kAppName, "Paths", "Left", "d"), QStringLiteral("d"));
    QCOMPARE(none.readSetting("OtherProgram", "Startup", "Left", "d"), QStringLiteral("d"));
    // A stored empty value is a value, not a missing key.
    QVERIFY(none.writeSetting(kAppName, "Startup", "Top", QString()));
    QCOMPARE(none.readSetting(kAppName, "Startup", "Top", "7"), QString());
}

// The result tells whether there was a section to delete: false for an unknown name, true for the
// first deletion under another spelling, false once it is gone.
void tst_SettingsStore::deleteSection() {
    IniSettingsStore s(file());
    QVERIFY(s.writeSetting(kAppName, "QuickPick", "QPLeft", "1"));
    QVERIFY(s.writeSetting(kAppName, "QuickPick", "QPTop", "2"));
    QVERIFY(s.writeSetting(kAppName, "Startup", "Left", "3"));
    QVERIFY(!s.deleteSection(kAppName, "NoSuchSection"));
    QVERIFY(s.deleteSection(kAppName, "QUICKPICK"));
    QVERIFY(!s.deleteSection(kAppName, "QuickPick")); // gone now
    // The deletion must have reached the disk, and the neighbouring Startup section must have
    // survived it.
    IniSettingsStore fresh(file());
    QCOMPARE(fresh.readSetting(kAppName, "QuickPick", "QPLeft", "none"), QStringLiteral("none"));
    QCOMPARE(fresh.readSetting(kAppName, "Startup", "Left"), QStringLiteral("3"));
    QVERIFY(!fresh.deleteSection(kAppName, "QuickPick"));
}

void tst_SettingsStore::interruptedWriteLeavesTheOldFile() {
    IniSettingsStore s(file());
    QVERIFY(s.writeSetting(kAppName, "Startup", "Initialize", "old"));
    const QByteArray before = readBytes(file());
    // Starts as true, so the check below passes only if writeSetting itself returned false.
    bool written = true;
    {
        // The new file fails halfway (as on a full disk), so it is never renamed into place.
        FileSizeLimit limit(4096);
        if (!limit.ok())
            QSKIP(FileSizeLimit::whyNot());
        // 100000 characters are far beyond the 4096 byte limit, while the old file with its
        // three-letter value fits well within it.
        written = s.writeSetting(kAppName, "Startup", "Initialize", QString(100000, QLatin1Char('n')));
    }
    QVERIFY(!written);
    QCOMPARE(readBytes(file()), before);
    // The store's own view must fall back too: after a failed write it answers with the value on
    // disk, not with the one it could not save.
    QCOMPARE(s.readSetting(kAppName, "Startup", "Initialize"), QStringLiteral("old"));
    // The exact list, hidden files included, shows that no half-written temporary file stays
    // behind.
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"settings.ini"});
    // The store keeps working once the disk has room again.
    QVERIFY(s.writeSetting(kAppName, "Startup", "Initialize", "new"));
    QCOMPARE(IniSettingsStore(file()).readSetting(kAppName, "Startup", "Initialize"), QStringLiteral("new"));
}

void tst_SettingsStore::malformedFileIsReportedAndKeptAside() {
    // Two lines are no settings: the third, which has no "=", and the sixth, which has no key.
    // Line ends are mixed on purpose, and "Left" must come out as "120" without its CR.
    const QByteArray original = "\xEF\xBB\xBF[BrixondelPowerTool\\Startup]\n"
                                "Left=120\r\n"
                                "this line is no setting\n"
                                "Top=  45 \n"
                                "[BrixondelPowerTool\\Paths]\n"
                                "=no key\n"
                                "Source=C:\\\\Jobs\\\\\n";
    writeBytes(file(), original);
    IniSettingsStore s(file());
    QVERIFY2(s.problem().contains(QDir::toNativeSeparators(file())), qPrintable(s.problem()));
    QVERIFY2(s.problem().contains(QStringLiteral("line 3")), qPrintable(s.problem()));
    QCOMPARE(s.readSetting(kAppName, "Startup", "Left"), QStringLiteral("120"));
    // Blanks after the "=" belong to the value and are kept at both ends.
    QCOMPARE(s.readSetting(kAppName, "Startup", "Top"), QStringLiteral("  45 "));
    QCOMPARE(s.readSetting(kAppName, "Paths", "Source"), QStringLiteral("C:\\Jobs\\"));
    QCOMPARE(readBytes(file()), original); // reading changes nothing

    // The first write replaces the file and would lose the lines that could not be parsed, so the
    // original bytes must be in the .bad copy afterwards. The new file holds the readable settings
    // plus the new one.
    QVERIFY(s.writeSetting(kAppName, "Startup", "Width", "9000"));
    QCOMPARE(readBytes(file() + QStringLiteral(".bad")), original);
    IniSettingsStore fresh(file());
    QVERIFY(fresh.problem().isEmpty());
    QCOMPARE(fresh.readSetting(kAppName, "Startup", "Left"), QStringLiteral("120"));
    QCOMPARE(fresh.readSetting(kAppName, "Startup", "Width"), QStringLiteral("9000"));
    QCOMPARE(fresh.readSetting(kAppName, "Paths", "Source"), QStringLiteral("C:\\Jobs\\"));
}

void tst_SettingsStore::handEditedFileIsReadAsItIs() {
    // Saved by a Windows editor: a byte order mark, CR LF line ends, blanks around the names.
    writeBytes(file(), "\xEF\xBB\xBF; my settings\r\n[BrixondelPowerTool\\Startup]\r\n  Left = 120\r\n\r\n"
                       "[brixondelpowertool\\startup]\r\nTOP=45\r\n");
    IniSettingsStore s(file());
    QVERIFY2(s.problem().isEmpty(), qPrintable(s.problem()));
    // Blanks around the name are dropped, but the one after the "=" stays part of the value.
    QCOMPARE(s.readSetting(kAppName, "Startup", "Left"), QStringLiteral(" 120"));
    // "TOP" stands under a second heading that differs from the first only in case; both count as
    // one section.
    QCOMPARE(s.readSetting(kAppName, "Startup", "Top"), QStringLiteral("45"));
    QVERIFY(s.writeSetting(kAppName, "Startup", "Width", "1"));
    // Comments, empty lines and a byte order mark are no damage, so the rewrite needs no copy of
    // the old file.
    QVERIFY(!QFile::exists(file() + QStringLiteral(".bad")));
}

void tst_SettingsStore::malformedEncodingIsKeptAside() {
    // The byte E4 announces a three-byte UTF-8 sequence, but an "n" follows, so the file is not
    // valid UTF-8.
    const QByteArray original = "[BrixondelPowerTool\\Paths]\nSource=C:\\\\Pl\xE4ne\\\\\n";
    writeBytes(file(), original);
    IniSettingsStore s(file());
    QVERIFY2(s.problem().contains(QStringLiteral("UTF-8")), qPrintable(s.problem()));
    // Only the part before the bad byte is checked; what stands in its place is left open. The
    // .bad copy below keeps the byte itself.
    QVERIFY(s.readSetting(kAppName, "Paths", "Source").startsWith(QStringLiteral("C:\\Pl")));
    QVERIFY(s.writeSetting(kAppName, "Paths", "Other", "1"));
    QCOMPARE(readBytes(file() + QStringLiteral(".bad")), original);
}

void tst_SettingsStore::unreadableFileIsNeverOverwritten_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("a folder in its place") << "folder";
    // Here the file's mode; on Windows a deny entry in its ACL.
    QTest::newRow("no read permission") << "no read";
#ifdef Q_OS_WIN
    // Windows lets a program keep a file to itself while it has it open.
    QTest::newRow("held by a program that shares nothing") << "held";
#endif
}

void tst_SettingsStore::unreadableFileIsNeverOverwritten() {
    QFETCH(QString, how);
    const QByteArray stored = "[BrixondelPowerTool\\Startup]\nLeft=1\n";
    // Filled only in the row that takes away read access, and kept so that the access can be given
    // back before the final check.
    std::optional<NoAccess> noRead;
    LockHolder holder;
    if (how == QLatin1String("folder")) {
        // Makes settings.ini itself a folder; the file inside shows later whether the folder was
        // replaced or emptied.
        QVERIFY(QDir().mkpath(file()));
        writeBytes(file() + QStringLiteral("/inside"), "keep");
    } else {
        writeBytes(file(), stored);
    }
    if (how == QLatin1String("no read")) {
        noRead.emplace(file(), NoAccess::Read);
        if (!noRead->why().isEmpty())
            QSKIP(qPrintable(noRead->why()));
    }
    if (how == QLatin1String("held"))
        QVERIFY(holder.lock(file(), QStringLiteral("exclusive")));
    // Opened only after the obstacle is in place, because the constructor already reads the file
    // and sets problem().
    IniSettingsStore s(file());
    QVERIFY(!s.problem().isEmpty());
    QCOMPARE(s.readSetting(kAppName, "Startup", "Left", "def"), QStringLiteral("def"));
    // Settings that could not be read could not be carried over into a new file, so both changes
    // must be refused.
    QVERIFY(!s.writeSetting(kAppName, "Startup", "Left", "2"));
    QVERIFY(!s.deleteSection(kAppName, "Startup"));
    if (how == QLatin1String("folder")) {
        QVERIFY(QFileInfo(file()).isDir());
        QCOMPARE(readBytes(file() + QStringLiteral("/inside")), QByteArray("keep"));
    } else {
        // Access and lock must go before the bytes are compared, since readBytes would return an
        // empty array for a file it cannot open.
        if (noRead)
            noRead->restore();
        QVERIFY(holder.release());
        QCOMPARE(readBytes(file()), stored);
    }
}

void tst_SettingsStore::twoInstancesKeepEachOthersKeys() {
    // Two running copies of the program each hold the store open.
    IniSettingsStore a(file());
    IniSettingsStore b(file());
    QVERIFY(a.writeSetting(kAppName, "Startup", "Left", "100"));
    // This store started out empty. If it saved only what it knew, Left=100 would be lost; it has
    // to take in the file's present content before writing.
    QVERIFY(b.writeSetting(kAppName, "Startup", "Top", "200"));
    QCOMPARE(b.readSetting(kAppName, "Startup", "Left"), QStringLiteral("100"));
    QVERIFY(a.writeSetting(kAppName, "Startup", "Width", "300"));
    IniSettingsStore fresh(file());
    QCOMPARE(fresh.readSetting(kAppName, "Startup", "Left"), QStringLiteral("100"));
    QCOMPARE(fresh.readSetting(kAppName, "Startup", "Top"), QStringLiteral("200"));
    QCOMPARE(fresh.readSetting(kAppName, "Startup", "Width"), QStringLiteral("300"));
}

// openUserSettings takes the path from the variable. The variable no longer holds that path when
// the write happens, so the store must have settled on its file when it was opened.
void tst_SettingsStore::environmentNamesTheFile() {
    const QByteArray old = qgetenv("BRIXONDEL_SETTINGS");
    qputenv("BRIXONDEL_SETTINGS", QFile::encodeName(file()));
    const auto store = platform::openUserSettings();
    qputenv("BRIXONDEL_SETTINGS", old);
    QVERIFY(store->writeSetting(kAppName, "Startup", "Version", "1.2.3"));
    QCOMPARE(IniSettingsStore(file()).readSetting(kAppName, "Startup", "Version"), QStringLiteral("1.2.3"));
}

// Provides main() with a QCoreApplication, so no display is needed. The .moc include below is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(tst_SettingsStore)
#include "tst_SettingsStore.moc"
