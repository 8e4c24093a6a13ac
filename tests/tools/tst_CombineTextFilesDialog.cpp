/*
 * Works the combine window without a user. The test writes two small text files, queues a callback
 * that reads and fills the window's fields, presses its button and closes it, and then calls
 * showFor(), which has to run the event loop until that close. What the callback saw is kept in
 * local strings and compared after showFor() returns, and the combined file is read back from
 * disk. A second showing of the same window object checks what it carries over.
 */
#include "RecordingShell.h"
#include "ScriptedDialogs.h"
#include "tools/CombineTextFiles.h"
#include "tools/CombineTextFilesDialog.h"
#include "ui/DriveList.h"
#include "ui/FolderList.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

class tst_CombineTextFilesDialog : public QObject {
    Q_OBJECT

private slots:
    void combinesIntoTheChosenFolder();
};

// The window opens in the folder it is given, combines the queue into the name typed there, and
// keeps that name for the next time.
void tst_CombineTextFilesDialog::combinesIntoTheChosenFolder() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("out")));
    // Gives the file's full path, or an empty string if it can't be opened or is not written
    // whole.
    const auto make = [&](const QString& name, const QByteArray& bytes) {
        QFile f(dir.filePath(name));
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() ? dir.filePath(name) : QString();
    };
    const QStringList queue{make(QStringLiteral("1.csv"), "H\r\n1\r\n"), make(QStringLiteral("2.CSV"), "H\n2")};

    ScriptedDialogs dialogs;
    RecordingShell shell;
    tools::CombineTextFilesDialog w(dialogs, shell);
    QCOMPARE(w.windowTitle(), QStringLiteral("Combine Text Files"));
    QVERIFY(w.explanationEdit->isReadOnly());
    // The edit hands its text back with bare \n line ends, so the CRLFs of the source text are
    // folded before comparing.
    QCOMPARE(w.explanationEdit->toPlainText(),
             tools::combineExplanation().replace(QLatin1String("\r\n"), QLatin1String("\n")));

    QString shownFolder;
    QString shownName;
    // Queued before showFor(), because that call does not come back until the window is closed.
    QTimer::singleShot(0, &w, [&] {
        shownFolder = w.folderList->path();
        shownName = w.outputNameEdit->text();
        w.folderList->setPath(dir.filePath(QStringLiteral("out")));
        w.outputNameEdit->setText(QStringLiteral("all.csv"));
        dialogs.expect(QStringLiteral("Open File?"), platform::Answer::No);
        w.combineButton->click();
        w.close();
    });
    w.showFor(queue, dir.path());
    QCOMPARE(shownFolder, QDir::toNativeSeparators(dir.path()));
    QCOMPARE(shownName, QStringLiteral("output.csv"));
    QFile out(dir.filePath(QStringLiteral("out/all.csv")));
    QVERIFY(out.open(QIODevice::ReadOnly));
    // Both H lines are kept, the bare \n becomes CRLF, and the last line, 2, gets the line end it
    // lacked.
    QCOMPARE(out.readAll(), QByteArray("H\r\n1\r\nH\r\n2\r\n"));
    QCOMPARE(dialogs.pending(), 0);

    // Opened again: the name stays, the folder is the one given.
    QTimer::singleShot(0, &w, [&] {
        shownFolder = w.folderList->path();
        shownName = w.outputNameEdit->text();
        w.close();
    });
    w.showFor(queue, dir.path());
    QCOMPARE(shownFolder, QDir::toNativeSeparators(dir.path()));
    QCOMPARE(shownName, QStringLiteral("all.csv"));
}

QTEST_MAIN(tst_CombineTextFilesDialog)
#include "tst_CombineTextFilesDialog.moc"
