#include "base/StoredFilterList.h"
#include "queue/DwgFilters.h"
#include "scripts/ScriptFilters.h"

#include "AppFixture.h"

#include <QFile>
#include <QTest>

using namespace base;

Q_DECLARE_METATYPE(base::StoredFilterFiles)

class tst_StoredFilterList : public QObject {
    Q_OBJECT

private slots:
    void files_data();
    void files();
    void sortedWithExactCaseDuplicates();
    void unreadableFileGivesEmptyList();
};

// The three stored lists: the file selector's and the two script lists'.
void tst_StoredFilterList::files_data() {
    QTest::addColumn<StoredFilterFiles>("files");
    QTest::addColumn<QString>("shared");
    QTest::addColumn<QString>("personal");
    QTest::addColumn<QString>("key");
    QTest::newRow("drawings") << queue::kDwgFilterFiles << "DWGFilter.DAT"
                              << "kim-DWGFilter.DAT"
                              << "DWGFilterPersonal";
    QTest::newRow("scripts") << scripts::kScriptFilterFiles << "SCRFilter.DAT"
                             << "kim-SCRFilter.DAT"
                             << "SCRFilterPersonal";
    QTest::newRow("simple scripts") << scripts::kSimpleScriptFilterFiles << "SimpleSCRFilter.DAT"
                                    << "kim-SimpleSCRFilter.DAT"
                                    << "SCRFilterSimplePersonal";
}

// Shared and personal files are apart: a missing one is created empty on first reading, and what
// is saved to one never shows in the other. The personal choice is kept under Startup.
void tst_StoredFilterList::files() {
    QFETCH(StoredFilterFiles, files);
    QFETCH(QString, shared);
    QFETCH(QString, personal);
    QFETCH(QString, key);
    AppFixture fx;
    const QString sharedFile = storedFilterFile(fx.app.dirs(), "kim", files.fileName, false);
    const QString personalFile = storedFilterFile(fx.app.dirs(), "kim", files.fileName, true);
    QVERIFY(!QFile::exists(sharedFile));
    QCOMPARE(sharedFile, fx.data(shared));
    QCOMPARE(personalFile, fx.data(personal));

    QCOMPARE(loadStoredFilters(sharedFile), QStringList());
    QVERIFY(QFile::exists(sharedFile));
    QVERIFY(!QFile::exists(personalFile));
    QCOMPARE(fx.dataBytes(shared), QByteArray());

    QCOMPARE(saveStoredFilters(personalFile, {"PLOT", "plot"}), platform::FileError::None);
    QCOMPARE(fx.dataBytes(personal), QByteArray("PLOT\r\nplot\r\n"));
    QCOMPARE(loadStoredFilters(sharedFile), QStringList());
    QCOMPARE(loadStoredFilters(personalFile), (QStringList{"PLOT", "plot"}));

    QCOMPARE(files.settingKey, key);
    QVERIFY(!storedFilterPersonal(*fx.store, key));
    setStoredFilterPersonal(*fx.store, key, true);
    QCOMPARE(fx.store->readSetting(platform::kAppName, "Startup", key), QStringLiteral("1"));
    QVERIFY(storedFilterPersonal(*fx.store, key));
    setStoredFilterPersonal(*fx.store, key, false);
    QCOMPARE(fx.store->readSetting(platform::kAppName, "Startup", key), QStringLiteral("0"));
}

// The list is sorted without regard to case, equal texts in the order they came; only the very
// same text (case counts) is refused.
void tst_StoredFilterList::sortedWithExactCaseDuplicates() {
    AppFixture fx;
    fx.app.write("DATA/SCRFilter.DAT", "plot\r\nPurge\r\nPLOT\r\nA3?\r\n");
    const QString file = fx.data("SCRFilter.DAT");
    QStringList filters = loadStoredFilters(file);
    QCOMPARE(filters, (QStringList{"A3?", "plot", "PLOT", "Purge"}));

    QCOMPARE(addStoredFilter(filters, "PLOT"), -1);
    QCOMPARE(addStoredFilter(filters, QString()), -1);
    QCOMPARE(addStoredFilter(filters, "Plot"), 3); // after its equals
    QCOMPARE(addStoredFilter(filters, "*LAYOUT*"), 0);
    QCOMPARE(addStoredFilter(filters, "Z"), 6);
    QCOMPARE(filters, (QStringList{"*LAYOUT*", "A3?", "plot", "PLOT", "Plot", "Purge", "Z"}));

    QCOMPARE(saveStoredFilters(file, filters), platform::FileError::None);
    QCOMPARE(fx.dataBytes("SCRFilter.DAT"), QByteArray("*LAYOUT*\r\nA3?\r\nplot\r\nPLOT\r\nPlot\r\nPurge\r\nZ\r\n"));
    QCOMPARE(loadStoredFilters(file), filters);
}

// Something that is there but cannot be read as a file gives an empty list and is left alone.
void tst_StoredFilterList::unreadableFileGivesEmptyList() {
    AppFixture fx;
    const QString file = fx.folder("DATA/SCRFilter.DAT");
    QCOMPARE(loadStoredFilters(file), QStringList());
    QVERIFY(QFileInfo(file).isDir());
}

QTEST_GUILESS_MAIN(tst_StoredFilterList)
#include "tst_StoredFilterList.moc"
