#include "WizardFixture.h"
#include "wizards/TitleBlockWizard.h"
#include "wizards/WizardCommon.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

using wizards::kRule;
using wizards::TitleBlockWizard;

namespace {

struct Window : WizardFixture {
    std::unique_ptr<TitleBlockWizard> w;

    // A new window, loaded as its first showing loads it.
    void open() {
        w = std::make_unique<TitleBlockWizard>(host, services());
        w->startFresh();
    }
    void row(int number, const QString& attribute, const QString& value) {
        w->nameEdits[number - 1]->setText(attribute);
        w->valueCombos[number - 1]->setEditText(value);
    }
    QStringList entries() const {
        QStringList out;
        for (int i = 0; i < w->templateCombo->count(); ++i)
            out.append(w->templateCombo->itemText(i));
        return out;
    }
    void pick(const QString& entry) {
        const int i = w->templateCombo->findText(entry);
        QVERIFY(i >= 0);
        w->templateCombo->setCurrentIndex(i);
        emit w->templateCombo->activated(i);
    }
    QString appDirLoadLine() const { return wizards::titleBlockLoadLine(app.root()); }
};

QStringList stateLines(const QString& block, const QList<std::pair<QString, QString>>& rows) {
    QStringList lines(101);
    lines[0] = block;
    for (int i = 0; i < rows.size(); ++i) {
        lines[1 + i] = rows[i].first;
        lines[51 + i] = rows[i].second;
    }
    return lines;
}

} // namespace

class tst_TitleBlockWizard : public QObject {
    Q_OBJECT

private slots:
    void layout();
    void createScript_data();
    void createScript();
    void overwriteDeclined();
    void pastedLineEnds();
    void stateFile();
    void shortStateFile();
    void templates();
    void examples();
    void lispNotes();
};

// Captions, the fifty rows on five tabs and their pick lists.
void tst_TitleBlockWizard::layout() {
    Window f;
    f.open();
    QCOMPARE(f.w->windowTitle(), QStringLiteral(" Title-Block Update Wizard"));
    QCOMPARE(f.w->rowsGroup->title(), QStringLiteral(" Attribute Changer"));
    QCOMPARE(f.w->rowTabs->count(), 5);
    QCOMPARE(f.w->rowTabs->tabText(0), QStringLiteral("Tags 1-10"));
    QCOMPARE(f.w->rowTabs->tabText(4), QStringLiteral("Tags 41-50"));
    QCOMPARE(f.w->nameHeadLabels[2]->text(), QStringLiteral("Attribute Name"));
    QCOMPARE(f.w->valueHeadLabels[2]->text(), QStringLiteral("Text (or Tag)"));
    QCOMPARE(f.w->exampleHeadLabels[2]->text(), QStringLiteral("Output Example"));
    QCOMPARE(f.w->leadLabels[49]->text(), QStringLiteral("Change"));
    QCOMPARE(f.w->toLabels[49]->text(), QStringLiteral("to"));
    for (QComboBox* c : f.w->valueCombos) {
        QCOMPARE(c->count(), 80);
        QVERIFY(c->isEditable());
        QCOMPARE(c->currentText(), QString());
    }
    QCOMPARE(f.w->valueCombos[49]->itemText(79), QStringLiteral("$TAG50$"));
    QVERIFY(f.w->appendRadio->isChecked());
    QVERIFY(f.w->createButton->isDefault());
    QCOMPARE(f.w->createButton->text(), QStringLiteral("&Create Script"));
    QCOMPARE(f.w->clearButton->text(), QStringLiteral("C&lear"));
    QCOMPARE(f.w->configureTagsButton->text(), QStringLiteral("Configure &Tags"));
    QCOMPARE(f.w->templateGroup->title(), QStringLiteral("Template"));
    QCOMPARE(f.w->saveTemplateButton->text(), QStringLiteral("&Save"));
    QCOMPARE(f.w->deleteTemplateButton->text(), QStringLiteral("&Delete"));
    QCOMPARE(f.w->findChild<QComboBox*>(QStringLiteral("templateCombo")), f.w->templateCombo);
    QCOMPARE(f.dialogs.shown().size(), 0);
}

void tst_TitleBlockWizard::createScript_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("overwrite");
    QTest::addColumn<QStringList>("after"); // "<load>" stands for the load line
    const QStringList rows{"<load>",  kRule,       "TB_WIZ1", "\"TITLE\"", "DATE",  "$DATE$", kRule,
                           "TB_WIZ1", "\"TITLE\"", "DRAWN",   "$TAG5$",    "REGEN", kRule};
    QTest::newRow("append to an empty script") << QString() << false << rows;
    QTest::newRow("append to a one-line script") << QStringLiteral("ZOOM E") << false << (QStringList{"ZOOM E"} + rows);
    QTest::newRow("overwrite") << QStringLiteral("ZOOM E\r\nQSAVE") << true << rows;
}

// The example of two rows: the script, the state file written before, the window hidden after,
// and the message.
void tst_TitleBlockWizard::createScript() {
    QFETCH(QString, before);
    QFETCH(bool, overwrite);
    QFETCH(QStringList, after);
    Window f;
    f.open();
    f.host.script = before;
    f.w->blockNameEdit->setText(QStringLiteral("TITLE"));
    f.row(1, QStringLiteral("DATE"), QStringLiteral("$DATE$"));
    // Row 12 sits on the second tab; the order is the rows', not the tabs'.
    f.row(12, QStringLiteral("DRAWN"), QStringLiteral("$TAG5$"));
    if (overwrite) {
        f.w->overwriteRadio->setChecked(true);
        f.dialogs.expect(QStringLiteral("Warning"), platform::Answer::Yes, kOverwriteText);
    }
    f.dialogs.expect(QStringLiteral("Done"), platform::Answer::Ok, kDoneText);
    f.w->show();
    f.w->createButton->click();

    after.replaceInStrings(QStringLiteral("<load>"), f.appDirLoadLine());
    QCOMPARE(f.host.script.split(QStringLiteral("\r\n")), after);
    // Overwriting empties the script first, as an edit of its own.
    QCOMPARE(f.host.scriptsSet.size(), overwrite ? 2 : 1);
    if (overwrite)
        QCOMPARE(f.host.scriptsSet.first(), QString());
    QVERIFY(!f.w->isVisible());
    QCOMPARE(f.dialogs.shown().last().icon, platform::Icon::Warning);
    if (overwrite) {
        QCOMPARE(f.dialogs.shown().first().buttons, platform::Buttons::YesNo);
        QCOMPARE(f.dialogs.shown().first().icon, platform::Icon::Warning);
    }
    QList<std::pair<QString, QString>> state{{"DATE", "$DATE$"}};
    for (int i = 2; i <= 11; ++i)
        state.append({QString(), QString()});
    state.append({QStringLiteral("DRAWN"), QStringLiteral("$TAG5$")});
    QCOMPARE(f.dataLines(QStringLiteral("alice-tbw.tmp")), stateLines(QStringLiteral("TITLE"), state));
    // Hidden, not closed: the content stays for the next showing.
    QCOMPARE(f.w->nameEdits[11]->text(), QStringLiteral("DRAWN"));
}

void tst_TitleBlockWizard::overwriteDeclined() {
    Window f;
    f.open();
    f.host.script = QStringLiteral("ZOOM E");
    f.row(1, QStringLiteral("DATE"), QStringLiteral("$DATE$"));
    f.w->overwriteRadio->setChecked(true);
    f.dialogs.expect(QStringLiteral("Warning"), platform::Answer::No, kOverwriteText);
    f.w->show();
    f.w->createButton->click();
    QCOMPARE(f.host.script, QStringLiteral("ZOOM E"));
    QVERIFY(f.host.scriptsSet.isEmpty());
    QVERIFY(!QFile::exists(f.data(QStringLiteral("alice-tbw.tmp"))));
    QVERIFY(f.w->isVisible());
}

// Values pasted with their line ends, or several lines at once, stay one script line each, and the
// state file keeps its 101 lines.
void tst_TitleBlockWizard::pastedLineEnds() {
    Window f;
    f.open();
    paste(f.w->blockNameEdit, QStringLiteral("TITLE\r\n"));
    paste(f.w->nameEdits[0], QStringLiteral("DRAWN\r\n"));
    paste(f.w->valueCombos[0]->lineEdit(), QStringLiteral("J. Smith\n"));
    f.row(2, QStringLiteral("AB"), QStringLiteral("$TAG1$"));
    f.w->nameEdits[1]->setCursorPosition(1);
    paste(f.w->nameEdits[1], QStringLiteral("1\r\n2\r"));
    QCOMPARE(f.w->nameEdits[1]->text(), QStringLiteral("A12B"));
    QCOMPARE(f.w->nameEdits[1]->cursorPosition(), 3);
    f.dialogs.expect(QStringLiteral("Done"), platform::Answer::Ok, kDoneText);
    f.w->show();
    f.w->createButton->click();
    QCOMPARE(f.host.script.split(QStringLiteral("\r\n")),
             (QStringList{f.appDirLoadLine(), kRule, "TB_WIZ1", "\"TITLE\"", "DRAWN", "J. Smith", kRule, "TB_WIZ1",
                          "\"TITLE\"", "A12B", "$TAG1$", "REGEN", kRule}));
    QCOMPARE(f.dataLines(QStringLiteral("alice-tbw.tmp")),
             stateLines(QStringLiteral("TITLE"), {{"DRAWN", "J. Smith"}, {"A12B", "$TAG1$"}}));
}

// The state file fills a new window; closing the window writes it back; each login has its own.
void tst_TitleBlockWizard::stateFile() {
    Window f;
    f.writeData(QStringLiteral("alice-tbw.tmp"),
                stateLines(QStringLiteral("TB-A1"), {{"REV", "C"}, {"DATE", "$DATE$"}}));
    f.writeData(QStringLiteral("bob-tbw.tmp"), stateLines(QStringLiteral("BOBS"), {}));
    f.open();
    QCOMPARE(f.w->blockNameEdit->text(), QStringLiteral("TB-A1"));
    QCOMPARE(f.w->nameEdits[0]->text(), QStringLiteral("REV"));
    QCOMPARE(f.w->valueCombos[1]->currentText(), QStringLiteral("$DATE$"));
    QCOMPARE(f.w->exampleLabels[1]->text(), QStringLiteral("Monday, Jan 5, 2009"));
    // The state file is no template.
    QCOMPARE(f.entries(), QStringList());

    f.w->overwriteRadio->setChecked(true);
    f.row(50, QStringLiteral("LAST"), QStringLiteral("value with  blanks "));
    f.w->show();
    QVERIFY(f.w->close());
    QVERIFY(!f.w->isVisible());
    QList<std::pair<QString, QString>> rows{{"REV", "C"}, {"DATE", "$DATE$"}};
    for (int i = 3; i <= 49; ++i)
        rows.append({QString(), QString()});
    rows.append({QStringLiteral("LAST"), QStringLiteral("value with  blanks ")});
    QCOMPARE(f.dataLines(QStringLiteral("alice-tbw.tmp")), stateLines(QStringLiteral("TB-A1"), rows));
    QCOMPARE(f.dataLines(QStringLiteral("bob-tbw.tmp")), stateLines(QStringLiteral("BOBS"), {}));

    // The next showing is a new window's: read back from the file, with the default output mode,
    // on the first tab.
    f.w->rowTabs->setCurrentIndex(4);
    QTimer::singleShot(0, f.w.get(), [&] { f.w->close(); });
    f.w->showModal();
    QVERIFY(f.w->appendRadio->isChecked());
    QCOMPARE(f.w->rowTabs->currentIndex(), 0);
    QCOMPARE(f.w->nameEdits[49]->text(), QStringLiteral("LAST"));
    QCOMPARE(f.dialogs.shown().size(), 0);
}

// A short file fills what it reaches, says so, and leaves the rest as it was.
void tst_TitleBlockWizard::shortStateFile() {
    Window f;
    f.open();
    f.row(3, QStringLiteral("KEEP"), QStringLiteral("kept"));
    const QString path =
        f.writeData(QStringLiteral("SHORT.TBW"), {QStringLiteral("BLK"), QStringLiteral("A1"), QStringLiteral("A2")});
    f.dialogs.expect(QStringLiteral("Error"), platform::Answer::Ok,
                     QStringLiteral("Input past end-of file... file may be corrupted...\r\n") + path);
    f.w->readFile(path);
    QCOMPARE(f.w->blockNameEdit->text(), QStringLiteral("BLK"));
    QCOMPARE(f.w->nameEdits[1]->text(), QStringLiteral("A2"));
    QCOMPARE(f.w->nameEdits[2]->text(), QStringLiteral("KEEP"));
    QCOMPARE(f.w->valueCombos[2]->currentText(), QStringLiteral("kept"));
}

void tst_TitleBlockWizard::templates() {
    Window f;
    f.writeData(QStringLiteral("Client.tbw"), stateLines(QStringLiteral("CLIENT"), {{"PROJ", "$TAG1$"}}));
    f.open();
    QCOMPARE(f.entries(), QStringList{"CLIENT"});
    QVERIFY(!f.w->saveTemplateButton->isEnabled());
    QVERIFY(!f.w->deleteTemplateButton->isEnabled());

    // Saving under a new name: the file, and the name in the list at once as typed.
    f.w->blockNameEdit->setText(QStringLiteral("TITLE"));
    f.row(2, QStringLiteral("DRAWN"), QStringLiteral("JS"));
    f.w->templateCombo->setEditText(QStringLiteral("Job b"));
    QVERIFY(f.w->saveTemplateButton->isEnabled());
    QVERIFY(f.w->deleteTemplateButton->isEnabled());
    f.w->saveTemplateButton->click();
    QCOMPARE(f.dataLines(QStringLiteral("Job b.TBW")),
             stateLines(QStringLiteral("TITLE"), {{"", ""}, {"DRAWN", "JS"}}));
    QCOMPARE(f.entries(), (QStringList{"CLIENT", "Job b"}));
    // Saving again overwrites without asking; the refilled list shows capitals.
    f.row(2, QStringLiteral("DRAWN"), QStringLiteral("KL"));
    f.w->saveTemplateButton->click();
    QCOMPARE(f.dataLines(QStringLiteral("Job b.TBW")).at(52), QStringLiteral("KL"));
    QCOMPARE(f.entries(), (QStringList{"CLIENT", "Job b"}));
    f.w->refreshOnActivate();
    QCOMPARE(f.entries(), (QStringList{"CLIENT", "JOB B"}));

    // Picking an entry reads it into the window.
    f.pick(QStringLiteral("CLIENT"));
    QCOMPARE(f.w->blockNameEdit->text(), QStringLiteral("CLIENT"));
    QCOMPARE(f.w->nameEdits[0]->text(), QStringLiteral("PROJ"));
    QCOMPARE(f.w->nameEdits[1]->text(), QString());

    // Deleting removes the file and refills the list; the window keeps its content.
    f.w->templateCombo->setEditText(QStringLiteral("JOB B"));
    f.w->deleteTemplateButton->click();
    QVERIFY(!QFile::exists(f.data(QStringLiteral("Job b.TBW"))));
    QCOMPARE(f.entries(), QStringList{"CLIENT"});
    QCOMPARE(f.w->blockNameEdit->text(), QStringLiteral("CLIENT"));
    f.dialogs.expect(QStringLiteral("Brixondel"), platform::Answer::Ok, QStringLiteral("File not found!!"));
    f.w->deleteTemplateButton->click();

    // A failed save still lists the name.
    QVERIFY(QDir(f.data(QString())).removeRecursively());
    f.w->templateCombo->setEditText(QStringLiteral("Lost"));
    f.dialogs.expect(QStringLiteral("Brixondel"), platform::Answer::Ok);
    f.w->saveTemplateButton->click();
    QVERIFY(f.dialogs.shown().last().text.startsWith(QStringLiteral("\\DATA\\ directory does not exist")));
    QVERIFY(f.entries().contains(QStringLiteral("Lost")));

    // Emptying the box disables both buttons.
    f.w->templateCombo->setEditText(QString());
    QVERIFY(!f.w->saveTemplateButton->isEnabled());
    QVERIFY(!f.w->deleteTemplateButton->isEnabled());
}

// The examples follow every change of a row's text, keep their text for unknown tags and are
// refreshed when the window comes back from the tag manager.
void tst_TitleBlockWizard::examples() {
    Window f;
    f.host.queue = 12;
    f.host.tags[3] = QStringLiteral("Acme Corp.");
    f.open();
    f.w->valueCombos[0]->setEditText(QStringLiteral("$TAG3$"));
    QCOMPARE(f.w->exampleLabels[0]->text(), QStringLiteral("Acme Corp."));
    f.w->valueCombos[0]->setEditText(QStringLiteral("$PROJECTTAG1$"));
    QCOMPARE(f.w->exampleLabels[0]->text(), QStringLiteral("Acme Corp."));
    f.w->valueCombos[0]->setEditText(QStringLiteral("Plain"));
    QCOMPARE(f.w->exampleLabels[0]->text(), QString());
    // A tag's text that looks like markup shows as typed, not formatted.
    f.host.tags[4] = QStringLiteral("<b>Acme</b> & Co.");
    f.w->valueCombos[0]->setEditText(QStringLiteral("$TAG4$"));
    QCOMPARE(f.w->exampleLabels[0]->text(), QStringLiteral("<b>Acme</b> & Co."));
    QCOMPARE(f.w->exampleLabels[0]->textFormat(), Qt::PlainText);

    // A pick from the list.
    const int at = f.w->valueCombos[9]->findText(QStringLiteral("$FILECOUNTINQUEUE$"));
    f.w->valueCombos[9]->setCurrentIndex(at);
    emit f.w->valueCombos[9]->activated(at);
    QCOMPARE(f.w->exampleLabels[9]->text(), QStringLiteral("12"));

    f.w->valueCombos[1]->setEditText(QStringLiteral("$TAG3$"));
    f.host.onTagManager = [&] { f.host.tags[3] = QStringLiteral("Other Corp."); };
    f.w->configureTagsButton->click();
    QCOMPARE(f.host.tagManagerOpened, 1);
    QCOMPARE(f.w->exampleLabels[1]->text(), QStringLiteral("Other Corp."));

    f.w->valueCombos[2]->setEditText(QStringLiteral("$BRX_PATH$"));
    QCOMPARE(f.w->exampleLabels[2]->text(), f.app.dirs().programPath);
    f.w->valueCombos[3]->setEditText(QStringLiteral("$FILEPATH-2$"));
    QCOMPARE(f.w->exampleLabels[3]->text(), QStringLiteral("(Output depends on file)"));

    // "C&lear" empties the rows, not the block name.
    f.w->blockNameEdit->setText(QStringLiteral("TITLE"));
    f.row(20, QStringLiteral("X"), QStringLiteral("Y"));
    f.w->clearButton->click();
    QCOMPARE(f.w->blockNameEdit->text(), QStringLiteral("TITLE"));
    for (int r = 0; r < wizards::kRows; ++r) {
        QCOMPARE(f.w->nameEdits[r]->text(), QString());
        QCOMPARE(f.w->valueCombos[r]->currentText(), QString());
    }
    QCOMPARE(f.w->exampleLabels[1]->text(), QString());
    QCOMPARE(f.dialogs.shown().size(), 0);
}

// Below the rows: that title blocks on locked and frozen layers are changed too, where problems
// are noted, and what a run nobody watches needs.
void tst_TitleBlockWizard::lispNotes() {
    Window f;
    f.open();
    const auto* log = f.w->findChild<QLabel*>(QStringLiteral("logNoteLabel"));
    QVERIFY(log);
    QVERIFY(log->text().startsWith(QLatin1String("Insertions on locked and frozen layers are changed too.")));
    QVERIFY(log->text().contains(QLatin1String("Brixondel-Wizards.log in your Documents folder")));
    const auto* unattended = f.w->findChild<QLabel*>(QStringLiteral("unattendedNoteLabel"));
    QVERIFY(unattended);
    QVERIFY(unattended->text().contains(f.services().dirs.lisp()));
    QVERIFY(unattended->text().contains(QLatin1String("TRUSTEDPATHS")));
}

QTEST_MAIN(tst_TitleBlockWizard)
#include "tst_TitleBlockWizard.moc"
