/*
 * Drives the modal file error report against a copy of a small drawing queue. showReport blocks
 * until the window closes, so whileShown must be called first to queue the clicks and checks that
 * run inside it. Continue takes the missing files out of the queue, the read-only button takes out
 * the read-only or locked ones, and Cancel sets the abandoned flag. Queue and flag are passed by
 * reference and compared once showReport has returned.
 */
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

    // The report spells its paths in another case than m_queue does, so the removals pass only if
    // names are matched without regard to case. Of the four queue entries, /J/GONE-B.DWG stands
    // for two and /j/frozen-c.dwg for one.
    static queue::FileErrorReport report() {
        queue::FileErrorReport r;
        r.lines = {{"/J/GONE-B.DWG", FileErrorLine::Missing}, {"/j/frozen-c.dwg", FileErrorLine::ReadOnlyOrLocked}};
        r.nonExistEnabled = r.readOnlyEnabled = r.removeReadOnlyEnabled = true;
        return r;
    }

    // Runs steps while the modal report is up, then whatever closes it.
    static void whileShown(queue::FileAccessReportDialog& w, std::function<void()> steps) {
        // A zero timer fires only once an event loop runs, which here is the one inside
        // showReport. The steps are captured by value because the parameter is gone by then.
        QTimer::singleShot(0, &w, [&w, steps] {
            QVERIFY(w.isVisible());
            steps();
            if (w.isVisible()) // a failed step must not leave the test hanging in exec()
                w.continueButton->click();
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
            QCOMPARE(w.fileErrorsList->count(), 2);
            QCOMPARE(w.fileErrorsList->item(0)->text(), QStringLiteral("/J/GONE-B.DWG"));
            QVERIFY(w.missingFilesLabel->isEnabled() && w.readOnlyFilesLabel->isEnabled() &&
                    w.removeReadOnlyButton->isEnabled());
            QVERIFY(w.readOnlyFilesLabel->text().startsWith(QStringLiteral("Files shown in 'lowercase'")));
            QVERIFY(w.orLabel->isVisible());
            // No title-bar way out: Esc leaves the report up.
            QTest::keyClick(&w, Qt::Key_Escape);
            QVERIFY(w.isVisible());
            w.continueButton->click();
        });
        w.showReport(r, q, false, abandoned);
        QVERIFY(!w.isVisible());
        // Both spellings of the missing drawing go; the locked one stays, because Continue acts on
        // missing files only.
        QCOMPARE(q, (QStringList{"/j/Plan-A.dwg", "/j/Frozen-C.dwg"}));
        QCOMPARE(abandoned, false);
        // One signal covers the two removed entries.
        QCOMPARE(changed.size(), 1);
    }

    void removeReadOnlyThenCancel() {
        ScriptedDialogs dialogs;
        queue::FileAccessReportDialog w(dialogs);
        queue::FileErrorReport r = report();
        QStringList q = m_queue;
        bool abandoned = false;
        whileShown(w, [&] {
            w.removeReadOnlyButton->click();
            // The removal takes the read-only line off the report as well, leaving the missing
            // one.
            QCOMPARE(w.fileErrorsList->count(), 1);
            QVERIFY(!w.removeReadOnlyButton->isEnabled() && !w.readOnlyFilesLabel->isEnabled());
            QVERIFY(w.isVisible());
            w.cancelButton->click();
        });
        w.showReport(r, q, false, abandoned);
        QVERIFY(!w.isVisible());
        QCOMPARE(abandoned, true);
        // Cancel keeps what is left: only the explicit removal changed the queue.
        QCOMPARE(q, (QStringList{"/j/Plan-A.dwg", "/j/Gone-B.dwg", "/j/gone-b.DWG"}));
        QVERIFY(!w.missingFilesLabel->isEnabled());
    }

    void copiesTheReportToTheClipboard() {
        ScriptedDialogs dialogs;
        dialogs.expect(QStringLiteral("Brixondel"), platform::Answer::Ok,
                       QStringLiteral("2 Items Copied to the Clipboard"));
        queue::FileAccessReportDialog w(dialogs);
        queue::FileErrorReport r = report();
        QStringList q = m_queue;
        bool abandoned = false;
        // No step here asks the report to close; whileShown clicks Continue if it is still up,
        // which lets showReport return.
        whileShown(w, [&] { w.copyListButton->click(); });
        w.showReport(r, q, false, abandoned);
        // Lines are joined with CRLF, and none follows the last.
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("/J/GONE-B.DWG\r\n/j/frozen-c.dwg"));
        QCOMPARE(dialogs.pending(), 0);
    }
};

QTEST_MAIN(tst_FileAccessReportDialog)
#include "tst_FileAccessReportDialog.moc"
