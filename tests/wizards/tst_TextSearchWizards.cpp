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

const QStringList kMtextLines{"-VBALOAD \"$BRX_PATH$LISP/Mtext.dvb\"",
                              "-VBARUN MTEXT.SearchAndReplace",
                              "OLD",
                              "NEW",
                              "VBAUNLOAD \"$BRX_PATH$LISP/Mtext.dvb\"",
                              kRule};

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
             (QStringList{f.load("REPTEXT.LSP"), kRule, "REPTEXT", "OLD", "NEW", "Y", "N", "N", "ALL", "", kRule}));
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

    // Only MTEXT: the REPTEXT block answers no three times, then the MText block follows.
    w.searchEdit->setText(QStringLiteral("OLD"));
    w.replacementEdit->setText(QStringLiteral("NEW"));
    f.host.script = QStringLiteral("ZOOM E");
    f.create(w);
    QCOMPARE(f.scriptLines(), QStringList({"ZOOM E", f.load("REPTEXT.LSP"), kRule, "REPTEXT", "OLD", "NEW", "N", "N",
                                           "N", "ALL", "", kRule}) +
                                  kMtextLines);
}

void tst_TextSearchWizards::logText() {
    Fixture f;
    wizards::LogTextWizard w(f.host, f.services());
    QCOMPARE(w.windowTitle(), QStringLiteral(" Search and LOG Text Wizard"));
    QCOMPARE(w.searchEdit->text(), QStringLiteral("*SEARCH TEXT*"));
    QCOMPARE(w.reportFileEdit->text(), QStringLiteral("$BRX_PATH$DATA/$USER$-TextLog.lst"));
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
    QCOMPARE(f.scriptLines(), (QStringList{f.load("LOG_TEXT.LSP"), kRule, "LOG_TEXT", "*SEARCH TEXT*", "ALL", "",
                                           "$BRX_PATH$DATA/$USER$-TextLog.lst", kRule}));
    QCOMPARE(f.dialogs.shown().first().icon, platform::Icon::Warning);
}

// A report path with backslashes goes out unchanged; a declined overwrite changes nothing.
void tst_TextSearchWizards::reportLimits() {
    Fixture f;
    wizards::ReportLimitsWizard w(f.host, f.services());
    QCOMPARE(w.windowTitle(), QStringLiteral(" Report Limits Wizard"));
    QCOMPARE(w.reportFileEdit->text(), QStringLiteral("C:\\LIMITS_OUT.CSV"));
    QVERIFY(labels(w).contains(QStringLiteral("Report in:")));
    w.show();
    f.create(w);
    QCOMPARE(f.scriptLines(),
             (QStringList{f.load("LIMITS_OUT.LSP"), kRule, "LIMITS_OUT", "C:\\LIMITS_OUT.CSV", kRule}));

    const QString before = f.host.script;
    w.show();
    w.overwriteRadio->setChecked(true);
    f.dialogs.expect(QStringLiteral("Warning"), platform::Answer::No, kOverwriteText);
    w.createButton->click();
    QCOMPARE(f.host.script, before);
    QCOMPARE(f.host.scriptsSet.size(), 1);
    QVERIFY(w.isVisible());
}

// No load line and no cancel button; Escape leaves the window up, its close box closes it.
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
    QCOMPARE(f.scriptLines(), QStringList{"ZOOM E"} + kMtextLines);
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
             (QStringList{f.load("REPTEXT.LSP"), kRule, "REPTEXT", "OLD", "NEW", "Y", "N", "N", "ALL", "", kRule}));
}

QTEST_MAIN(tst_TextSearchWizards)
#include "tst_TextSearchWizards.moc"
