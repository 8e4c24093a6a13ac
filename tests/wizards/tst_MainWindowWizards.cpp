#include "MainWindowControls.h"
#include "MainWindowFixture.h"
#include "WizardFixture.h"
#include "platform/Paths.h"
#include "platform/SettingsStore.h"
#include "tags/UserTagsDialog.h"
#include "wizards/LayoutWizard.h"
#include "wizards/TitleBlockWizard.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <functional>

using app::MainWindow;
using wizards::kRule;

namespace {

// The main window as the wizards' tests start it: a clock of their own, the store written first.
struct Main : MainWindowFixture {
    explicit Main(const std::function<void(platform::SettingsStore&)>& before = {})
        : MainWindowFixture(
              [&](AppFixture& f) {
                  if (before)
                      before(*f.store);
              },
              QDateTime(QDate(2009, 1, 5), QTime(14, 7, 9))) {}
};

} // namespace

class tst_MainWindowWizards : public QObject {
    Q_OBJECT

private slots:
    void menu();
    void autoCadLt();
    void titleBlockIntoUserScript();
    void layoutsOverwriteUserScript();
    void configureTags();
};

void tst_MainWindowWizards::menu() {
    Main m;
    QVERIFY(menuWizards(m.w));
    QCOMPARE(menuWizards(m.w)->title(), QStringLiteral("&Wizards"));
    QVERIFY(m.w->menuBar()->actions().contains(menuWizards(m.w)->menuAction()));
    QCOMPARE(m.w->findChild<QAction*>(QStringLiteral("actionTitleBlockWizard")), actionTitleBlockWizard(m.w));
    QCOMPARE(actionTitleBlockWizard(m.w)->text(), QStringLiteral("&Title-Block Update"));
    QCOMPARE(actionLayoutWizard(m.w)->text(), QStringLiteral("L&ayouts"));
    QCOMPARE(menuWizards(m.w)->actions().mid(0, 2),
             (QList<QAction*>{actionTitleBlockWizard(m.w), actionLayoutWizard(m.w)}));
    QVERIFY(actionTitleBlockWizard(m.w)->isEnabled());
    QVERIFY(actionLayoutWizard(m.w)->isEnabled());
    QVERIFY(menuWizards(m.w)->menuAction()->isVisible());

    // Simple mode hides the whole menu.
    Main simple([](platform::SettingsStore& s) {
        s.writeSetting(platform::kAppName, QStringLiteral("Startup"), "SimpleMode", "1");
    });
    QVERIFY(!menuWizards(simple.w)->menuAction()->isVisible());
}

// AutoCAD LT runs no AutoLISP: the title-block wizard, which loads some, is off with it; the
// layout wizard writes plain commands and stays.
void tst_MainWindowWizards::autoCadLt() {
    Main m(
        [](platform::SettingsStore& s) { s.writeSetting(platform::kAppName, QStringLiteral("Startup"), "LT", "1"); });
    QCOMPARE(m.w->settings().autoCadLt, true);
    QVERIFY(!actionTitleBlockWizard(m.w)->isEnabled());
    QVERIFY(actionLayoutWizard(m.w)->isEnabled());
    m.w->setLispMenusEnabled(true);
    QVERIFY(actionTitleBlockWizard(m.w)->isEnabled());
    m.w->setLispMenusEnabled(false);
    QVERIFY(!actionTitleBlockWizard(m.w)->isEnabled());
    QVERIFY(actionLayoutWizard(m.w)->isEnabled());
}

// The wizard's script is appended to the editor as an edit: marked changed, the Create buttons
// follow, the script name stays.
void tst_MainWindowWizards::titleBlockIntoUserScript() {
    Main m;
    m.w->setQueueEntries({QStringLiteral("C:\\Jobs\\A-101.dwg")});
    userScriptEdit(m.w)->setPlainText(QStringLiteral("ZOOM E"));
    scriptNameEdit(m.w)->setText(QStringLiteral("Zoom"));
    m.w->settings().userScriptModified = false;
    createScriptButton(m.w)->setEnabled(false);
    wizards::TitleBlockWizard* wiz = m.w->titleBlockWizard();
    m.fx.dialogs.expect(QStringLiteral("Done"), platform::Answer::Ok, kDoneText);
    m.withWindow(actionTitleBlockWizard(m.w), wiz, [&] {
        wiz->blockNameEdit->setText(QStringLiteral("TITLE"));
        wiz->nameEdits[0]->setText(QStringLiteral("DATE"));
        wiz->valueCombos[0]->setEditText(QStringLiteral("$DATE$"));
        QCOMPARE(wiz->exampleLabels[0]->text(), QStringLiteral("Monday, Jan 5, 2009"));
        wiz->createButton->click();
    });
    QVERIFY(!wiz->isVisible());
    // The load line is AutoLISP text, where a backslash escapes: its folders go with "/" on every system.
    const QString load = QStringLiteral("(LOAD \"") + platform::path::toForwardSlashes(m.fx.app.root()).toUpper() +
                         QStringLiteral("/LISP/TB_WIZ1.LSP\")");
    QCOMPARE(userScriptEdit(m.w)->toPlainText().split(QLatin1Char('\n')),
             (QStringList{"ZOOM E", load, kRule, "TB_WIZ1", "\"TITLE\"", "DATE", "$DATE$", "REGEN", kRule}));
    QCOMPARE(m.w->settings().userScriptModified, true);
    QVERIFY(createScriptButton(m.w)->isEnabled());
    QVERIFY(createAndRunButton(m.w)->isEnabled());
    QCOMPARE(scriptNameEdit(m.w)->text(), QStringLiteral("Zoom"));
    // The program ships the attribute changer the load line names.
    QVERIFY(QFile::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/../../app/LISP/TB_WIZ1.LSP")));

    // The same window comes back with its content.
    m.withWindow(actionTitleBlockWizard(m.w), wiz,
                 [&] { QCOMPARE(wiz->nameEdits[0]->text(), QStringLiteral("DATE")); });
}

void tst_MainWindowWizards::layoutsOverwriteUserScript() {
    Main m;
    userScriptEdit(m.w)->setPlainText(QStringLiteral("ZOOM E\r\nQSAVE"));
    wizards::LayoutWizard* wiz = m.w->layoutWizard();
    m.fx.dialogs.expect(QStringLiteral("Warning"), platform::Answer::Yes, kOverwriteText);
    m.fx.dialogs.expect(QStringLiteral("Done"), platform::Answer::Ok, kDoneText);
    m.withWindow(actionLayoutWizard(m.w), wiz, [&] {
        wiz->commandRadios[2]->click();
        wiz->nameEdits[0]->setText(QStringLiteral("SITE"));
        wiz->overwriteRadio->setChecked(true);
        wiz->createButton->click();
    });
    QCOMPARE(userScriptEdit(m.w)->toPlainText().split(QLatin1Char('\n')),
             (QStringList{kRule, "-LAYOUT", "NEW", "SITE", kRule}));
    // An empty queue leaves nothing to create.
    QVERIFY(!createScriptButton(m.w)->isEnabled());
}

// "Configure &Tags" opens the main window's user tag manager; what it confirms shows in the
// examples when the wizard is back.
void tst_MainWindowWizards::configureTags() {
    Main m;
    wizards::TitleBlockWizard* wiz = m.w->titleBlockWizard();
    bool managerUp = false;
    m.withWindow(actionTitleBlockWizard(m.w), wiz, [&] {
        wiz->valueCombos[4]->setEditText(QStringLiteral("$TAG3$"));
        QTimer::singleShot(0, wiz, [&] {
            tags::UserTagsDialog* t = m.w->userTagManager();
            managerUp = t->isVisible();
            t->tagEdits[3]->setText(QStringLiteral("Acme Corp."));
            t->okButton->click();
        });
        wiz->configureTagsButton->click();
        QCOMPARE(m.w->settings().userTags[3], QStringLiteral("Acme Corp."));
        QCOMPARE(wiz->exampleLabels[4]->text(), QStringLiteral("Acme Corp."));
    });
    QVERIFY(managerUp);
}

QTEST_MAIN(tst_MainWindowWizards)
#include "tst_MainWindowWizards.moc"
