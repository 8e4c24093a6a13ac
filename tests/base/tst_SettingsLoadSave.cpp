/*
 * Exercises loading and saving of settings against a settings store and the workspace files in the
 * DATA folder. Tests seed the store or those files, call loadMainWindow, saveSettings or
 * resetSettingsStore, then look at the members, the raw store or the file bytes. Message boxes are
 * scripted: expect must come before the call that shows the box, and pending and shown then tell
 * whether the right number appeared. saveSettings takes the members and a separate window state,
 * which stateOf derives from the members so that a test changes just the fields it is about. The
 * name table of platformNames is tested here too, without a store.
 */
#include "AppFixture.h"
#include "base/SettingsKeys.h"
#include "base/SettingsLoad.h"
#include "base/SettingsSave.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/System.h"

#include <QTest>

using namespace base;
using settings::findKey;
using settings::memberText;

namespace {

// Title shared by the bad-value message and both reset boxes. The texts are spelled out in full,
// odd spacing and lone carriage return included, because they are handed to expect as the exact
// wording.
const QString kMessage = QStringLiteral("Brixondel Message");
const QString kBadValue = QStringLiteral(" Hey, error #13 - Bad Read Value from Registry\r");

QString stored(platform::SettingsStore& store, const char* section, const char* key) {
    return store.readSetting(platform::kAppName, QLatin1String(section), QLatin1String(key), QStringLiteral("<none>"));
}

// The window's state as it would show the members.
MainWindowState stateOf(const Settings& m, const Workspace& ws) {
    MainWindowState st;
    st.left = m.windowLeftTwips;
    st.top = m.windowTopTwips;
    st.width = m.windowWidthTwips;
    st.height = m.windowHeightTwips;
    st.tabsQueueDivider = m.tabsQueueDividerTwips;
    st.folderFilesDivider = m.folderFilesDividerTwips;
    st.preBatch = m.preBatch;
    st.preScript = m.preScript;
    st.postScript = m.postScript;
    st.postBatch = m.postBatch;
    st.debugComments = m.debugComments;
    st.statusBarProgress = m.statusBarProgress;
    st.testRun = m.testRun;
    st.useDelay = m.useDelay;
    st.saveAs = m.saveAs;
    st.overwriteExisting = m.overwriteExisting;
    st.outputPrefix = m.outputPrefix;
    st.outputSuffix = m.outputSuffix;
    st.outputFormat = m.outputFormat;
    st.saveInDrawingFolder = m.saveInDrawingFolder;
    st.outputFolder = m.outputFolder;
    st.workspace = ws;
    // Must follow the line above, which copies the whole workspace and would overwrite the folder.
    // The folder saved thus comes from m.selectorStartFolder, whatever ws.folder holds.
    st.workspace.folder = m.selectorStartFolder;
    return st;
}

// A value unlike the default for every key, so that a key lost on the way shows.
QString otherValue(const settings::SettingKey& k, int i) {
    // The index i makes numbers differ from key to key, so two keys swapped on the way show up as
    // well as a lost one.
    switch (k.form) {
    case settings::Form::Number:
        // Stays inside 16 bits: i = 5 gives 1005, and the limit of 32767 is far off.
        return QString::number(1000 + i);
    case settings::Form::Long:
        // Starts above 32767 on purpose, so a value squeezed into 16 bits anywhere on the way
        // would come back changed.
        return QString::number(100000 + i);
    case settings::Form::Count:
        // The same for each key of this form, since the round-trip test looks for this very number
        // in the stored Counter and in the caption.
        return QStringLiteral("123456789");
    case settings::Form::Flag:
        // Only the text "1" turns into "0"; a default of "0" or "-1" turns into "1".
        return k.defaultText == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1");
    case settings::Form::Option:
        return QStringLiteral("0");
    case settings::Form::Index:
        // Takes the next index and wraps at the end, so the result stays in 0 to maxIndex. With
        // maxIndex 5, a default of 0 gives 1 and a default of 5 gives 0. With maxIndex 0 there is
        // no other index and the default comes back.
        return QString::number((k.defaultText.toInt() + 1) % (k.maxIndex + 1));
    case settings::Form::Truth:
        return QStringLiteral("True");
    case settings::Form::Text:
        break;
    }
    // The key's name makes the text its own. The line break, the indented second line and the
    // space at the end would expose a store or loader that trims or cuts at the first line. The
    // arg call applies to the literal alone, so the name is never searched for a place marker.
    return k.name + QStringLiteral(" value %1\r\n  second line ").arg(i);
}

} // namespace

// Qt Test runs the private slots as tests; a slot ending in _data is not a test but fills the rows
// for the slot of the same name without that ending. Tests that need a store build their own
// AppFixture, so none relies on what another left behind.
class tst_SettingsLoadSave : public QObject {
    Q_OBJECT

private slots:
    void platformNames_data();
    void platformNames();
    void firstRunGivesEveryDefault();
    void saveThenLoadGivesBackEveryKey_data();
    void saveThenLoadGivesBackEveryKey();
    void badStoredNumberGivesOneMessageAndZero_data();
    void badStoredNumberGivesOneMessageAndZero();
    void missingSourceFolderFallsBackToCurrentDirectory();
    void emptyOrMissingScriptFileKeepsTheEditor();
    void minimizedOrOutOfRangeGeometryKeepsStoredValues();
    void resetDeletesAllButUserTags();
    void missingDataFolderReportsEachFileAndKeepsSettings();
    void protectedFileIsReportedAndTheOthersWritten();
    void interruptedSaveNeverLeavesHalfAFile();
};

// The family number decides the platform text, while the OS name also depends on the version:
// family 1 gives one platform text for 4.10 and 4.90 but two OS names.
void tst_SettingsLoadSave::platformNames_data() {
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("os");
    QTest::newRow("win32s") << 0 << 3 << 1 << "Windows 32"
                            << "Windows 32";
    QTest::newRow("98") << 1 << 4 << 10 << "Windows 95/98/ME"
                        << "Windows 98";
    QTest::newRow("me") << 1 << 4 << 90 << "Windows 95/98/ME"
                        << "Windows ME";
    QTest::newRow("nt4") << 2 << 4 << 0 << "Windows NT/2K"
                         << "Windows NT";
    QTest::newRow("xp") << 2 << 5 << 1 << "Windows NT/2K"
                        << "Windows XP";
    // Version 10.0 has no name of its own here: the platform text still follows family 2, but the
    // OS name falls back to the general "Windows 32".
    QTest::newRow("windows 10") << 2 << 10 << 0 << "Windows NT/2K"
                                << "Windows 32";
    // A family of -1 stands outside the Windows ones: the platform text is empty and the OS name
    // is the system's own pretty name, passed through unchanged.
    QTest::newRow("linux") << -1 << 12 << 0 << ""
                           << "Debian GNU/Linux 12 (bookworm)";
}

void tst_SettingsLoadSave::platformNames() {
    QFETCH(int, family);
    QFETCH(int, major);
    QFETCH(int, minor);
    platform::OsVersion v;
    v.platformId = family;
    v.major = major;
    v.minor = minor;
    // Set for every row, the Windows ones included, which shows that the pretty name is ignored
    // there.
    v.prettyName = QStringLiteral("Debian GNU/Linux 12 (bookworm)");
    const PlatformNames n = base::platformNames(v);
    QTEST(n.platform, "platform");
    QTEST(n.os, "os");
}

// Nothing is stored beforehand, so each member has to come from its key's default, and no message
// may appear on the way.
void tst_SettingsLoadSave::firstRunGivesEveryDefault() {
    AppFixture f;
    Settings m;
    Workspace ws;
    const LoadOutcome out = loadMainWindow(m, ws, f.services());
    QVERIFY(out.proceed);
    QCOMPARE(f.dialogs.shown().size(), 0);

    // Pairs of key name and the text memberText gives for the member after loading. Numbers and
    // flags are compared as text too, so "-1" and "1" count as different values. Changing a
    // default in the key table means changing its row here.
    const QList<std::pair<const char*, QString>> expected = {
        {"Left", "520"},
        {"Top", "520"},
        {"Height", "10128"},
        {"Width", "13084"},
        {"HDividerTop", "3600"},
        {"HLeftDividerTop", "3600"},
        {"DWGPattern", "*.dwg"},
        {"SCRPattern", ""},
        {"Initialize", "_SDI 1"},
        {"PreUserScript", "ZOOM E"},
        {"PostUserScript", ""},
        {"Uninitialize", "_SDI 0"},
        {"LoadMethod_Open", "2"},
        {"LoadMethod_Other", "_OPEN"},
        {"TestRun", "0"},
        {"UseDelay", "0"},
        {"SAVEAS", "0"},
        {"NamePrefix", ""},
        {"NameSuffix", ""},
        {"OverWriteFiles", "1"},
        {"SaveAsType", "Don't Change"},
        {"SaveAsOriginalLocation", "-1"},
        {"DebugComments", "1"},
        {"IncludeStatus", "0"},
        {"Counter", "0"},
        {"OutputToDefaultPath", "1"},
        {"Face", "0"},
        {"LT", "0"},
        {"AutoLaunchEditor", "0"},
        {"AutoADDFavorites", "1"},
        {"AutoMinimize", "0"},
        {"Delay", "2000"},
        {"WarnBlankLine", "1"},
        {"WarnDoubleSpace", "1"},
        {"WarnLineEndsWithSpace", "1"},
        {"WarnLTLisp", "1"},
        {"WarnSpaceInBlank", "1"},
        {"VerifyFiles", "1"},
        {"WarnFolderNotExist", "0"},
        {"METAEnabled", "0"},
        {"METAImmediate", "0"},
        {"ResourceWarning", "1"},
        {"ResourceFileLimit", "5"},
        {"ScanForRogueTags", "1"},
        {"EnableLogging", "0"},
        {"DWGPreviewShow", "1"},
        {"AutoSortEnabled", "0"},
        {"AutoSortType", "0"},
        {"SimpleMode", "0"},
        {"SimpleScriptPathOverride", "0"},
        {"EnableDelay", "1"},
        {"ShowSCRComplete", "1"},
        {"TipsShow", "1"},
        {"Source", QDir::toNativeSeparators(QDir::rootPath())},
        {"DWGOutFolder", ""},
        {"AutoCADEXE", ""},
        {"Switches", ""},
        {"OutputNorm", ""},
        {"OutputAlt", ""},
        {"SCRIPTSPathOption", "False"},
        {"SCRIPTSPath", f.app.path(QStringLiteral("SCRIPTS"))},
        {"TextEditor", platform::defaultTextEditor()},
        {"FirstFileChars", "4"},
        {"SheetChars", "3"},
        {"TrimZeros", "1"},
        {"CounterStart", "1"},
        {"CounterStep", "1"},
        {"PadCounterEnabled", "0"},
        {"PadDigits", "2"},
        {"TAG1", "GADGETS && CO."},
        {"TAG2", "DOODAD DIVISION"},
        {"TAG3", "MODEL-A"},
        {"TAG4", "REVISION B"},
        {"TAG5", "J. SMITH"},
        {"TAG6", "R. JOHNSON"},
        {"TAG7", ""},
        {"TAG50", ""},
    };
    // The result of findKey is dereferenced at once, so each name in the table must be one it
    // knows. The key is passed as the failure message, as the comparison alone would not say which
    // row was wrong.
    for (const auto& [key, value] : expected)
        QVERIFY2(memberText(m, *findKey(QLatin1String(key))) == value, key);

    QCOMPARE(ws.queue, QStringList());
    QCOMPARE(ws.script, QString());
    QCOMPARE(ws.scriptName, QString());
    QCOMPARE(ws.folder, QDir::toNativeSeparators(QDir::rootPath()));
    // The recorded program path ends in one separator, while root() comes without it.
    QCOMPARE(f.services().dirs.programPath, f.app.root() + platform::path::separator());
    QCOMPARE(m.batchScriptPath, QString());
    QCOMPARE(out.scriptsFolder, f.app.path(QStringLiteral("SCRIPTS")));
    QCOMPARE(out.simpleScriptsFolder, f.app.path(QStringLiteral("SCRIPTS-SIMPLE")));
    QCOMPARE(out.outputFormats, QStringList({"Don't Change", "R13", "R14", "2000", "2002", "2004"}));
    QCOMPARE(out.processedCaption, QStringLiteral("Processed =  0"));
}

// The two rows fail for opposite mistakes: a loader that drops line breaks at the end breaks the
// first script, one that adds a missing final break changes the second.
void tst_SettingsLoadSave::saveThenLoadGivesBackEveryKey_data() {
    QTest::addColumn<QString>("script");
    QTest::newRow("script ends with a line break") << "_LINE\r\n0,0\r\n10,10\r\n\r\n";
    QTest::newRow("script without a final line break") << "(command \"_ZOOM\" \"_E\")\r\n_QSAVE";
}

// Everything the main window, the options window and the user tag manager write comes back at
// the next start, command boxes with their line breaks and the workspace unchanged.
void tst_SettingsLoadSave::saveThenLoadGivesBackEveryKey() {
    QFETCH(QString, script);
    AppFixture f;
    Settings a;
    int i = 0;
    // Fills a through text overrides; an empty result from applyOverride means that the value was
    // taken. Keys without a member are passed over and do not advance i.
    for (const settings::SettingKey& k : settings::keys()) {
        if (k.hasMember())
            QCOMPARE(settings::applyOverride(a, k.name, otherValue(k, i++)), QString());
    }
    // Replaces the made-up text with a folder that exists, because a missing source folder brings
    // up a message at loading and this test allows none.
    a.selectorStartFolder = f.folder(QStringLiteral("Jobs/Tower A"));
    a.outputFormat = QStringLiteral("2004");
    a.useDefaultScriptPath = 0;
    Workspace ws;
    // These drawings are never created, and they mix separators, a space and an upper-case
    // extension: the queue has to come back text for text, without being checked or normalised.
    ws.queue = QStringList{f.app.path(QStringLiteral("Jobs/Tower A/A-101.dwg")), QStringLiteral("/x/B 2.DWG"),
                           QStringLiteral("C:\\Jobs\\C-3.dwg")};
    ws.script = script;
    ws.scriptName = QStringLiteral("Stamp & plot.scr");

    // The main window's save covers only part of the keys. The groups belonging to the options
    // window and the user tags are written separately below, all from the same a, and the load
    // afterwards has to see them together.
    QVERIFY(saveSettings(a, stateOf(a, ws), f.services()));
    // A QCOMPARE that fails inside the lambda leaves only the lambda; the failure is recorded and
    // the later groups are still written. The expected 0 means that no key was refused.
    const auto write = [&](const QStringList& order) { QCOMPARE(settings::writeKeys(a, order, *f.store), 0); };
    write(settings::optionsSwitchesOrder());
    write(settings::optionsPathsOrder());
    write(settings::userTagsOrder());
    write({QStringLiteral("TipsShow"), QStringLiteral("ShowSCRComplete")});
    QCOMPARE(stored(*f.store, "Startup", "Counter"), QStringLiteral("123456789"));

    // Loads into fresh objects from a reopened store, so that nothing held in a, ws or the old
    // store object can stand in for a value that was not written.
    f.reopenStore();
    Settings b;
    Workspace back;
    const LoadOutcome out = loadMainWindow(b, back, f.services());
    QCOMPARE(f.dialogs.shown().size(), 0);
    QVERIFY(out.proceed);
    for (const settings::SettingKey& k : settings::keys()) {
        // Keys whose writer is Nobody also got a new value in a, but no save is meant to store it,
        // so b need not match there.
        if (k.writer != settings::Writer::Nobody && k.hasMember())
            QVERIFY2(memberText(b, k) == memberText(a, k), qPrintable(k.name + ": " + memberText(b, k)));
    }
    QCOMPARE(b.preBatch, a.preBatch);
    // Makes sure the comparison above was about a text with a line break in it, not about two
    // texts that never had one.
    QVERIFY(b.preBatch.contains(QLatin1String("\r\n")));
    QCOMPARE(back.queue, ws.queue);
    QCOMPARE(back.script, script);
    QCOMPARE(back.scriptName, ws.scriptName);
    QCOMPARE(back.folder, a.selectorStartFolder);
    // Loading fills batchScriptPath from the stored otherBatchScriptPath; after a first run, with
    // nothing stored, it is empty.
    QCOMPARE(b.batchScriptPath, a.otherBatchScriptPath);
    QCOMPARE(out.outputFormats.first(), QStringLiteral("Don't Change")); // the stored "2004" is only a member
    QCOMPARE(out.processedCaption, QStringLiteral("Processed =  123456789"));
}

// Rows sit on both sides of the 16-bit range of -32768 to 32767: 32768 is one too many and counts
// as bad just like letters, while 32767 is taken as it is. A bad value gives 0, not the default of
// 520.
void tst_SettingsLoadSave::badStoredNumberGivesOneMessageAndZero_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("bad");
    QTest::addColumn<int>("left");
    QTest::newRow("letters") << "abc" << true << 0;
    QTest::newRow("above 16 bits") << "32768" << true << 0;
    QTest::newRow("below 16 bits") << "-40000" << true << 0;
    QTest::newRow("highest") << "32767" << false << 32767;
}

// A hand-edited "Left" gives its message once and leaves the window at the left edge; the keys
// after it still load.
void tst_SettingsLoadSave::badStoredNumberGivesOneMessageAndZero() {
    QFETCH(QString, value);
    QFETCH(bool, bad);
    QFETCH(int, left);
    AppFixture f;
    // Section and key are written in a different case from "Startup" and "Left", so the row also
    // depends on lookups in the store ignoring case.
    f.store->writeSetting(platform::kAppName, QStringLiteral("startup"), QStringLiteral("LEFT"), value);
    f.store->writeSetting(platform::kAppName, QStringLiteral("Startup"), QStringLiteral("Top"), QStringLiteral("700"));
    // The good row queues no box, and the count below then has to be 0.
    if (bad)
        f.dialogs.expect(kMessage, platform::Answer::Ok, kBadValue);
    Settings m;
    Workspace ws;
    loadMainWindow(m, ws, f.services());
    QCOMPARE(f.dialogs.shown().size(), bad ? 1 : 0);
    QCOMPARE(m.windowLeftTwips, qint16(left));
    // Top was stored with a good value and Width was not stored at all, so these two lines show
    // that after a bad Left both reading and defaulting go on.
    QCOMPARE(m.windowTopTwips, qint16(700));
    QCOMPARE(m.windowWidthTwips, qint16(13084));
}

void tst_SettingsLoadSave::missingSourceFolderFallsBackToCurrentDirectory() {
    AppFixture f;
    // Only a path, never created, as if the folder had been renamed since the last save.
    const QString gone = f.app.path(QStringLiteral("Jobs/Renamed"));
    f.store->writeSetting(platform::kAppName, QStringLiteral("Paths"), QStringLiteral("Source"), gone);
    f.dialogs.expect(QStringLiteral(" No big deal..."), platform::Answer::Ok,
                     QStringLiteral(" The previously saved working-path is unavailable (possibly renamed)...") + gone +
                         QStringLiteral("\r Defaulting to current path."));
    Settings m;
    Workspace ws;
    // The missing folder is reported but does not stop the start: proceed stays true. The empty
    // pending count then proves that the box really came up.
    QVERIFY(loadMainWindow(m, ws, f.services()).proceed);
    QCOMPARE(f.dialogs.pending(), 0);
    QCOMPARE(ws.folder, platform::fs::currentDirectory());
    QCOMPARE(m.selectorStartFolder, gone); // kept until the next save takes the selector's folder
}

// Covers both cases at once: the script file is there with no bytes in it, and the file for the
// script name does not exist. Neither may wipe what the editor already holds.
void tst_SettingsLoadSave::emptyOrMissingScriptFileKeepsTheEditor() {
    AppFixture f;
    Workspace ws;
    ws.queue = QStringList{QStringLiteral("/already/there.dwg")};
    ws.script = QStringLiteral("kept");
    ws.scriptName = QStringLiteral("kept.scr");
    f.app.write(QStringLiteral("DATA/alice-list.tmp"), "/a/1.dwg\r\n/a/2.dwg\r\n");
    f.app.write(QStringLiteral("DATA/alice-scr.tmp"), "");
    Settings m;
    loadMainWindow(m, ws, f.services());
    // Entries from the file go after those already queued; loading does not replace the queue.
    QCOMPARE(ws.queue, QStringList({"/already/there.dwg", "/a/1.dwg", "/a/2.dwg"}));
    QCOMPARE(ws.script, QStringLiteral("kept"));
    QCOMPARE(ws.scriptName, QStringLiteral("kept.scr"));

    // Another user's files are not this user's workspace.
    Workspace other;
    // The user name is the first part of each workspace file's name, so bob finds none of the
    // files written for alice above and his queue stays empty.
    loadMainWindow(m, other, f.services(QStringLiteral("bob")));
    QCOMPARE(other.queue, QStringList());
}

void tst_SettingsLoadSave::minimizedOrOutOfRangeGeometryKeepsStoredValues() {
    AppFixture f;
    for (auto [key, value] : std::initializer_list<std::pair<const char*, const char*>>{
             {"Left", "100"}, {"Top", "200"}, {"Width", "9000"}, {"Height", "7000"}})
        f.store->writeSetting(platform::kAppName, QStringLiteral("Startup"), QLatin1String(key), QLatin1String(value));
    Settings m;
    Workspace ws;
    // Loads first so that the members hold the stored geometry; a save that leaves the window's
    // values out then has these to write back.
    loadMainWindow(m, ws, f.services());

    MainWindowState st = stateOf(m, ws);
    // The flag alone has to protect the stored values here: -32000, 2400 and 500 all fit in 16
    // bits, so the range check would let them through.
    st.minimized = true;
    st.left = -32000; // where a minimized window is parked
    st.top = -32000;
    st.width = 2400;
    st.height = 500;
    QVERIFY(saveSettings(m, st, f.services()));
    QCOMPARE(stored(*f.store, "Startup", "Left"), QStringLiteral("100"));
    QCOMPARE(stored(*f.store, "Startup", "Width"), QStringLiteral("9000"));

    // A value that does not fit 16 bits is not taken; the rest is.
    st.minimized = false;
    // The window's values may carry fractions, and 1500.4 is stored as 1500.
    st.left = 1500.4;
    st.top = 250;
    // Above 32767, so Width keeps its stored 9000 while Height beside it moves to 7200. Each value
    // is judged on its own.
    st.width = 40000;
    st.height = 7200;
    // Below -32768, so the divider keeps 3600, the default it was loaded with. Neither refusal
    // brings up a message, as the last line of the test checks.
    st.tabsQueueDivider = -33000;
    QVERIFY(saveSettings(m, st, f.services()));
    QCOMPARE(stored(*f.store, "Startup", "Left"), QStringLiteral("1500"));
    QCOMPARE(stored(*f.store, "Startup", "Top"), QStringLiteral("250"));
    QCOMPARE(stored(*f.store, "Startup", "Width"), QStringLiteral("9000"));
    QCOMPARE(stored(*f.store, "Startup", "Height"), QStringLiteral("7200"));
    QCOMPARE(stored(*f.store, "Startup", "HDividerTop"), QStringLiteral("3600"));
    QCOMPARE(f.dialogs.shown().size(), 0);
}

void tst_SettingsLoadSave::resetDeletesAllButUserTags() {
    AppFixture f;
    // The same key goes into all four sections, so the check after the reset shows which sections
    // were emptied and which one was spared.
    for (const char* section : {"Startup", "Paths", "Programs", "UserTags"})
        f.store->writeSetting(platform::kAppName, QLatin1String(section), QStringLiteral("Probe"), QStringLiteral("x"));
    f.store->writeSetting(platform::kAppName, QStringLiteral("UserTags"), QStringLiteral("TAG1"),
                          QStringLiteral("ACME"));

    // Answering No must return false and delete nothing. The question is also checked for offering
    // No as its default, so that pressing Enter does not wipe the settings.
    f.dialogs.expect(kMessage, platform::Answer::No);
    QVERIFY(!resetSettingsStore(*f.store, f.dialogs));
    const platform::Message& q = f.dialogs.shown().first();
    QCOMPARE(q.text,
             QStringLiteral("By Pressing YES, you confirm that you want your Brixondel Registry settings reset."));
    QCOMPARE(q.buttons, platform::Buttons::YesNo);
    QCOMPARE(q.defaultAnswer, std::optional(platform::Answer::No));
    QCOMPARE(q.icon, platform::Icon::Warning);
    QCOMPARE(stored(*f.store, "Startup", "Probe"), QStringLiteral("x"));

    // The boxes are queued in the order they appear: first the question, then the notice that
    // follows the deletion. The call returns true only on this path.
    f.dialogs.expect(kMessage, platform::Answer::Yes);
    f.dialogs.expect(
        kMessage, platform::Answer::Ok,
        QStringLiteral("Reset Complete.... \r\n Brixondel will NOW SHUTDOWN ... THEN PLEASE RESTART BRIXONDEL!"));
    QVERIFY(resetSettingsStore(*f.store, f.dialogs));
    QCOMPARE(f.dialogs.shown().last().icon, platform::Icon::Warning);

    // Reopened so that the check reads what the reset left in storage.
    f.reopenStore();
    for (const char* section : {"Startup", "Paths", "Programs"})
        QCOMPARE(stored(*f.store, section, "Probe"), QStringLiteral("<none>"));
    QCOMPARE(stored(*f.store, "UserTags", "Probe"), QStringLiteral("x"));
    Settings m;
    Workspace ws;
    loadMainWindow(m, ws, f.services());
    // The index into userTags is the tag's own number: TAG1 is at 1, not at 0.
    QCOMPARE(m.userTags[1], QStringLiteral("ACME"));
    QCOMPARE(m.windowLeftTwips, qint16(520));
}

void tst_SettingsLoadSave::missingDataFolderReportsEachFileAndKeepsSettings() {
    AppFixture f;
    QVERIFY(QDir(f.app.path(QStringLiteral("DATA"))).removeRecursively());
    const QString title = QStringLiteral(" Error # 76 was generated by Brixondel.");
    const QString text = QStringLiteral(" Your ") + f.app.root() + platform::path::separator() +
                         QStringLiteral("DATA") + platform::path::separator() +
                         QStringLiteral(" path was removed or renamed... \r\nPlease recreate this directory or "
                                        "reinstall Brixondel");
    // One box for each of the three workspace files: the queue, the script and the script name. A
    // failure on the first does not end the save, so the same text comes three times.
    for (int i = 0; i < 3; ++i)
        f.dialogs.expect(title, platform::Answer::Ok, text);
    Settings m;
    m.windowLeftTwips = 640;
    MainWindowState st = stateOf(m, {});
    st.left = 640;
    QVERIFY(!saveSettings(m, st, f.services()));
    QCOMPARE(f.dialogs.pending(), 0);
    QCOMPARE(f.dialogs.shown().size(), 3);
    // The return value is false because of the files, yet the settings in the store were still
    // written: 640 is there, not the default.
    QCOMPARE(stored(*f.store, "Startup", "Left"), QStringLiteral("640"));
}

void tst_SettingsLoadSave::protectedFileIsReportedAndTheOthersWritten() {
    AppFixture f;
    // Only the script file is protected, and it has old content, so a write that got through would
    // show in the bytes below.
    const QString scr = f.app.write(QStringLiteral("DATA/alice-scr.tmp"), "old script\r\n");
    QCOMPARE(platform::fs::setReadOnly(scr, true), platform::FileError::None);
    f.dialogs.expect(QStringLiteral(" Error # 75 was generated by Brixondel."), platform::Answer::Ok,
                     QStringLiteral("File is write protected\r\n") + scr);
    Settings m;
    Workspace ws;
    ws.queue = QStringList{QStringLiteral("/j/a.dwg")};
    ws.script = QStringLiteral("new script");
    ws.scriptName = QStringLiteral("new.scr");
    QVERIFY(!saveSettings(m, stateOf(m, ws), f.services()));
    QCOMPARE(f.dialogs.pending(), 0);
    QCOMPARE(f.dataBytes(QStringLiteral("alice-list.tmp")), QByteArray("/j/a.dwg\r\n"));
    // A line break is added to the name in the file; loading takes it off again, as the round trip
    // above shows.
    QCOMPARE(f.dataBytes(QStringLiteral("alice-s.tmp")), QByteArray("new.scr\r\n"));
    QCOMPARE(f.dataBytes(QStringLiteral("alice-scr.tmp")), QByteArray("old script\r\n"));
    // Windows does not delete read-only files, so the flag comes off before the fixture goes away.
    platform::fs::setReadOnly(scr, false);
}

// The workspace files are replaced whole: whoever had the old file open still reads all of it, the
// new file is complete, and nothing half-written is left beside them. Windows replaces no file that
// another program holds open: there the save says so and the old file stays until it is let go.
void tst_SettingsLoadSave::interruptedSaveNeverLeavesHalfAFile() {
    AppFixture f;
    // 2000 entries make 52,890 bytes against 14 for the new queue, so a file cut short or
    // overwritten in place would be plain to see through the reader.
    QByteArray old;
    for (int i = 0; i < 2000; ++i)
        old += "/old/queue/entry-" + QByteArray::number(i) + ".dwg\r\n";
    f.app.write(QStringLiteral("DATA/alice-list.tmp"), old);
    QFile reader(f.data(QStringLiteral("alice-list.tmp")));
    // Opened before the save and read only after it; this order is what puts the replacement under
    // test.
    QVERIFY(reader.open(QIODevice::ReadOnly));

    Settings m;
    Workspace ws;
    ws.queue = QStringList{QStringLiteral("/new/one.dwg")};
#ifdef Q_OS_WIN
    f.dialogs.expect(QString(), platform::Answer::Ok,
                     QStringLiteral("Error 70 (Permission denied) in procedure SaveSettings of Form frmMain"));
    QVERIFY(!saveSettings(m, stateOf(m, ws), f.services()));
    QCOMPARE(f.dialogs.pending(), 0);
    QCOMPARE(reader.readAll(), old);
    // The reader above checks the open file, this line the one now found under the name; both must
    // still be the old queue.
    QCOMPARE(f.dataBytes(QStringLiteral("alice-list.tmp")), old);
    // Letting go of the file is all it takes: the same save now succeeds, and the checks after the
    // #endif hold on every platform.
    reader.close();
    QVERIFY(saveSettings(m, stateOf(m, ws), f.services()));
#else
    QVERIFY(saveSettings(m, stateOf(m, ws), f.services()));
    // Here the replacement succeeds at once, and the open handle goes on reading the content it
    // was opened on.
    QCOMPARE(reader.readAll(), old);
#endif
    QCOMPARE(f.dataBytes(QStringLiteral("alice-list.tmp")), QByteArray("/new/one.dwg\r\n"));
    // Hidden files are listed as well, so a temporary file with a leading dot would not slip by.
    // The two script files are there although the script is empty.
    QCOMPARE(QDir(f.app.path(QStringLiteral("DATA"))).entryList(QDir::Files | QDir::Hidden),
             QStringList({"alice-list.tmp", "alice-s.tmp", "alice-scr.tmp"}));
}

// Runs with a core application and no GUI. The moc file is included below because the Q_OBJECT
// class is declared in this source file, not in a header.
QTEST_GUILESS_MAIN(tst_SettingsLoadSave)
#include "tst_SettingsLoadSave.moc"
