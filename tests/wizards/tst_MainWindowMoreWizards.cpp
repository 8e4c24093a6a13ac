#include "MainWindowControls.h"
#include "MainWindowFixture.h"
#include "WizardFixture.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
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
    QCOMPARE(texts(menuWizards(m.w)->actions()),
             (QStringList{"&Title-Block Update", "L&ayouts", "-", "S&earch and Replace Text", "Search and &LOG Text",
                          "R&eport Limits to File", "Seach and Replace &MTEXT", "-", "&Purge", "&Import Page Setup"}));
    QCOMPARE(m.w->findChild<QAction*>(QStringLiteral("actionPurgeWizard")), actionPurgeWizard(m.w));
    for (QAction* a : menuWizards(m.w)->actions())
        QVERIFY(a->isEnabled());
    QVERIFY(menuTools(m.w)->actions().contains(actionResetSystemVariables(m.w)));
    QCOMPARE(actionResetSystemVariables(m.w)->text(), QStringLiteral("&Reset AutoCAD® System Variables"));
    QCOMPARE(m.w->findChild<QAction*>(QStringLiteral("actionResetSystemVariables")), actionResetSystemVariables(m.w));
}

// AutoCAD LT runs neither AutoLISP nor VBA: the text search wizards are off with it, and so is the
// reset, whose script sets system variables LT does not have; purge and page-setup import write
// plain commands and stay.
void tst_MainWindowMoreWizards::autoCadLt() {
    Main m(
        [](platform::SettingsStore& s) { s.writeSetting(platform::kAppName, QStringLiteral("Startup"), "LT", "1"); });
    const QList<QAction*> lisp{actionReplaceTextWizard(m.w),  actionLogTextWizard(m.w),
                               actionReportLimitsWizard(m.w), actionMtextReplaceWizard(m.w),
                               actionTitleBlockWizard(m.w),   actionResetSystemVariables(m.w)};
    for (QAction* a : lisp)
        QVERIFY2(!a->isEnabled(), qPrintable(a->text()));
    for (QAction* a : {actionPurgeWizard(m.w), actionPageSetupImportWizard(m.w), actionLayoutWizard(m.w)})
        QVERIFY2(a->isEnabled(), qPrintable(a->text()));
    m.w->setLispMenusEnabled(true);
    for (QAction* a : lisp)
        QVERIFY(a->isEnabled());
}

// The wizard's script goes into the editor as an edit, with the real application directory in
// the load line; the same window comes back with its inputs.
void tst_MainWindowMoreWizards::textWizardIntoUserScript() {
    Main m;
    m.w->setQueueEntries({QStringLiteral("C:\\Jobs\\A-101.dwg")});
    userScriptEdit(m.w)->setPlainText(QStringLiteral("ZOOM E"));
    m.w->settings().userScriptModified = false;
    wizards::ReplaceTextWizard* wiz = m.w->replaceTextWizard();
    m.fx.dialogs.expect(QStringLiteral("Done"), platform::Answer::Ok, kDoneText);
    m.withWindow(actionReplaceTextWizard(m.w), wiz, [&] {
        wiz->searchEdit->setText(QStringLiteral("OLD"));
        wiz->replacementEdit->setText(QStringLiteral("NEW"));
        wiz->createButton->click();
    });
    // The load line is AutoLISP text, where a backslash escapes: its folders go with "/" on every system.
    const QString load = QStringLiteral("(LOAD \"") + platform::path::toForwardSlashes(m.fx.app.root()).toUpper() +
                         QStringLiteral("/LISP/REPTEXT.LSP\")");
    QCOMPARE(userScriptEdit(m.w)->toPlainText().split(QLatin1Char('\n')),
             (QStringList{"ZOOM E", load, kRule, "REPTEXT", "OLD", "NEW", "Y", "N", "N", "N", "N", "N", kRule}));
    QCOMPARE(m.w->settings().userScriptModified, true);
    QVERIFY(createScriptButton(m.w)->isEnabled());
    m.withWindow(actionReplaceTextWizard(m.w), wiz, [&] { QCOMPARE(wiz->searchEdit->text(), QStringLiteral("OLD")); });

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
    wizards::PageSetupImportWizard* wiz = m.w->pageSetupImportWizard();
    m.withWindow(actionPageSetupImportWizard(m.w), wiz, [&] {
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
    wizards::ResetSystemVariablesDialog* reset = m.w->resetSystemVariables();
    m.withWindow(actionResetSystemVariables(m.w), reset, [&] {
        m.w->settings().autoCadProgram = acad;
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
    userScriptEdit(m.w)->setPlainText(QStringLiteral("ZOOM E"));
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
    m.w->openScriptEditor();
    const QString folder = QDir::toNativeSeparators(dir.path()).toUpper();
    QString vbaFolder = folder;
    vbaFolder.replace(QLatin1String("\\"), QLatin1String("\\\\")).replace(QLatin1String("/"), QLatin1String("\\\\"));
    QCOMPARE(userScriptEdit(m.w)->toPlainText().split(QLatin1Char('\n')),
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
    for (QAction* item : menuWizards(m.w)->actions()) {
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
