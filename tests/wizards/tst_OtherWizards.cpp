/*
 * Drives the purge and page setup wizards and the drawing picker through their own widgets, as a
 * user would. Each test builds a Fixture first and the window after it, so the window is destroyed
 * before the host and dialogs it works with. A click on Create leaves the script in host.script,
 * which is read back as lines. Message boxes must be announced with expect before the action that
 * raises them. The modal picker holds up the click that opens it, so its steps are queued
 * beforehand.
 */
#include "WizardFixture.h"
#include "platform/Paths.h"
#include "ui/DriveList.h"
#include "ui/FileList.h"
#include "ui/FolderList.h"
#include "wizards/PageSetupDrawingPicker.h"
#include "wizards/PageSetupImportWizard.h"
#include "wizards/PurgeWizard.h"
#include "wizards/WizardCommon.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

using wizards::kRule;

namespace {

struct Fixture : WizardFixture {
    QStringList scriptLines() const { return host.script.split(QStringLiteral("\r\n")); }
    void create(wizards::ScriptWizard& w) {
        // The box appears while the click is still being handled, so it has to be expected first.
        // A failed QVERIFY leaves only this helper; the calling test carries on, though it is
        // marked as failed.
        dialogs.expect(QStringLiteral("Done"), platform::Answer::Ok, kDoneText);
        w.createButton->click();
        QVERIFY(!w.isVisible());
    }
};

// A folder of drawings and other files, and one below it.
struct Drawings {
    QTemporaryDir dir;
    // Must stay below dir: members are initialised in the order they are declared, and this one
    // reads dir. Native separators are used because the picker's path is compared with this text.
    QString folder = QDir::toNativeSeparators(dir.path());
    Drawings() {
        // Two drawings, one with its extension in capitals, and one other file: the picker has to
        // list exactly two.
        for (const char* name : {"A-101.dwg", "B-102.DWG", "notes.txt"}) {
            // Opening for writing is enough to create the file; it stays empty, as the tests go by
            // names alone.
            QFile f(dir.filePath(QLatin1String(name)));
            (void)f.open(QIODevice::WriteOnly);
        }
        QDir(dir.path()).mkdir(QStringLiteral("sub"));
    }
};

void pick(ui::FileList* list, const QString& name) {
    const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
    // Stops before first() is called on an empty list, and names the missing file in the test
    // output.
    QVERIFY2(found.size() == 1, qPrintable(name));
    // Changes the current item without a mouse event, so the picker has to follow the list's
    // selection and not clicks.
    list->setCurrentItem(found.first());
}

} // namespace

class tst_OtherWizards : public QObject {
    Q_OBJECT

private slots:
    void purge();
    void pageSetup();
    void pageSetupPicker();
    void pageSetupPickerDriveNotResponding();
};

// Nine choices, "Purge All" first; used twice in Append mode, two whole blocks.
void tst_OtherWizards::purge() {
    Fixture f;
    wizards::PurgeWizard w(f.host, f.services());
    QCOMPARE(w.windowTitle(), QStringLiteral(" Purge Wizard"));
    QStringList captions;
    for (QRadioButton* o : w.kindRadios)
        captions.append(o->text());
    QCOMPARE(captions, (QStringList{"Purge All", "Purge Unused Blocks", "Purge Unused Dimstyles", "Purge Unused Layers",
                                    "Purge Unused LineTypes", "Purge Unused PlotStyles", "Purge Unused Shapes",
                                    "Purge Unused TextStyles", "Purge Unused MLineStyles"}));
    QVERIFY(w.kindRadios[0]->isChecked());
    // This wizard has no Cancel button: the pointer is null, and Create is the only push button
    // found in the window.
    QCOMPARE(w.cancelButton, nullptr);
    QCOMPARE(w.findChildren<QPushButton*>().size(), 1);

    w.show();
    f.create(w);
    // Create closed the window but the object lives on, so the second round runs on the same
    // wizard and on the script of the first.
    w.show();
    w.kindRadios[3]->click();
    f.create(w);
    // Radio 3 is "Purge Unused Layers", so the second block carries "LA" while the first keeps its
    // "A".
    QCOMPARE(f.scriptLines(), (QStringList{"-PURGE", "A", "*", "N", kRule, "-PURGE", "LA", "*", "N", kRule}));
    QCOMPARE(w.letter(), QStringLiteral("LA"));
}

void tst_OtherWizards::pageSetup() {
    Fixture f;
    wizards::PageSetupImportWizard w(f.host, f.services());
    QCOMPARE(w.windowTitle(), QStringLiteral(" PageSetup Wizard (Copies PageSetups from another DWG file)"));
    QCOMPARE(w.sourceDrawingEdit->text(), QString());
    QCOMPARE(w.pageSetupEdit->text(), QStringLiteral("<default>"));
    QCOMPARE(w.createButton->text(), QStringLiteral("&Create Script"));
    QCOMPARE(w.cancelButton->text(), QStringLiteral("Cancel"));
    QCOMPARE(w.selectSourceButton->text(), QStringLiteral("Select"));
    // Found by object name, so renaming the label in the wizard makes findChild return null here.
    QCOMPARE(w.findChild<QLabel*>(QStringLiteral("noteLabel"))->text(),
             QStringLiteral("Select the source file from which the PageSetup will be copied from, and enter the "
                            "PageSetup name.  (Make sure that the source file DOES have the PageSetup name!!)"));

    // An untouched page setup name goes out as "<default>" in quotes.
    w.show();
    // The path pasted with its line end stays one line.
    paste(w.sourceDrawingEdit, QStringLiteral("C:\\Std\\Setups.dwg\r\n"));
    f.create(w);
    QCOMPARE(f.scriptLines(), (QStringList{kRule, "_EXPERT 2", "_-PSETUPIN", "\"C:\\Std\\Setups.dwg\"", "\"<default>\"",
                                           "_EXPERT 0", kRule}));
}

// Runs steps once the wizard's modal picker is up; a failed step must not leave the test waiting.
static void whilePicking(wizards::PageSetupImportWizard& w, const std::function<void()>& steps) {
    // The timer fires in the event loop that the modal picker runs, after the click that opens it.
    // The steps are copied because this function has returned by then; the test's locals they
    // refer to are still alive, since the test is waiting in that click.
    QTimer::singleShot(0, &w, [&w, steps] {
        // A failed check returns from the steps only, so the closing code below still runs.
        steps();
        if (w.picker()->isVisible())
            w.picker()->cancelButton->click();
    });
}

// The picker starts where the drawing file selector is, takes only drawings, and its "Select"
// fills "Source Drawing:".
void tst_OtherWizards::pageSetupPicker() {
    Fixture f;
    Drawings d;
    f.host.folder = d.folder;
    f.host.drive = platform::path::root(d.folder);
    wizards::PageSetupImportWizard w(f.host, f.services());
    w.show();
    bool up = false;
    whilePicking(w, [&] {
        wizards::PageSetupDrawingPicker* p = w.picker();
        // Recorded for a check after the click: if the picker never opened, the steps would not
        // run and the flag would stay false.
        up = p->isVisible() && p->isModal();
        QCOMPARE(p->windowTitle(), QStringLiteral(" Select DWG file with PageSetup"));
        QCOMPARE(p->folderList->path(), d.folder);
        // driveOf gives the drive as the list itself names it, so the check holds on systems with
        // and without drive letters.
        QCOMPARE(p->driveList->drive(), p->driveList->driveOf(d.folder));
        QCOMPARE(p->fileList->count(), 2);
        QVERIFY(!p->selectButton->isEnabled());
        QVERIFY(p->selectButton->isDefault());
        pick(p->fileList, QStringLiteral("B-102.DWG"));
        QVERIFY(p->selectButton->isEnabled());
        // A new folder: nothing picked.
        p->folderList->setPath(d.folder + platform::path::separator() + QStringLiteral("sub"));
        QVERIFY(!p->selectButton->isEnabled());
        p->folderList->setPath(d.folder);
        // Has to be picked anew, since the change of folder dropped the earlier choice.
        pick(p->fileList, QStringLiteral("A-101.dwg"));
        p->selectButton->click();
        QVERIFY(!p->isVisible());
    });
    // Returns only once the picker is closed, so the flag and the source field can be checked
    // right after it.
    w.selectSourceButton->click();
    QVERIFY(up);
    QCOMPARE(w.sourceDrawingEdit->text(), d.folder + platform::path::separator() + QStringLiteral("A-101.dwg"));
    QVERIFY(w.isVisible());

    // Opened again, the picker is where it was left; Cancel changes nothing.
    w.sourceDrawingEdit->setText(QStringLiteral("typed.dwg"));
    whilePicking(w, [&] {
        QCOMPARE(w.picker()->folderList->path(), d.folder);
        w.picker()->cancelButton->click();
    });
    w.selectSourceButton->click();
    QCOMPARE(w.sourceDrawingEdit->text(), QStringLiteral("typed.dwg"));
}

void tst_OtherWizards::pageSetupPickerDriveNotResponding() {
    Fixture f;
    wizards::PageSetupDrawingPicker p(f.dialogs);
    f.dialogs.expect(QStringLiteral("Brixondel"), platform::Answer::Ok,
                     QStringLiteral("That Drive is not responding...\rPlease select a different drive!"));
    // The signal is emitted by hand, so no real drive has to fail. The path does not exist, and
    // both lists must fall back to the system root together.
    emit p.driveList->driveChanged(QStringLiteral("/no/such/mount"));
    const QString system = QDir::toNativeSeparators(QDir::rootPath());
    QCOMPARE(p.folderList->path(), system);
    QCOMPARE(p.driveList->drive(), system);
}

QTEST_MAIN(tst_OtherWizards)
#include "tst_OtherWizards.moc"
