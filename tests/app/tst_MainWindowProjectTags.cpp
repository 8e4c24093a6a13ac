/*
 * Drives the Tools entry for project tags from the menu action to the list file in the data
 * folder. Triggering the action blocks in the manager's modal loop, so the clicks are queued
 * beforehand on a zero timer, and what they see is copied into locals that are checked once the
 * trigger has returned.
 */
#include "AppFixture.h"
#include "MainWindowControls.h"
#include "RecordingShell.h"
#include "app/MainWindow.h"
#include "platform/Clock.h"
#include "tags/ProjectTagManagerDialog.h"
#include "tags/ProjectsFolderDialog.h"
#include "ui/FolderList.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using app::MainWindow;

class tst_MainWindowProjectTags : public QObject {
    Q_OBJECT

private slots:
    void menuOpensTheManager();
};

// Tools > "Project Tag &Manager" opens the one manager modally; its "&Browse" starts in the
// drawing file selector's folder.
void tst_MainWindowProjectTags::menuOpensTheManager() {
    AppFixture fx;
    RecordingShell shell;
    platform::FixedClock clock{QDateTime(QDate(2003, 12, 21), QTime(10, 15, 32))};
    base::Services s = fx.services();
    s.shell = &shell;
    s.clock = &clock;
    MainWindow w(s);
    QVERIFY(w.loadAtStart());
    // PTAGMAN.DAT must end up listing this file by its name, not by its contents.
    fx.app.write(QStringLiteral("DATA/JOB.PRJ"), "C:\\JOB\\\r\n");
    const QString selector = QDir::toNativeSeparators(fx.folder(QStringLiteral("SCRIPTS/jobs")));
    w.setSelectorFolder(selector);

    QAction* item = w.findChild<QAction*>(QStringLiteral("actionProjectTagManager"));
    QVERIFY(item);
    QVERIFY(menuTools(w)->actions().contains(item));
    QCOMPARE(item->text(), QStringLiteral("Project Tag &Manager"));
    QCOMPARE(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));

    QString browsedFrom;
    // Starts false, so a timer that never ran fails the later check just as a non-modal window
    // does.
    bool modal = false;
    QTimer::singleShot(0, &w, [&] {
        tags::ProjectTagManagerDialog* m = w.projectTagManager();
        modal = m->isVisible() && m->isModal() && m->parentWidget() == &w;
        // Queued before Browse is clicked, because that click returns only when the folder window
        // has closed; Cancel ends that inner loop, and only then is Done reached.
        QTimer::singleShot(0, m, [&, m] {
            browsedFrom = m->folderWindow()->folderList->path();
            m->folderWindow()->cancelButton->click();
        });
        m->browsePathButton->click();
        m->doneButton->click();
    });
    item->trigger();
    QVERIFY(modal);
    QCOMPARE(browsedFrom, selector);
    QVERIFY(!w.projectTagManager()->isVisible());
    QCOMPARE(fx.dataBytes(QStringLiteral("PTAGMAN.DAT")), "JOB.PRJ\r\n");
    QCOMPARE(fx.dialogs.shown().size(), 0);
}

QTEST_MAIN(tst_MainWindowProjectTags)
#include "tst_MainWindowProjectTags.moc"
