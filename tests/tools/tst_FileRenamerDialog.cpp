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
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }
    void loadsPreviewsAndRenames();
    void manualEditAndTheSmallControls();

private:
    QString make(const QString& sub, const QString& name) {
        QDir().mkpath(m_dir->filePath(sub));
        const QString p = m_dir->filePath(sub + QLatin1Char('/') + name);
        QFile f(p);
        if (f.open(QIODevice::WriteOnly))
            f.write(name.toUtf8());
        return p;
    }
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
    dialogs.expect(QStringLiteral("Files Verified"), platform::Answer::Ok,
                   QStringLiteral("All Files in Queue are Available to be renamed."));
    w.Form_Load(queue, true);
    QCOMPARE(dialogs.pending(), 0);
    QCOMPARE(listTexts(w.lstMainList), queue);
    QVERIFY(w.lstMainList->isHidden());
    QCOMPARE(listTexts(w.lstSource), (QStringList{"S-B.dwg", "S-A.dwg", "PLAN.dwg"}));
    QCOMPARE(w.lstSource->item(2)->toolTip(), queue[2]);
    QCOMPARE(w.lstDestination->toolTip(), QStringLiteral("Double-Click to Manually Rename"));
    QCOMPARE(w.tbRenumberDigits->text(), QStringLiteral("3"));
    QCOMPARE(w.tbReplaceChar->text(), QStringLiteral("4"));
    QCOMPARE(w.tbInsertAtChar->text(), QStringLiteral("1"));
    QVERIFY(!w.cmdCompound->isEnabled() && !w.cmdClear->isEnabled() && !w.cmdDoIt->isEnabled());

    // Renumber, appended, from 7: previewed only.
    w.optAppend->setChecked(true);
    w.tbStartAt->setText(QStringLiteral("7"));
    w.cmdRenumberPreview->click();
    QCOMPARE(listTexts(w.lstDestination), (QStringList{"S-B007.dwg", "S-A008.dwg", "PLAN009.dwg"}));
    QVERIFY(w.cmdDoIt->isEnabled() && w.cmdClear->isEnabled() && !w.cmdCompound->isEnabled());
    w.cmdClear->click();
    QVERIFY(listTexts(w.lstDestination).isEmpty());
    QVERIFY(!w.cmdDoIt->isEnabled() && !w.cmdClear->isEnabled());

    // A preview that stops part-way is nothing to commit. Opening the tab selects Overwrite.
    w.tabRules->setCurrentIndex(2);
    w.tabRules->setCurrentIndex(0);
    QVERIFY(w.optOverwrite->isChecked());
    w.tbStartAt->setText(QStringLiteral("1"));
    w.tbStep->setText(QStringLiteral("1000"));
    dialogs.expect(QStringLiteral("Brixondel"), platform::Answer::Ok, QStringLiteral("String Length Error."));
    w.cmdRenumberPreview->click();
    QCOMPARE(listTexts(w.lstDestination), QStringList{"001.dwg"});
    QVERIFY(!w.cmdDoIt->isEnabled() && w.cmdClear->isEnabled());

    // Replacer, then Compound: the two S- files swap their letters, PLAN becomes PLAN-X.
    w.tabRules->setCurrentIndex(5);
    w.tbReplace2Replace->setText(QStringLiteral("s-b"));
    w.tbReplace2ReplaceWith->setText(QStringLiteral("S-tmp"));
    w.cmdReplacerPreview->click();
    QVERIFY(w.cmdCompound->isEnabled() && w.cmdDoIt->isEnabled());
    w.tbReplace2Replace->setText(QStringLiteral("S-A"));
    w.tbReplace2ReplaceWith->setText(QStringLiteral("S-B"));
    w.cmdCompound->click();
    w.tbReplace2Replace->setText(QStringLiteral("S-tmp"));
    w.tbReplace2ReplaceWith->setText(QStringLiteral("S-A"));
    w.cmdCompound->click();
    w.tbReplace2Replace->setText(QStringLiteral("PLAN."));
    // Pasted with its line end, the new text still gives one-line file names.
    w.tbReplace2ReplaceWith->clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("PLAN-X.\r\n"));
    w.tbReplace2ReplaceWith->paste();
    w.cmdCompound->click();
    QCOMPARE(listTexts(w.lstDestination), (QStringList{"S-A.dwg", "S-B.dwg", "PLAN-X.dwg"}));

    w.cmdDoIt->click();
    QCOMPARE(dialogs.pending(), 0);
    QVERIFY(holds("a", "S-A.dwg", "S-B.dwg") && holds("a", "S-B.dwg", "S-A.dwg"));
    QVERIFY(holds("b", "PLAN-X.dwg", "PLAN.dwg"));
    QCOMPARE(listTexts(w.lstSource), (QStringList{"S-A.dwg", "S-B.dwg", "PLAN-X.dwg"}));
    QVERIFY(listTexts(w.lstDestination).isEmpty());
    QVERIFY(!w.cmdDoIt->isEnabled());
    QCOMPARE(w.rebuiltQueue(), (QStringList{m_dir->filePath("a/S-A.dwg"), m_dir->filePath("a/S-B.dwg"),
                                            m_dir->filePath("b/PLAN-X.dwg")}));

    // A refused commit leaves both lists as they are.
    make("b", "TAKEN.dwg");
    w.tabRules->setCurrentIndex(3);
    w.tbAppend->setText(QStringLiteral("-1"));
    w.cmdAppendPreview->click();
    w.lstDestination->item(2)->setText(QStringLiteral("TAKEN.dwg"));
    dialogs.expect(QStringLiteral("Brixondel"), platform::Answer::No);
    w.cmdDoIt->click();
    QCOMPARE(dialogs.pending(), 0);
    QCOMPARE(listTexts(w.lstSource), (QStringList{"S-A.dwg", "S-B.dwg", "PLAN-X.dwg"}));
    QCOMPARE(listTexts(w.lstDestination), (QStringList{"S-A-1.dwg", "S-B-1.dwg", "TAKEN.dwg"}));
}

// " Manual Edit" from a double-click on "After"; the pad character box, the tabs' options and the
// up-down bars.
void tst_FileRenamerDialog::manualEditAndTheSmallControls() {
    const QStringList queue{make("a", "A1.dwg"), make("a", "A10.dwg")};
    ScriptedDialogs dialogs;
    FileRenamerDialog w(dialogs, tools::realDisk());
    w.Form_Load(queue, false);
    w.tabRules->setCurrentIndex(4);
    w.optPadFromStart->setChecked(true);
    w.cmdPadPreview->click();
    QCOMPARE(listTexts(w.lstDestination), (QStringList{"0A1.dwg", "A10.dwg"}));

    const auto editRow = [&](int row, const QString& text, bool ok) {
        QTimer::singleShot(0, &w, [&w, text, ok] {
            tools::EditProposedNameDialog* e = w.manualEditWindow();
            QVERIFY(e && e->isVisible());
            QCOMPARE(e->windowTitle(), QStringLiteral(" Manual Edit"));
            e->tbManualEdit->setText(text);
            if (ok)
                e->cmdOk->click();
            else
                e->close();
        });
        const QRect r = w.lstDestination->visualItemRect(w.lstDestination->item(row));
        QTest::mouseClick(w.lstDestination->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(w.lstDestination->viewport(), Qt::LeftButton, {}, r.center());
    };
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    editRow(0, QStringLiteral("by hand.dwg"), true);
    editRow(1, QStringLiteral("dropped.dwg"), false);
    QCOMPARE(listTexts(w.lstDestination), (QStringList{"by hand.dwg", "A10.dwg"}));

    dialogs.expect(QStringLiteral("Brixondel"), platform::Answer::Ok,
                   QStringLiteral("Please select a SINGLE character to Pad with."));
    w.tbPadChar->setText(QStringLiteral("ab"));
    QCOMPARE(w.tbPadChar->text(), QStringLiteral("0"));
    QCOMPARE(w.tbPadChar->selectedText(), QStringLiteral("0"));
    QCOMPARE(dialogs.pending(), 0);

    // Opening the Pad tab again selects its end option; Renumber's its Overwrite.
    w.tabRules->setCurrentIndex(1);
    w.tabRules->setCurrentIndex(4);
    QVERIFY(w.optPadFromEnd->isChecked());
    w.optAppend->setChecked(true);
    w.tabRules->setCurrentIndex(0);
    QVERIFY(w.optOverwrite->isChecked());

    // The up-down bars count within their ranges and show the count in their boxes.
    for (int i = 0; i < 12; ++i)
        w.vsRenumberPad->up->click();
    QCOMPARE(w.tbRenumberDigits->text(), QStringLiteral("9"));
    for (int i = 0; i < 3; ++i)
        w.vsInsertAtChar->down->click();
    QCOMPARE(w.tbInsertAtChar->text(), QStringLiteral("0"));
    QVERIFY(w.tbRenumberDigits->isReadOnly());

    // The boxes take the arrow keys, so the counts can be set without the mouse.
    QTest::keyClick(w.tbRenumberDigits, Qt::Key_Down);
    QCOMPARE(w.tbRenumberDigits->text(), QStringLiteral("8"));
    QTest::keyClick(w.tbInsertAtChar, Qt::Key_Up);
    QCOMPARE(w.tbInsertAtChar->text(), QStringLiteral("1"));
    for (int i = 0; i < 40; ++i)
        QTest::keyClick(w.tbReplaceChar, Qt::Key_Up);
    QCOMPARE(w.tbReplaceChar->text(), QStringLiteral("30"));
}

QTEST_MAIN(tst_FileRenamerDialog)
#include "tst_FileRenamerDialog.moc"
