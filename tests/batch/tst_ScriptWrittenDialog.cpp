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
        QTimer::singleShot(0, &w, [&w, steps] {
            steps();
            if (w.isVisible())
                w.cmdOK->click();
        });
    }

private slots:
    void plainAndRunForms() {
        QTemporaryDir dir;
        platform::IniSettingsStore store(dir.filePath(QStringLiteral("s.ini")));
        ScriptWrittenDialog w(store);
        QCOMPARE(w.windowTitle(), QStringLiteral(" Brixondel Message"));
        QVERIFY(w.cmdOptions->isDefault());
        QCOMPARE(w.tbMacro->text(), QStringLiteral("^C^C_script brixondel.scr"));
        const QList<QWidget*> macroParts{w.tbMacro, w.lblMacro, w.lblOR, w.lblCreateAndRun};

        w.setRunForm(true);
        bool runFormSeen = false;
        whileShown(w, [&] {
            QCOMPARE(w.lblOutputPathAndFile->text(), QStringLiteral("/acad/support/brixondel.scr"));
            QVERIFY(w.lblInstructions->text().startsWith(QStringLiteral("After you press the 'OK' button below")));
            runFormSeen = true;
            for (QWidget* part : macroParts)
                runFormSeen = runFormSeen && !part->isVisible();
        });
        w.Show(QStringLiteral("/acad/support/brixondel.scr"));
        QVERIFY(runFormSeen);

        w.setRunForm(false);
        bool plainFormSeen = false;
        whileShown(w, [&] {
            QVERIFY(w.lblInstructions->text().startsWith(QStringLiteral("1) Alt-Tab into AutoCAD")));
            plainFormSeen = true;
            for (QWidget* part : macroParts)
                plainFormSeen = plainFormSeen && part->isVisible();
        });
        w.Show(QStringLiteral("/acad/support/brixondel.scr"));
        QVERIFY(plainFormSeen);
    }

    void optionsButtonAsksTheMainWindow() {
        QTemporaryDir dir;
        platform::IniSettingsStore store(dir.filePath(QStringLiteral("s.ini")));
        ScriptWrittenDialog w(store);
        QSignalSpy options(&w, &ScriptWrittenDialog::optionsRequested);
        whileShown(w, [&] {
            w.cmdOptions->click();
            QVERIFY(w.isVisible()); // the options come over it; it stays
        });
        w.Show(QStringLiteral("/s.scr"));
        QCOMPARE(options.size(), 1);
    }

    void uncheckedBoxTurnsTheWindowOff() {
        QTemporaryDir dir;
        platform::IniSettingsStore store(dir.filePath(QStringLiteral("s.ini")));
        ScriptWrittenDialog w(store);
        QSignalSpy cleared(&w, &ScriptWrittenDialog::ShowSCRCompleteCleared);

        whileShown(w, [] {}); // OK with the box left on
        w.Show(QStringLiteral("/s.scr"));
        QCOMPARE(cleared.size(), 0);
        QVERIFY(store.readSetting(platform::kAppName, QStringLiteral("Startup"), QStringLiteral("ShowSCRComplete"))
                    .isNull());

        whileShown(w, [&] {
            QVERIFY(w.chkShowAgain->isChecked());
            w.chkShowAgain->setChecked(false);
        });
        w.Show(QStringLiteral("/s.scr"));
        QCOMPARE(cleared.size(), 1);
        QVERIFY(!w.isVisible());
        QCOMPARE(store.readSetting(platform::kAppName, QStringLiteral("Startup"), QStringLiteral("ShowSCRComplete")),
                 QStringLiteral("0"));

        bool onAgain = false;
        whileShown(w, [&] { onAgain = w.chkShowAgain->isChecked(); });
        w.Show(QStringLiteral("/s.scr"));
        QVERIFY(onAgain);
    }
};

QTEST_MAIN(tst_ScriptWrittenDialog)
#include "tst_ScriptWrittenDialog.moc"
