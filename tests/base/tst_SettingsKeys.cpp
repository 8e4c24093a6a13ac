/*
 * Checks the table that ties each stored settings key to a member of base::Settings, and the
 * conversions between stored text and that member. The first tests work in memory: a key is looked
 * up by name, a text is put into its member, and the member is turned back into text for
 * comparison. The orders test walks the whole key table against the load and write orders, so a
 * key added to one but not the other is caught. The last two tests go through an INI store in a
 * temporary folder with scripted message boxes, covering a bad stored value and a write followed
 * by a read.
 */
#include "base/SettingsKeys.h"

#include "ScriptedDialogs.h"
#include "TestAppDir.h"
#include "platform/IniSettingsStore.h"
#include "platform/SettingsStore.h"

#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace base::settings;

// The slots share no fields: each builds the Settings, store and dialogs it needs, so they can run
// singly or in another order.
class tst_SettingsKeys : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls the slot with the _data suffix first, then runs its partner once for each row
    // added there.
    void conversions_data();
    void conversions();
    void countTextIsShortest_data();
    void countTextIsShortest();
    void lookupIgnoresCaseAndNamesAreUnique();
    void ordersNameEveryKeyOnce();
    void overrideReportsUnknownKeysAndBadValues();
    void badStoredValueGivesOneMessageAndZero();
    void quirkySpellingsReadTheWrittenKey();
};

void tst_SettingsKeys::conversions_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("stored"); // the member's text afterwards, when ok

    QTest::newRow("number") << "Left"
                            << "-1" << true << "-1";
    QTest::newRow("number with blanks") << "Left"
                                        << " 12 " << true << "12";
    // 2.5 lies exactly between 2 and 3 and must land on the even 2. Rounding halves upwards would
    // give 3, which the 1.6 row below could not reveal.
    QTest::newRow("number rounds half to even") << "Top"
                                                << "2.5" << true << "2";
    QTest::newRow("number rounds up") << "Top"
                                      << "1.6" << true << "2";
    QTest::newRow("number lowest") << "Width"
                                   << "-32768" << true << "-32768";
    QTest::newRow("number highest") << "Width"
                                    << "32767" << true << "32767";
    // One past the highest signed 16-bit number must be refused; letting it wrap would store
    // -32768 instead.
    QTest::newRow("number too big") << "Width"
                                    << "32768" << false << "";
    QTest::newRow("number too small") << "Height"
                                      << "-40000" << false << "";
    QTest::newRow("letters") << "Left"
                             << "abc" << false << "";
    // The whole text has to be a number; reading just the leading 12 would be wrong.
    QTest::newRow("letters after digits") << "Left"
                                          << "12px" << false << "";
    // An empty text is a bad value for a number, not a zero.
    QTest::newRow("empty number") << "Left"
                                  << "" << false << "";
    QTest::newRow("flag") << "SAVEAS"
                          << "1" << true << "1";
    QTest::newRow("bad flag") << "SAVEAS"
                              << "on" << false << "";
    QTest::newRow("option") << "SaveAsOriginalLocation"
                            << "-1" << true << "-1";
    // One truth rule for every switch: a flag is 1 or 0, an option -1 or 0, anything else is a bad
    // value (so the windows and the composer can never read one stored value two ways).
    QTest::newRow("flag off") << "LT"
                              << "0" << true << "0";
    QTest::newRow("flag -1 is bad") << "LT"
                                    << "-1" << false << "";
    QTest::newRow("flag 2 is bad") << "VerifyFiles"
                                   << "2" << false << "";
    QTest::newRow("flag with blanks") << "TestRun"
                                      << " 1 " << true << "1";
    QTest::newRow("option off") << "SaveAsOriginalLocation"
                                << "0" << true << "0";
    QTest::newRow("option 1 is bad") << "SaveAsOriginalLocation"
                                     << "1" << false << "";
    // The read-only switches are numbers: on at 1, off at any other number.
    QTest::newRow("number switch on") << "SimpleMode"
                                      << "1" << true << "1";
    // The text is accepted, yet the member reads back as 0: what is kept is on or off, not the
    // number 2.
    QTest::newRow("number switch 2 is off") << "SimpleMode"
                                            << "2" << true << "0";
    QTest::newRow("number switch -1 is off") << "EnableDelay"
                                             << "-1" << true << "0";
    QTest::newRow("bad number switch") << "SimpleScriptPathOverride"
                                       << "yes" << false << "";
    QTest::newRow("sort kind") << "AutoSortType"
                               << "3" << true << "3";
    QTest::newRow("sort kind past its buttons") << "AutoSortType"
                                                << "4" << false << "";
    QTest::newRow("index in range") << "LoadMethod_Open"
                                    << "3" << true << "3";
    QTest::newRow("index past its buttons") << "LoadMethod_Open"
                                            << "4" << false << "";
    QTest::newRow("negative index") << "Face"
                                    << "-1" << false << "";
    // 40000 is beyond the 16-bit limit of the window sizes, so this key needs the wider range. The
    // next row, 3000000000, is past the signed 32-bit maximum of 2147483647 and is refused.
    QTest::newRow("long") << "CounterStart"
                          << "40000" << true << "40000";
    QTest::newRow("long too big") << "CounterStep"
                                  << "3000000000" << false << "";
    QTest::newRow("count fraction") << "Counter"
                                    << "12.5" << true << "12.5";
    // The exponent is accepted in upper case and comes back in lower case, so the text may change
    // while the value does not.
    QTest::newRow("count exponent") << "Counter"
                                    << "1E+21" << true << "1e+21";
    QTest::newRow("bad count") << "Counter"
                               << "twelve" << false << "";
    // Truth keys are looser than flags: the word or a number will do, any spelling accepted here
    // comes back as True or False, and -1 counts as true where a flag refuses it.
    QTest::newRow("truth") << "SCRIPTSPathOption"
                           << "true" << true << "True";
    QTest::newRow("truth as number") << "SCRIPTSPathOption"
                                     << "0" << true << "False";
    QTest::newRow("truth nonzero") << "SCRIPTSPathOption"
                                   << "-1" << true << "True";
    QTest::newRow("bad truth") << "SCRIPTSPathOption"
                               << "yes" << false << "";
    // Blanks at both ends and the line break must survive, unlike in the number rows, where
    // surrounding blanks are dropped.
    QTest::newRow("text keeps everything") << "Initialize"
                                           << " _SDI 1\r\n(setq a 1) " << true << " _SDI 1\r\n(setq a 1) ";
    QTest::newRow("tag") << "TAG3"
                         << "REV-C" << true << "REV-C";
}

void tst_SettingsKeys::conversions() {
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(QString, stored);

    const SettingKey* k = findKey(key);
    QVERIFY(k);
    base::Settings m;
    // Taken before the attempt, because a refused text must leave the member as it was. For Width
    // with 32768, setFromText returns false and the text must still equal this one; the row's
    // empty stored column is not used.
    const QString before = memberText(m, *k);
    QCOMPARE(setFromText(m, *k, text), ok);
    QCOMPARE(memberText(m, *k), ok ? stored : before);
}

void tst_SettingsKeys::countTextIsShortest_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("whole") << 1234567.0 << "1234567";
    // 0.1 has no exact binary form, so printing with too many digits would show a tail here.
    QTest::newRow("tenth") << 0.1 << "0.1";
    QTest::newRow("large") << 123456789012.0 << "123456789012";
}

void tst_SettingsKeys::countTextIsShortest() {
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(countText(value), text);
    // QCOMPARE allows doubles a small relative difference, so the exact digits are held by the
    // text comparison above, and this line shows that the text leads back to the value.
    QCOMPARE(*parseCount(text), value);
}

void tst_SettingsKeys::lookupIgnoresCaseAndNamesAreUnique() {
    // Compares the entries' addresses: both spellings must lead to the same table entry.
    QCOMPARE(findKey(QStringLiteral("loadmethod_open")), findKey(QStringLiteral("LoadMethod_Open")));
    // The entry carries the table's own spelling, not the one asked for.
    QCOMPARE(findKey(QStringLiteral("SCRiptsPathOption"))->name, QStringLiteral("SCRIPTSPathOption"));
    QCOMPARE(findKey(QStringLiteral("tag50"))->name, QStringLiteral("TAG50"));
    QVERIFY(!findKey(QStringLiteral("TAG51")));
    QSet<QString> seen;
    for (const SettingKey& k : keys()) {
        // Names are compared in lower case because lookup ignores case; two keys differing only in
        // case could not be told apart.
        QVERIFY2(!seen.contains(k.name.toLower()), qPrintable(k.name));
        seen.insert(k.name.toLower());
    }
}

// Every key with a member is loaded exactly once; every name in a write order is a key with a
// member that its writer owns.
void tst_SettingsKeys::ordersNameEveryKeyOnce() {
    QSet<const SettingKey*> loaded;
    for (const QString& n : loadOrder()) {
        const SettingKey* k = findKey(n);
        QVERIFY2(k && k->hasMember(), qPrintable(n));
        // The set holds entries rather than names, so a key listed twice in different case is
        // caught too.
        QVERIFY2(!loaded.contains(k), qPrintable(n));
        loaded.insert(k);
    }
    // The loop above proves that each listed name has a member; this one finds a key with a member
    // that the load order leaves out. It compares addresses, so keys() and findKey() must hand out
    // the same objects, not copies.
    for (const SettingKey& k : keys())
        QVERIFY2(loaded.contains(&k) == k.hasMember(), qPrintable(k.name));

    // A failed QVERIFY2 returns from the lambda only, so the remaining orders are still checked
    // after one fails.
    const auto check = [](const QStringList& order, QList<Writer> writers) {
        for (const QString& n : order) {
            const SettingKey* k = findKey(n);
            QVERIFY2(k && k->hasMember() && writers.contains(k->writer), qPrintable(n));
        }
    };
    check(saveOrder(), {Writer::MainWindowSave});
    check(optionsSwitchesOrder(), {Writer::Options});
    check(optionsPathsOrder(), {Writer::Options});
    // These keys must belong to the main window's save, unlike those of the other two options
    // orders.
    check(optionsLoadMethodOrder(), {Writer::MainWindowSave});
    check(userTagsOrder(), {Writer::UserTags});
    // The check above would pass a shortened list, so the length is pinned; adding or dropping a
    // user tag key means changing this number.
    QCOMPARE(userTagsOrder().size(), 57);
}

void tst_SettingsKeys::overrideReportsUnknownKeysAndBadValues() {
    base::Settings m;
    // applyOverride answers with an empty string when the value was taken and with a message
    // otherwise.
    QCOMPARE(applyOverride(m, QStringLiteral("LoadMethod_Open"), QStringLiteral("3")), QString());
    QCOMPARE(applyOverride(m, QStringLiteral("SAVEAS"), QStringLiteral("1")), QString());
    QCOMPARE(applyOverride(m, QStringLiteral("tag3"), QStringLiteral("REV-C")), QString());
    QCOMPARE(applyOverride(m, QStringLiteral("Counter"), QStringLiteral("41")), QString());
    QCOMPARE(m.openMethod, base::OpenMethod::Tessel);
    QCOMPARE(m.saveAs, true);
    // The tag's number is its index: TAG3 lands in slot 3, not slot 2.
    QCOMPARE(m.userTags[3], QStringLiteral("REV-C"));
    QCOMPARE(m.processedTotal, 41.0);

    QVERIFY(applyOverride(m, QStringLiteral("NoSuchKey"), QStringLiteral("1")).contains(QLatin1String("unknown")));
    QVERIFY(!applyOverride(m, QStringLiteral("QPLeft"), QStringLiteral("1")).isEmpty());
    // The message must name the key, and the refused 9 must leave the method set by the earlier 3
    // in place.
    const QString bad = applyOverride(m, QStringLiteral("LoadMethod_Open"), QStringLiteral("9"));
    QVERIFY(bad.contains(QLatin1String("LoadMethod_Open")));
    QCOMPARE(m.openMethod, base::OpenMethod::Tessel);
}

void tst_SettingsKeys::badStoredValueGivesOneMessageAndZero() {
    QTemporaryDir tmp;
    platform::IniSettingsStore store(tmp.filePath(QStringLiteral("s.ini")));
    // Written straight to the store, since writeKey makes its text from a member and a number
    // member could not yield these letters.
    store.writeSetting(platform::kAppName, QStringLiteral("Startup"), QStringLiteral("Left"), QStringLiteral("abc"));
    base::Settings m;
    // Neither zero nor the stored text, so the zero expected below proves that readKey overwrote
    // the member. This differs from setFromText, which leaves the member alone on a bad value.
    m.windowLeftTwips = 77;
    ScriptedDialogs dialogs;
    dialogs.expect(QStringLiteral("Brixondel Message"), platform::Answer::Ok,
                   QStringLiteral(" Hey, error #13 - Bad Read Value from Registry\r"));
    readKey(m, *findKey(QStringLiteral("Left")), store, dialogs);
    QCOMPARE(dialogs.shown().size(), 1);
    QCOMPARE(dialogs.shown().first().buttons, platform::Buttons::Ok);
    QCOMPARE(m.windowLeftTwips, qint16(0));

    // The message count must stay at 1 after this read, so a missing key is told apart from a bad
    // one.
    readKey(m, *findKey(QStringLiteral("Top")), store, dialogs); // missing: its default, no message
    QCOMPARE(m.windowTopTwips, qint16(520));
    QCOMPARE(dialogs.shown().size(), 1);
}

// The load reads "SCRiptsPathOption", and "TipsShow" and "DWGOutFolder" under "BrixondelPowertool";
// what the program wrote under its own spelling must be what it reads.
void tst_SettingsKeys::quirkySpellingsReadTheWrittenKey() {
    QTemporaryDir tmp;
    platform::IniSettingsStore store(tmp.filePath(QStringLiteral("s.ini")));
    base::Settings w;
    w.useOwnScriptLibraryFolder = true;
    w.showTipsAtStart = 0;
    w.outputFolder = QStringLiteral("/jobs/out/");
    for (const char* n : {"SCRIPTSPathOption", "TipsShow", "DWGOutFolder"})
        QVERIFY(writeKey(w, *findKey(QLatin1String(n)), store));
    // Reads the raw text to pin the section, key and spelling on disk; the round trip below would
    // also pass if writer and reader shared a wrong one.
    QCOMPARE(store.readSetting(platform::kAppName, QStringLiteral("Paths"), QStringLiteral("SCRIPTSPathOption")),
             QStringLiteral("True"));

    base::Settings r;
    // Starts away from the stored 0, so the off expected below must have come from the store.
    r.showTipsAtStart = 5;
    ScriptedDialogs dialogs;
    for (const char* n : {"SCRIPTSPathOption", "TipsShow", "DWGOutFolder"})
        readKey(r, *findKey(QLatin1String(n)), store, dialogs);
    QCOMPARE(r.useOwnScriptLibraryFolder, true);
    QCOMPARE(r.showTipsAtStart, false);
    QCOMPARE(r.outputFolder, QStringLiteral("/jobs/out/"));
}

// The guiless main starts a core application only, so these tests need no display.
QTEST_GUILESS_MAIN(tst_SettingsKeys)
#include "tst_SettingsKeys.moc"
