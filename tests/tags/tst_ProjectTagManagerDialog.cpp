#include "RecordingShell.h"
#include "ScriptedDialogs.h"
#include "TestAppDir.h"
#include "WidgetHelpers.h"
#include "base/Services.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "tags/ProjectTagManagerDialog.h"
#include "tags/ProjectTags.h"
#include "tags/ProjectsFolderDialog.h"
#include "ui/DriveList.h"
#include "ui/FolderList.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

using tags::ProjectTagManagerDialog;

namespace {

// A drive that does not answer: a drive letter no volume has (Windows), a mount point that is not
// there (elsewhere).
QString silentDrive() {
#ifdef Q_OS_WIN
    const QStringList drives = platform::fs::drives();
    for (char letter = 'Y'; letter > 'C'; --letter) {
        const QString drive = QLatin1Char(letter) + QStringLiteral(":\\");
        if (!drives.contains(drive, Qt::CaseInsensitive))
            return drive;
    }
#endif
    return QStringLiteral("/no-such-drive");
}

// The folder a file-manager request shows: on Windows the Explorer command line names it, elsewhere
// the desktop's file manager is asked for it. Anything else gives a text that names no folder.
QString exploredFolder(const RecordingShell::Call& call) {
#ifdef Q_OS_WIN
    const QString options = QStringLiteral("/n,/e, ");
    if (call.kind == QLatin1String("start") && call.target == QLatin1String("explorer.exe") &&
        call.parameters.startsWith(options))
        return call.parameters.mid(options.size());
#else
    if (call.kind == QLatin1String("folder"))
        return call.target;
#endif
    return QStringLiteral("<no file manager: %1 %2 %3>").arg(call.kind, call.target, call.parameters);
}

// A manager over a throw-away application directory, scripted boxes and a shell that starts
// nothing; the main window's selector shows selector.
struct Fixture {
    TestAppDir dir;
    ScriptedDialogs dialogs;
    RecordingShell shell;
    QString selector;
    std::unique_ptr<ProjectTagManagerDialog> w;

    Fixture() { selector = QDir::toNativeSeparators(dir.path(QStringLiteral("SCRIPTS"))); }
    // The window, over the project files written so far.
    void open() {
        base::Services s;
        s.dialogs = &dialogs;
        s.shell = &shell;
        s.dirs = dir.dirs();
        w = std::make_unique<ProjectTagManagerDialog>(s, QStringLiteral("support"), [this] { return selector; });
        w->show();
    }
    void project(const QString& file, const QString& path, const QStringList& values) {
        QByteArray bytes = path.toUtf8() + "\r\n";
        for (const QString& v : values)
            bytes += v.toUtf8() + "\r\n";
        dir.write(QStringLiteral("DATA/") + file, bytes);
    }
    QByteArray data(const QString& name) const { return dir.read(QStringLiteral("DATA/") + name); }
    // "&Browse", with act run on the folder window while it is up.
    void browse(const std::function<void(tags::ProjectsFolderDialog*)>& act) {
        bool ran = false;
        QTimer::singleShot(0, w.get(), [&] {
            ran = true;
            act(w->folderWindow());
            if (w->folderWindow()->isVisible())
                w->folderWindow()->reject(); // a failed check must not leave the test waiting
        });
        w->browsePathButton->click();
        QVERIFY(ran);
    }
};

// A mouse click on the row of the list, as the user makes it.
void clickItem(QListWidget* list, int row) {
    const QRect r = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
}

} // namespace

class tst_ProjectTagManagerDialog : public QObject {
    Q_OBJECT

private slots:
    void saveMakeInactiveDone();
    void loadingAsksAboutChanges();
    void onlyAPickLoadsAProject();
    void browse();
};

void tst_ProjectTagManagerDialog::saveMakeInactiveDone() {
    Fixture f;
    f.project(QStringLiteral("ALPHA.PRJ"), QStringLiteral("C:\\JOBS\\"), QStringList(40, QStringLiteral("a")));
    f.open();
    QCOMPARE(f.w->windowTitle(), QStringLiteral(" Project Tag Manager"));
    QCOMPARE(listTexts(f.w->activeProjectsList), QStringList{QStringLiteral("ALPHA.PRJ")});
    for (QPushButton* b : {f.w->saveProjectButton, f.w->deleteProjectButton, f.w->toggleActiveButton})
        QVERIFY(!b->isEnabled());

    // A new project: its name enables "&Save"; the file holds the path and the forty boxes.
    QTest::keyClicks(f.w->projectNameEdit, QStringLiteral("JOB"));
    QVERIFY(f.w->saveProjectButton->isEnabled());
    f.w->pathEdit->setText(QStringLiteral("C:\\JOBS\\JOB\\"));
    f.w->tagTabs->setCurrentIndex(3);
    // A value pasted with its line end (a spreadsheet cell) stays one line of the file.
    QGuiApplication::clipboard()->setText(QStringLiteral("J-1\r\n"));
    f.w->tagEdits[0]->paste();
    f.w->tagEdits[39]->setText(QStringLiteral("forty"));
    QVERIFY(f.w->changed());
    f.w->saveProjectButton->click();
    QVERIFY(!f.w->changed());
    QCOMPARE(f.data(QStringLiteral("JOB.PRJ")),
             "C:\\JOBS\\JOB\\\r\nJ-1\r\n" + QByteArray("\r\n").repeated(38) + "forty\r\n");
    QCOMPARE(listTexts(f.w->activeProjectsList), (QStringList{QStringLiteral("ALPHA.PRJ"), QStringLiteral("JOB.PRJ")}));

    // Clicked in the list and made inactive.
    QCOMPARE(f.w->activeProjectsList->currentRow(), -1);
    f.w->activeProjectsList->setCurrentRow(1);
    QCOMPARE(f.w->projectNameEdit->text(), QStringLiteral("JOB"));
    QVERIFY(f.w->toggleActiveButton->isEnabled());
    QCOMPARE(f.w->toggleActiveButton->text(), QStringLiteral("Make Inactive"));
    f.w->toggleActiveButton->click();
    QCOMPARE(listTexts(f.w->activeProjectsList), QStringList{QStringLiteral("ALPHA.PRJ")});
    QCOMPARE(listTexts(f.w->inactiveProjectsList), QStringList{QStringLiteral("JOB.PRX")});
    QVERIFY(!f.w->toggleActiveButton->isEnabled());
    QVERIFY(!f.w->deleteProjectButton->isEnabled());
    QCOMPARE(f.data(QStringLiteral("JOB.PRX")).left(14), "C:\\JOBS\\JOB\\\r\n");
    QVERIFY(!QFile::exists(f.dir.path(QStringLiteral("DATA/JOB.PRJ"))));
    QVERIFY(!QFile::exists(f.dir.path(QStringLiteral("DATA/PTAGMAN.DAT")))); // only "&Done" writes it

    // "&Done": the index without the inactive project, and the window goes.
    f.w->doneButton->click();
    QVERIFY(!f.w->isVisible());
    QCOMPARE(f.data(QStringLiteral("PTAGMAN.DAT")), "ALPHA.PRJ\r\n");
    QCOMPARE(tags::substituteProjectTags(f.dir.dirs(), f.dialogs, QStringLiteral("$PROJECTTAG1$"), 1,
                                         QStringLiteral("C:\\JOBS\\JOB\\a.dwg")),
             QStringLiteral("a"));

    // Reopened, the lists are read afresh; "Make Active" on the inactive tab brings the project
    // back, and the next "&Done" lists it again.
    f.project(QStringLiteral("BETA.PRX"), QString(), {});
    QStringList inactive;
    QTimer::singleShot(0, f.w.get(), [&] {
        inactive = listTexts(f.w->inactiveProjectsList);
        f.w->doneButton->click();
    });
    f.w->showManager();
    QCOMPARE(inactive, (QStringList{QStringLiteral("BETA.PRX"), QStringLiteral("JOB.PRX")}));
    f.w->show();
    f.w->projectListTabs->setCurrentIndex(1);
    QCOMPARE(f.w->toggleActiveButton->text(), QStringLiteral("Make Active"));
    f.w->inactiveProjectsList->setCurrentRow(1);
    QVERIFY(!f.w->saveProjectButton->isEnabled()); // an inactive project is not saved as it stands
    f.w->toggleActiveButton->click();
    f.w->doneButton->click();
    QCOMPARE(f.data(QStringLiteral("PTAGMAN.DAT")), "ALPHA.PRJ\r\nJOB.PRJ\r\n");
    QCOMPARE(f.dialogs.shown().size(), 0);
}

void tst_ProjectTagManagerDialog::loadingAsksAboutChanges() {
    Fixture f;
    QStringList a(40), b(3);
    a[0] = QStringLiteral("a1");
    a[20] = QStringLiteral("a21");
    b[0] = QStringLiteral("b1");
    f.project(QStringLiteral("A.PRJ"), QStringLiteral("C:\\A\\"), a);
    f.project(QStringLiteral("B.PRJ"), QStringLiteral("C:\\B\\"), b); // a short file
    f.open();
    const QString question = QStringLiteral("Would you like to save your changes before switching projects?");

    f.w->activeProjectsList->setCurrentRow(0);
    QCOMPARE(f.w->pathEdit->text(), QStringLiteral("C:\\A\\"));
    QCOMPARE(f.w->tagEdits[20]->text(), QStringLiteral("a21"));
    QVERIFY(!f.w->changed());

    // Yes: the shown project is saved and the clicked one waits for another click.
    f.w->tagEdits[1]->setText(QStringLiteral("edited"));
    f.dialogs.expect(QStringLiteral("Settings Changed"), platform::Answer::Yes, question);
    f.w->activeProjectsList->setCurrentRow(1);
    QCOMPARE(f.dialogs.pending(), 0);
    QCOMPARE(f.dialogs.shown().last().icon, platform::Icon::Warning);
    QCOMPARE(f.w->projectNameEdit->text(), QStringLiteral("A"));
    QVERIFY(f.data(QStringLiteral("A.PRJ")).startsWith("C:\\A\\\r\na1\r\nedited\r\n"));
    QVERIFY(!f.w->changed());

    // Clicked again: loaded; the boxes its short file has no line for are empty.
    f.w->activeProjectsList->setCurrentRow(1);
    QCOMPARE(f.w->projectNameEdit->text(), QStringLiteral("B"));
    QCOMPARE(f.w->tagEdits[0]->text(), QStringLiteral("b1"));
    QCOMPARE(f.w->tagEdits[20]->text(), QString());

    // No: the edit is dropped and the clicked project shown.
    f.w->pathEdit->setText(QStringLiteral("C:\\ELSE\\"));
    f.dialogs.expect(QStringLiteral("Settings Changed"), platform::Answer::No, question);
    f.w->activeProjectsList->setCurrentRow(0);
    QCOMPARE(f.w->projectNameEdit->text(), QStringLiteral("A"));
    QCOMPARE(f.data(QStringLiteral("B.PRJ")).left(6), "C:\\B\\\r");

    // "Clear" asks first; Yes empties every box and counts as a change.
    f.dialogs.expect(QStringLiteral("Confirmation"), platform::Answer::No,
                     QStringLiteral("Are you sure you want to clear all 40 ProjectTags?"));
    f.w->clearTagsButton->click();
    QCOMPARE(f.w->tagEdits[0]->text(), QStringLiteral("a1"));
    QVERIFY(!f.w->changed());
    f.dialogs.expect(QStringLiteral("Confirmation"), platform::Answer::Yes);
    f.w->clearTagsButton->click();
    for (const QLineEdit* box : f.w->tagEdits)
        QVERIFY(box->text().isEmpty());
    QVERIFY(f.w->changed());

    // "&Delete" removes the shown project without asking.
    f.w->deleteProjectButton->click();
    QCOMPARE(listTexts(f.w->activeProjectsList), QStringList{QStringLiteral("B.PRJ")});
    QVERIFY(!f.w->deleteProjectButton->isEnabled());
    QCOMPARE(f.dialogs.pending(), 0);
}

void tst_ProjectTagManagerDialog::onlyAPickLoadsAProject() {
    Fixture f;
    f.project(QStringLiteral("A.PRJ"), QStringLiteral("C:\\A\\"), QStringList(40, QStringLiteral("a")));
    f.project(QStringLiteral("B.PRX"), QStringLiteral("C:\\B\\"), QStringList(40, QStringLiteral("b")));
    f.open();

    // Tabbing into a list with nothing picked: the project being typed stays, and nothing asks.
    f.w->projectNameEdit->setText(QStringLiteral("NEW"));
    f.w->pathEdit->setText(QStringLiteral("C:\\NEW\\"));
    for (QListWidget* list : {f.w->activeProjectsList, f.w->inactiveProjectsList}) {
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(list, &in);
    }
    QCOMPARE(f.w->projectNameEdit->text(), QStringLiteral("NEW"));
    QCOMPARE(f.w->pathEdit->text(), QStringLiteral("C:\\NEW\\"));
    QVERIFY(f.w->changed());
    QCOMPARE(f.dialogs.shown().size(), 0);

    // After a tab change has switched the buttons off, a click on the project still picked
    // loads it again and gives them back.
    f.dialogs.expect(QStringLiteral("Settings Changed"), platform::Answer::No);
    clickItem(f.w->activeProjectsList, 0);
    QCOMPARE(f.w->projectNameEdit->text(), QStringLiteral("A"));
    f.w->projectListTabs->setCurrentIndex(1);
    f.w->projectListTabs->setCurrentIndex(0);
    QVERIFY(!f.w->deleteProjectButton->isEnabled());
    f.w->tagEdits[0]->setText(QStringLiteral("edited"));
    f.dialogs.expect(QStringLiteral("Settings Changed"), platform::Answer::No);
    clickItem(f.w->activeProjectsList, 0);
    QCOMPARE(f.w->tagEdits[0]->text(), QStringLiteral("a"));
    for (QPushButton* b : {f.w->saveProjectButton, f.w->deleteProjectButton, f.w->toggleActiveButton})
        QVERIFY(b->isEnabled());
    QCOMPARE(f.dialogs.pending(), 0);
}

void tst_ProjectTagManagerDialog::browse() {
    Fixture f;
    f.open();
    const QString other = QDir::toNativeSeparators(f.dir.path(QStringLiteral("LISP")));
    // As the program shows folders: with a separator, and in capitals on Windows.
    const QString chosen = platform::path::displayCase(platform::path::withSeparator(other));

    // The first time: the main window's selector folder; "&Ok" gives it with a separator.
    f.browse([&](tags::ProjectsFolderDialog* fs) {
        QVERIFY(fs->isVisible());
        QCOMPARE(fs->windowTitle(), QStringLiteral("Select Projects Folder"));
        QCOMPARE(fs->folderList->path(), f.selector);
        fs->exploreButton->click();
        fs->folderList->setPath(other);
        fs->okButton->click();
    });
    QCOMPARE(f.w->pathEdit->text(), chosen);
    QVERIFY(f.w->changed());
    QCOMPARE(f.shell.calls.size(), 1);
    QCOMPARE(exploredFolder(f.shell.calls.first()), f.selector);

    // Afterwards where it was left, whatever the selector shows; "&Cancel" changes nothing.
    f.selector = QDir::toNativeSeparators(f.dir.path(QStringLiteral("DATA")));
    f.browse([&](tags::ProjectsFolderDialog* fs) {
        QCOMPARE(fs->folderList->path(), other);
        // A drive that does not answer: the message, and the lists go back to the system drive.
        const QString system = platform::path::systemDrive();
        fs->driveList->setDrives({system, silentDrive()});
        f.dialogs.expect(QStringLiteral("Brixondel Alert"), platform::Answer::Ok,
                         QStringLiteral("That Drive is not responding...\rPlease select another drive!"));
        emit fs->driveList->activated(1);
        QCOMPARE(fs->driveList->drive(), system);
        QCOMPARE(fs->folderList->path(), system);
        fs->cancelButton->click();
    });
    QCOMPARE(f.w->pathEdit->text(), chosen);
    QCOMPARE(f.dialogs.pending(), 0);
}

QTEST_MAIN(tst_ProjectTagManagerDialog)
#include "tst_ProjectTagManagerDialog.moc"
