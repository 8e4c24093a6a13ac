#include "MainWindowFixture.h"
#include "WizardFixture.h"
#include "platform/FileSystem.h"
#include "platform/SettingsStore.h"
#include "scripts/ScriptEditorDialog.h"
#include "ui/FileList.h"
#include "ui/FolderList.h"
#include "wizards/LispFilePicker.h"
#include "wizards/PageSetupDrawingPicker.h"
#include "wizards/PageSetupImportWizard.h"
#include "wizards/PurgeWizard.h"
#include "wizards/ReplaceTextWizard.h"
#include "wizards/ResetSystemVariablesDialog.h"
#include "wizards/VbaRoutinePicker.h"
#include "wizards/WizardCommon.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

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

// The controls Tab visits from the window's start, each with its top in the window.
QList<QPair<QString, int>> tabStops(QWidget* window) {
    QList<QPair<QString, int>> out;
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window) && !w->focusProxy())
            out.append({w->objectName(), w->mapTo(window, QPoint(0, 0)).y()});
    }
    return out;
}

QStringList texts(const QList<QAction*>& actions) {
    QStringList out;
    for (const QAction* a : actions)
        out.append(a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

} // namespace

class tst_MainWindowMoreWizards : public QObject {
    Q_OBJECT

private slots:
    void menus();
    void autoCadLt();
    void textWizardIntoUserScript();
    void pageSetupPickerStartsAtSelector();
    void resetFromToolsMenu();
    void editorCodePickers();
    void tabRunsDownEveryWizard();
};

void tst_MainWindowMoreWizards::menus() {
    Main m;
    QCOMPARE(texts(m.w->mnuWizards->actions()),
             (QStringList{"&Title-Block Update", "L&ayouts", "-", "S&earch and Replace Text", "Search and &LOG Text",
                          "R&eport Limits to File", "Seach and Replace &MTEXT", "-", "&Purge", "&Import Page Setup"}));
    QCOMPARE(m.w->findChild<QAction*>(QStringLiteral("mnuPurgeWiz")), m.w->mnuPurgeWiz);
    for (QAction* a : m.w->mnuWizards->actions())
        QVERIFY(a->isEnabled());
    QVERIFY(m.w->mnuTools->actions().contains(m.w->mnuResetAcadSysVars));
    QCOMPARE(m.w->mnuResetAcadSysVars->text(), QStringLiteral("&Reset AutoCAD® System Variables"));
    QCOMPARE(m.w->findChild<QAction*>(QStringLiteral("mnuResetAcadSysVars")), m.w->mnuResetAcadSysVars);
}

// AutoCAD LT runs neither AutoLISP nor VBA: the text search wizards are off with it; purge and
// page-setup import write plain commands and stay.
void tst_MainWindowMoreWizards::autoCadLt() {
    Main m(
        [](platform::SettingsStore& s) { s.writeSetting(platform::kAppName, QStringLiteral("Startup"), "LT", "1"); });
    const QList<QAction*> lisp{m.w->mnuRepTextWiz, m.w->mnuLOGTextWiz, m.w->mnuReportLimitsWiz, m.w->mnuMtextSNR,
                               m.w->mnuTBWiz};
    for (QAction* a : lisp)
        QVERIFY2(!a->isEnabled(), qPrintable(a->text()));
    for (QAction* a : {m.w->mnuPurgeWiz, m.w->mnuPageSetupInWiz, m.w->mnuLayoutWiz, m.w->mnuResetAcadSysVars})
        QVERIFY2(a->isEnabled(), qPrintable(a->text()));
    m.w->setLispMenusEnabled(true);
    for (QAction* a : lisp)
        QVERIFY(a->isEnabled());
}

// The wizard's script goes into the editor as an edit, with the real application directory in
// the load line; the same window comes back with its inputs.
void tst_MainWindowMoreWizards::textWizardIntoUserScript() {
    Main m;
    m.w->setQueue({QStringLiteral("C:\\Jobs\\A-101.dwg")});
    m.w->Text1->setPlainText(QStringLiteral("ZOOM E"));
    m.w->userScriptModified = false;
    wizards::ReplaceTextWizard* wiz = m.w->repTextWizard();
    m.fx.dialogs.expect(QStringLiteral("Done"), platform::Answer::Ok, kDoneText);
    m.withWindow(m.w->mnuRepTextWiz, wiz, [&] {
        wiz->searchEdit->setText(QStringLiteral("OLD"));
        wiz->replacementEdit->setText(QStringLiteral("NEW"));
        wiz->createButton->click();
    });
    const QString load =
        QStringLiteral("(LOAD \"") + m.fx.app.root().toUpper() + QStringLiteral("/LISP/REPTEXT.LSP\")");
    QCOMPARE(m.w->Text1->toPlainText().split(QLatin1Char('\n')),
             (QStringList{"ZOOM E", load, kRule, "REPTEXT", "OLD", "NEW", "Y", "N", "N", "ALL", "", kRule}));
    QCOMPARE(m.w->userScriptModified, true);
    QVERIFY(m.w->Command1_Compile->isEnabled());
    m.withWindow(m.w->mnuRepTextWiz, wiz, [&] { QCOMPARE(wiz->searchEdit->text(), QStringLiteral("OLD")); });

    // The program ships what the text search scripts load and the reset script.
    const QString built = QCoreApplication::applicationDirPath() + QStringLiteral("/../../app/");
    for (const char* file : {"LISP/REPTEXT.LSP", "LISP/LOG_TEXT.LSP", "LISP/LIMITS_OUT.LSP", "LISP/Mtext.bas",
                             "LISP/README.txt", "DATA/reset.scr"})
        QVERIFY2(QFile::exists(built + QLatin1String(file)), file);
}

void tst_MainWindowMoreWizards::pageSetupPickerStartsAtSelector() {
    Main m;
    QTemporaryDir jobs;
    const QString folder = QDir::toNativeSeparators(jobs.path());
    m.w->setSelectorFolder(folder);
    wizards::PageSetupImportWizard* wiz = m.w->pageSetupWizard();
    m.withWindow(m.w->mnuPageSetupInWiz, wiz, [&] {
        QCOMPARE(wiz->picker()->folderList->path(), m.w->selectorFolder());
        wiz->cancelButton->click();
    });
    QVERIFY(!wiz->isVisible());
}

// Tools > "&Reset AutoCAD® System Variables" starts the AutoCAD program of the options on the
// reset script, and its window stays up.
void tst_MainWindowMoreWizards::resetFromToolsMenu() {
    Main m;
    QTemporaryDir programs;
    const QString acad =
        QDir::toNativeSeparators(programs.filePath(platform::fs::programsEndInExe() ? "acad.exe" : "acad"));
    QFile f(acad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    wizards::ResetSystemVariablesDialog* reset = m.w->resetSysVarsWindow();
    m.withWindow(m.w->mnuResetAcadSysVars, reset, [&] {
        m.w->autoCadProgram = acad;
        reset->resetButton->click();
        QVERIFY(reset->isVisible());
        reset->cancelButton->click();
    });
    QCOMPARE(m.shell.calls.size(), 1);
    QCOMPARE(m.shell.calls.first().target, acad);
    QCOMPARE(m.shell.calls.first().parameters,
             QStringLiteral("/b \"") + m.fx.app.dirs().dataFile(QStringLiteral("reset.scr")) + QLatin1Char('"'));
}

// The script editor's "&Load Lisp" and "Load &VBA" open the pickers, which start in the current
// directory; the line of "&Ok" goes to the end of the editor's text.
void tst_MainWindowMoreWizards::editorCodePickers() {
    QTemporaryDir dir;
    for (const char* name : {"Util.lsp", "Tools.dvb"}) {
        QFile f(dir.filePath(QLatin1String(name)));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    const QString before = QDir::currentPath();
    QDir::setCurrent(dir.path());
    Main m;
    m.w->Text1->setPlainText(QStringLiteral("ZOOM E"));
    scripts::ScriptEditorDialog* editor = m.w->scriptEditor();
    QDir::setCurrent(before);
    auto* lisp = editor->findChild<wizards::LispFilePicker*>();
    auto* vba = editor->findChild<wizards::VbaRoutinePicker*>();
    QVERIFY(lisp && vba);
    const auto choose = [](wizards::WizardFilePicker* p, QPushButton* ok, const QString& name) {
        QTimer::singleShot(0, p, [=] {
            p->fileList->setCurrentItem(p->fileList->findItems(name, Qt::MatchExactly).value(0));
            ok->click();
            if (p->isVisible())
                p->hide();
        });
    };
    QTimer::singleShot(0, editor, [&] {
        QVERIFY(editor->loadLispButton->isEnabled() && editor->loadVbaButton->isEnabled());
        choose(lisp, lisp->okButton, QStringLiteral("Util.lsp"));
        editor->loadLispButton->click();
        choose(vba, vba->okButton, QStringLiteral("Tools.dvb"));
        editor->loadVbaButton->click();
        editor->okButton->click();
        if (editor->isVisible())
            editor->hide();
    });
    m.w->cmdSCREditOpen_Click();
    const QString folder = QDir::toNativeSeparators(dir.path()).toUpper();
    QString vbaFolder = folder;
    vbaFolder.replace(QLatin1String("\\"), QLatin1String("\\\\")).replace(QLatin1String("/"), QLatin1String("\\\\"));
    QCOMPARE(m.w->Text1->toPlainText().split(QLatin1Char('\n')),
             (QStringList{"ZOOM E",
                          "(LOAD \"" + QString(folder).replace(QLatin1Char('\\'), QLatin1Char('/')) + "/UTIL.LSP\")",
                          ";REPLACE \"YOURMODULE.YOURMACRO\" WITH THE APPROPRIATE SUBROUTINE CALL",
                          "(COMMAND \"-VBARUN\" \"" + vbaFolder + "\\\\TOOLS.DVB!YOURMODULE.YOURMACRO\")", ""}));
}

// A wizard's base builds its modes and buttons before the wizard adds its own inputs above them;
// Tab still starts at the top of the window and goes down, so the keyboard reaches the inputs
// first. A control may sit a little higher than the one before it in the same row.
void tst_MainWindowMoreWizards::tabRunsDownEveryWizard() {
    Main m;
    for (QAction* item : m.w->mnuWizards->actions()) {
        if (item->isSeparator())
            continue;
        QList<QPair<QString, int>> stops;
        QTimer::singleShot(0, m.w.get(), [&] {
            QWidget* window = QApplication::activeModalWidget();
            QVERIFY(window);
            stops = tabStops(window);
            window->close();
        });
        item->trigger();
        QVERIFY2(stops.size() >= 3, qPrintable(item->text()));
        for (int i = 1; i < stops.size(); ++i)
            QVERIFY2(stops.at(i).second >= stops.at(i - 1).second - 8,
                     qPrintable(item->text() + QLatin1String(": ") + stops.at(i).first + QLatin1String(" after ") +
                                stops.at(i - 1).first));
    }
}

QTEST_MAIN(tst_MainWindowMoreWizards)
#include "tst_MainWindowMoreWizards.moc"
