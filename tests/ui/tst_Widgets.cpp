/*
 * Drives the file, folder and drive lists, the stay-on-top switch, the progress object and the
 * message box with real windows and simulated input. initTestCase() fills a temporary folder that
 * the list tests share, so a test that adds to it has to clean up or use a folder of its own.
 * QSignalSpy objects record signals from their creation on, and the expected counts depend on the
 * steps before them. Widgets are shown and exposed before clicks and keys are sent, because item
 * positions and focus need a laid-out window.
 */
#include "PlatformHelpers.h"
#include "WidgetHelpers.h"

#include "platform/Paths.h"
#include "ui/DriveList.h"
#include "ui/FileList.h"
#include "ui/FolderList.h"
#include "ui/QtDialogs.h"
#include "ui/TimedProgress.h"
#include "ui/WindowOrder.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// Creates an empty file, or empties an existing one; it is closed when f goes out of scope.
static bool touch(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly);
}

class tst_Widgets : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void fileListShowsEveryPatternOfTheList();
    void fileListSelectionAndKeys();
    void fileListRefreshSeesNewFiles();
    void folderListMovesDownAndUp();
    void folderListRefusesAMissingFolder();
    void driveList();
    void alwaysOnTopKeepsThePlace();
    void timedProgress();
    void timedProgressPumpsAtMostOncePerInterval();
    void messageBoxShowsTheArrowDuringBusyWork();

private:
    // The test folder and paths in it as the program writes them (on Windows with backslashes).
    QString dir() const { return QDir::toNativeSeparators(m_dir.path()); }
    // Names may be written with "/" in the tests; the separators are converted so that the result
    // compares equal to what the widgets return.
    QString path(const QString& name) const { return platform::path::join(dir(), QDir::toNativeSeparators(name)); }
    QTemporaryDir m_dir;
};

void tst_Widgets::initTestCase() {
    QVERIFY(m_dir.isValid());
    // Mixed case checks both matching and sorting: b-102.DWG must match *.dwg and sort between A
    // and c.
    for (const char* n : {"A-101.dwg", "b-102.DWG", "c-103.dxf", "notes.txt", ".hidden.dwg"})
        QVERIFY(touch(path(QLatin1String(n))));
    // A leading dot alone does not hide a file on Windows.
    QVERIFY(makeHidden(path(QStringLiteral(".hidden.dwg"))));
    QDir d(m_dir.path());
    // folder.dwg is a folder whose name matches the file pattern: the file list must leave it out
    // and the folder list must show it.
    QVERIFY(d.mkpath("Sheets/Old") && d.mkdir("Xrefs") && d.mkdir("folder.dwg"));
}

void tst_Widgets::fileListShowsEveryPatternOfTheList() {
    ui::FileList list;
    list.setPath(dir());
    list.setPattern(QStringLiteral("*.dwg;*.dxf"));
    // Three of the entries remain: notes.txt does not match, .hidden.dwg is hidden and folder.dwg
    // is no file.
    QCOMPARE(list.count(), 3);
    QCOMPARE(list.fileName(0), QStringLiteral("A-101.dwg"));
    QCOMPARE(list.fileName(1), QStringLiteral("b-102.DWG"));
    QCOMPARE(list.fileName(2), QStringLiteral("c-103.dxf"));
    // An index past the end gives an empty name.
    QCOMPARE(list.fileName(3), QString());
    QCOMPARE(list.filePath(2), path(QStringLiteral("c-103.dxf")));
    // Setting a pattern reads the folder again at once, with no refresh() needed.
    list.setPattern(QStringLiteral("*.txt"));
    QCOMPARE(list.count(), 1);
    QCOMPARE(list.pattern(), QStringLiteral("*.txt"));
    list.setPattern(QStringLiteral("*.zip"));
    QCOMPARE(list.count(), 0);
    // A drive root path keeps its one separator when a name is joined to it.
    const QString root = platform::path::systemDrive();
    list.setPath(root);
    list.setPattern(QStringLiteral("*"));
    // The root may hold no file to show, and then there is nothing to compare.
    if (list.count())
        QCOMPARE(list.filePath(0), root + list.fileName(0));
}

void tst_Widgets::fileListSelectionAndKeys() {
    ui::FileList list;
    QCOMPARE(list.selectionMode(), QAbstractItemView::ExtendedSelection);
    list.setPath(dir());
    list.setPattern(QStringLiteral("*.dwg;*.dxf"));
    list.resize(300, 200);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));

    QSignalSpy clicked(&list, &ui::FileList::fileClicked);
    QSignalSpy activated(&list, &ui::FileList::fileActivated);
    QSignalSpy inserted(&list, &ui::FileList::insertPressed);

    const QPoint first = list.visualItemRect(list.item(0)).center();
    const QPoint third = list.visualItemRect(list.item(2)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, first);
    // Control adds to the selection: both names are selected, while the focus moves to the one
    // clicked last.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier, third);
    QCOMPARE(list.selectedFileNames(), QStringList({"A-101.dwg", "c-103.dxf"}));
    QCOMPARE(clicked.size(), 2);
    QCOMPARE(clicked.last().first().toString(), QStringLiteral("c-103.dxf"));
    QCOMPARE(list.focusedFileName(), QStringLiteral("c-103.dxf"));

    // Enter reports the focused file once, although two are selected.
    QTest::keyClick(&list, Qt::Key_Return);
    QCOMPARE(activated.size(), 1);
    QCOMPARE(activated.last().first().toString(), QStringLiteral("c-103.dxf"));
    QTest::keyClick(&list, Qt::Key_Insert);
    QCOMPARE(inserted.size(), 1);
    // A plain click reduces the selection to the first file, which also becomes the start of the
    // Shift range selected further down.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, first);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, first);
    QCOMPARE(activated.size(), 2);
    QCOMPARE(activated.last().first().toString(), QStringLiteral("A-101.dwg"));

    // Shift selects from the file last clicked plainly through the third, so b-102.DWG comes in
    // without a click of its own.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ShiftModifier, third);
    QCOMPARE(list.selectedFileNames(), QStringList({"A-101.dwg", "b-102.DWG", "c-103.dxf"}));
    QCOMPARE(clicked.last().first().toString(), QStringLiteral("c-103.dxf"));
}

void tst_Widgets::fileListRefreshSeesNewFiles() {
    // A folder of its own, so the counts expected elsewhere for the shared one stay true.
    QTemporaryDir d;
    ui::FileList list;
    list.setPattern(QStringLiteral("*.dwg"));
    list.setPath(d.path());
    QCOMPARE(list.count(), 0);
    QVERIFY(touch(QDir(d.path()).filePath(QStringLiteral("new.dwg"))));
    QCOMPARE(list.count(), 0); // no reading behind the caller's back
    list.refresh();
    QCOMPARE(list.count(), 1);
    QCOMPARE(list.fileName(0), QStringLiteral("new.dwg"));
    QVERIFY(QFile::remove(QDir(d.path()).filePath(QStringLiteral("new.dwg"))));
    list.refresh();
    QCOMPARE(list.count(), 0);
}

static QStringList itemTexts(const QTreeWidget& tree) {
    QStringList out;
    // The iterator visits a parent before its children, so the texts run from the root downwards.
    // It takes a non-const pointer, hence the cast; the tree is only read.
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(&tree)); *it; ++it)
        out.append((*it)->text(0));
    return out;
}

static QTreeWidgetItem* findItem(const QTreeWidget& tree, const QString& text) {
    // The folders sit nested below the root item, so without MatchRecursive only the top level
    // would be searched. The item returned still belongs to the tree.
    const QList<QTreeWidgetItem*> found = tree.findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

void tst_Widgets::folderListMovesDownAndUp() {
    ui::FolderList folders;
    QSignalSpy changed(&folders, &ui::FolderList::pathChanged);
    QSignalSpy clicked(&folders, &ui::FolderList::folderClicked);
    // The trailing slash must not survive: path() and the signal both give the folder without it.
    QVERIFY(folders.setPath(m_dir.path() + QLatin1Char('/')));
    QCOMPARE(folders.path(), dir());
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.last().first().toString(), dir());

    // The ancestors from the root ("/", "C:\") down, the folder itself, then its sub-folders
    // (hidden ones not).
    const QString root = platform::path::root(dir());
    QStringList expected{root};
    // With "/tmp/x" the root is "/", and the rest splits into tmp and x. On Windows the root "C:\"
    // takes three characters, hence root.size().
    expected += dir().mid(root.size()).split(platform::path::separator(), Qt::SkipEmptyParts);
    // Sorted without regard to case, and direct sub-folders only: Old inside Sheets is not listed.
    expected += QStringList{"folder.dwg", "Sheets", "Xrefs"};
    QCOMPARE(itemTexts(folders), expected);

    folders.resize(300, 400);
    folders.show();
    QVERIFY(QTest::qWaitForWindowExposed(&folders));

    // Double-click opens a sub-folder.
    QTreeWidgetItem* sheets = findItem(folders, QStringLiteral("Sheets"));
    QVERIFY(sheets);
    // The position stays valid for the double-click below because a single click does not move the
    // list to another folder.
    const QPoint at = folders.visualItemRect(sheets).center();
    QTest::mouseClick(folders.viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(clicked.last().first().toString(), path(QStringLiteral("Sheets")));
    QCOMPARE(folders.path(), dir()); // a click alone does not move
    QTest::mouseDClick(folders.viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(folders.path(), path(QStringLiteral("Sheets")));
    QCOMPARE(changed.size(), 2);
    QCOMPARE(changed.last().first().toString(), path(QStringLiteral("Sheets")));
    // Old is the only folder inside Sheets, so it ends the list.
    QCOMPARE(itemTexts(folders).last(), QStringLiteral("Old"));

    // Enter on an ancestor goes back up.
    QTreeWidgetItem* up = findItem(folders, QFileInfo(m_dir.path()).fileName());
    QVERIFY(up);
    // Makes the ancestor current without a click; Enter acts on the current item.
    folders.setCurrentItem(up);
    QCOMPARE(folders.currentItemPath(), dir());
    QTest::keyClick(&folders, Qt::Key_Return);
    QCOMPARE(folders.path(), dir());
    QCOMPARE(changed.size(), 3);

    // refresh() picks up a folder made since.
    QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("Zoning")));
    QVERIFY(!findItem(folders, QStringLiteral("Zoning")));
    folders.refresh();
    QVERIFY(findItem(folders, QStringLiteral("Zoning")));
    QCOMPARE(changed.size(), 3); // same folder: no change signal
    // Leaves the shared folder as initTestCase() made it.
    QVERIFY(QDir(m_dir.path()).rmdir(QStringLiteral("Zoning")));

    // The root itself ("/", "C:\").
    const QString system = platform::path::systemDrive();
    QVERIFY(folders.setPath(system));
    QCOMPARE(folders.path(), system);
    // The root is the single top-level item; everything else hangs below it.
    QCOMPARE(folders.topLevelItemCount(), 1);
    QCOMPARE(folders.topLevelItem(0)->text(0), system);
}

void tst_Widgets::folderListRefusesAMissingFolder() {
    ui::FolderList folders;
    QVERIFY(folders.setPath(m_dir.path()));
    // Created after the valid setPath(), so a count of zero means that the refused calls sent
    // nothing.
    QSignalSpy changed(&folders, &ui::FolderList::pathChanged);
    QVERIFY(!folders.setPath(path(QStringLiteral("nofolder"))));
    QVERIFY(!folders.setPath(path(QStringLiteral("A-101.dwg"))));
    // A missing folder, a file and an empty path are each refused, and the folder shown before
    // stays.
    QVERIFY(!folders.setPath(QString()));
    QCOMPARE(folders.path(), dir());
    QCOMPARE(changed.size(), 0);
}

void tst_Widgets::driveList() {
    ui::DriveList drives;
    QVERIFY(drives.drives().contains(platform::path::systemDrive()));
    QCOMPARE(drives.drive(), drives.drives().first());

#ifdef Q_OS_WIN
    // A drive letter names its drive in either case, with or without its separator; nothing else
    // (a share, a relative path, a drive not in the list) has one.
    const QString first = QStringLiteral("C:\\");
    const QString second = QStringLiteral("D:\\");
    const QString third = QStringLiteral("E:\\");
    drives.setDrives({first, second});
    QVERIFY(drives.setDrive(QStringLiteral("d:\\Jobs\\A-101.dwg")));
    QCOMPARE(drives.drive(), second);
    QVERIFY(drives.setDrive(QStringLiteral("c:")));
    QCOMPARE(drives.drive(), first);
    // E: is not in the list yet. A refused path leaves the drive shown as it is.
    QVERIFY(!drives.setDrive(QStringLiteral("E:\\Jobs")));
    QVERIFY(!drives.setDrive(QStringLiteral("\\\\server\\cad\\A-101.dwg")));
    QVERIFY(!drives.setDrive(QStringLiteral("relative\\path")));
    QCOMPARE(drives.drive(), first);
#else
    // A mount point holds the paths under it; the root holds the rest.
    const QString first = QStringLiteral("/");
    const QString second = dir();
    const QString third = QStringLiteral("/mnt");
    drives.setDrives({first, second});
    // The path lies under both "/" and the test folder; the deeper mount point wins.
    QVERIFY(drives.setDrive(path(QStringLiteral("Sheets/Old"))));
    QCOMPARE(drives.drive(), second);
    QVERIFY(drives.setDrive(QStringLiteral("/usr/share")));
    QCOMPARE(drives.drive(), first);
    QVERIFY(!drives.setDrive(QStringLiteral("relative/path")));
    QCOMPARE(drives.drive(), first);
    // With a mount point "/tmp/a", the path "/tmp/ax" belongs to "/": a match must end at a
    // separator.
    QCOMPARE(drives.driveOf(dir() + QStringLiteral("x")), first); // not a prefix of a name
#endif

    QSignalSpy changed(&drives, &ui::DriveList::driveChanged);
    drives.show();
    QVERIFY(QTest::qWaitForWindowExposed(&drives));
    drives.setFocus();
    QTest::keyClick(&drives, Qt::Key_Down); // the user picks the next drive
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.last().first().toString(), second);
    QVERIFY(drives.setDrive(first)); // the program's own change says nothing
    QCOMPARE(changed.size(), 1);
    // The same list with one more entry must not move the choice.
    drives.setDrives({first, second, third}); // keeps the drive shown
    QCOMPARE(drives.drive(), first);
}

void tst_Widgets::alwaysOnTopKeepsThePlace() {
    QWidget w;
    w.setWindowTitle(QStringLiteral("QuickPick"));
    w.setGeometry(123, 145, 321, 234);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Read only once the window is exposed, because the window system may place it elsewhere than
    // asked.
    const QRect before = w.geometry();

    setAlwaysOnTop(&w);
    QVERIFY(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // The widget and its native window each hold flags, and both must agree. Changing a widget's
    // window flags in Qt hides it, so visibility and geometry are checked after each change.
    QVERIFY(w.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(w.isVisible());
    QCOMPARE(w.geometry(), before);
    setAlwaysOnTop(&w); // twice is once
    QCOMPARE(w.geometry(), before);

    clearAlwaysOnTop(&w);
    QVERIFY(!w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!w.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(w.isVisible());
    QCOMPARE(w.geometry(), before);

    // A window not shown yet takes the flag for when it is.
    QWidget hidden;
    setAlwaysOnTop(&hidden);
    QVERIFY(hidden.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Setting the flag must not show a window that was hidden.
    QVERIFY(!hidden.isVisible());
    setAlwaysOnTop(nullptr); // nothing to do
}

void tst_Widgets::timedProgress() {
    QLabel status;
    QPushButton stop(QStringLiteral("&Stop"));
    ui::TimedProgress progress(&status, &stop);
    platform::Progress& p = progress; // what the logic sees
    p.setStatus(QStringLiteral("12 files found"));
    QCOMPARE(status.text(), QStringLiteral("12 files found"));
    QVERIFY(!p.stopRequested());
    // The request stays set until resetStop(), so work that looks at it late still sees the click.
    stop.click();
    QVERIFY(p.stopRequested());
    progress.resetStop();
    QVERIFY(!p.stopRequested());

    // The click reaches the flag through the window events that pump() lets run.
    stop.show();
    QVERIFY(QTest::qWaitForWindowExposed(&stop));
    // A timer of zero fires only when events are processed, so a stop request after pump() proves
    // that pump() ran them.
    QTimer::singleShot(0, &stop, [&stop] { stop.click(); });
    p.pump();
    QVERIFY(p.stopRequested());
}

// Counts the events delivered to it.
class EventCounter : public QObject {
public:
    int count = 0;
    bool event(QEvent* e) override {
        // Other events go to QObject, so whatever else Qt sends here does not disturb the count.
        if (e->type() == QEvent::User) {
            ++count;
            return true;
        }
        return QObject::event(e);
    }
};

void tst_Widgets::timedProgressPumpsAtMostOncePerInterval() {
    EventCounter counter;
    // The interval is far longer than the loop takes, so only the first pump() can be due. Label
    // and button may be null.
    ui::TimedProgress slow(nullptr, nullptr, 3600 * 1000);
    for (int i = 0; i < 1000; ++i) {
        QCoreApplication::postEvent(&counter, new QEvent(QEvent::User));
        slow.pump();
    }
    QCOMPARE(counter.count, 1); // the first call ran the events, none of the others
    // Ignores the interval: the 999 events still queued are delivered now, which makes 1000 with
    // the first.
    slow.pumpNow();
    QCOMPARE(counter.count, 1000);

    counter.count = 0;
    // With an interval of zero each pump() runs the events. The queue is empty at this point, so
    // the count rises by exactly one per round.
    ui::TimedProgress every(nullptr, nullptr, 0);
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::postEvent(&counter, new QEvent(QEvent::User));
        every.pump();
        QCOMPARE(counter.count, i + 1);
    }
}

void tst_Widgets::messageBoxShowsTheArrowDuringBusyWork() {
    ui::QtDialogs dialogs;
    platform::Message message;
    message.text = QStringLiteral("Scan?");
    // The pointer seen while the box is up, and the box's answer.
    const auto showBox = [&] {
        std::optional<Qt::CursorShape> seen;
        // Registered before show(), which returns only once the box is answered. The callback
        // notes the pointer and closes the box itself; without it the test would wait for a user.
        whenModalShown<QMessageBox>(this, [&](QMessageBox* box) {
            // Without an override pointer this is null and seen stays empty, which tells "none
            // set" from "arrow set".
            if (const QCursor* c = QGuiApplication::overrideCursor())
                seen = c->shape();
            box->done(QMessageBox::Ok);
        });
        const platform::Answer answer = dialogs.show(message);
        return std::pair(seen, answer);
    };

    // No busy pointer: none is set for the box either.
    QCOMPARE(showBox(), std::pair(std::optional<Qt::CursorShape>(), platform::Answer::Ok));

    // Override pointers form a stack. The box has to put an arrow on top of the wait pointer and
    // take it off again.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QCOMPARE(showBox(), std::pair(std::optional(Qt::ArrowCursor), platform::Answer::Ok));
    QVERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor); // the work's pointer is back
    QGuiApplication::restoreOverrideCursor();
    // One restore undoes the test's own pointer, so an empty stack shows that the box left nothing
    // behind.
    QVERIFY(!QGuiApplication::overrideCursor());
}

QTEST_MAIN(tst_Widgets)
#include "tst_Widgets.moc"
