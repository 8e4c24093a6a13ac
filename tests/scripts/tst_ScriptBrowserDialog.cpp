#include "ScriptedDialogs.h"
#include "TestAppDir.h"
#include "WidgetHelpers.h"
#include "platform/Paths.h"
#include "scripts/ScriptBrowserDialog.h"
#include "ui/DriveList.h"
#include "ui/FileList.h"
#include "ui/FolderList.h"

#include <QGroupBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using scripts::ScriptBrowserDialog;

class tst_ScriptBrowserDialog : public QObject {
    Q_OBJECT

private slots:
    void previewAndCopy();
    void foundScripts();
    void clickPreviewsAgain();
    void overwriteQuestion();
};

static void clickRow(QListWidget* list, int row) {
    QListWidgetItem* item = list->item(row);
    QVERIFY(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

static int rowOf(const QListWidget* list, const QString& text) {
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->text() == text)
            return i;
    }
    return -1;
}

// The path of a script in the folder "sub" of folder.
static QString below(const QString& folder, const char* name) {
    return platform::path::join(platform::path::join(folder, QStringLiteral("sub")), QLatin1String(name));
}

// The folder handed over lists its scripts; a click previews one without its last line end, and
// the copy hands it over with its name and closes the window.
void tst_ScriptBrowserDialog::previewAndCopy() {
    TestAppDir dir;
    dir.write("jobs/PLOT-A3.scr", "-PLOT\r\nY\r\nA3\r\n");
    dir.write("jobs/Purge.SCR", "-PURGE\r\nA\r\n");
    dir.write("jobs/notes.txt", "x\r\n");
    ScriptedDialogs dialogs;
    ScriptBrowserDialog w(dialogs, [] { return QString(); });
    QCOMPARE(w.windowTitle(), QStringLiteral("Script Browser"));
    QCOMPARE(w.scriptSelectorGroup->title(), QStringLiteral("Script File Selector"));
    QCOMPARE(w.listScriptsBelowButton->text(), QStringLiteral("+"));
    QCOMPARE(w.copyToMainButton->text(), QStringLiteral("&Copy Script to Brixondel && Close"));
    QVERIFY(w.previewEdit->toPlainText().isEmpty());
    QVERIFY(!w.copyToMainButton->isEnabled());

    const QString jobs = dir.path("jobs");
    w.setFolder(jobs, jobs);
    QCOMPARE(ui::FolderList::normalise(w.folderList->path()), ui::FolderList::normalise(jobs));
    QCOMPARE(w.driveList->drive(), w.driveList->driveOf(jobs));
    QCOMPARE(w.scriptFileList->count(), 2);

    QSignalSpy copied(&w, &ScriptBrowserDialog::copied);
    const auto steps = [&] {
        clickRow(w.scriptFileList, rowOf(w.scriptFileList, "PLOT-A3.scr"));
        QCOMPARE(w.previewEdit->toPlainText(), QStringLiteral("-PLOT\nY\nA3"));
        QVERIFY(w.copyToMainButton->isEnabled());
        // The preview may be edited before it is copied; Tab leaves it and types no tab.
        w.previewEdit->appendPlainText("QSAVE");
        QTest::keyClick(w.previewEdit, Qt::Key_Tab);
        w.copyToMainButton->click();
    };
    QTimer::singleShot(0, &w, [&] {
        steps();
        if (w.isVisible())
            w.reject(); // a failed step must not leave the test waiting
    });
    QCOMPARE(w.exec(), int(QDialog::Accepted));
    QVERIFY(!w.isVisible());
    QCOMPARE(copied.size(), 1);
    QCOMPARE(copied.first().at(0).toString(), QStringLiteral("-PLOT\r\nY\r\nA3\r\nQSAVE"));
    QCOMPARE(copied.first().at(1).toString(), QStringLiteral("PLOT-A3"));

    // An emptied preview cannot be copied; a file gone meanwhile previews nothing new.
    w.previewEdit->clear();
    QVERIFY(!w.copyToMainButton->isEnabled());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    clickRow(w.scriptFileList, rowOf(w.scriptFileList, "Purge.SCR"));
    QCOMPARE(w.previewEdit->toPlainText(), QStringLiteral("-PURGE\nA"));
    clickRow(w.scriptFileList, rowOf(w.scriptFileList, "PLOT-A3.scr"));
    w.previewEdit->setPlainText("kept");
    QFile::remove(dir.path("jobs/Purge.SCR"));
    clickRow(w.scriptFileList, rowOf(w.scriptFileList, "Purge.SCR"));
    QCOMPARE(w.previewEdit->toPlainText(), QStringLiteral("kept"));
    QCOMPARE(dialogs.shown().size(), 0);
}

// "+" lists the scripts of the whole tree with their paths, once more on every press; a click
// on one previews it.
void tst_ScriptBrowserDialog::foundScripts() {
    TestAppDir dir;
    dir.write("tree/a.scr", "ZOOM E\r\n");
    dir.write("tree/sub/B.SCR", "-LAYER\r\nS\r\n0\r\n\r\n");
    dir.write("tree/sub/c.txt", "x\r\n");
    ScriptedDialogs dialogs;
    ScriptBrowserDialog w(dialogs, [] { return QString(); });
    const QString tree = dir.path("tree");
    w.setFolder(tree, tree);
    w.listScriptsBelowButton->click();
    QCOMPARE(w.foundScriptsList->count(), 2);
    const int b = rowOf(w.foundScriptsList, below(w.folderList->path(), "B.SCR"));
    QVERIFY2(b >= 0, qPrintable(listTexts(w.foundScriptsList).join(QLatin1Char('|'))));
    QVERIFY(rowOf(w.foundScriptsList, platform::path::join(w.folderList->path(), "a.scr")) >= 0);
    w.listScriptsBelowButton->click();
    QCOMPARE(w.foundScriptsList->count(), 4);

    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    clickRow(w.foundScriptsList, b);
    QCOMPARE(w.previewEdit->toPlainText(), QStringLiteral("-LAYER\nS\n0\n"));

    QSignalSpy copied(&w, &ScriptBrowserDialog::copied);
    w.copyToMainButton->click();
    QCOMPARE(copied.size(), 1);
    QCOMPARE(copied.first().at(1).toString(), QStringLiteral("B"));

    // The window keeps what it showed for the next opening.
    QCOMPARE(w.foundScriptsList->count(), 4);
    QCOMPARE(w.previewEdit->toPlainText(), QStringLiteral("-LAYER\nS\n0\n"));
}

// A click previews its script even when that entry is still selected from before: after a script
// of the other list, or after the preview was edited.
void tst_ScriptBrowserDialog::clickPreviewsAgain() {
    TestAppDir dir;
    dir.write("tree/a.scr", "ZOOM E\r\n");
    dir.write("tree/sub/B.SCR", "-LAYER\r\n");
    ScriptedDialogs dialogs;
    ScriptBrowserDialog w(dialogs, [] { return QString(); });
    const QString tree = dir.path("tree");
    w.setFolder(tree, tree);
    w.listScriptsBelowButton->click();
    const int b = rowOf(w.foundScriptsList, below(w.folderList->path(), "B.SCR"));
    QVERIFY2(b >= 0, qPrintable(listTexts(w.foundScriptsList).join(QLatin1Char('|'))));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    clickRow(w.scriptFileList, rowOf(w.scriptFileList, "a.scr"));
    QCOMPARE(w.previewEdit->toPlainText(), QStringLiteral("ZOOM E"));
    clickRow(w.foundScriptsList, b);
    QCOMPARE(w.previewEdit->toPlainText(), QStringLiteral("-LAYER"));
    clickRow(w.scriptFileList, rowOf(w.scriptFileList, "a.scr"));
    QCOMPARE(w.previewEdit->toPlainText(), QStringLiteral("ZOOM E"));
    clickRow(w.foundScriptsList, b);
    QCOMPARE(w.previewEdit->toPlainText(), QStringLiteral("-LAYER"));

    w.previewEdit->setPlainText("edited");
    clickRow(w.foundScriptsList, b);
    QCOMPARE(w.previewEdit->toPlainText(), QStringLiteral("-LAYER"));
}

// With a user script in the main window the copy asks first; No keeps everything, window included.
void tst_ScriptBrowserDialog::overwriteQuestion() {
    TestAppDir dir;
    dir.write("jobs/PLOT-A3.scr", "-PLOT\r\n");
    ScriptedDialogs dialogs;
    ScriptBrowserDialog w(dialogs, [] { return QStringLiteral("ZOOM E"); });
    w.setFolder(dir.path("jobs"), dir.path("jobs"));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    clickRow(w.scriptFileList, 0);
    QSignalSpy copied(&w, &ScriptBrowserDialog::copied);

    dialogs.expect("Overwrite?", platform::Answer::No,
                   QStringLiteral("Are you sure you want to overwrite the existing script in Brixondel?"));
    w.copyToMainButton->click();
    QCOMPARE(copied.size(), 0);
    QVERIFY(w.isVisible());

    dialogs.expect("Overwrite?", platform::Answer::Yes);
    w.copyToMainButton->click();
    QCOMPARE(copied.size(), 1);
    QCOMPARE(copied.first().at(0).toString(), QStringLiteral("-PLOT"));
    QVERIFY(!w.isVisible());
    QCOMPARE(dialogs.pending(), 0);
}

QTEST_MAIN(tst_ScriptBrowserDialog)
#include "tst_ScriptBrowserDialog.moc"
