/*
 * Runs the renamer window against real files in a temporary folder, with the answers to its
 * message boxes scripted beforehand. Each test loads a queue, works the rule tabs through the
 * window's own widgets and reads the proposed names from the "After" list; the first goes on to
 * commit them and looks at the disk. A file's contents are its first name, so a swap shows even
 * where the set of names stays the same. Button states are checked along the way, since they
 * decide what the user may do next.
 */
#include "ScriptedDialogs.h"
#include "WidgetHelpers.h"
#include "tools/EditProposedNameDialog.h"
#include "tools/FileRenamerDialog.h"
#include "tools/RenameCommit.h"
#include "tools/UpDown.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using tools::FileRenamerDialog;

class tst_FileRenamerDialog : public QObject {
    Q_OBJECT

private slots:
    void init() {
        // Qt Test calls init() before each test function. The assignment destroys the folder of
        // the test before, files included, so no test sees another's names.
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }
    void loadsPreviewsAndRenames();
    void manualEditAndTheSmallControls();

private:
    // Creates the sub-folder if need be and writes the file's own name into it. The path returned
    // is the one put into the queue.
    QString make(const QString& sub, const QString& name) {
        QDir().mkpath(m_dir->filePath(sub));
        const QString p = m_dir->filePath(sub + QLatin1Char('/') + name);
        QFile f(p);
        if (f.open(QIODevice::WriteOnly))
            f.write(name.toUtf8());
        return p;
    }
    // False for a missing file as well as for one with other contents, so a single call checks
    // both that a name exists and which file now has it.
    bool holds(const QString& sub, const QString& name, const QByteArray& contents) const {
        QFile f(m_dir->filePath(sub + QLatin1Char('/') + name));
        return f.open(QIODevice::ReadOnly) && f.readAll() == contents;
    }
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Load, a renumber preview, a commit that swaps two names and renumbers a third, and the queue
// the window leaves behind.
void tst_FileRenamerDialog::loadsPreviewsAndRenames() {
    const QStringList queue{make("a", "S-B.dwg"), make("a", "S-A.dwg"), make("b", "PLAN.dwg")};
    ScriptedDialogs dialogs;
    FileRenamerDialog w(dialogs, tools::realDisk());
    QCOMPARE(w.windowTitle(), QStringLiteral("File Renamer"));
    // Scripted ahead of loadQueue(), which is called with true here and brings the message up. The
    // other test passes false and scripts none.
    dialogs.expect(QStringLiteral("Files Verified"), platform::Answer::Ok,
                   QStringLiteral("All Files in Queue are Available to be renamed."));
    w.loadQueue(queue, true);
    QCOMPARE(dialogs.pending(), 0);
    QCOMPARE(listTexts(w.queueEntriesList), queue);
    QVERIFY(w.queueEntriesList->isHidden());
    QCOMPARE(listTexts(w.beforeList), (QStringList{"S-B.dwg", "S-A.dwg", "PLAN.dwg"}));
    QCOMPARE(w.beforeList->item(2)->toolTip(), queue[2]);
    QCOMPARE(w.afterList->toolTip(), QStringLiteral("Double-Click to Manually Rename"));
    QCOMPARE(w.renumberDigitsEdit->text(), QStringLiteral("3"));
    QCOMPARE(w.replaceFirstCountEdit->text(), QStringLiteral("4"));
    QCOMPARE(w.insertAtEdit->text(), QStringLiteral("1"));
    QVERIFY(!w.compoundButton->isEnabled() && !w.clearPreviewButton->isEnabled() && !w.finalizeButton->isEnabled());

    // Renumber, appended, from 7: previewed only.
    w.renumberAppendRadio->setChecked(true);
    w.renumberStartEdit->setText(QStringLiteral("7"));
    w.renumberPreviewButton->click();
    // Three digits counted up from 7 by one and put before the extension: 007, 008, 009.
    QCOMPARE(listTexts(w.afterList), (QStringList{"S-B007.dwg", "S-A008.dwg", "PLAN009.dwg"}));
    QVERIFY(w.finalizeButton->isEnabled() && w.clearPreviewButton->isEnabled() && !w.compoundButton->isEnabled());
    w.clearPreviewButton->click();
    QVERIFY(listTexts(w.afterList).isEmpty());
    QVERIFY(!w.finalizeButton->isEnabled() && !w.clearPreviewButton->isEnabled());

    // A preview that stops part-way is nothing to commit. Opening the tab selects Overwrite.
    w.rulesTabs->setCurrentIndex(2);
    // By way of another tab, because setting the index a tab widget already has changes nothing
    // and would not count as opening the tab.
    w.rulesTabs->setCurrentIndex(0);
    QVERIFY(w.renumberOverwriteRadio->isChecked());
    w.renumberStartEdit->setText(QStringLiteral("1"));
    w.renumberStepEdit->setText(QStringLiteral("1000"));
    dialogs.expect(QStringLiteral("Brixondel"), platform::Answer::Ok, QStringLiteral("String Length Error."));
    w.renumberPreviewButton->click();
    // With step 1000 the first number is 1, written 001, and the second is 1001, which does not
    // fit three digits. The list keeps the one name already made, but one name for three files
    // can't be finalized, only cleared.
    QCOMPARE(listTexts(w.afterList), QStringList{"001.dwg"});
    QVERIFY(!w.finalizeButton->isEnabled() && w.clearPreviewButton->isEnabled());

    // Replacer, then Compound: the two S- files swap their letters, PLAN becomes PLAN-X.
    w.rulesTabs->setCurrentIndex(5);
    w.replacerFindEdit->setText(QStringLiteral("s-b"));
    // The lower-case s-b finds S-B. The stopover name S-tmp is needed because turning S-B straight
    // into S-A would leave two S-A files that the next replacement could not tell apart.
    w.replacerWithEdit->setText(QStringLiteral("S-tmp"));
    w.replacerPreviewButton->click();
    QVERIFY(w.compoundButton->isEnabled() && w.finalizeButton->isEnabled());
    w.replacerFindEdit->setText(QStringLiteral("S-A"));
    w.replacerWithEdit->setText(QStringLiteral("S-B"));
    // Compound works on the names in "After", not on the original ones: S-tmp, S-A becomes S-tmp,
    // S-B here, and S-A, S-B after the next round.
    w.compoundButton->click();
    w.replacerFindEdit->setText(QStringLiteral("S-tmp"));
    w.replacerWithEdit->setText(QStringLiteral("S-A"));
    w.compoundButton->click();
    w.replacerFindEdit->setText(QStringLiteral("PLAN."));
    // Pasted with its line end, the new text still gives one-line file names.
    w.replacerWithEdit->clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("PLAN-X.\r\n"));
    w.replacerWithEdit->paste();
    w.compoundButton->click();
    QCOMPARE(listTexts(w.afterList), (QStringList{"S-A.dwg", "S-B.dwg", "PLAN-X.dwg"}));

    w.finalizeButton->click();
    QCOMPARE(dialogs.pending(), 0);
    // Each file of the swap now holds the other's name as its contents, which proves that the
    // files moved and not just the list texts.
    QVERIFY(holds("a", "S-A.dwg", "S-B.dwg") && holds("a", "S-B.dwg", "S-A.dwg"));
    QVERIFY(holds("b", "PLAN-X.dwg", "PLAN.dwg"));
    QCOMPARE(listTexts(w.beforeList), (QStringList{"S-A.dwg", "S-B.dwg", "PLAN-X.dwg"}));
    QVERIFY(listTexts(w.afterList).isEmpty());
    QVERIFY(!w.finalizeButton->isEnabled());
    // Full paths in the old row order, each file still in its own folder.
    QCOMPARE(w.rebuiltQueue(), (QStringList{m_dir->filePath("a/S-A.dwg"), m_dir->filePath("a/S-B.dwg"),
                                            m_dir->filePath("b/PLAN-X.dwg")}));

    // A refused commit leaves both lists as they are.
    make("b", "TAKEN.dwg");
    w.rulesTabs->setCurrentIndex(3);
    w.appendTextEdit->setText(QStringLiteral("-1"));
    w.appendPreviewButton->click();
    // The text is put straight into the row, over the proposed PLAN-X-1.dwg, so that the commit
    // meets the file just made in folder b.
    w.afterList->item(2)->setText(QStringLiteral("TAKEN.dwg"));
    dialogs.expect(QStringLiteral("Brixondel"), platform::Answer::No);
    w.finalizeButton->click();
    QCOMPARE(dialogs.pending(), 0);
    QCOMPARE(listTexts(w.beforeList), (QStringList{"S-A.dwg", "S-B.dwg", "PLAN-X.dwg"}));
    // The proposals survive a No, so the user can mend one name and finalize again.
    QCOMPARE(listTexts(w.afterList), (QStringList{"S-A-1.dwg", "S-B-1.dwg", "TAKEN.dwg"}));
}

// " Manual Edit" from a double-click on "After"; the pad character box, the tabs' options and the
// up-down bars.
void tst_FileRenamerDialog::manualEditAndTheSmallControls() {
    const QStringList queue{make("a", "A1.dwg"), make("a", "A10.dwg")};
    ScriptedDialogs dialogs;
    FileRenamerDialog w(dialogs, tools::realDisk());
    w.loadQueue(queue, false);
    w.rulesTabs->setCurrentIndex(4);
    w.padStartRadio->setChecked(true);
    w.padPreviewButton->click();
    // The names are filled up to three characters before the extension: A1 gets one 0 in front,
    // A10 is long enough already.
    QCOMPARE(listTexts(w.afterList), (QStringList{"0A1.dwg", "A10.dwg"}));

    // Edits one row by double-click. The callback is queued first, because the double-click opens
    // a window that holds the test up until it is closed.
    const auto editRow = [&](int row, const QString& text, bool ok) {
        QTimer::singleShot(0, &w, [&w, text, ok] {
            tools::EditProposedNameDialog* e = w.manualEditWindow();
            // A lambda of its own, because a failing QVERIFY or QCOMPARE returns from the function
            // it stands in. This way it leaves only the steps, and the clean-up after them still
            // runs.
            const auto steps = [&] {
                QVERIFY(e && e->isVisible());
                QCOMPARE(e->windowTitle(), QStringLiteral(" Manual Edit"));
                e->nameEdit->setText(text);
                if (ok)
                    e->okButton->click();
                else
                    e->close();
            };
            steps();
            if (e && e->isVisible())
                e->reject(); // a failed step must not leave the test waiting
        });
        const QRect r = w.afterList->visualItemRect(w.afterList->item(row));
        QTest::mouseClick(w.afterList->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(w.afterList->viewport(), Qt::LeftButton, {}, r.center());
    };
    // The mouse events below go to places inside the list, so the window has to be on screen and
    // laid out first.
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    editRow(0, QStringLiteral("by hand.dwg"), true);
    // Closing the window without OK drops the text typed there, so row 1 keeps A10.dwg.
    editRow(1, QStringLiteral("dropped.dwg"), false);
    QCOMPARE(listTexts(w.afterList), (QStringList{"by hand.dwg", "A10.dwg"}));

    dialogs.expect(QStringLiteral("Brixondel"), platform::Answer::Ok,
                   QStringLiteral("Please select a SINGLE character to Pad with."));
    w.padCharEdit->setText(QStringLiteral("ab"));
    // Two characters are refused with the message and the box goes back to 0, selected so that the
    // next key typed replaces it.
    QCOMPARE(w.padCharEdit->text(), QStringLiteral("0"));
    QCOMPARE(w.padCharEdit->selectedText(), QStringLiteral("0"));
    QCOMPARE(dialogs.pending(), 0);

    // Opening the Pad tab again selects its end option; Renumber's its Overwrite.
    w.rulesTabs->setCurrentIndex(1);
    w.rulesTabs->setCurrentIndex(4);
    QVERIFY(w.padEndRadio->isChecked());
    w.renumberAppendRadio->setChecked(true);
    w.rulesTabs->setCurrentIndex(0);
    QVERIFY(w.renumberOverwriteRadio->isChecked());

    // The up-down bars count within their ranges and show the count in their boxes.
    for (int i = 0; i < 12; ++i)
        w.renumberDigitsUpDown->upButton->click();
    // Starting at 3, twelve clicks would give 15; the count stops at 9.
    QCOMPARE(w.renumberDigitsEdit->text(), QStringLiteral("9"));
    for (int i = 0; i < 3; ++i)
        w.insertAtUpDown->downButton->click();
    QCOMPARE(w.insertAtEdit->text(), QStringLiteral("0"));
    QVERIFY(w.renumberDigitsEdit->isReadOnly());

    // The boxes take the arrow keys, so the counts can be set without the mouse.
    QTest::keyClick(w.renumberDigitsEdit, Qt::Key_Down);
    // The box is read-only for typing, yet the arrow keys still move the count behind it.
    QCOMPARE(w.renumberDigitsEdit->text(), QStringLiteral("8"));
    QTest::keyClick(w.insertAtEdit, Qt::Key_Up);
    QCOMPARE(w.insertAtEdit->text(), QStringLiteral("1"));
    for (int i = 0; i < 40; ++i)
        QTest::keyClick(w.replaceFirstCountEdit, Qt::Key_Up);
    // From 4, forty steps up would give 44; the count stops at 30.
    QCOMPARE(w.replaceFirstCountEdit->text(), QStringLiteral("30"));
}

QTEST_MAIN(tst_FileRenamerDialog)
#include "tst_FileRenamerDialog.moc"
