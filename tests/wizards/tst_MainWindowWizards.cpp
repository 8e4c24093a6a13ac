#include "MainWindowFixture.h"
#include "WizardFixture.h"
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
    QVERIFY(m.w->mnuWizards);
    QCOMPARE(m.w->mnuWizards->title(), QStringLiteral("&Wizards"));
    QVERIFY(m.w->menuBar()->actions().contains(m.w->mnuWizards->menuAction()));
    QCOMPARE(m.w->findChild<QAction*>(QStringLiteral("mnuTBWiz")), m.w->mnuTBWiz);
    QCOMPARE(m.w->mnuTBWiz->text(), QStringLiteral("&Title-Block Update"));
    QCOMPARE(m.w->mnuLayoutWiz->text(), QStringLiteral("L&ayouts"));
    QCOMPARE(m.w->mnuWizards->actions().mid(0, 2), (QList<QAction*>{m.w->mnuTBWiz, m.w->mnuLayoutWiz}));
    QVERIFY(m.w->mnuTBWiz->isEnabled());
    QVERIFY(m.w->mnuLayoutWiz->isEnabled());
    QVERIFY(m.w->mnuWizards->menuAction()->isVisible());

    // Simple mode hides the whole menu.
    Main simple([](platform::SettingsStore& s) {
        s.writeSetting(platform::kAppName, QStringLiteral("Startup"), "SimpleMode", "1");
    });
    QVERIFY(!simple.w->mnuWizards->menuAction()->isVisible());
}

// AutoCAD LT runs no AutoLISP: the title-block wizard, which loads some, is off with it; the
// layout wizard writes plain commands and stays.
void tst_MainWindowWizards::autoCadLt() {
    Main m(
        [](platform::SettingsStore& s) { s.writeSetting(platform::kAppName, QStringLiteral("Startup"), "LT", "1"); });
    QCOMPARE(m.w->autoCadLt, true);
    QVERIFY(!m.w->mnuTBWiz->isEnabled());
    QVERIFY(m.w->mnuLayoutWiz->isEnabled());
    m.w->setLispMenusEnabled(true);
    QVERIFY(m.w->mnuTBWiz->isEnabled());
    m.w->setLispMenusEnabled(false);
    QVERIFY(!m.w->mnuTBWiz->isEnabled());
    QVERIFY(m.w->mnuLayoutWiz->isEnabled());
}

// The wizard's script is appended to the editor as an edit: marked changed, the Create buttons
// follow, the script name stays.
void tst_MainWindowWizards::titleBlockIntoUserScript() {
    Main m;
    m.w->setQueue({QStringLiteral("C:\\Jobs\\A-101.dwg")});
    m.w->Text1->setPlainText(QStringLiteral("ZOOM E"));
    m.w->Text2->setText(QStringLiteral("Zoom"));
    m.w->userScriptModified = false;
    m.w->Command1_Compile->setEnabled(false);
    wizards::TitleBlockWizard* wiz = m.w->titleBlockWizard();
    m.fx.dialogs.expect(QStringLiteral("Done"), platform::Answer::Ok, kDoneText);
    m.withWindow(m.w->mnuTBWiz, wiz, [&] {
        wiz->blockNameEdit->setText(QStringLiteral("TITLE"));
        wiz->nameEdits[0]->setText(QStringLiteral("DATE"));
        wiz->valueCombos[0]->setEditText(QStringLiteral("$DATE$"));
        QCOMPARE(wiz->exampleLabels[0]->text(), QStringLiteral("Monday, Jan 5, 2009"));
        wiz->createButton->click();
    });
    QVERIFY(!wiz->isVisible());
    const QString load =
        QStringLiteral("(LOAD \"") + m.fx.app.root().toUpper() + QStringLiteral("/LISP/TB_WIZ1.LSP\")");
    QCOMPARE(m.w->Text1->toPlainText().split(QLatin1Char('\n')),
             (QStringList{"ZOOM E", load, kRule, "TB_WIZ1", "\"TITLE\"", "DATE", "$DATE$", "REGEN", kRule}));
    QCOMPARE(m.w->userScriptModified, true);
    QVERIFY(m.w->Command1_Compile->isEnabled());
    QVERIFY(m.w->cmdCreateAndRun->isEnabled());
    QCOMPARE(m.w->Text2->text(), QStringLiteral("Zoom"));
    // The program ships the attribute changer the load line names.
    QVERIFY(QFile::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/../../app/LISP/TB_WIZ1.LSP")));

    // The same window comes back with its content.
    m.withWindow(m.w->mnuTBWiz, wiz, [&] { QCOMPARE(wiz->nameEdits[0]->text(), QStringLiteral("DATE")); });
}

void tst_MainWindowWizards::layoutsOverwriteUserScript() {
    Main m;
    m.w->Text1->setPlainText(QStringLiteral("ZOOM E\r\nQSAVE"));
    wizards::LayoutWizard* wiz = m.w->layoutWizard();
    m.fx.dialogs.expect(QStringLiteral("Warning"), platform::Answer::Yes, kOverwriteText);
    m.fx.dialogs.expect(QStringLiteral("Done"), platform::Answer::Ok, kDoneText);
    m.withWindow(m.w->mnuLayoutWiz, wiz, [&] {
        wiz->commandRadios[2]->click();
        wiz->nameEdits[0]->setText(QStringLiteral("SITE"));
        wiz->overwriteRadio->setChecked(true);
        wiz->createButton->click();
    });
    QCOMPARE(m.w->Text1->toPlainText().split(QLatin1Char('\n')), (QStringList{kRule, "-LAYOUT", "NEW", "SITE", kRule}));
    // An empty queue leaves nothing to create.
    QVERIFY(!m.w->Command1_Compile->isEnabled());
}

// "Configure &Tags" opens the main window's user tag manager; what it confirms shows in the
// examples when the wizard is back.
void tst_MainWindowWizards::configureTags() {
    Main m;
    wizards::TitleBlockWizard* wiz = m.w->titleBlockWizard();
    bool managerUp = false;
    m.withWindow(m.w->mnuTBWiz, wiz, [&] {
        wiz->valueCombos[4]->setEditText(QStringLiteral("$TAG3$"));
        QTimer::singleShot(0, wiz, [&] {
            tags::UserTagsDialog* t = m.w->userTagWindow();
            managerUp = t->isVisible();
            t->tagEdits[3]->setText(QStringLiteral("Acme Corp."));
            t->okButton->click();
        });
        wiz->configureTagsButton->click();
        QCOMPARE(m.w->userTags[3], QStringLiteral("Acme Corp."));
        QCOMPARE(wiz->exampleLabels[4]->text(), QStringLiteral("Acme Corp."));
    });
    QVERIFY(managerUp);
}

QTEST_MAIN(tst_MainWindowWizards)
#include "tst_MainWindowWizards.moc"
