/*
 * Tests the reset dialog against a recording shell, so neither AutoCAD nor an editor is really
 * started: each launch is kept as a Call and compared. Fixture owns the settings, folders, message
 * boxes and shell and hands them to the dialog. The settings are shared, so a test changes
 * f.members after the dialog is built and the next click goes by the new values. Where a launch is
 * not possible, a message box is expected instead, and optionsShown counts how often the dialog
 * asked for the options.
 */
#include "RecordingShell.h"
#include "ScriptedDialogs.h"
#include "TestAppDir.h"
#include "base/Services.h"
#include "base/Settings.h"
#include "platform/FileSystem.h"
#include "wizards/ResetSystemVariablesDialog.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kSetupIssue = QStringLiteral("You don't have a valid AutoCAD Executable specified...\r\n\r\n"
                                           "Please select it now, and then press 'CREATE' again...");

struct Fixture {
    TestAppDir app;
    ScriptedDialogs dialogs;
    RecordingShell shell;
    base::Settings members;
    int optionsShown = 0;
    QTemporaryDir programs;
    // Kept as the last member so that it is destroyed first, while the settings, shell and dialogs
    // it was given still exist.
    std::unique_ptr<wizards::ResetSystemVariablesDialog> w;

    Fixture() {
        // This object ends with the constructor; the dialogs and the shell it points to live on in
        // the Fixture.
        base::Services s;
        s.dialogs = &dialogs;
        s.shell = &shell;
        s.dirs = app.dirs();
        // The callback holds this, so a Fixture has to stay at the place where it was built.
        w = std::make_unique<wizards::ResetSystemVariablesDialog>(members, s, QStringLiteral("support@example.com"),
                                                                  [this] { ++optionsShown; });
    }
    // Runs while the test function is still active, so qFail counts against the right test.
    // Without it, a box that was expected but never came would go unnoticed.
    ~Fixture() {
        if (dialogs.pending())
            QTest::qFail("an expected message box was never shown", __FILE__, __LINE__);
    }
    // A program file the AutoCAD check takes: ending in ".exe" where programs do, runnable elsewhere.
    QString program() const {
        const QString p =
            QDir::toNativeSeparators(programs.filePath(platform::fs::programsEndInExe() ? "acad.exe" : "acad"));
        // The content is a script that ends at once with success. The file has to exist on disk,
        // as a path to nothing is turned down by the dialog.
        QFile f(p);
        if (f.open(QIODevice::WriteOnly))
            f.write("#!/bin/sh\nexit 0\n");
        f.close();
        // Adds the right to execute to the rights already there, so the file stays readable. It is
        // closed before this, with its content written out.
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
        return p;
    }
    QString resetScript() const { return app.dirs().dataFile(QStringLiteral("reset.scr")); }
};

} // namespace

class tst_ResetSystemVariablesDialog : public QObject {
    Q_OBJECT

private slots:
    void layout();
    void resetStartsAutoCad();
    void resetWithoutAutoCad_data();
    void resetWithoutAutoCad();
    void edit();
};

void tst_ResetSystemVariablesDialog::layout() {
    Fixture f;
    QCOMPARE(f.w->windowTitle(), QStringLiteral(" Reset AutoCAD System Variables"));
    QCOMPARE(f.w->infoLabel->text(),
             QStringLiteral("Sometimes AutoCADs system variables may not get properly reset due to various reasons.  "
                            "Pressing \"RESET\" below will run the RESET.SCR script in your Brixondel directory, by "
                            "launching AutoCAD, running the script, then shutting AutoCAD down with the corrected "
                            "settings.   You can edit/view the script by pressing the \"EDIT\" button."));
    QCOMPARE(f.w->resetButton->text(), QStringLiteral("&Reset"));
    QVERIFY(f.w->resetButton->isDefault());
    QCOMPARE(f.w->editButton->text(), QStringLiteral("&Edit"));
    QCOMPARE(f.w->cancelButton->text(), QStringLiteral("&Cancel"));
    f.w->show();
    f.w->cancelButton->click();
    QVERIFY(!f.w->isVisible());
    // Cancel closes the window and must not launch anything.
    QVERIFY(f.shell.calls.isEmpty());
}

// AutoCAD is started on DATA reset.scr with /b, in a normal window; the window stays open and the
// program set in the options at the click counts.
void tst_ResetSystemVariablesDialog::resetStartsAutoCad() {
    Fixture f;
    f.w->show();
    f.members.autoCadProgram = f.program();
    // Set to show that these switches stay out of the launch: the parameters expected below are /b
    // and the quoted script, nothing more.
    f.members.autoCadSwitches = QStringLiteral("/p \"profile.arg\"");
    f.w->resetButton->click();
    QCOMPARE(f.shell.calls.size(), 1);
    const RecordingShell::Call& call = f.shell.calls.first();
    QCOMPARE(call.kind, QStringLiteral("start"));
    QCOMPARE(call.target, f.members.autoCadProgram);
    QCOMPARE(call.parameters, QStringLiteral("/b \"") + f.resetScript() + QLatin1Char('"'));
    QCOMPARE(call.mode, platform::WindowMode::Normal);
    // The expected path above comes from the same folder helper as the dialog's, so this line
    // checks on its own that it ends in DATA and reset.scr.
    QVERIFY(f.resetScript().endsWith(QDir::toNativeSeparators(QStringLiteral("/DATA/reset.scr"))));
    QVERIFY(f.w->isVisible());
    QCOMPARE(f.optionsShown, 0);
    QCOMPARE(f.dialogs.shown().size(), 0);
}

void tst_ResetSystemVariablesDialog::resetWithoutAutoCad_data() {
    QTest::addColumn<bool>("set");
    // An empty setting and a path to a missing file must lead to the same message and the same
    // request for the options.
    QTest::newRow("none set") << false;
    QTest::newRow("a program that is not there") << true;
}

void tst_ResetSystemVariablesDialog::resetWithoutAutoCad() {
    QFETCH(bool, set);
    Fixture f;
    // The folder "gone" is never created, so the path is well formed but leads nowhere.
    if (set)
        f.members.autoCadProgram = QDir::toNativeSeparators(f.programs.filePath(QStringLiteral("gone/acad.exe")));
    f.dialogs.expect(QStringLiteral("Setup Issue"), platform::Answer::Ok, kSetupIssue);
    // The button works although the dialog was never shown; click() needs it enabled, not visible.
    f.w->resetButton->click();
    QCOMPARE(f.optionsShown, 1);
    QVERIFY(f.shell.calls.isEmpty());
}

// Where there is no Notepad, "&Edit" uses the text editor of the options.
void tst_ResetSystemVariablesDialog::edit() {
    Fixture f;
    // Here the editor setting is still empty, and Notepad is started all the same, so the setting
    // plays no part on this branch.
    if (platform::fs::programsEndInExe()) {
        f.w->editButton->click();
        QCOMPARE(f.shell.calls.size(), 1);
        QCOMPARE(f.shell.calls.first().target, QStringLiteral("NOTEPAD.EXE"));
        QCOMPARE(f.shell.calls.first().parameters, QLatin1Char('"') + f.resetScript() + QLatin1Char('"'));
        // Drops the first call and then makes both ways of launching report failure, so the next
        // click has to end in the message. The Fixture's destructor checks that the message came.
        f.shell.calls.clear();
        f.shell.startResult = false;
        f.shell.directResult = false;
        f.dialogs.expect(QStringLiteral("Brixondel"), platform::Answer::Ok,
                         QStringLiteral("Sorry the TEXT EDITOR specified does not exist.\r"
                                        "Please select menu 'Tools -> Options' and edit it."));
        f.w->editButton->click();
        // What follows holds only for systems whose programs have no ".exe" ending.
        return;
    }
    f.members.textEditorProgram = QStringLiteral("gedit");
    f.w->editButton->click();
    QCOMPARE(f.shell.calls.size(), 1);
    QCOMPARE(f.shell.calls.first().kind, QStringLiteral("start"));
    QCOMPARE(f.shell.calls.first().target, QStringLiteral("gedit"));
    // The quotes keep a script path with spaces together as one argument.
    QCOMPARE(f.shell.calls.first().parameters, QLatin1Char('"') + f.resetScript() + QLatin1Char('"'));
    QCOMPARE(f.shell.calls.first().mode, platform::WindowMode::Normal);

    // With no editor set, the dialog must ask for one and open the options.
    f.members.textEditorProgram.clear();
    f.dialogs.expect(QStringLiteral("Brixondel"), platform::Answer::Ok,
                     QStringLiteral("Please select menu 'Tools -> Options' and setup a text editor"));
    f.w->editButton->click();
    QCOMPARE(f.optionsShown, 1);
    // Still the one call from gedit above: the second click started nothing.
    QCOMPARE(f.shell.calls.size(), 1);
}

// Builds a full QApplication, which the dialog and its buttons need.
QTEST_MAIN(tst_ResetSystemVariablesDialog)
#include "tst_ResetSystemVariablesDialog.moc"
