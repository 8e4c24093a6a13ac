/*
 * Checks that a settings store kept in the Windows registry gives back what was written, finds
 * names in any letter case, falls back to the caller's default and deletes one section without its
 * neighbours. The tests share one store object, whose root key is removed after the last of them.
 * One test also reads the registry directly, so the stored form is checked apart from the store's
 * own reading. On other systems the test bodies are empty and the whole run is skipped.
 */
#include "platform/RegistrySettingsStore.h"

#include <QTest>
#include <QUuid>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

// The Windows settings store, on a scratch root under HKEY_CURRENT_USER that the test removes.
class tst_RegistrySettingsStore : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void valuesComeBackAsStored_data();
    void valuesComeBackAsStored();
    void namesMatchWithoutRegardToCase();
    void missingKeysAndSectionsGiveTheDefault();
    void deleteSection();

#ifdef Q_OS_WIN
private:
    // A fresh UUID keeps runs apart, whether side by side or after one that broke off. It must
    // stay above m_store: members are initialised in the order of declaration, and the store is
    // built from this string.
    const QString m_root = QStringLiteral("Software\\Brixondel test ") + QUuid::createUuid().toString();
    platform::RegistrySettingsStore m_store{m_root};
#endif
};

void tst_RegistrySettingsStore::initTestCase() {
#ifndef Q_OS_WIN
    // A skip in initTestCase() skips the test functions too, so their empty bodies are not
    // reported as passes.
    QSKIP("the registry store exists on Windows only; the INI store is tested in tst_SettingsStore");
#endif
}

void tst_RegistrySettingsStore::cleanupTestCase() {
#ifdef Q_OS_WIN
    // Qt Test calls this after the last test, when nothing needs the shared root any more. A
    // failed removal fails the run instead of leaving keys behind unnoticed.
    QVERIFY(m_store.removeRoot());
#endif
}

void tst_RegistrySettingsStore::valuesComeBackAsStored_data() {
    QTest::addColumn<QString>("value");
    // A relative point in a command box begins with "@", which QSettings would store as "@@".
    QTest::newRow("at sign") << "@0,0";
    QTest::newRow("two lines") << "_SDI 1\r\nFILEDIA 0\r\n";
    // An empty value is a stored value and must not be taken for a missing one.
    QTest::newRow("empty") << "";
    QTest::newRow("equals and brackets") << "=[Paths]; x";
    // No single-byte code page holds all three of these characters, so a detour through 8-bit text
    // would lose some.
    QTest::newRow("beyond ASCII") << QStringLiteral("Pl\u00e4ne \u20ac \u4e2d");
}

void tst_RegistrySettingsStore::valuesComeBackAsStored() {
#ifdef Q_OS_WIN
    QFETCH(QString, value);
    // The rows all write to the same name, so each one also replaces the value of the row before.
    QVERIFY(m_store.writeSetting(QStringLiteral("BrixondelPowerTool"), QStringLiteral("Startup"),
                                 QStringLiteral("Initialize"), value));
    // The default differs from every row, so a value that was not found cannot pass for the empty
    // one.
    QCOMPARE(m_store.readSetting(QStringLiteral("BrixondelPowerTool"), QStringLiteral("Startup"),
                                 QStringLiteral("Initialize"), QStringLiteral("<none>")),
             value);
    // What another program reading the registry finds: a REG_SZ of exactly that text.
    const QString key = m_root + QStringLiteral("\\BrixondelPowerTool\\Startup");
    wchar_t buf[256] = {};
    // The size is in bytes, not characters: 512 where wchar_t has two. A row too long for the
    // buffer makes the call below return an error, and the comparison fails.
    DWORD size = sizeof buf;
    DWORD type = 0;
    // RRF_RT_ANY lets a value of any type through, so a wrong type shows up in the check below and
    // not as a failed read.
    QCOMPARE(RegGetValueW(HKEY_CURRENT_USER, reinterpret_cast<const wchar_t*>(key.utf16()), L"Initialize", RRF_RT_ANY,
                          &type, buf, &size),
             LONG(ERROR_SUCCESS));
    QCOMPARE(type, DWORD(REG_SZ));
    QCOMPARE(QString::fromWCharArray(buf), value);
#endif
}

void tst_RegistrySettingsStore::namesMatchWithoutRegardToCase() {
#ifdef Q_OS_WIN
    QVERIFY(m_store.writeSetting(QStringLiteral("BrixondelPowerTool"), QStringLiteral("Paths"),
                                 QStringLiteral("SCRIPTSPathOption"), QStringLiteral("True")));
    QCOMPARE(m_store.readSetting(QStringLiteral("BrixondelPowertool"), QStringLiteral("paths"),
                                 QStringLiteral("SCRiptsPathOption")),
             QStringLiteral("True"));
    // Writing in another spelling must replace the value, not add a second one; the read in the
    // first spelling then gives "False".
    QVERIFY(m_store.writeSetting(QStringLiteral("brixondelpowertool"), QStringLiteral("PATHS"),
                                 QStringLiteral("scriptspathoption"), QStringLiteral("False")));
    QCOMPARE(m_store.readSetting(QStringLiteral("BrixondelPowerTool"), QStringLiteral("Paths"),
                                 QStringLiteral("SCRIPTSPathOption")),
             QStringLiteral("False"));
#endif
}

void tst_RegistrySettingsStore::missingKeysAndSectionsGiveTheDefault() {
#ifdef Q_OS_WIN
    QCOMPARE(m_store.readSetting(QStringLiteral("BrixondelPowerTool"), QStringLiteral("Nowhere"),
                                 QStringLiteral("Left"), QStringLiteral("520")),
             QStringLiteral("520"));
    // Creates the section first, so that the next read misses only the name, where the one above
    // misses the whole section.
    QVERIFY(m_store.writeSetting(QStringLiteral("BrixondelPowerTool"), QStringLiteral("Startup"), QStringLiteral("Top"),
                                 QStringLiteral("1")));
    QCOMPARE(m_store.readSetting(QStringLiteral("BrixondelPowerTool"), QStringLiteral("Startup"),
                                 QStringLiteral("Missing"), QStringLiteral("d")),
             QStringLiteral("d"));
#endif
}

void tst_RegistrySettingsStore::deleteSection() {
#ifdef Q_OS_WIN
    QVERIFY(m_store.writeSetting(QStringLiteral("BrixondelPowerTool"), QStringLiteral("Programs"),
                                 QStringLiteral("TextEditor"), QStringLiteral("notepad.exe")));
    // A neighbouring section, there to show that the deletion stops at the section named.
    QVERIFY(m_store.writeSetting(QStringLiteral("BrixondelPowerTool"), QStringLiteral("UserTags"),
                                 QStringLiteral("TAG1"), QStringLiteral("kept")));
    // The section is named in another letter case than it was written in, and must still be found.
    QVERIFY(m_store.deleteSection(QStringLiteral("BrixondelPowerTool"), QStringLiteral("programs")));
    QCOMPARE(m_store.readSetting(QStringLiteral("BrixondelPowerTool"), QStringLiteral("Programs"),
                                 QStringLiteral("TextEditor"), QStringLiteral("gone")),
             QStringLiteral("gone"));
    QCOMPARE(
        m_store.readSetting(QStringLiteral("BrixondelPowerTool"), QStringLiteral("UserTags"), QStringLiteral("TAG1")),
        QStringLiteral("kept"));
    // Deleting a section that is already gone reports false, so callers cannot take false for a
    // failed deletion alone.
    QVERIFY(!m_store.deleteSection(QStringLiteral("BrixondelPowerTool"), QStringLiteral("Programs")));
#endif
}

QTEST_GUILESS_MAIN(tst_RegistrySettingsStore)
#include "tst_RegistrySettingsStore.moc"
