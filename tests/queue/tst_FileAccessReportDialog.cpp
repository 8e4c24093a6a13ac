#include "queue/FileAccessReportDialog.h"

#include "ScriptedDialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>

using queue::FileErrorLine;

class tst_FileAccessReportDialog : public QObject {
    Q_OBJECT

    const QStringList m_queue{"/j/Plan-A.dwg", "/j/Gone-B.dwg", "/j/Frozen-C.dwg", "/j/gone-b.DWG"};

    static queue::FileErrorReport report() {
        queue::FileErrorReport r;
        r.lines = {{"/J/GONE-B.DWG", FileErrorLine::Missing}, {"/j/frozen-c.dwg", FileErrorLine::ReadOnlyOrLocked}};
        r.nonExistEnabled = r.readOnlyEnabled = r.removeReadOnlyEnabled = true;
        return r;
    }

    // Runs steps while the modal report is up, then whatever closes it.
    static void whileShown(queue::FileAccessReportDialog& w, std::function<void()> steps) {
        QTimer::singleShot(0, &w, [&w, steps] {
            QVERIFY(w.isVisible());
            steps();
            if (w.isVisible()) // a failed step must not leave the test hanging in exec()
                w.cmdContinue->click();
        });
    }

private slots:
    void continueRemovesMissingAndHides() {
        ScriptedDialogs dialogs;
        queue::FileAccessReportDialog w(dialogs);
        QSignalSpy changed(&w, &queue::FileAccessReportDialog::queueChanged);
        queue::FileErrorReport r = report();
        QStringList q = m_queue;
        bool abandoned = false;
        whileShown(w, [&] {
            QCOMPARE(w.windowTitle(), QStringLiteral(" File Access Error Report"));
            QCOMPARE(w.lstFileErrors->count(), 2);
            QCOMPARE(w.lstFileErrors->item(0)->text(), QStringLiteral("/J/GONE-B.DWG"));
            QVERIFY(w.lblNonExist->isEnabled() && w.lblReadOnly->isEnabled() && w.cmdRemoveREADONLY->isEnabled());
            QVERIFY(w.lblReadOnly->text().startsWith(QStringLiteral("Files shown in 'lowercase'")));
            QVERIFY(w.lblOR->isVisible());
            // No title-bar way out: Esc leaves the report up.
            QTest::keyClick(&w, Qt::Key_Escape);
            QVERIFY(w.isVisible());
            w.cmdContinue->click();
        });
        w.showReport(r, q, false, abandoned);
        QVERIFY(!w.isVisible());
        QCOMPARE(q, (QStringList{"/j/Plan-A.dwg", "/j/Frozen-C.dwg"}));
        QCOMPARE(abandoned, false);
        QCOMPARE(changed.size(), 1);
    }

    void removeReadOnlyThenCancel() {
        ScriptedDialogs dialogs;
        queue::FileAccessReportDialog w(dialogs);
        queue::FileErrorReport r = report();
        QStringList q = m_queue;
        bool abandoned = false;
        whileShown(w, [&] {
            w.cmdRemoveREADONLY->click();
            QCOMPARE(w.lstFileErrors->count(), 1);
            QVERIFY(!w.cmdRemoveREADONLY->isEnabled() && !w.lblReadOnly->isEnabled());
            QVERIFY(w.isVisible());
            w.cmdCancel->click();
        });
        w.showReport(r, q, false, abandoned);
        QVERIFY(!w.isVisible());
        QCOMPARE(abandoned, true);
        // Cancel keeps what is left: only the explicit removal changed the queue.
        QCOMPARE(q, (QStringList{"/j/Plan-A.dwg", "/j/Gone-B.dwg", "/j/gone-b.DWG"}));
        QVERIFY(!w.lblNonExist->isEnabled());
    }

    void copiesTheReportToTheClipboard() {
        ScriptedDialogs dialogs;
        dialogs.expect(QStringLiteral("Brixondel"), platform::Answer::Ok,
                       QStringLiteral("2 Items Copied to the Clipboard"));
        queue::FileAccessReportDialog w(dialogs);
        queue::FileErrorReport r = report();
        QStringList q = m_queue;
        bool abandoned = false;
        whileShown(w, [&] { w.cmdCopytoClip->click(); });
        w.showReport(r, q, false, abandoned);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("/J/GONE-B.DWG\r\n/j/frozen-c.dwg"));
        QCOMPARE(dialogs.pending(), 0);
    }
};

QTEST_MAIN(tst_FileAccessReportDialog)
#include "tst_FileAccessReportDialog.moc"
