#include "RecordingShell.h"
#include "ScriptedDialogs.h"
#include "TestAppDir.h"
#include "WizardFixture.h"
#include "app/frmMain.h"
#include "tags/frmVARSetup.h"
#include "ui/Clock.h"
#include "ui/IniSettingsStore.h"
#include "ui/SettingsStore.h"
#include "wizards/frmLayoutWiz.h"
#include "wizards/frmTBWiz.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

using app::frmMain;
using wizards::kRule;

namespace {

// A main window over a throw-away application directory and store, loaded as at start.
struct Main {
    TestAppDir app;
    QTemporaryDir storeDir;
    ui::IniSettingsStore store{storeDir.filePath(QStringLiteral("s.ini"))};
    ScriptedDialogs dialogs;
    RecordingShell shell;
    ui::FixedClock clock{QDateTime(QDate(2009, 1, 5), QTime(14, 7, 9))};
    std::unique_ptr<frmMain> w;

    explicit Main(const std::function<void(ui::SettingsStore&)>& before = {}) {
        if (before)
            before(store);
        app::Services s;
        s.store = &store;
        s.dialogs = &dialogs;
        s.shell = &shell;
        s.clock = &clock;
        s.dirs = app.dirs();
        s.login = QStringLiteral("alice");
        s.computer = QStringLiteral("BENCH");
        w = std::make_unique<frmMain>(s);
        QVERIFY(w->Form_Load());
    }
    ~Main() {
        if (dialogs.pending())
            QTest::qFail("an expected message box was never shown", __FILE__, __LINE__);
    }

    // Runs steps while the wizard the menu item opens is up; closes it if the steps leave it open,
    // so that a failed step cannot hang the test.
    void withWizard(QAction* item, QDialog* wizard, const std::function<void()>& steps) {
        bool modal = false;
        QTimer::singleShot(0, w.get(), [&] {
            modal = wizard->isVisible() && wizard->isModal() && wizard->parentWidget() == w.get();
            steps();
            if (wizard->isVisible())
                wizard->close();
        });
        item->trigger();
        QVERIFY(modal);
    }
};

} // namespace

class tst_frmMain_wizards : public QObject {
    Q_OBJECT

private slots:
    void menu();
    void autoCadLt();
    void titleBlockIntoUserScript();
    void layoutsOverwriteUserScript();
    void configureTags();
};

void tst_frmMain_wizards::menu() {
    Main m;
    QVERIFY(m.w->mnuWizards);
    QCOMPARE(m.w->mnuWizards->title(), QStringLiteral("&Wizards"));
    QVERIFY(m.w->menuBar()->actions().contains(m.w->mnuWizards->menuAction()));
    QCOMPARE(m.w->findChild<QAction*>(QStringLiteral("mnuTBWiz")), m.w->mnuTBWiz);
    QCOMPARE(m.w->mnuTBWiz->text(), QStringLiteral("&Title-Block Update"));
    QCOMPARE(m.w->mnuLayoutWiz->text(), QStringLiteral("L&ayouts"));
    QCOMPARE(m.w->mnuWizards->actions(), (QList<QAction*>{m.w->mnuTBWiz, m.w->mnuLayoutWiz}));
    QVERIFY(m.w->mnuTBWiz->isEnabled());
    QVERIFY(m.w->mnuLayoutWiz->isEnabled());
    QVERIFY(m.w->mnuWizards->menuAction()->isVisible());

    // Simple mode hides the whole menu.
    Main simple(
        [](ui::SettingsStore& s) { s.WriteSetting(ui::kAppName, QStringLiteral("Startup"), "SimpleMode", "1"); });
    QVERIFY(!simple.w->mnuWizards->menuAction()->isVisible());
}

// AutoCAD LT runs no AutoLISP: the title-block wizard, which loads some, is off with it; the
// layout wizard writes plain commands and stays.
void tst_frmMain_wizards::autoCadLt() {
    Main m([](ui::SettingsStore& s) { s.WriteSetting(ui::kAppName, QStringLiteral("Startup"), "LT", "1"); });
    QCOMPARE(m.w->LT, qint16(1));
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
void tst_frmMain_wizards::titleBlockIntoUserScript() {
    Main m;
    m.w->setQueue({QStringLiteral("C:\\Jobs\\A-101.dwg")});
    m.w->Text1->setPlainText(QStringLiteral("ZOOM E"));
    m.w->Text2->setText(QStringLiteral("Zoom"));
    m.w->SCRChanged = 0;
    m.w->Command1_Compile->setEnabled(false);
    wizards::frmTBWiz* wiz = m.w->titleBlockWizard();
    m.dialogs.expect(QStringLiteral("Done"), ui::Answer::Ok, kDoneText);
    m.withWizard(m.w->mnuTBWiz, wiz, [&] {
        wiz->tbBlockName->setText(QStringLiteral("TITLE"));
        wiz->Text1[0]->setText(QStringLiteral("DATE"));
        wiz->Combo1[0]->setEditText(QStringLiteral("$DATE$"));
        QCOMPARE(wiz->Label7[0]->text(), QStringLiteral("Monday, Jan 5, 2009"));
        wiz->Command1->click();
    });
    QVERIFY(!wiz->isVisible());
    const QString load = QStringLiteral("(LOAD \"") + m.app.root().toUpper() + QStringLiteral("/LISP/TB_WIZ1.LSP\")");
    QCOMPARE(m.w->Text1->toPlainText().split(QLatin1Char('\n')),
             (QStringList{"ZOOM E", load, kRule, "TB_WIZ1", "\"TITLE\"", "DATE", "$DATE$", "REGEN", kRule}));
    QCOMPARE(m.w->SCRChanged, qint16(1));
    QVERIFY(m.w->Command1_Compile->isEnabled());
    QVERIFY(m.w->cmdCreateAndRun->isEnabled());
    QCOMPARE(m.w->Text2->text(), QStringLiteral("Zoom"));
    // The program ships the attribute changer the load line names.
    QVERIFY(QFile::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/../../app/LISP/TB_WIZ1.LSP")));

    // The same window comes back with its content.
    m.withWizard(m.w->mnuTBWiz, wiz, [&] { QCOMPARE(wiz->Text1[0]->text(), QStringLiteral("DATE")); });
}

void tst_frmMain_wizards::layoutsOverwriteUserScript() {
    Main m;
    m.w->Text1->setPlainText(QStringLiteral("ZOOM E\r\nQSAVE"));
    wizards::frmLayoutWiz* wiz = m.w->layoutWizard();
    m.dialogs.expect(QStringLiteral("Warning"), ui::Answer::Yes, kOverwriteText);
    m.dialogs.expect(QStringLiteral("Done"), ui::Answer::Ok, kDoneText);
    m.withWizard(m.w->mnuLayoutWiz, wiz, [&] {
        wiz->Option1[2]->click();
        wiz->Text1[0]->setText(QStringLiteral("SITE"));
        wiz->optOverWrite->setChecked(true);
        wiz->Command1->click();
    });
    QCOMPARE(m.w->Text1->toPlainText().split(QLatin1Char('\n')), (QStringList{kRule, "-LAYOUT", "NEW", "SITE", kRule}));
    // An empty queue leaves nothing to create.
    QVERIFY(!m.w->Command1_Compile->isEnabled());
}

// "Configure &Tags" opens the main window's user tag manager; what it confirms shows in the
// examples when the wizard is back.
void tst_frmMain_wizards::configureTags() {
    Main m;
    wizards::frmTBWiz* wiz = m.w->titleBlockWizard();
    bool managerUp = false;
    m.withWizard(m.w->mnuTBWiz, wiz, [&] {
        wiz->Combo1[4]->setEditText(QStringLiteral("$TAG3$"));
        QTimer::singleShot(0, wiz, [&] {
            tags::frmVARSetup* t = m.w->userTagWindow();
            managerUp = t->isVisible();
            t->tbTag[3]->setText(QStringLiteral("Acme Corp."));
            t->cmdOK->click();
        });
        wiz->cmdConfigureVars->click();
        QCOMPARE(m.w->TAG[3], QStringLiteral("Acme Corp."));
        QCOMPARE(wiz->Label7[4]->text(), QStringLiteral("Acme Corp."));
    });
    QVERIFY(managerUp);
}

QTEST_MAIN(tst_frmMain_wizards)
#include "tst_frmMain_wizards.moc"
