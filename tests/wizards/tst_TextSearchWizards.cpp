#include "WizardFixture.h"
#include "platform/Paths.h"
#include "wizards/LogTextWizard.h"
#include "wizards/MtextReplaceWizard.h"
#include "wizards/ReplaceTextWizard.h"
#include "wizards/ReportLimitsWizard.h"
#include "wizards/WizardCommon.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using wizards::kRule;

namespace {

struct Fixture : WizardFixture {
    // AutoLISP takes the path with slashes, whatever separators the folder was written with.
    QString load(const char* file) const {
        return QStringLiteral("(LOAD \"") + platform::path::toForwardSlashes(app.root()).toUpper() +
               QStringLiteral("/LISP/") + QLatin1String(file) + QStringLiteral("\")");
    }
    QStringList scriptLines() const { return host.script.split(QStringLiteral("\r\n")); }
    // The create button of a shown window, with the completion message.
    void create(wizards::ScriptWizard& w) {
        dialogs.expect(QStringLiteral("Done"), platform::Answer::Ok, kDoneText);
        w.createButton->click();
        QVERIFY(!w.isVisible());
    }
};

QStringList labels(const QWidget& w) {
    QStringList out;
    for (const QLabel* l : w.findChildren<QLabel*>())
        out.append(l->text());
    return out;
}

// The answers of REPTEXT for the MText wizard: multi-line and regular text, inside blocks too.
const QStringList kMtextCall{kRule, "REPTEXT", "OLD", "NEW", "Y", "N", "Y", "N", "Y", "N", kRule};

} // namespace

class tst_TextSearchWizards : public QObject {
    Q_OBJECT

private slots:
    void repText();
    void repTextCreateFollowsCheckBoxes();
    void logText();
    void reportLimits();
    void mtext();
    void pastedLineEnds();
    void layersAndBlocks();
    void mtextVbaProject();
    void lispNotes();
};

// The example: OLD by NEW in regular text only, on an empty script.
void tst_TextSearchWizards::repText() {
    Fixture f;
    wizards::ReplaceTextWizard w(f.host, f.services());
    QCOMPARE(w.windowTitle(), QStringLiteral(" Search and Replace Text Wizard"));
    QCOMPARE(w.regularTextCheckBox->text(), QStringLiteral("Process regular TEXT Entities"));
    QCOMPARE(w.dimensionsCheckBox->text(), QStringLiteral("Process DIMENSION"));
    QCOMPARE(w.blocksCheckBox->text(), QStringLiteral("Process BLOCKS"));
    QCOMPARE(w.mtextCheckBox->text(), QStringLiteral("Process MTEXT (VBA)"));
    QVERIFY(w.regularTextCheckBox->isChecked());
    QVERIFY(!w.dimensionsCheckBox->isChecked() && !w.blocksCheckBox->isChecked() && !w.mtextCheckBox->isChecked());
    QVERIFY(w.appendRadio->isChecked());
    QCOMPARE(w.createButton->text(), QStringLiteral("&Create"));
    QVERIFY(w.createButton->isDefault());
    QVERIFY(labels(w).contains(QStringLiteral("Search for:")));
    QVERIFY(labels(w).contains(QStringLiteral("Replace with:")));

    w.show();
    w.searchEdit->setText(QStringLiteral("OLD"));
    w.replacementEdit->setText(QStringLiteral("NEW"));
    f.create(w);
    QCOMPARE(f.scriptLines(),
             (QStringList{f.load("REPTEXT.LSP"), kRule, "REPTEXT", "OLD", "NEW", "Y", "N", "N", "N", "N", "N", kRule}));
    // One change of the user script: an edit there.
    QCOMPARE(f.host.scriptsSet.size(), 1);

    // Shown again, the window has kept its inputs; Cancel leaves the script alone.
    w.show();
    QCOMPARE(w.searchEdit->text(), QStringLiteral("OLD"));
    w.cancelButton->click();
    QVERIFY(!w.isVisible());
    QCOMPARE(f.host.scriptsSet.size(), 1);
}

void tst_TextSearchWizards::repTextCreateFollowsCheckBoxes() {
    Fixture f;
    wizards::ReplaceTextWizard w(f.host, f.services());
    w.show();
    w.regularTextCheckBox->click();
    QVERIFY(!w.createButton->isEnabled());
    w.mtextCheckBox->click();
    QVERIFY(w.createButton->isEnabled());
    w.mtextCheckBox->click();
    QVERIFY(!w.createButton->isEnabled());
    w.blocksCheckBox->click();
    QVERIFY(w.createButton->isEnabled());
    w.blocksCheckBox->click();
    w.mtextCheckBox->click();

    // Only MTEXT: one REPTEXT call that answers yes for MTEXT alone, so each text is looked at once.
    w.searchEdit->setText(QStringLiteral("OLD"));
    w.replacementEdit->setText(QStringLiteral("NEW"));
    f.host.script = QStringLiteral("ZOOM E");
    f.create(w);
    QCOMPARE(f.scriptLines(), QStringList({"ZOOM E", f.load("REPTEXT.LSP"), kRule, "REPTEXT", "OLD", "NEW", "N", "N",
                                           "N", "N", "Y", "N", kRule}));
}

void tst_TextSearchWizards::logText() {
    Fixture f;
    wizards::LogTextWizard w(f.host, f.services());
    QCOMPARE(w.windowTitle(), QStringLiteral(" Search and LOG Text Wizard"));
    QCOMPARE(w.searchEdit->text(), QStringLiteral("*SEARCH TEXT*"));
    QCOMPARE(w.reportFileEdit->text(), QStringLiteral("Brixondel-TextLog.txt"));
    const QStringList shown = labels(w);
    for (const char* text :
         {"This Wizard creates scripts that search through TEXT entities only!", "(CaSe SeNsItIvE)",
          "Search for:", "Report in:", "* (asterisk) - matches any character sequence",
          "? (question mark) - matches any single character",
          "~ (tilde) - if this is the first character, it matches anything except the matchstring",
          "@ (at) - matches any single alphabetic character", "# (pound) - matches any single numeric digit"})
        QVERIFY2(shown.contains(QLatin1String(text)), text);
    QCOMPARE(w.findChild<QGroupBox*>()->title(), QStringLiteral("Remember to use Wildcards such as:"));

    // Overwrite, confirmed: the script starts afresh with the load line.
    f.host.script = QStringLiteral("ZOOM E");
    w.show();
    w.overwriteRadio->setChecked(true);
    f.dialogs.expect(QStringLiteral("Warning"), platform::Answer::Yes, kOverwriteText);
    f.create(w);
    QCOMPARE(f.scriptLines(), (QStringList{f.load("LOG_TEXT.LSP"), kRule, "LOG_TEXT", "*SEARCH TEXT*", "N", "N",
                                           "Brixondel-TextLog.txt", kRule}));
    QCOMPARE(f.dialogs.shown().first().icon, platform::Icon::Warning);
}

// A report path with backslashes goes out unchanged; a declined overwrite changes nothing.
void tst_TextSearchWizards::reportLimits() {
    Fixture f;
    wizards::ReportLimitsWizard w(f.host, f.services());
    QCOMPARE(w.windowTitle(), QStringLiteral(" Report Limits Wizard"));
    QCOMPARE(w.reportFileEdit->text(), QStringLiteral("Brixondel-Limits.csv"));
    QVERIFY(labels(w).contains(QStringLiteral("Report in:")));
    w.show();
    f.create(w);
    QCOMPARE(f.scriptLines(),
             (QStringList{f.load("LIMITS_OUT.LSP"), kRule, "LIMITS_OUT", "Brixondel-Limits.csv", kRule}));

    const QString before = f.host.script;
    w.show();
    w.overwriteRadio->setChecked(true);
    f.dialogs.expect(QStringLiteral("Warning"), platform::Answer::No, kOverwriteText);
    w.createButton->click();
    QCOMPARE(f.host.script, before);
    QCOMPARE(f.host.scriptsSet.size(), 1);
    QVERIFY(w.isVisible());
}

// The AutoLISP route: REPTEXT.LSP loaded and run on multi-line and regular text. No cancel button;
// Escape leaves the window up, its close box closes it.
void tst_TextSearchWizards::mtext() {
    Fixture f;
    wizards::MtextReplaceWizard w(f.host, f.services());
    QCOMPARE(w.windowTitle(), QStringLiteral("MText Search and Replace"));
    QCOMPARE(w.cancelButton, nullptr);
    QVERIFY(w.findChildren<QPushButton*>().size() == 1);
    QVERIFY(labels(w).contains(QStringLiteral("This Wizard creates a script to perform a \"search and replace\" on "
                                              "MTEXT and regular text in your drawings.")));
    QVERIFY(labels(w).contains(QStringLiteral("Replace With:")));
    w.show();
    QTest::keyClick(&w, Qt::Key_Escape);
    QVERIFY(w.isVisible());
    w.searchEdit->setText(QStringLiteral("OLD"));
    w.replacementEdit->setText(QStringLiteral("NEW"));
    f.host.script = QStringLiteral("ZOOM E");
    f.create(w);
    QCOMPARE(f.scriptLines(), QStringList({"ZOOM E", f.load("REPTEXT.LSP")}) + kMtextCall);
    w.show();
    w.close();
    QVERIFY(!w.isVisible());
}

// Every box of the four windows takes a pasted line end out, so that each value stays one line of
// the script.
void tst_TextSearchWizards::pastedLineEnds() {
    Fixture f;
    wizards::ReplaceTextWizard rep(f.host, f.services());
    wizards::LogTextWizard log(f.host, f.services());
    wizards::ReportLimitsWizard limits(f.host, f.services());
    wizards::MtextReplaceWizard mtext(f.host, f.services());
    for (QWidget* w : std::initializer_list<QWidget*>{&rep, &log, &limits, &mtext}) {
        const QList<QLineEdit*> boxes = w->findChildren<QLineEdit*>();
        QVERIFY(!boxes.isEmpty());
        for (QLineEdit* box : boxes) {
            box->clear();
            paste(box, QStringLiteral("OLD\r\n"));
            QVERIFY2(box->text() == QStringLiteral("OLD"), qPrintable(w->objectName() + box->objectName()));
        }
    }
    rep.replacementEdit->setText(QStringLiteral("NEW"));
    rep.show();
    f.create(rep);
    QCOMPARE(f.scriptLines(),
             (QStringList{f.load("REPTEXT.LSP"), kRule, "REPTEXT", "OLD", "NEW", "Y", "N", "N", "N", "N", "N", kRule}));
}

// The locked and frozen layers are a choice of the replace-text, log-text and MText windows,
// unchecked at first, which does not count as a kind of text for "&Create"; the log-text window
// may look inside blocks too.
void tst_TextSearchWizards::layersAndBlocks() {
    Fixture f;
    wizards::ReplaceTextWizard rep(f.host, f.services());
    wizards::LogTextWizard log(f.host, f.services());
    wizards::MtextReplaceWizard mtext(f.host, f.services());
    for (QCheckBox* c : {rep.lockedLayersCheckBox, log.lockedLayersCheckBox, mtext.lockedLayersCheckBox}) {
        QCOMPARE(c->text(), QStringLiteral("Include locked and frozen layers"));
        QVERIFY(!c->isChecked());
    }
    QCOMPARE(log.blocksCheckBox->text(), QStringLiteral("Search inside BLOCKS too"));
    QVERIFY(!log.blocksCheckBox->isChecked());

    rep.show();
    rep.regularTextCheckBox->click();
    rep.lockedLayersCheckBox->click();
    QVERIFY(!rep.createButton->isEnabled());
    rep.blocksCheckBox->click();
    rep.searchEdit->setText(QStringLiteral("Rev A"));
    rep.replacementEdit->setText(QStringLiteral("Rev B"));
    f.create(rep);
    QCOMPARE(f.scriptLines(), (QStringList{f.load("REPTEXT.LSP"), kRule, "REPTEXT", "Rev A", "Rev B", "N", "N", "Y",
                                           "Y", "N", "Y", kRule}));

    f.host.script.clear();
    log.show();
    log.blocksCheckBox->click();
    f.create(log);
    QCOMPARE(f.scriptLines(), (QStringList{f.load("LOG_TEXT.LSP"), kRule, "LOG_TEXT", "*SEARCH TEXT*", "Y", "N",
                                           "Brixondel-TextLog.txt", kRule}));

    f.host.script.clear();
    mtext.show();
    mtext.searchEdit->setText(QStringLiteral("OLD"));
    mtext.replacementEdit->setText(QStringLiteral("NEW"));
    mtext.lockedLayersCheckBox->click();
    f.create(mtext);
    QCOMPARE(f.scriptLines(),
             (QStringList{f.load("REPTEXT.LSP"), kRule, "REPTEXT", "OLD", "NEW", "Y", "N", "Y", "N", "Y", "Y", kRule}));
}

// A VBA project runs the macro only when the box names a .dvb file that exists; the window says
// which route the script takes, and refuses a project that is not there.
void tst_TextSearchWizards::mtextVbaProject() {
    Fixture f;
    wizards::MtextReplaceWizard w(f.host, f.services());
    QVERIFY(w.vbaProjectEdit->text().isEmpty());
    QVERIFY(w.vbaProjectStateLabel->text().contains(QLatin1String("REPTEXT")));
    QVERIFY(labels(w).contains(QStringLiteral("VBA project (optional):")));
    w.show();
    w.searchEdit->setText(QStringLiteral("OLD"));
    w.replacementEdit->setText(QStringLiteral("NEW"));

    const QString missing = f.app.path(QStringLiteral("LISP/Mtext.dvb"));
    w.vbaProjectEdit->setText(missing);
    QVERIFY(w.vbaProjectStateLabel->text().startsWith(QLatin1String("There is no such .dvb file")));
    f.host.script = QStringLiteral("ZOOM E");
    f.dialogs.expect(QStringLiteral("Brixondel"), platform::Answer::Ok);
    w.createButton->click();
    QVERIFY(f.dialogs.shown().last().text.contains(missing));
    QCOMPARE(f.dialogs.shown().last().icon, platform::Icon::Warning);
    QCOMPARE(f.host.script, QStringLiteral("ZOOM E"));
    QVERIFY(f.host.scriptsSet.isEmpty());
    QVERIFY(w.isVisible());

    // A file that is there but no VBA project is refused as well.
    const QString notDvb = f.app.write(QStringLiteral("LISP/Mtext.bas2"), "x");
    w.vbaProjectEdit->setText(notDvb);
    QVERIFY(w.vbaProjectStateLabel->text().startsWith(QLatin1String("There is no such .dvb file")));

    const QString project = f.app.write(QStringLiteral("LISP/Mtext.dvb"), "built by the VBA editor");
    w.vbaProjectEdit->setText(project);
    QVERIFY(w.vbaProjectStateLabel->text().startsWith(QLatin1String("The script runs the macro")));
    QVERIFY(!w.lockedLayersCheckBox->isEnabled());
    f.create(w);
    const QString quoted = QLatin1Char('"') + platform::path::toForwardSlashes(project) + QLatin1Char('"');
    QCOMPARE(f.scriptLines(), (QStringList{"ZOOM E", "-VBALOAD " + quoted, "-VBARUN MTEXT.SearchAndReplace", "OLD",
                                           "NEW", "VBAUNLOAD " + quoted, kRule}));

    w.vbaProjectEdit->clear();
    QVERIFY(w.lockedLayersCheckBox->isEnabled());
}

// The windows of the wizards that load AutoLISP say where problems are noted and what a run
// nobody watches needs; the report windows say where a report without a folder goes.
void tst_TextSearchWizards::lispNotes() {
    Fixture f;
    wizards::ReplaceTextWizard rep(f.host, f.services());
    wizards::LogTextWizard log(f.host, f.services());
    wizards::ReportLimitsWizard limits(f.host, f.services());
    wizards::MtextReplaceWizard mtext(f.host, f.services());
    const QString lispFolder = f.services().dirs.lisp();
    for (QWidget* w : std::initializer_list<QWidget*>{&rep, &log, &limits, &mtext}) {
        const auto* unattended = w->findChild<QLabel*>(QStringLiteral("unattendedNoteLabel"));
        QVERIFY2(unattended, qPrintable(w->objectName()));
        QVERIFY(unattended->text().contains(lispFolder));
        QVERIFY(unattended->text().contains(QLatin1String("TRUSTEDPATHS")));
        QVERIFY(unattended->text().contains(QLatin1String("one drawing first")));
        const auto* log = w->findChild<QLabel*>(QStringLiteral("logNoteLabel"));
        QVERIFY2(log && log->text().contains(QLatin1String("Brixondel-Wizards.log in your Documents folder")),
                 qPrintable(w->objectName()));
    }
    for (QWidget* w : std::initializer_list<QWidget*>{&log, &limits}) {
        const auto* report = w->findChild<QLabel*>(QStringLiteral("reportNoteLabel"));
        QVERIFY2(report && report->text().contains(QLatin1String("without a folder goes into your Documents folder")),
                 qPrintable(w->objectName()));
    }
    for (QWidget* w : std::initializer_list<QWidget*>{&rep, &mtext}) {
        const auto* notes = w->findChild<QLabel*>(QStringLiteral("notesLabel"));
        QVERIFY2(notes && notes->text().contains(QLatin1String("field is left as it is")), qPrintable(w->objectName()));
    }
}

QTEST_MAIN(tst_TextSearchWizards)
#include "tst_TextSearchWizards.moc"
