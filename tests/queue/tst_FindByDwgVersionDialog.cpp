#include "queue/FindByDwgVersionDialog.h"

#include "ScriptedDialogs.h"
#include "WidgetHelpers.h"
#include "platform/Paths.h"
#include "ui/DriveList.h"
#include "ui/FolderList.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using queue::FindByDwgVersionDialog;

namespace {

class FakeHost : public queue::DwgRevScanHost {
public:
    ScriptedDialogs scripted;
    QString folder;
    QStringList entries;
    int refreshes = 0;
    qint16 stop = 0;

    platform::Dialogs& dialogs() override { return scripted; }
    QString selectorDrive() const override { return platform::path::root(folder); }
    QString selectorFolder() const override { return folder; }
    QStringList queueEntries() const override { return entries; }
    void setQueueEntries(const QStringList& e) override { entries = e; }
    void refreshQueue() override { ++refreshes; }
    qint16& StopNow() override { return stop; }
};

void write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QStringList sorted(QStringList l) {
    l.sort();
    return l;
}

} // namespace

class tst_FindByDwgVersionDialog : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    QString m_tree;
    QString p(const char* rel) const { return platform::path::displayCase(m_tree + '/' + rel); }

private slots:
    void initTestCase() {
        m_tree = m_tmp.filePath("jobs");
        write(m_tree + "/a.dwg", QByteArray("AC1014") + QByteArray(20, '\0'));
        write(m_tree + "/sub/b.DWG", QByteArray("AC1014") + QByteArray(20, '\0'));
        write(m_tree + "/c.dwg", QByteArray("AC1009") + QByteArray(20, '\0'));
        write(m_tree + "/sub/tiny.dwg", "AC");
    }

    void firstLoadFollowsTheSelectorAndTheQueue() {
        FakeHost host;
        host.folder = m_tree;
        FindByDwgVersionDialog w(host);
        QCOMPARE(w.windowTitle(), QStringLiteral(" Find files by DWG Version"));
        QCOMPARE(w.Dir1->path(), m_tree);
        QVERIFY(w.chkR12->isChecked());
        for (QCheckBox* c : {w.chkR13, w.chkR14, w.chkR2000, w.chkR2004, w.chkR2007, w.chkR2010})
            QVERIFY(!c->isChecked());
        QCOMPARE(w.chkR2000->text(), QStringLiteral("R2000(i)/2002"));
        QVERIFY(w.cmdStart->isEnabled() && w.cmdStart->isDefault());
        QVERIFY(!w.cmdStop->isEnabled());
        QVERIFY(!w.cmdClear->isEnabled());
        QVERIFY(!w.cmdCopyToQueue->isEnabled());
        QCOMPARE(w.lblStatus->text(), QStringLiteral("Ready"));
        QVERIFY(w.chkAppend->isChecked());
        QVERIFY(!w.chkAppend->isEnabled()); // the queue was empty

        host.entries = {"X.DWG"};
        FindByDwgVersionDialog again(host);
        QVERIFY(again.chkAppend->isEnabled());
    }

    void startNeedsACheckedRelease() {
        FakeHost host;
        host.folder = m_tree;
        FindByDwgVersionDialog w(host);
        w.chkR12->click();
        QVERIFY(!w.cmdStart->isEnabled());
        w.chkR14->click();
        QVERIFY(w.cmdStart->isEnabled());
    }

    void scansAddUpAndCopyReplacesTheQueue() {
        FakeHost host;
        host.folder = m_tree;
        host.entries = {"OLD.DWG"};
        FindByDwgVersionDialog w(host);
        w.chkR12->setChecked(false);
        w.chkR14->setChecked(true);
        host.stop = -1; // left over from an earlier scan
        host.scripted.expect("Scan Complete", platform::Answer::Ok, QStringLiteral("2 Files Added to Queue."));
        QTest::mouseClick(w.cmdStart, Qt::LeftButton);
        QCOMPARE(host.stop, 0);
        QCOMPARE(sorted(listTexts(w.List1)), (QStringList{p("a.dwg"), p("sub/b.DWG")}));
        QCOMPARE(listTexts(w.lstProblemFiles), QStringList{p("sub/tiny.dwg")});
        QCOMPARE(w.lblStatus->text(), QStringLiteral("Ready"));
        QVERIFY(w.cmdStart->isEnabled() && !w.cmdStop->isEnabled());
        QVERIFY(w.cmdClear->isEnabled() && w.cmdCopyToQueue->isEnabled() && w.cmdClose->isEnabled());
        QVERIFY(host.entries == QStringList{"OLD.DWG"}); // nothing enters the queue yet

        // A second scan without "C&lear" lists its matches after the first.
        host.scripted.expect("Scan Complete", platform::Answer::Ok, QStringLiteral("2 Files Added to Queue."));
        QTest::mouseClick(w.cmdStart, Qt::LeftButton);
        QCOMPARE(w.List1->count(), 4);
        QCOMPARE(w.lstProblemFiles->count(), 2);

        w.chkAppend->setChecked(false);
        host.scripted.expect("File Names Copied!", platform::Answer::Ok,
                             QStringLiteral("4 File Names have been copied to the File Queue.\r\n"
                                            "You may now close the DWG Version Scan Window."));
        QTest::mouseClick(w.cmdCopyToQueue, Qt::LeftButton);
        QCOMPARE(host.entries, listTexts(w.List1));
        QCOMPARE(host.scripted.shown().last().icon, platform::Icon::Warning);
        QCOMPARE(host.refreshes, 1);

        QTest::mouseClick(w.cmdClear, Qt::LeftButton);
        QCOMPARE(w.List1->count(), 0);
        QCOMPARE(w.lstProblemFiles->count(), 0);
        QVERIFY(!w.cmdClear->isEnabled() && !w.cmdCopyToQueue->isEnabled());
        QCOMPARE(host.scripted.pending(), 0);
    }

    void copyAppendsToTheQueue() {
        FakeHost host;
        host.folder = m_tree;
        host.entries = {"OLD.DWG"};
        FindByDwgVersionDialog w(host);
        host.scripted.expect("Scan Complete", platform::Answer::Ok, QStringLiteral("1 Files Added to Queue."));
        QTest::mouseClick(w.cmdStart, Qt::LeftButton); // R12 only
        host.scripted.expect("File Names Copied!");
        QTest::mouseClick(w.cmdCopyToQueue, Qt::LeftButton);
        QCOMPARE(host.entries, (QStringList{"OLD.DWG", p("c.dwg")}));
    }

    void stopEndsTheScanAndNothingElseRunsMeanwhile() {
        QTemporaryDir many;
        for (int i = 0; i < 300; ++i)
            write(many.filePath(QStringLiteral("d%1/f.dwg").arg(i)), QByteArray("AC1009") + QByteArray(20, '\0'));
        FakeHost host;
        host.folder = many.path();
        FindByDwgVersionDialog w(host);
        w.show();
        bool checked = false;
        // The first time the search lets window events run, the user looks and presses "Stop".
        QTimer::singleShot(0, &w, [&] {
            QVERIFY(!w.cmdStart->isEnabled() && !w.cmdClose->isEnabled() && !w.cmdClear->isEnabled());
            QVERIFY(!w.chkR12->isEnabled() && w.cmdStop->isEnabled());
            QVERIFY(w.lblStatus->text().startsWith(QStringLiteral("Scanning: ")));
            w.reject(); // the close box does nothing while searching
            QVERIFY(w.isVisible());
            QTest::mouseClick(w.cmdStop, Qt::LeftButton);
            checked = true;
        });
        host.scripted.expect("Scan Complete");
        QTest::mouseClick(w.cmdStart, Qt::LeftButton);
        QVERIFY(checked);
        QCOMPARE(host.stop, -1);
        QVERIFY(w.List1->count() < 300);
        QCOMPARE(host.scripted.shown().last().text,
                 QString::number(w.List1->count()) + QStringLiteral(" Files Added to Queue."));
        QVERIFY(w.cmdClose->isEnabled() && w.chkR12->isEnabled());
    }

    void driveThatDoesNotAnswer() {
        FakeHost host;
        host.folder = m_tree;
        FindByDwgVersionDialog w(host);
        const QString root = platform::path::root(m_tree);
        w.Drive1->setDrives({root, m_tmp.filePath("no-such-mount")});
        host.scripted.expect("Brixondel Alert", platform::Answer::Ok,
                             QStringLiteral("That Drive is not responding...\rPlease select another drive!"));
        w.Drive1->setCurrentIndex(1);
        emit w.Drive1->activated(1);
        QCOMPARE(w.Drive1->drive(), root);
        QCOMPARE(w.Dir1->path(), m_tree);
        QCOMPARE(host.scripted.pending(), 0);
    }

    // The window cannot be resized, so it has to fit a 1024 by 768 screen less a taskbar and its
    // title bar, or "C&lose" and "&Copy list to Queue" are out of reach.
    void fitsASmallScreen() {
        FakeHost host;
        host.folder = m_tree;
        FindByDwgVersionDialog w(host);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY2(w.height() <= 680, qPrintable(QString::number(w.height())));
        QVERIFY(w.width() <= 1000);
        for (QWidget* c : std::initializer_list<QWidget*>{w.List1, w.lstProblemFiles, w.Dir1}) {
            QVERIFY(c->height() >= 80);
            QVERIFY(w.rect().contains(QRect(c->mapTo(&w, QPoint(0, 0)), c->size())));
        }
        for (QPushButton* b : {w.cmdClear, w.cmdCopyToQueue, w.cmdClose, w.cmdStart, w.cmdStop})
            QVERIFY(w.rect().contains(QRect(b->mapTo(&w, QPoint(0, 0)), b->size())));
    }
};

QTEST_MAIN(tst_FindByDwgVersionDialog)
#include "tst_FindByDwgVersionDialog.moc"
