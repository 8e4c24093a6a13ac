/*
 * Drives the dialog through its own widgets on a real temporary folder, while the message boxes
 * and the shell are doubles that check or record what reaches them. The folder is built anew
 * before a test, so a file added or deleted in one can't affect the next. Tests of the create
 * button run inside showModal by way of whileShown; the others call setFolder and emit the list
 * signals on a dialog that is never shown.
 */
#include "batch/CreateScriptElsewhereDialog.h"

#include "RecordingShell.h"
#include "ScriptedDialogs.h"
#include "WidgetHelpers.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

using batch::CreateScriptElsewhereDialog;

class tst_CreateScriptElsewhereDialog : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_tmp; // fresh for every test
    QString m_folder;
    QString file(const QString& name) const { return QDir::toNativeSeparators(m_tmp->filePath(name)); }

    // Has to be called before showModal, which blocks: the zero timer waits and fires once the
    // dialog's event loop runs. The steps are copied into the timer, but what they capture by
    // reference must outlive showModal.
    static void whileShown(CreateScriptElsewhereDialog& w, std::function<void()> steps) {
        QTimer::singleShot(0, &w, [&w, steps] {
            steps();
            // A failed QCOMPARE only returns from the steps, so this cancel still runs and the
            // test ends instead of hanging in the modal loop.
            if (w.isVisible())
                w.cancelButton->click();
        });
    }
    // Imitates a mouse click: setCurrentItem alone doesn't emit itemClicked, so the signal is sent
    // by hand. A missing name gives null here, and QVERIFY then leaves this helper only, not its
    // caller.
    static void pick(QListWidget* list, const QString& text) {
        QListWidgetItem* item = list->findItems(text, Qt::MatchExactly).value(0);
        QVERIFY(item);
        list->setCurrentItem(item);
        emit list->itemClicked(item);
    }

private slots:
    void init() {
        m_tmp = std::make_unique<QTemporaryDir>();
        QVERIFY(m_tmp->isValid());
        m_folder = QDir::toNativeSeparators(m_tmp->path());
        QDir(m_tmp->path()).mkpath(QStringLiteral("Sub"));
        platform::textfile::writeAll(file(QStringLiteral("old.scr")), QStringLiteral("ZOOM E\r\n"));
        platform::textfile::writeAll(file(QStringLiteral("notes.txt")), QStringLiteral("x\r\n"));
    }

    void createsTheNamedScriptInTheChosenFolder() {
        ScriptedDialogs dialogs;
        RecordingShell shell;
        QStringList targets;
        CreateScriptElsewhereDialog w(dialogs, shell, QStringLiteral("help@example"), [&](const QString& target) {
            targets.append(target);
            return platform::textfile::writeAll(target, QStringLiteral("; batch\r\n")) == platform::FileError::None;
        });
        // Only job1 is typed below; the dialog is expected to add .SCR, and the writer, the
        // message and the list all have to show the full name.
        const QString target = file(QStringLiteral("job1.SCR"));
        dialogs.expect(QStringLiteral(" Script Written"), platform::Answer::Ok,
                       QStringLiteral("A batch script has been created in the following location:\r\n") + target);
        whileShown(w, [&] {
            QCOMPARE(w.windowTitle(), QStringLiteral(" Create Script in Another Location"));
            QCOMPARE(w.patternEdit->text(), QStringLiteral("*.scr"));
            QCOMPARE(listTexts(w.fileList), QStringList{"old.scr"});
            QVERIFY(listTexts(w.folderList).contains(QStringLiteral("Sub")));
            QVERIFY(!w.createButton->isEnabled());
            QVERIFY(w.createButton->isDefault());
            w.fileNameEdit->setText(QStringLiteral("job1"));
            QVERIFY(w.createButton->isEnabled());
            w.createButton->click();
            QVERIFY(!w.isVisible());
        });
        w.showModal(m_folder);
        QCOMPARE(targets, QStringList{target});
        QCOMPARE(dialogs.pending(), 0);
        // The list was read again after writing, and *.scr matches job1.SCR in spite of its
        // capitals.
        QCOMPARE(listTexts(w.fileList), (QStringList{"job1.SCR", "old.scr"}));
    }

    void abandonedRunSaysNothing() {
        ScriptedDialogs dialogs;
        RecordingShell shell;
        // Returning false stands for a run given up: no file is written and no message is
        // expected.
        CreateScriptElsewhereDialog w(dialogs, shell, QString(), [](const QString&) { return false; });
        whileShown(w, [&] {
            pick(w.fileList, QStringLiteral("old.scr"));
            QCOMPARE(w.fileNameEdit->text(), QStringLiteral("old.scr"));
            w.createButton->click();
        });
        w.showModal(m_folder);
        QVERIFY(dialogs.shown().isEmpty());
    }

    void listsFollowFilterAndFolder() {
        ScriptedDialogs dialogs;
        RecordingShell shell;
        CreateScriptElsewhereDialog w(dialogs, shell, QString(), {});
        w.setFolder(m_folder);
        w.patternEdit->setText(QStringLiteral("*.txt;*.scr"));
        QCOMPARE(listTexts(w.fileList), (QStringList{"notes.txt", "old.scr"}));
        emit w.folderList->itemDoubleClicked(w.folderList->findItems(QStringLiteral("Sub"), Qt::MatchExactly).value(0));
        QCOMPARE(w.folder(), file(QStringLiteral("Sub")));
        QVERIFY(listTexts(w.fileList).isEmpty());
        emit w.folderList->itemDoubleClicked(w.folderList->findItems(QStringLiteral(".."), Qt::MatchExactly).value(0));
        QCOMPARE(w.folder(), m_folder);
    }

    // ".." climbs to the root of the folder's drive, or of its share on Windows, and is not offered
    // there: nothing is above a root.
    void upStopsAtTheRoot_data() {
        QTest::addColumn<QString>("start"); // empty: the test's folder
        QTest::addColumn<QString>("root");
        // Rows are built before init has run, so the temporary folder isn't known yet; the empty
        // strings tell the test to fill in both values itself.
        QTest::newRow("a folder on a drive") << QString() << QString();
#ifdef Q_OS_WIN
        // The climb must work without the share being there to read: Arch goes to Jobs, then to
        // the share's root, where ".." has to vanish.
        QTest::newRow("a folder on a share") << "\\\\localhost\\no-such-share\\Jobs\\Arch"
                                             << "\\\\localhost\\no-such-share\\";
#endif
    }
    void upStopsAtTheRoot() {
        QFETCH(QString, start);
        QFETCH(QString, root);
        if (start.isEmpty()) {
            start = m_folder;
            root = platform::path::root(m_folder);
        }
        ScriptedDialogs dialogs;
        RecordingShell shell;
        CreateScriptElsewhereDialog w(dialogs, shell, QString(), {});
        w.setFolder(start);
        QVERIFY(listTexts(w.folderList).contains(QStringLiteral("..")));
        // The limit turns a climb that never ends into a failed check instead of a hang. The ".."
        // item is looked up again each round because moving up refills the list.
        for (int steps = 0; steps < 64; ++steps) {
            QListWidgetItem* up = w.folderList->findItems(QStringLiteral(".."), Qt::MatchExactly).value(0);
            if (!up)
                break;
            emit w.folderList->itemDoubleClicked(up);
        }
        QCOMPARE(w.folder(), root);
        QCOMPARE(w.folderLabel->text(), root);
        QVERIFY(!listTexts(w.folderList).contains(QStringLiteral("..")));
    }

    void deletesAfterAskingAndOpensOnDoubleClick() {
        ScriptedDialogs dialogs;
        RecordingShell shell;
        CreateScriptElsewhereDialog w(dialogs, shell, QStringLiteral("help@example"), {});
        w.setFolder(m_folder);
        pick(w.fileList, QStringLiteral("old.scr"));
        dialogs.expect(QStringLiteral("Confirm Delete"), platform::Answer::No,
                       QStringLiteral("Are you sure you want to delete old.scr?"));
        w.deleteButton->click();
        QCOMPARE(listTexts(w.fileList), QStringList{"old.scr"});
        pick(w.fileList, QStringLiteral("old.scr"));
        dialogs.expect(QStringLiteral("Confirm Delete"), platform::Answer::Yes);
        w.deleteButton->click();
        QVERIFY(listTexts(w.fileList).isEmpty());
        QVERIFY(!QFile::exists(file(QStringLiteral("old.scr"))));

        // With this pattern notes.txt is the only match, so item(0) below is sure to be it.
        w.patternEdit->setText(QStringLiteral("*.txt"));
        // Makes the shell report a failed open, which the dialog has to turn into a message with
        // the contact and the full path.
        shell.openResult = platform::FileError::NotFound;
        dialogs.expect(QStringLiteral("53"), platform::Answer::Ok,
                       QStringLiteral(" Please contact help@example to report this error.\r\n") +
                           file(QStringLiteral("notes.txt")));
        emit w.fileList->itemDoubleClicked(w.fileList->item(0));
        QCOMPARE(shell.calls.size(), 1);
        QCOMPARE(shell.calls[0].kind, QStringLiteral("open"));
        QCOMPARE(dialogs.pending(), 0);
    }
};

// Widgets need a QApplication, which this macro sets up. The moc file is included below because
// the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(tst_CreateScriptElsewhereDialog)
#include "tst_CreateScriptElsewhereDialog.moc"
