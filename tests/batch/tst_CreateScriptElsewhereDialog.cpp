#include "batch/CreateScriptElsewhereDialog.h"

#include "RecordingShell.h"
#include "ScriptedDialogs.h"
#include "WidgetHelpers.h"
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

    static void whileShown(CreateScriptElsewhereDialog& w, std::function<void()> steps) {
        QTimer::singleShot(0, &w, [&w, steps] {
            steps();
            if (w.isVisible())
                w.cmdCancel->click();
        });
    }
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
        const QString target = file(QStringLiteral("job1.SCR"));
        dialogs.expect(QStringLiteral(" Script Written"), platform::Answer::Ok,
                       QStringLiteral("A batch script has been created in the following location:\r\n") + target);
        whileShown(w, [&] {
            QCOMPARE(w.windowTitle(), QStringLiteral(" Create Script in Another Location"));
            QCOMPARE(w.tbPattern->text(), QStringLiteral("*.scr"));
            QCOMPARE(listTexts(w.File1), QStringList{"old.scr"});
            QVERIFY(listTexts(w.Dir1).contains(QStringLiteral("Sub")));
            QVERIFY(!w.cmdCreate->isEnabled());
            QVERIFY(w.cmdCreate->isDefault());
            w.tbFileName->setText(QStringLiteral("job1"));
            QVERIFY(w.cmdCreate->isEnabled());
            w.cmdCreate->click();
            QVERIFY(!w.isVisible());
        });
        w.Show(m_folder);
        QCOMPARE(targets, QStringList{target});
        QCOMPARE(dialogs.pending(), 0);
        QCOMPARE(listTexts(w.File1), (QStringList{"job1.SCR", "old.scr"}));
    }

    void abandonedRunSaysNothing() {
        ScriptedDialogs dialogs;
        RecordingShell shell;
        CreateScriptElsewhereDialog w(dialogs, shell, QString(), [](const QString&) { return false; });
        whileShown(w, [&] {
            pick(w.File1, QStringLiteral("old.scr"));
            QCOMPARE(w.tbFileName->text(), QStringLiteral("old.scr"));
            w.cmdCreate->click();
        });
        w.Show(m_folder);
        QVERIFY(dialogs.shown().isEmpty());
    }

    void listsFollowFilterAndFolder() {
        ScriptedDialogs dialogs;
        RecordingShell shell;
        CreateScriptElsewhereDialog w(dialogs, shell, QString(), {});
        w.setFolder(m_folder);
        w.tbPattern->setText(QStringLiteral("*.txt;*.scr"));
        QCOMPARE(listTexts(w.File1), (QStringList{"notes.txt", "old.scr"}));
        emit w.Dir1->itemDoubleClicked(w.Dir1->findItems(QStringLiteral("Sub"), Qt::MatchExactly).value(0));
        QCOMPARE(w.folder(), file(QStringLiteral("Sub")));
        QVERIFY(listTexts(w.File1).isEmpty());
        emit w.Dir1->itemDoubleClicked(w.Dir1->findItems(QStringLiteral(".."), Qt::MatchExactly).value(0));
        QCOMPARE(w.folder(), m_folder);
    }

    void deletesAfterAskingAndOpensOnDoubleClick() {
        ScriptedDialogs dialogs;
        RecordingShell shell;
        CreateScriptElsewhereDialog w(dialogs, shell, QStringLiteral("help@example"), {});
        w.setFolder(m_folder);
        pick(w.File1, QStringLiteral("old.scr"));
        dialogs.expect(QStringLiteral("Confirm Delete"), platform::Answer::No,
                       QStringLiteral("Are you sure you want to delete old.scr?"));
        w.cmdDelete->click();
        QCOMPARE(listTexts(w.File1), QStringList{"old.scr"});
        pick(w.File1, QStringLiteral("old.scr"));
        dialogs.expect(QStringLiteral("Confirm Delete"), platform::Answer::Yes);
        w.cmdDelete->click();
        QVERIFY(listTexts(w.File1).isEmpty());
        QVERIFY(!QFile::exists(file(QStringLiteral("old.scr"))));

        w.tbPattern->setText(QStringLiteral("*.txt"));
        shell.openResult = platform::FileError::NotFound;
        dialogs.expect(QStringLiteral("53"), platform::Answer::Ok,
                       QStringLiteral(" Please contact help@example to report this error.\r\n") +
                           file(QStringLiteral("notes.txt")));
        emit w.File1->itemDoubleClicked(w.File1->item(0));
        QCOMPARE(shell.calls.size(), 1);
        QCOMPARE(shell.calls[0].kind, QStringLiteral("open"));
        QCOMPARE(dialogs.pending(), 0);
    }
};

QTEST_MAIN(tst_CreateScriptElsewhereDialog)
#include "tst_CreateScriptElsewhereDialog.moc"
