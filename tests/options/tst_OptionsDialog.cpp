/*
 * Drives the options window and its folder and program pickers through Qt Test, and checks what
 * each action leaves in the widgets, in the fake main window's settings and flags, in the settings
 * store and in the recorded shell calls. A test builds a Fixture, sets members of host->m, calls
 * load() to make and fill the window, then edits and clicks. An expected message box is queued
 * before the action that raises it, and pending() at 0 afterwards shows that it came up. The
 * output folder picker is tested without an options window, directly over the fake host.
 */
#include "AppFixture.h"
#include "RecordingShell.h"
#include "base/Links.h"
#include "base/SettingsKeys.h"
#include "base/Version.h"
#include "options/AutoCadProgramPicker.h"
#include "options/BatchScriptFolderPicker.h"
#include "options/OptionsDialog.h"
#include "options/OptionsHost.h"
#include "options/OutputFolderPicker.h"
#include "options/ScriptLibraryFolderPicker.h"
#include "options/TextEditorProgramPicker.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/System.h"
#include "ui/DriveList.h"
#include "ui/FileList.h"
#include "ui/FolderList.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

using options::OptionsDialog;

namespace {

// The main window as far as the options window sees it, recording what it was asked to do.
class FakeHost : public options::OptionsHost {
public:
    // The services are copied here, so a pointer changed in the caller's struct afterwards does
    // not reach this host. Defaults go into the settings first, which leaves a test to set only
    // the members it is about.
    explicit FakeHost(const base::Services& s) : m_services(s), m_links(base::Links::defaults()) {
        base::settings::applyDefaults(m, s.dirs);
    }

    // Public so that a test can set members before the load and read them after OK. settings()
    // hands out this same object by reference, so the window's writes land here.
    base::Settings m;
    bool testRunEnabled = true;
    // Starts ticked so that a clearing can be seen.
    bool testRunChecked = true;
    QString scriptList;
    int formatRefills = 0;
    // Starts on a value other than the one a refill selects, so that a refill shows.
    QString outFormat = QStringLiteral("2004");
    bool lispMenus = true;
    int geometryResets = 0;
    bool preview = false;
    QString specFolder;
    QString selector = platform::path::systemDrive();
    bool ended = false;

    base::Settings& settings() override { return m; }
    const base::Services& services() const override { return m_services; }
    const base::Links& links() const override { return m_links; }
    // The two flags move independently: the enabled state follows each call, while the tick can
    // only be taken away. A call with (false, true) and then one with (true, false) ends enabled
    // and unticked.
    void setTestRunState(bool enabled, bool clear) override {
        testRunEnabled = enabled;
        if (clear)
            testRunChecked = false;
    }
    void setScriptListFolder(const QString& folder) override { scriptList = folder; }
    // A refill loses the selection, here by falling back to "Don't Change". The counter tells one
    // refill from several, which the text alone could not.
    void fillOutputFormats() override {
        ++formatRefills;
        outFormat = QStringLiteral("Don't Change");
    }
    void setLispMenusEnabled(bool enabled) override { lispMenus = enabled; }
    void resetMainWindowGeometry() override { ++geometryResets; }
    bool previewVisible() const override { return preview; }
    void hidePreview() override { preview = false; }
    // Worked out from the selector folder, so a test sets one member and the drive and the folder
    // cannot disagree.
    QString selectorDrive() const override { return platform::path::root(selector); }
    QString selectorFolder() const override { return selector; }
    void setOutputFolder(const QString& folder) override { specFolder = folder; }
    void endWithoutSaving() override { ended = true; }

private:
    base::Services m_services;
    base::Links m_links;
};

// An options window over a fake main window, a throw-away store and scripted boxes.
struct Fixture {
    // The order of the members matters, as they are destroyed from the last to the first: the
    // window goes before the host it was built over, and the host before the shell and the app its
    // services come from.
    AppFixture app;
    RecordingShell shell;
    base::Services services;
    std::unique_ptr<FakeHost> host;
    std::unique_ptr<OptionsDialog> dlg;

    Fixture() {
        services = app.services();
        // The recording shell has to be in place before the host is made, because the host keeps
        // its own copy of the services.
        services.shell = &shell;
        host = std::make_unique<FakeHost>(services);
    }
    // The main window's load: members set by the test first, then the window filled from them.
    OptionsDialog& load() {
        // A second call replaces the window, and a reference returned by the first is then
        // dangling. The host stays, with its settings and counters.
        dlg = std::make_unique<OptionsDialog>(*host);
        dlg->loadFromSettings();
        return *dlg;
    }
    // A key that was never written reads as "<unset>", which keeps it apart from a key stored with
    // an empty value.
    QString stored(const char* section, const char* key) const {
        return app.store->readSetting(platform::kAppName, QLatin1String(section), QLatin1String(key),
                                      QStringLiteral("<unset>"));
    }
};

// The file name of the program of programFolder: on Windows a program is named by its ".exe"
// ending, elsewhere by the right to run it.
QString programName() {
    return platform::fs::programsEndInExe() ? QStringLiteral("cad.exe") : QStringLiteral("cad");
}

// A folder with a program and a text file in it.
QString programFolder(AppFixture& app) {
    // An empty result means that one of the files could not be created. Both files stay empty
    // inside, since the tests tell them apart by name or permission, not by content.
    const QString folder = app.folder(QStringLiteral("cad/bin"));
    QFile program(platform::path::join(folder, programName()));
    if (!program.open(QIODevice::WriteOnly))
        return {};
    // The owner's right to run is what makes this a program where names carry no ".exe"; the text
    // file below is not given it.
    program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile text(platform::path::join(folder, QStringLiteral("readme.txt")));
    if (!text.open(QIODevice::WriteOnly))
        return {};
    return folder;
}

// A drive that does not answer: a drive letter no volume has (Windows), a mount point that is not
// there (elsewhere).
QString silentDrive() {
#ifdef Q_OS_WIN
    const QStringList drives = platform::fs::drives();
    for (char letter = 'Y'; letter > 'C'; --letter) {
        const QString drive = QLatin1Char(letter) + QStringLiteral(":\\");
        if (!drives.contains(drive, Qt::CaseInsensitive))
            return drive;
    }
#endif
    return QStringLiteral("/no/such/drive");
}

// The folder a file-manager request shows: on Windows the Explorer command line names it, elsewhere
// the desktop's file manager is asked for it. Anything else gives a text that names no folder.
QString exploredFolder(const RecordingShell::Call& call) {
#ifdef Q_OS_WIN
    // The blank at the end belongs to the prefix. The folder is whatever follows it, so "/n,/e,
    // C:\cad" gives "C:\cad".
    const QString options = QStringLiteral("/n,/e, ");
    if (call.kind == QLatin1String("start") && call.target == QLatin1String("explorer.exe") &&
        call.parameters.startsWith(options))
        return call.parameters.mid(options.size());
#else
    if (call.kind == QLatin1String("folder"))
        return call.target;
#endif
    // Carrying the recorded call in the text lets a failed comparison print what was asked for
    // instead.
    return QStringLiteral("<no file manager: %1 %2 %3>").arg(call.kind, call.target, call.parameters);
}

// Clicks a file of a picker's file list.
void clickFile(ui::FileList* list, const QString& name) {
    // QVERIFY leaves only the function it stands in. If the name is missing, the test is marked as
    // failed, but the caller goes on with its next line.
    const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
    QVERIFY(!found.isEmpty());
    // A click is played in two halves: the item becomes the current one, then the signal goes out
    // with the same name. Keep both, so that the list's state and the signal agree.
    list->setCurrentItem(found.first());
    emit list->fileClicked(name);
}

const QString kSwitchesText = QStringLiteral("Switch box must be blank, or contain a valid Switch with Parameter."
                                             "\r\n\r\n(See AutoCAD's help for more information on this feature)");

} // namespace

// Qt Test calls the private slots, and a slot ending in _data supplies the rows for the slot of
// the same name without the ending. Each test builds its own Fixture, once per row, so no
// settings, boxes or shell calls carry over from one run to the next.
class tst_OptionsDialog : public QObject {
    Q_OBJECT

private slots:
    void alternatePathQuestion_data();
    void alternatePathQuestion();
    void emptyBoxesTakeTheirDefaults();
    void okRefused_data();
    void okRefused();
    void ltModeDrivesTestRunMenusAndCaptions();
    void clearingMetaClearsLiveUpdate();
    void switchesCheckedOnLeaving_data();
    void switchesCheckedOnLeaving();
    void resetButtons();
    void resetOfTheStore_data();
    void resetOfTheStore();
    void tesselLink();
    void autoCADPicker_data();
    void autoCADPicker();
    void pickersAreMadeOnceAndReopenWhereLeft();
    void supportFolderPicker_data();
    void supportFolderPicker();
    void textEditorPicker();
    void outputFolderPicker();
    void driveNotResponding();
};

void tst_OptionsDialog::alternatePathQuestion_data() {
    QTest::addColumn<platform::Answer>("answer");
    QTest::addColumn<qint16>("defaultPath");
    QTest::addColumn<QString>("output");
    // The casts are needed: Qt Test wants a row's value to have exactly the type of its column,
    // and a plain 1 is an int.
    QTest::newRow("No: back to the normal path") << platform::Answer::No << qint16(1) << QStringLiteral("/acad/n.scr");
    QTest::newRow("Yes: the alternate path") << platform::Answer::Yes << qint16(0) << QStringLiteral("/net/a.scr");
}

// Starts with the alternate path active, so that OK has to ask. No must turn the choice to 1 and
// make "/acad/n.scr" the active path; Yes must leave 0 and "/net/a.scr".
void tst_OptionsDialog::alternatePathQuestion() {
    QFETCH(platform::Answer, answer);
    QFETCH(qint16, defaultPath);
    QFETCH(QString, output);
    Fixture f;
    f.host->m.useDefaultScriptPath = 0;
    f.host->m.defaultBatchScriptPath = QStringLiteral("/acad/n.scr");
    f.host->m.otherBatchScriptPath = QStringLiteral("/net/a.scr");
    // The active path starts as the alternate one, so the No row passes only if OK really rewrites
    // it.
    f.host->m.batchScriptPath = f.host->m.otherBatchScriptPath;
    OptionsDialog& w = f.load();
    QVERIFY(w.otherBatchScriptRadio->isChecked());

    f.app.dialogs.expect(QStringLiteral("Really?"), answer,
                         QStringLiteral("Your Alternate Output path has been selected as active, are you sure?"));
    // The window is never shown here. click() works on a hidden button as long as the button is
    // enabled, and most tests rely on that.
    w.okButton->click();
    QCOMPARE(f.app.dialogs.pending(), 0);
    const platform::Message& q = f.app.dialogs.shown().first();
    QCOMPARE(q.buttons, platform::Buttons::YesNo);
    QCOMPARE(q.icon, platform::Icon::Question);
    // With No as the default, confirming the box without choosing goes back to the normal path.
    QCOMPARE(q.defaultAnswer, std::optional<platform::Answer>(platform::Answer::No));

    QCOMPARE(w.result(), int(QDialog::Accepted));
    QCOMPARE(f.host->m.useDefaultScriptPath, defaultPath);
    QCOMPARE(f.host->m.batchScriptPath, output);
    QCOMPARE(w.defaultBatchScriptRadio->isChecked(), defaultPath == 1);
    // Both paths are stored whatever the answer was; the answer only decides which one is active.
    QCOMPARE(f.stored("Paths", "OutputNorm"), QStringLiteral("/acad/n.scr"));
    QCOMPARE(f.stored("Paths", "OutputAlt"), QStringLiteral("/net/a.scr"));
    // The choice itself reaches the store with the main window's save, from the member.
    QCOMPARE(f.stored("Startup", "OutputToDefaultPath"), QStringLiteral("<unset>"));
}

void tst_OptionsDialog::emptyBoxesTakeTheirDefaults() {
    Fixture f;
    f.host->m.outputFormat = QStringLiteral("2004");
    OptionsDialog& w = f.load();
    // The loaded limit of 5 differs from the 10 that OK puts into an empty box, so a 10 further
    // down cannot be the old value coming back. For the delay both values are 2000.
    QCOMPARE(w.openManyLimitEdit->text(), QStringLiteral("5"));
    QCOMPARE(w.delayEdit->text(), QStringLiteral("2000"));
    QVERIFY(!w.delayEdit->isReadOnly());
    w.openManyLimitEdit->clear();
    w.delayEdit->clear();
    w.textEditorEdit->setText(QStringLiteral("gedit"));
    w.openMethodRadios[3]->setChecked(true);
    w.autoSortRadios[2]->setChecked(true);

    w.okButton->click();
    QCOMPARE(f.app.dialogs.shown().size(), 0);
    // The fallback has to show up in three places: the box itself, the store and the host's
    // settings.
    QCOMPARE(w.openManyLimitEdit->text(), QStringLiteral("10"));
    QCOMPARE(w.delayEdit->text(), QStringLiteral("2000"));
    QCOMPARE(f.stored("Startup", "ResourceFileLimit"), QStringLiteral("10"));
    QCOMPARE(f.stored("Startup", "Delay"), QStringLiteral("2000"));
    QCOMPARE(f.host->m.openManyLimit, qint16(10));
    QCOMPARE(f.host->m.delayMs, QStringLiteral("2000"));

    // The rest of the writes, and the main window's parts of OK.
    QCOMPARE(f.stored("Programs", "TextEditor"), QStringLiteral("gedit"));
    // The index of the ticked radio button is what gets stored, so the button at [3] gives "3".
    QCOMPARE(f.stored("Startup", "LoadMethod_Open"), QStringLiteral("3"));
    QCOMPARE(f.stored("Startup", "AutoSortType"), QStringLiteral("2"));
    // With no folder of the user's own chosen, the standard scripts folder is written as the path
    // and is also handed to the main window's script list.
    QCOMPARE(f.stored("Paths", "SCRIPTSPathOption"), QStringLiteral("False"));
    QCOMPARE(f.stored("Paths", "SCRIPTSPath"), f.app.app.dirs().scripts());
    QCOMPARE(f.host->scriptList, f.app.app.dirs().scripts());
    // One OK must refill the output formats exactly once.
    QCOMPARE(f.host->formatRefills, 1);
    QCOMPARE(f.host->outFormat, QStringLiteral("Don't Change"));
}

// Each row makes OK refuse for one reason. The message column also decides whether a box is
// queued, so a row that is refused silently must leave it empty.
void tst_OptionsDialog::okRefused_data() {
    QTest::addColumn<bool>("other");
    QTest::addColumn<QString>("scriptDir");
    QTest::addColumn<QString>("fileLimit");
    QTest::addColumn<QString>("message"); // empty: refused without a word
    QTest::newRow("Other with an empty folder") << true << QString() << QStringLiteral("5") << QString();
    QTest::newRow("Other naming a missing folder")
        << true << QStringLiteral("/no/such/folder") << QStringLiteral("5")
        << QStringLiteral("The folder \"/no/such/folder\" does not exist.\rPlease select another location for your "
                          "User Scripts.");
    // The limit is kept as a qint16, whose largest value is 32767, so 40000 would not fit.
    QTest::newRow("file limit past 16 bits")
        << false << QString() << QStringLiteral("40000")
        << QStringLiteral("The number of files must be a whole number from 0 to 32767.");
}

// A refusal must leave nothing half done. The first part checks that neither the settings nor the
// store changed; the second corrects the input in the same window, which must still be usable
// after the refusal.
void tst_OptionsDialog::okRefused() {
    QFETCH(bool, other);
    QFETCH(QString, scriptDir);
    QFETCH(QString, fileLimit);
    QFETCH(QString, message);
    Fixture f;
    OptionsDialog& w = f.load();
    w.scriptFolderRadios[other ? 1 : 0]->setChecked(true);
    w.scriptLibraryFolderEdit->setText(scriptDir);
    w.openManyLimitEdit->setText(fileLimit);
    // This value is valid and serves as a probe: if it turned up in the settings or the store
    // after the refusal, OK would have started writing before it had checked everything.
    w.autoCadProgramEdit->setText(QStringLiteral("/opt/cad/bin/cad"));
    if (!message.isEmpty())
        f.app.dialogs.expect(QStringLiteral("Brixondel Alert"), platform::Answer::Ok, message);

    w.okButton->click();
    QCOMPARE(f.app.dialogs.pending(), 0);
    QCOMPARE(f.app.dialogs.shown().size(), message.isEmpty() ? 0 : 1);
    // QDialog starts with a result of 0, which is also Rejected, so this shows that OK has not
    // accepted the window.
    QCOMPARE(w.result(), int(QDialog::Rejected));
    QCOMPARE(f.host->m.autoCadProgram, QString());
    QCOMPARE(f.stored("Paths", "AutoCADEXE"), QStringLiteral("<unset>"));
    QCOMPARE(f.host->formatRefills, 0);

    // An existing folder goes through.
    w.scriptLibraryFolderEdit->setText(f.app.folder(QStringLiteral("mine")));
    // The largest limit allowed, to show that the upper end of the range is included.
    w.openManyLimitEdit->setText(QStringLiteral("32767"));
    w.okButton->click();
    QCOMPARE(w.result(), int(QDialog::Accepted));
    QCOMPARE(f.host->m.openManyLimit, qint16(32767));
    // In the rows with Other the folder "mine" is used. In the file limit row the same text is in
    // the box but is ignored, and the script list gets the standard folder. The store holds the
    // choice as the words "True" and "False", not as 1 and 0.
    QCOMPARE(f.host->m.useOwnScriptLibraryFolder, other);
    QCOMPARE(f.stored("Paths", "SCRIPTSPathOption"), other ? QStringLiteral("True") : QStringLiteral("False"));
    QCOMPARE(f.host->scriptList, other ? f.app.folder(QStringLiteral("mine")) : f.app.app.dirs().scripts());
}

// Follows the LT box through its two stages: the captions change with the click, while the test
// run, the menus and the stored value wait for OK. A second fixture then checks the state straight
// after a load.
void tst_OptionsDialog::ltModeDrivesTestRunMenusAndCaptions() {
    Fixture f;
    OptionsDialog& w = f.load();
    // Until the box changes, the design captions stay.
    QCOMPARE(w.openMethodRadios[0]->text(), QStringLiteral("Use \"OPEN...\" (with DBMOD)"));
    QCOMPARE(w.openMethodRadios[1]->text(), QStringLiteral("Use \"RECOVER...\" (with DBMOD)"));
    QVERIFY(f.host->lispMenus);

    w.autoCadLtCheckBox->click();
    QCOMPARE(w.openMethodRadios[0]->text(), QStringLiteral("Use OPEN"));
    QCOMPARE(w.openMethodRadios[1]->text(), QStringLiteral("Use RECOVER"));
    QVERIFY(f.host->lispMenus); // only OK applies it
    w.okButton->click();
    QCOMPARE(f.host->m.autoCadLt, true);
    QCOMPARE(f.stored("Startup", "LT"), QStringLiteral("1"));
    // Going to LT both disables the test run and unticks it, so both flags of setTestRunState()
    // have to arrive as true to the fake's effect: disabled and cleared.
    QVERIFY(!f.host->testRunEnabled);
    QVERIFY(!f.host->testRunChecked);
    QVERIFY(!f.host->lispMenus);

    w.autoCadLtCheckBox->click();
    // Leaving LT does not bring the design captions back: the quotes and dots are gone and only
    // "(with DBMOD)" returns.
    QCOMPARE(w.openMethodRadios[0]->text(), QStringLiteral("Use OPEN (with DBMOD)"));
    QCOMPARE(w.openMethodRadios[1]->text(), QStringLiteral("Use RECOVER (with DBMOD)"));
    w.okButton->click();
    QCOMPARE(f.stored("Startup", "LT"), QStringLiteral("0"));
    QVERIFY(f.host->testRunEnabled);
    QVERIFY(!f.host->testRunChecked); // stays cleared until the user ticks it
    QVERIFY(f.host->lispMenus);

    // A stored LT comes up ticked, with the LT captions and the menus off.
    Fixture lt;
    lt.host->m.autoCadLt = 1;
    OptionsDialog& w2 = lt.load();
    QVERIFY(w2.autoCadLtCheckBox->isChecked());
    QCOMPARE(w2.openMethodRadios[0]->text(), QStringLiteral("Use OPEN"));
    QVERIFY(!lt.host->lispMenus);
}

void tst_OptionsDialog::clearingMetaClearsLiveUpdate() {
    Fixture f;
    // Live update depends on the meta commands, so both start on. Auto-sort starts off, to show
    // that its radio buttons are disabled by the load.
    f.host->m.metaCommandsEnabled = 1;
    f.host->m.metaCommandsLive = 1;
    f.host->m.autoSort = 0;
    OptionsDialog& w = f.load();
    QVERIFY(w.liveMetaCheckBox->isChecked());
    QVERIFY(w.liveMetaCheckBox->isEnabled());
    QVERIFY(!w.autoSortRadios[0]->isEnabled());

    w.metaCommandsCheckBox->click();
    QVERIFY(!w.liveMetaCheckBox->isChecked());
    QVERIFY(!w.liveMetaCheckBox->isEnabled());
    // Ticking the meta commands again makes live update available but does not tick it: the
    // earlier choice is lost, not remembered.
    w.metaCommandsCheckBox->click();
    QVERIFY(w.liveMetaCheckBox->isEnabled());
    QVERIFY(!w.liveMetaCheckBox->isChecked());

    w.autoSortCheckBox->click();
    for (QRadioButton* b : w.autoSortRadios)
        QVERIFY(b->isEnabled());

    w.okButton->click();
    // The stored pair matches what the window shows: meta commands on again, live update off.
    QCOMPARE(f.stored("Startup", "METAEnabled"), QStringLiteral("1"));
    QCOMPARE(f.stored("Startup", "METAImmediate"), QStringLiteral("0"));
    QCOMPARE(f.stored("Startup", "AutoSortEnabled"), QStringLiteral("1"));
}

void tst_OptionsDialog::switchesCheckedOnLeaving_data() {
    QTest::addColumn<QString>("switches");
    QTest::addColumn<bool>("refused");
    QTest::newRow("blank") << QString() << false;
    QTest::newRow("a switch") << QStringLiteral("/p \"f:\\extra\\acad_set\\ed-map.arg\"") << false;
    // The text is a valid switch apart from its leading blank, so this row also shows that the box
    // is not trimmed before it is checked.
    QTest::newRow("starts with a blank") << QStringLiteral(" /p x") << true;
    QTest::newRow("starts with a letter") << QStringLiteral("x") << true;
}

// The check runs when the switches box loses the focus, so unlike the other tests this one needs a
// shown, active window and real focus changes.
void tst_OptionsDialog::switchesCheckedOnLeaving() {
    QFETCH(QString, switches);
    QFETCH(bool, refused);
    Fixture f;
    OptionsDialog& w = f.load();
    w.show();
    // Until the window is active no widget in it can hold the focus, and the box could not be
    // left.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.switchesEdit->setFocus();
    QTRY_VERIFY(w.switchesEdit->hasFocus());
    w.switchesEdit->setText(switches);
    // Queued before the focus moves, because moving it is what sets off the refusal.
    if (refused)
        f.app.dialogs.expect(QStringLiteral("Brixondel"), platform::Answer::Ok, kSwitchesText);

    w.autoCadProgramEdit->setFocus(Qt::TabFocusReason);
    // OK pressed while the refusal is on its way does nothing.
    w.okButton->click();
    // An accepted text lets OK close the window; a refused one must keep it open although OK was
    // clicked.
    QCOMPARE(w.isVisible(), refused);
    // The box does not have to be up yet when click() returns, so the count is waited for.
    QTRY_COMPARE(f.app.dialogs.shown().size(), refused ? 1 : 0);
    QCOMPARE(f.app.dialogs.pending(), 0);
    if (refused) {
        QCOMPARE(f.app.dialogs.shown().first().icon, platform::Icon::Warning);
        // After the refusal the focus goes back to the switches box, so the user can correct the
        // text, and nothing has reached the settings.
        QTRY_VERIFY(w.switchesEdit->hasFocus());
        QCOMPARE(f.host->m.autoCadSwitches, QString());
    } else {
        QCOMPARE(f.host->m.autoCadSwitches, switches);
    }
}

void tst_OptionsDialog::resetButtons() {
    Fixture f;
    // Seeded with 77, a value that none of the resets writes, so a key left untouched would show.
    for (const char* key : {"SCREditLeft", "SCREditTop", "QPLeft", "QPQueueHeight", "DWGPreviewTop"})
        f.app.store->writeSetting(platform::kAppName, QStringLiteral("Startup"), QLatin1String(key),
                                  QStringLiteral("77"));
    f.host->preview = true;
    OptionsDialog& w = f.load();

    w.resetScriptEditorButton->click();
    QCOMPARE(f.stored("Startup", "SCREditLeft"), QStringLiteral("0"));
    QCOMPARE(f.stored("Startup", "SCREditTop"), QStringLiteral("0"));

    w.resetQuickPicksButton->click();
    // Two prefixes with four endings make eight keys, for example "QPQueue" and "Height" give
    // "QPQueueHeight". The joined text is a temporary, which lives until stored() has returned.
    for (const char* prefix : {"QP", "QPQueue"}) {
        const QByteArray p(prefix);
        QCOMPARE(f.stored("Startup", p + "Left"), QStringLiteral("1000"));
        QCOMPARE(f.stored("Startup", p + "Top"), QStringLiteral("1000"));
        QCOMPARE(f.stored("Startup", p + "Width"), QStringLiteral("1890"));
        QCOMPARE(f.stored("Startup", p + "Height"), QStringLiteral("4110"));
    }

    w.resetPreviewButton->click();
    // Resetting the preview position also hides a preview that is open.
    QVERIFY(!f.host->preview);
    QCOMPARE(f.stored("Startup", "DWGPreviewLeft"), QStringLiteral("1000"));
    QCOMPARE(f.stored("Startup", "DWGPreviewTop"), QStringLiteral("1000"));

    // This reset goes to the host instead of the store, so the fake's counter is what shows it.
    w.resetMainWindowButton->click();
    QCOMPARE(f.host->geometryResets, 1);
    QCOMPARE(f.app.dialogs.shown().size(), 0);
}

void tst_OptionsDialog::resetOfTheStore_data() {
    QTest::addColumn<platform::Answer>("answer");
    QTest::newRow("Yes") << platform::Answer::Yes;
    QTest::newRow("No") << platform::Answer::No;
}

void tst_OptionsDialog::resetOfTheStore() {
    QFETCH(platform::Answer, answer);
    const bool yes = answer == platform::Answer::Yes;
    Fixture f;
    f.app.store->writeSetting(platform::kAppName, QStringLiteral("Startup"), QStringLiteral("LT"), QStringLiteral("1"));
    // Lies outside the section being reset: the user's tags must survive a Yes as well as a No.
    f.app.store->writeSetting(platform::kAppName, QStringLiteral("UserTags"), QStringLiteral("TAG1"),
                              QStringLiteral("X"));
    OptionsDialog& w = f.load();
    // Yes leads to a second box after the question. It is queued for that answer only, since for
    // No it would never come up and pending() would stay at 1.
    f.app.dialogs.expect(QStringLiteral("Brixondel Message"), answer);
    if (yes)
        f.app.dialogs.expect(QStringLiteral("Brixondel Message"));

    w.resetSettingsButton->click();
    QCOMPARE(f.app.dialogs.pending(), 0);
    // Only a Yes may end the program, and it does so by the way that does not save.
    QCOMPARE(f.host->ended, yes);
    QCOMPARE(f.stored("Startup", "LT"), yes ? QStringLiteral("<unset>") : QStringLiteral("1"));
    QCOMPARE(f.stored("UserTags", "TAG1"), QStringLiteral("X"));
}

void tst_OptionsDialog::tesselLink() {
    Fixture f;
    OptionsDialog& w = f.load();
    QCOMPARE(w.tesselInfoLabel->text().contains(QStringLiteral("(what is this?)")), true);
    // The signal is sent by hand, which spares the test from finding the link's position inside
    // the label.
    emit w.tesselInfoLabel->linkActivated(QStringLiteral("tessel"));
    QCOMPARE(f.shell.calls.size(), 1);
    QCOMPARE(f.shell.calls.first().kind, QStringLiteral("url"));
    // The address opened comes from the host's links and not from the text the signal carries. The
    // fake host is built on the same defaults.
    QCOMPARE(f.shell.calls.first().target, base::Links::defaults().tesselInfo);
}

void tst_OptionsDialog::autoCADPicker_data() {
    QTest::addColumn<platform::Answer>("answer");
    QTest::newRow("Yes: the output path follows") << platform::Answer::Yes;
    QTest::newRow("No: the output path stays") << platform::Answer::No;
}

// Takes a program through the picker, then answers the question whether the output path should
// follow it. The options window's boxes change at once, but the settings must stay as they were.
void tst_OptionsDialog::autoCADPicker() {
    QFETCH(platform::Answer, answer);
    Fixture f;
    const QString folder = programFolder(f.app);
    QVERIFY(!folder.isEmpty());
    f.host->m.defaultBatchScriptPath = QStringLiteral("/old/brixondel.scr");
    OptionsDialog& w = f.load();
    options::AutoCadProgramPicker* p = w.autoCadProgramPicker();
    p->show();
    QVERIFY(p->folderList->setPath(folder));
    // The file list follows the folder list by itself; only the folder list was given a path.
    QCOMPARE(p->fileList->path(), folder);
    QVERIFY(!p->okButton->isEnabled());
    if (platform::fs::programsEndInExe()) {
        // Programs are the ".EXE" files, and the list shows no others.
        QVERIFY(p->fileList->findItems(QStringLiteral("readme.txt"), Qt::MatchExactly).isEmpty());
    } else {
        // Any program may be picked, not only one ending in ".EXE"; a text file may not.
        clickFile(p->fileList, QStringLiteral("readme.txt"));
        QVERIFY(!p->okButton->isEnabled());
    }
    clickFile(p->fileList, programName());
    QVERIFY(p->okButton->isEnabled());

    // The question comes from the picker's OK, so the answer has to be waiting before that click.
    f.app.dialogs.expect(QStringLiteral("Brixondel"), answer,
                         QStringLiteral("Would you like your \"Batch Script Output Path (brixondel.scr)\" location "
                                        "set automatically?"));
    p->okButton->click();
    QCOMPARE(f.app.dialogs.pending(), 0);
    QCOMPARE(f.app.dialogs.shown().first().icon, platform::Icon::Warning);
    QCOMPARE(w.autoCadProgramEdit->text(), platform::path::join(folder, programName()));
    // Yes puts SUPPORT and the file name below the program's folder, so a program in cad/bin gives
    // cad/bin/SUPPORT/brixondel.scr. programFolder() makes no such folder, so the path is put
    // together without needing it to exist.
    QCOMPARE(w.defaultBatchScriptEdit->text(),
             answer == platform::Answer::Yes
                 ? platform::path::join(platform::path::join(folder, QStringLiteral("SUPPORT")),
                                        QStringLiteral("brixondel.scr"))
                 : QStringLiteral("/old/brixondel.scr"));
    QVERIFY(!p->isVisible());
    // Nothing is taken before OK of the options window.
    QCOMPARE(f.host->m.autoCadProgram, QString());

    // A new folder has no file picked.
    p->folderList->setPath(f.app.app.root());
    QVERIFY(!p->okButton->isEnabled());
}

void tst_OptionsDialog::pickersAreMadeOnceAndReopenWhereLeft() {
    Fixture f;
    const QString first = f.app.folder(QStringLiteral("scripts-a"));
    f.host->m.scriptLibraryFolder = QStringLiteral("/unchanged");
    OptionsDialog& w = f.load();

    options::ScriptLibraryFolderPicker* seen = nullptr;
    // Both flags start opposite to what is expected of them, so they fail the checks below if the
    // timer's code never runs.
    bool okAtFirst = true;
    bool okAfterChange = false;
    // The browse button does not return while the picker is open, so the steps inside it are
    // queued first and run from the picker's own event loop. The locals taken by reference are
    // still alive then, because the click is still waiting in this function.
    QTimer::singleShot(0, &w, [&] {
        seen = w.scriptLibraryFolderPicker();
        okAtFirst = seen->okButton->isEnabled();
        seen->folderList->setPath(first);
        okAfterChange = seen->okButton->isEnabled();
        // Something has to hide the picker, or the browse click below would never return.
        seen->cancelButton->click();
    });
    w.browseScriptLibraryButton->click(); // modal: returns once the picker is hidden
    QVERIFY(seen);
    // OK stays off until the folder is changed.
    QVERIFY(!okAtFirst);
    QVERIFY(okAfterChange);
    // Cancel keeps the box as it was, although the picker had already moved to another folder.
    QCOMPARE(w.scriptLibraryFolderEdit->text(), QStringLiteral("/unchanged"));

    QString reopenedAt;
    options::ScriptLibraryFolderPicker* again = nullptr;
    QTimer::singleShot(0, &w, [&] {
        again = w.scriptLibraryFolderPicker();
        reopenedAt = again->folderList->path();
        // No folder is changed this time, yet OK has to work: the picker reopens at the folder it
        // was left in, and that folder can be taken as it stands.
        again->okButton->click();
    });
    w.browseScriptLibraryButton->click();
    QCOMPARE(again, seen);
    QCOMPARE(reopenedAt, first);
    QCOMPARE(w.scriptLibraryFolderEdit->text(), first);
    // Counting the children also catches a second picker that was made but not returned.
    QCOMPARE(w.findChildren<options::ScriptLibraryFolderPicker*>().size(), 1);
}

void tst_OptionsDialog::supportFolderPicker_data() {
    QTest::addColumn<bool>("normal");
    QTest::newRow("normal output path") << true;
    QTest::newRow("alternate output path") << false;
}

// One picker serves both output paths: the radio button that is ticked decides which box gets the
// result, and the other box must keep its text.
void tst_OptionsDialog::supportFolderPicker() {
    QFETCH(bool, normal);
    Fixture f;
    const QString support = f.app.folder(QStringLiteral("cad/SUPPORT"));
    OptionsDialog& w = f.load();
    (normal ? w.defaultBatchScriptRadio : w.otherBatchScriptRadio)->setChecked(true);
    // Short markers, so that a box written by mistake is noticed.
    w.defaultBatchScriptEdit->setText(QStringLiteral("n"));
    w.otherBatchScriptEdit->setText(QStringLiteral("a"));
#ifdef Q_OS_WIN
    const QString program = platform::path::systemDrive() + QStringLiteral("Program Files\\Cad\\cad.exe");
#else
    const QString program = QStringLiteral("/opt/cad/bin/cad");
#endif
    // Filled in before the picker is asked for, as the picker takes its starting drive from this
    // box. The program need not exist, since only its root is used: "/opt/cad/bin/cad" gives "/".
    w.autoCadProgramEdit->setText(program);
    options::BatchScriptFolderPicker* p = w.batchScriptFolderPicker();
    // The program's drive (the root, elsewhere than Windows).
    QCOMPARE(p->driveList->drive(), platform::path::root(program));
    QCOMPARE(p->folderList->path(), platform::path::root(program));
    // findChild() without a name returns the first label it finds, so this relies on the picker's
    // explanation being that label.
    QVERIFY(p->findChild<QLabel*>()->text().contains(QStringLiteral("SUPPORT directory")));

    p->folderList->setPath(support);
    p->explorerButton->click();
    QCOMPARE(f.shell.calls.size(), 1);
    QCOMPARE(exploredFolder(f.shell.calls.first()), support);

    p->show();
    p->okButton->click();
    QVERIFY(!p->isVisible());
    // The user picks a folder, but the box takes a file: the script's fixed name is added to the
    // folder.
    const QString file = platform::path::join(support, QStringLiteral("brixondel.scr"));
    QCOMPARE(w.defaultBatchScriptEdit->text(), normal ? file : QStringLiteral("n"));
    QCOMPARE(w.otherBatchScriptEdit->text(), normal ? QStringLiteral("a") : file);
}

void tst_OptionsDialog::textEditorPicker() {
    Fixture f;
    const QString folder = programFolder(f.app);
    OptionsDialog& w = f.load();
    options::TextEditorProgramPicker* p = w.textEditorProgramPicker();
    p->show();
    p->folderList->setPath(folder);
    // Removes any current item, so that OK really has nothing picked.
    p->fileList->setCurrentRow(-1);
    p->okButton->click(); // no file picked: nothing to take
    QVERIFY(p->isVisible());
    // The box still holds the default editor put there by the load.
    QCOMPARE(w.textEditorEdit->text(), platform::defaultTextEditor());

    // A file that is no program is not taken either, by OK or by a double click; where programs
    // are the ".EXE" files, the list shows no other.
    if (platform::fs::programsEndInExe()) {
        QVERIFY(p->fileList->findItems(QStringLiteral("readme.txt"), Qt::MatchExactly).isEmpty());
    } else {
        const QList<QListWidgetItem*> text = p->fileList->findItems(QStringLiteral("readme.txt"), Qt::MatchExactly);
        QVERIFY(!text.isEmpty());
        p->fileList->setCurrentItem(text.first());
        p->okButton->click();
        emit p->fileList->fileActivated(QStringLiteral("readme.txt"));
        QVERIFY(p->isVisible());
        QCOMPARE(w.textEditorEdit->text(), platform::defaultTextEditor());
    }

    const QList<QListWidgetItem*> found = p->fileList->findItems(programName(), Qt::MatchExactly);
    QVERIFY(!found.isEmpty());
    p->fileList->setCurrentItem(found.first());
    // Both the current item and the name in the signal point to the program, as they would after a
    // real double click. The picker closes without a click on OK.
    emit p->fileList->fileActivated(programName()); // a double click acts as OK
    QVERIFY(!p->isVisible());
    QCOMPARE(w.textEditorEdit->text(), platform::path::join(folder, programName()));
}

void tst_OptionsDialog::outputFolderPicker() {
    Fixture f;
    f.host->selector = f.app.folder(QStringLiteral("drawings"));
    const QString out = f.app.folder(QStringLiteral("drawings/out"));
    options::OutputFolderPicker p(*f.host);
    // The picker opens at the folder the main window's selector shows.
    QCOMPARE(p.folderList->path(), f.host->selector);
    p.folderList->setPath(out);
    p.show();
    p.okButton->click();
    QVERIFY(!p.isVisible());
    // The host receives the folder in its withSeparator() form, not as the bare path that the
    // folder list was given.
    QCOMPARE(f.host->specFolder, platform::path::withSeparator(out));
}

// Chooses a drive that does not answer and expects one alert, after which the picker has to stand
// on a drive that works.
void tst_OptionsDialog::driveNotResponding() {
    Fixture f;
    f.host->selector = f.app.folder(QStringLiteral("drawings"));
    options::OutputFolderPicker p(*f.host);
    const QString system = platform::path::systemDrive();
    // The list is replaced so that the positions are known: 0 is the system drive and 1 the silent
    // one, which the signal below selects.
    p.driveList->setDrives({system, silentDrive()});
    f.app.dialogs.expect(QStringLiteral("Brixondel Alert"), platform::Answer::Ok,
                         QStringLiteral("That Drive is not responding...\rPlease select another drive!"));
    emit p.driveList->activated(1);
    QCOMPARE(f.app.dialogs.pending(), 0);
    QCOMPARE(p.driveList->drive(), system);
    // The folder list ends at the root of the system drive and not at "drawings", where the picker
    // was opened.
    QCOMPARE(p.folderList->path(), system);
}

// Supplies main() with the application object that the widgets need and runs the slots of the
// class. The .moc file has to be included after it, because a class with Q_OBJECT that is defined
// in a .cpp file gets its meta-object code that way.
QTEST_MAIN(tst_OptionsDialog)
#include "tst_OptionsDialog.moc"
