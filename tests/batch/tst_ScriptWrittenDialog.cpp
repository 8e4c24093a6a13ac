/*
 * Drives the window that reports a written script as a user would, with clicks made while it is
 * open. Since showModal() blocks until the window closes, each test first queues its steps with
 * whileShown() and then shows the window. Checks inside the steps leave their result in local
 * variables or signal spies, which are read after the window has closed. A temporary settings file
 * per test keeps a stored choice from reaching the next one.
 */
#include "batch/ScriptWrittenDialog.h"

#include "platform/IniSettingsStore.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

using batch::ScriptWrittenDialog;

class tst_ScriptWrittenDialog : public QObject {
    Q_OBJECT

    // Runs steps while the modal window is up; OK closes it if the steps did not.
    static void whileShown(ScriptWrittenDialog& w, std::function<void()> steps) {
        // Must be called before showModal(): the timer fires once the window's own event loop
        // runs. The steps are copied because this function returns before they run, while the
        // window and the locals they refer to must live until then.
        QTimer::singleShot(0, &w, [&w, steps] {
            steps();
            if (w.isVisible())
                w.okButton->click();
        });
    }

private slots:
    void plainAndRunForms() {
        QTemporaryDir dir;
        platform::IniSettingsStore store(dir.filePath(QStringLiteral("s.ini")));
        ScriptWrittenDialog w(store);
        QCOMPARE(w.windowTitle(), QStringLiteral(" Brixondel Message"));
        QVERIFY(w.optionsButton->isDefault());
        QCOMPARE(w.toolbarMacroEdit->text(), QStringLiteral("^C^C_script brixondel.scr"));
        const QList<QWidget*> macroParts{w.toolbarMacroEdit, w.macroNoteLabel, w.orLabel, w.createAndRunNoteLabel};

        w.setRunForm(true);
        // A failed QVERIFY in the steps leaves only the lambda, and steps that do not run fail
        // nothing. The flag stays false in both cases and is checked after the window closes.
        bool runFormSeen = false;
        whileShown(w, [&] {
            QCOMPARE(w.scriptPathLabel->text(), QStringLiteral("/acad/support/brixondel.scr"));
            QVERIFY(w.instructionsLabel->text().startsWith(QStringLiteral("After you press the 'OK' button below")));
            runFormSeen = true;
            for (QWidget* part : macroParts)
                runFormSeen = runFormSeen && !part->isVisible();
        });
        w.showModal(QStringLiteral("/acad/support/brixondel.scr"));
        QVERIFY(runFormSeen);

        // The same window is switched back, so parts hidden for the run form have to reappear.
        w.setRunForm(false);
        bool plainFormSeen = false;
        whileShown(w, [&] {
            QVERIFY(w.instructionsLabel->text().startsWith(QStringLiteral("1) Alt-Tab into AutoCAD")));
            plainFormSeen = true;
            for (QWidget* part : macroParts)
                plainFormSeen = plainFormSeen && part->isVisible();
        });
        w.showModal(QStringLiteral("/acad/support/brixondel.scr"));
        QVERIFY(plainFormSeen);
    }

    void optionsButtonAsksTheMainWindow() {
        QTemporaryDir dir;
        platform::IniSettingsStore store(dir.filePath(QStringLiteral("s.ini")));
        ScriptWrittenDialog w(store);
        QSignalSpy options(&w, &ScriptWrittenDialog::optionsRequested);
        whileShown(w, [&] {
            w.optionsButton->click();
            QVERIFY(w.isVisible()); // the options come over it; it stays
        });
        w.showModal(QStringLiteral("/s.scr"));
        QCOMPARE(options.size(), 1);
    }

    void uncheckedBoxTurnsTheWindowOff() {
        QTemporaryDir dir;
        platform::IniSettingsStore store(dir.filePath(QStringLiteral("s.ini")));
        ScriptWrittenDialog w(store);
        QSignalSpy cleared(&w, &ScriptWrittenDialog::showAgainTurnedOff);

        whileShown(w, [] {}); // OK with the box left on
        w.showModal(QStringLiteral("/s.scr"));
        QCOMPARE(cleared.size(), 0);
        // A null text means that nothing was stored: closing with the box on writes no setting.
        QVERIFY(store.readSetting(platform::kAppName, QStringLiteral("Startup"), QStringLiteral("ShowSCRComplete"))
                    .isNull());

        whileShown(w, [&] {
            QVERIFY(w.showAgainCheckBox->isChecked());
            w.showAgainCheckBox->setChecked(false);
        });
        w.showModal(QStringLiteral("/s.scr"));
        QCOMPARE(cleared.size(), 1);
        QVERIFY(!w.isVisible());
        QCOMPARE(store.readSetting(platform::kAppName, QStringLiteral("Startup"), QStringLiteral("ShowSCRComplete")),
                 QStringLiteral("0"));

        // The box is on again at the next showing, even though it was cleared at the last one.
        bool onAgain = false;
        whileShown(w, [&] { onAgain = w.showAgainCheckBox->isChecked(); });
        w.showModal(QStringLiteral("/s.scr"));
        QVERIFY(onAgain);
    }
};

// Widgets need a QApplication, so the variant without a GUI will not do here.
QTEST_MAIN(tst_ScriptWrittenDialog)
#include "tst_ScriptWrittenDialog.moc"
