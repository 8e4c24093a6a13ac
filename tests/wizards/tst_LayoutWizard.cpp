/*
 * Works the Layout Wizard through its own controls and checks what comes out: the script given to
 * the fake host, the files in DATA and which controls show. Each test builds a Window, writes any
 * files the wizard has to find, and then calls open. Message boxes are queued with expect before
 * the click that raises them, since they are answered while the click runs. Rows are numbered from
 * 1 in the helpers and from 0 in the wizard's lists.
 */
#include "WizardFixture.h"
#include "wizards/LayoutWizard.h"
#include "wizards/WizardCommon.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

using wizards::kRows;
using wizards::kRule;
using wizards::LayoutWizard;

namespace {

// The wizard belongs to the derived struct, so it is destroyed before the host, dialogs and clock
// of the fixture it was built on.
struct Window : WizardFixture {
    std::unique_ptr<LayoutWizard> w;

    // Kept apart from construction so that a test can first put templates into DATA.
    void open() {
        w = std::make_unique<LayoutWizard>(host, services());
        w->startFresh();
    }
    void row(int number, const QString& tab, const QString& newName) {
        w->nameEdits[number - 1]->setText(tab);
        w->valueCombos[number - 1]->setEditText(newName);
    }
    // Options are 0 Copy, 1 Delete, 2 New and 3 Rename. A click sends the same signals as the
    // user's, clicked included, which setChecked would not.
    void command(int option) { w->commandRadios[option]->click(); }
    // Whether the new-name column shows: heads, "to" labels and boxes all alike.
    bool newNamesShown() const {
        // Counts with isHidden, not isVisible: a child of a window that was never shown, or on a
        // tab page that is not in front, is not visible even when nothing has hidden it.
        int shown = 0, hidden = 0;
        for (QLabel* head : w->valueHeadLabels)
            (head->isHidden() ? hidden : shown)++;
        for (int r = 0; r < kRows; ++r) {
            (w->toLabels[r]->isHidden() ? hidden : shown)++;
            (w->valueCombos[r]->isHidden() ? hidden : shown)++;
        }
        if (shown && hidden)
            QTest::qFail("the new-name column is partly shown", __FILE__, __LINE__);
        return shown > 0;
    }
};

// Builds the file a wizard with these rows should write: tab names in the first 50 lines, new
// names in the last 50. The second pair goes to indexes 1 and 51, and rows not given stay empty.
QStringList stateLines(const QList<std::pair<QString, QString>>& rows) {
    QStringList lines(100);
    for (int i = 0; i < rows.size(); ++i) {
        lines[i] = rows[i].first;
        lines[50 + i] = rows[i].second;
    }
    return lines;
}

} // namespace

class tst_LayoutWizard : public QObject {
    Q_OBJECT

private slots:
    void layout();
    void renameExample();
    void newNameColumn();
    void deleteWithHiddenNewName();
    void templatesKeepCommand();
    void reopenedStartsWithCopy();
};

void tst_LayoutWizard::layout() {
    Window f;
    f.open();
    QCOMPARE(f.w->windowTitle(), QStringLiteral(" Layout Wizard"));
    QCOMPARE(f.w->rowsGroup->title(), QStringLiteral(" Commands"));
    QCOMPARE(f.w->rowTabs->tabText(0), QStringLiteral("1-10"));
    QCOMPARE(f.w->rowTabs->tabText(4), QStringLiteral("41-50"));
    QCOMPARE(f.w->nameHeadLabels[0]->text(), QStringLiteral("Tab Name"));
    QCOMPARE(f.w->valueHeadLabels[0]->text(), QStringLiteral("New Tab Name"));
    QCOMPARE(f.w->leadLabels[0], nullptr);
    QStringList captions;
    for (QRadioButton* o : f.w->commandRadios)
        captions.append(o->text());
    // This order fixes the numbers that command takes.
    QCOMPARE(captions, (QStringList{"Copy", "Delete", "New", "Rename"}));
    QVERIFY(f.w->commandRadios[0]->isChecked());
    QVERIFY(f.w->appendRadio->isChecked());
    QCOMPARE(f.w->valueCombos[0]->count(), 80);
    QCOMPARE(f.w->findChild<QComboBox*>(QStringLiteral("templateCombo")), f.w->templateCombo);
    QCOMPARE(f.w->saveTemplateButton->objectName(), QStringLiteral("saveTemplateButton"));
    QCOMPARE(f.w->deleteTemplateButton->objectName(), QStringLiteral("deleteTemplateButton"));
    QVERIFY(f.newNamesShown());
}

void tst_LayoutWizard::renameExample() {
    Window f;
    f.open();
    f.command(3);
    f.row(1, QStringLiteral("Layout1"), QStringLiteral("$FILENAME$"));
    // Pasted with its line end, as a spreadsheet cell comes: still one line.
    f.row(2, QStringLiteral("Layout2"), QString());
    paste(f.w->valueCombos[1]->lineEdit(), QStringLiteral("PLAN\r\n"));
    f.dialogs.expect(QStringLiteral("Done"), platform::Answer::Ok, kDoneText);
    // Shown first, so that the check for a hidden window after Create means something.
    f.w->show();
    f.w->createButton->click();
    QCOMPARE(f.host.script.split(QStringLiteral("\r\n")),
             (QStringList{kRule, "-LAYOUT", "RENAME", "Layout1", "$FILENAME$", kRule, "-LAYOUT", "RENAME", "Layout2",
                          "PLAN", kRule}));
    QVERIFY(!f.w->isVisible());
    // The rows are also kept in DATA, in a file named after the login of services().
    QCOMPARE(f.dataLines(QStringLiteral("alice-LTW.tmp")),
             stateLines({{"Layout1", "$FILENAME$"}, {"Layout2", "PLAN"}}));
}

// Delete and New hide the new names, Copy and Rename show them again with their texts.
void tst_LayoutWizard::newNameColumn() {
    Window f;
    f.open();
    f.command(3);
    f.row(7, QStringLiteral("A"), QStringLiteral("B"));
    f.command(1);
    QVERIFY(!f.newNamesShown());
    f.command(2);
    QVERIFY(!f.newNamesShown());
    QCOMPARE(f.w->nameHeadLabels[0]->isHidden(), false);
    f.command(3);
    QVERIFY(f.newNamesShown());
    // Row 7 sits at index 6; its text outlived both commands that hid it.
    QCOMPARE(f.w->valueCombos[6]->currentText(), QStringLiteral("B"));
    f.command(1);
    f.command(0);
    QVERIFY(f.newNamesShown());
}

// A hidden new name still makes its row count, and a Delete row without a tab name is refused:
// AutoCAD would delete the current layout of every drawing. Overwriting replaces the script.
void tst_LayoutWizard::deleteWithHiddenNewName() {
    Window f;
    f.open();
    f.host.script = QStringLiteral("ZOOM E");
    f.row(5, QString(), QStringLiteral("hidden"));
    f.command(1);
    f.w->overwriteRadio->setChecked(true);
    // Only the refusal is queued, though overwriting is chosen and a script is present: the row
    // check comes before the overwrite question.
    f.dialogs.expect(QStringLiteral("Brixondel"), platform::Answer::Ok,
                     QStringLiteral("Row 5 has no tab name. \"-LAYOUT\" DELETE without one deletes the current "
                                    "layout of every drawing, so the script is not created.\r\n\r\nEnter the name "
                                    "of the layout to delete, or clear the row."));
    f.w->createButton->click();
    QCOMPARE(f.host.script, QStringLiteral("ZOOM E"));
    // The script text alone would not reveal a write of the same text; the list of texts set does.
    QVERIFY(f.host.scriptsSet.isEmpty());
    QVERIFY(!QFile::exists(f.data(QStringLiteral("alice-LTW.tmp"))));
    QCOMPARE(f.dialogs.shown().last().icon, platform::Icon::Warning);

    f.row(5, QStringLiteral("Layout5"), QStringLiteral("hidden"));
    f.dialogs.expect(QStringLiteral("Warning"), platform::Answer::Yes, kOverwriteText);
    f.dialogs.expect(QStringLiteral("Done"), platform::Answer::Ok, kDoneText);
    f.w->createButton->click();
    QCOMPARE(f.host.script.split(QStringLiteral("\r\n")), (QStringList{kRule, "-LAYOUT", "DELETE", "Layout5", kRule}));

    // Declined, nothing changes.
    f.host.script = QStringLiteral("ZOOM E");
    // Clears what the successful run left behind, so that the checks below see only what the
    // declined one does.
    f.host.scriptsSet.clear();
    QFile::remove(f.data(QStringLiteral("alice-LTW.tmp")));
    f.dialogs.expect(QStringLiteral("Warning"), platform::Answer::No, kOverwriteText);
    f.w->createButton->click();
    QCOMPARE(f.host.script, QStringLiteral("ZOOM E"));
    QVERIFY(f.host.scriptsSet.isEmpty());
    QVERIFY(!QFile::exists(f.data(QStringLiteral("alice-LTW.tmp"))));
}

void tst_LayoutWizard::templatesKeepCommand() {
    Window f;
    f.writeData(QStringLiteral("sheets.LTW"), stateLines({{"Layout1", "A-101"}, {"Layout2", "A-102"}}));
    f.open();
    QCOMPARE(f.w->templateCombo->count(), 1);
    QCOMPARE(f.w->templateCombo->itemText(0), QStringLiteral("SHEETS"));
    // Rename is chosen before the template is loaded. The template's lines hold names only, so the
    // command must stay as it was.
    f.command(3);
    f.w->templateCombo->setCurrentIndex(0);
    // Qt sends activated only when the user picks an item, not from setCurrentIndex, so the test
    // sends it itself.
    emit f.w->templateCombo->activated(0);
    QCOMPARE(f.w->nameEdits[1]->text(), QStringLiteral("Layout2"));
    QCOMPARE(f.w->valueCombos[1]->currentText(), QStringLiteral("A-102"));
    QVERIFY(f.w->commandRadios[3]->isChecked());

    f.row(3, QStringLiteral("Layout3"), QString());
    f.w->templateCombo->setEditText(QStringLiteral("More"));
    f.w->saveTemplateButton->click();
    QCOMPARE(f.dataLines(QStringLiteral("More.ltw")),
             stateLines({{"Layout1", "A-101"}, {"Layout2", "A-102"}, {"Layout3", ""}}));
    // A click on the frame refills the list.
    QTest::mouseClick(f.w->templateGroup, Qt::LeftButton, {}, QPoint(4, 4));
    // The new template now stands ahead of SHEETS, which was at index 0 before.
    QCOMPARE(f.w->templateCombo->itemText(0), QStringLiteral("MORE"));
    QCOMPARE(f.dialogs.shown().size(), 0);
}

void tst_LayoutWizard::reopenedStartsWithCopy() {
    Window f;
    f.open();
    f.command(2);
    f.row(1, QStringLiteral("NEWTAB"), QString());
    // Set up before showModal, which blocks until the window closes. Closing without Create still
    // has to save the rows, as the next check shows.
    QTimer::singleShot(0, f.w.get(), [&] { f.w->close(); });
    f.w->showModal();
    QCOMPARE(f.dataLines(QStringLiteral("alice-LTW.tmp")), stateLines({{"NEWTAB", ""}}));
    QTimer::singleShot(0, f.w.get(), [&] { f.w->close(); });
    f.w->showModal();
    // The wizard was closed with New, which hides the new names. Reopened, it is back at Copy with
    // the column showing, while the typed tab name is still there.
    QVERIFY(f.w->commandRadios[0]->isChecked());
    QVERIFY(f.newNamesShown());
    QCOMPARE(f.w->nameEdits[0]->text(), QStringLiteral("NEWTAB"));
}

QTEST_MAIN(tst_LayoutWizard)
#include "tst_LayoutWizard.moc"
