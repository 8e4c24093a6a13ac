#include "queue/VerifyQueue.h"

#include "ScriptedDialogs.h"
#include "TestHelper.h"
#include "platform/FileSystem.h"
#include "platform/Progress.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using queue::FileErrorLine;

namespace {

class RecordingProgress : public platform::Progress {
public:
    QStringList statuses;
    int stopAfter = -1; // answer "stop" once this many statuses were seen
    void setStatus(const QString& text) override { statuses.append(text); }
    bool stopRequested() override { return stopAfter >= 0 && statuses.size() >= stopAfter; }
};

// A view that presses one button of the report, as the user would.
class PressingView : public queue::FileErrorReportView {
public:
    enum Press { Continue, Cancel } press = Continue;
    QStringList shownLines;
    void showReport(queue::FileErrorReport& report, QStringList& queue, bool autoCadLt, bool& abandoned) override {
        shownLines = report.texts();
        if (press == Continue)
            queue::continueReport(report, queue, autoCadLt);
        else
            queue::cancelReport(report, abandoned);
    }
};

} // namespace

class tst_VerifyQueue : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_ok, m_missing, m_missingOtherCase, m_readOnly, m_locked, m_both;
    std::unique_ptr<LockHolder> m_lockA, m_lockB;

    QString path(const QString& name) const { return QDir::toNativeSeparators(m_dir.filePath(name)); }
    QString make(const QString& name) {
        const QString p = path(name);
        QFile f(p);
        if (f.open(QIODevice::WriteOnly))
            f.write("AC1015");
        return p;
    }
    QStringList fullQueue() const { return {m_ok, m_missing, m_readOnly, m_locked, m_both, m_missingOtherCase}; }

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        m_ok = make(QStringLiteral("Plan-A.dwg"));
        m_missing = path(QStringLiteral("Gone-B.dwg"));
        m_missingOtherCase = path(QStringLiteral("gone-b.DWG"));
        m_readOnly = make(QStringLiteral("Frozen-C.dwg"));
        m_locked = make(QStringLiteral("Open-D.dwg"));
        m_both = make(QStringLiteral("OpenFrozen-E.dwg"));
        QCOMPARE(platform::fs::setReadOnly(m_readOnly, true), platform::FileError::None);
        QCOMPARE(platform::fs::setReadOnly(m_both, true), platform::FileError::None);
        m_lockA = std::make_unique<LockHolder>(m_locked);
        m_lockB = std::make_unique<LockHolder>(m_both);
        if (!m_lockA->held() || !m_lockB->held())
            QSKIP("no way here to hold a file locked from another process");
    }

    void cleanupTestCase() {
        m_lockA.reset();
        m_lockB.reset();
        platform::fs::setReadOnly(m_readOnly, false);
        platform::fs::setReadOnly(m_both, false);
    }

    void reportListsEachKindInQueueOrder() {
        ScriptedDialogs dialogs;
        RecordingProgress progress;
        const queue::FileErrorReport r = queue::collectFileErrors(fullQueue(), dialogs, progress, QString());
        const QList<FileErrorLine> expected{
            {m_missing.toUpper(), FileErrorLine::Missing},
            {m_readOnly.toLower(), FileErrorLine::ReadOnlyOrLocked},
            {m_locked.toLower(), FileErrorLine::ReadOnlyOrLocked},
            // locked and read-only: listed once for each
            {m_both.toLower(), FileErrorLine::ReadOnlyOrLocked},
            {m_both.toLower(), FileErrorLine::ReadOnlyOrLocked},
            {m_missingOtherCase.toUpper(), FileErrorLine::Missing},
        };
        QCOMPARE(r.lines, expected);
        QVERIFY(r.nonExistEnabled && r.readOnlyEnabled && r.removeReadOnlyEnabled);
        QCOMPARE(progress.statuses.first(), QStringLiteral("Buffering File Names"));
        QCOMPARE(progress.statuses.at(1), QStringLiteral("17% Complete"));
        QCOMPARE(progress.statuses.last(), QStringLiteral("100% Complete"));
    }

    void continueRemovesMissingEntries_data() {
        QTest::addColumn<bool>("LT");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("full AutoCAD keeps protected drawings")
            << false << QStringList{m_ok, m_readOnly, m_locked, m_both};
        QTest::newRow("LT drops them too") << true << QStringList{m_ok};
    }
    void continueRemovesMissingEntries() {
        QFETCH(bool, LT);
        QFETCH(QStringList, left);
        ScriptedDialogs dialogs;
        queue::FileErrorReport r = queue::collectFileErrors(fullQueue(), dialogs, platform::noProgress(), QString());
        QStringList q = fullQueue();
        queue::continueReport(r, q, LT);
        // Both spellings of the missing drawing go: each matches the upper-case line.
        QCOMPARE(q, left);
        QVERIFY(!r.nonExistEnabled);
        QCOMPARE(r.removeReadOnlyEnabled, !LT);
    }

    void removeReadOnlyLeavesMissingForContinue() {
        ScriptedDialogs dialogs;
        queue::FileErrorReport r = queue::collectFileErrors(fullQueue(), dialogs, platform::noProgress(), QString());
        QStringList q = fullQueue();
        QVERIFY(queue::removeReadOnlyFiles(r, q));
        QCOMPARE(q, (QStringList{m_ok, m_missing, m_missingOtherCase}));
        QCOMPARE(r.texts(), (QStringList{m_missing.toUpper(), m_missingOtherCase.toUpper()}));
        QVERIFY(!r.removeReadOnlyEnabled && !r.readOnlyEnabled && r.nonExistEnabled);
    }

    void cancelLeavesQueueAndStopsTheRun() {
        ScriptedDialogs dialogs;
        PressingView view;
        view.press = PressingView::Cancel;
        QStringList q = fullQueue();
        bool abandoned = false;
        QVERIFY(queue::verifyQueueFiles(q, true, abandoned, view, dialogs, platform::noProgress(), QString()));
        QCOMPARE(abandoned, true);
        QCOMPARE(q, fullQueue());
        QCOMPARE(view.shownLines.size(), 6);
    }

    void menuCommandSaysWhenAllAreAvailable() {
        ScriptedDialogs dialogs;
        dialogs.expect(QStringLiteral("Files Verified"), platform::Answer::Ok,
                       QStringLiteral("All Files in Queue are Available."));
        PressingView view;
        QStringList q{m_ok, m_ok};
        bool abandoned = false;
        queue::verifyFilesOnRequest(q, false, abandoned, view, dialogs, platform::noProgress(), QString());
        QCOMPARE(dialogs.pending(), 0);
        QCOMPARE(dialogs.shown().first().icon, platform::Icon::Warning);
        QVERIFY(view.shownLines.isEmpty());
        QCOMPARE(abandoned, false);
    }

    void stoppedVerificationShowsFindingsSoFarAndVouchesForNothing() {
        ScriptedDialogs dialogs; // no "All Files ... Available." after a stop
        RecordingProgress progress;
        progress.stopAfter = 2; // "Buffering" and the first "% Complete"
        PressingView view;
        QStringList q{m_ok, m_missing};
        bool abandoned = false;
        queue::verifyFilesOnRequest(q, false, abandoned, view, dialogs, progress, QString());
        QVERIFY(view.shownLines.isEmpty());
        QVERIFY(dialogs.shown().isEmpty());

        progress.statuses.clear();
        const queue::FileErrorReport r =
            queue::collectFileErrors({m_missing, m_ok, m_missingOtherCase}, dialogs, progress, QString());
        QVERIFY(r.stopped);
        QCOMPARE(r.texts(), QStringList{m_missing.toUpper()});
    }

    // A drawing named in another letter case than its file's: the same file where names are
    // case-blind, no file at all where they are not.
    void otherCaseOfAPresentDrawing() {
        ScriptedDialogs dialogs;
        const QString otherCase = path(QStringLiteral("PLAN-a.DWG"));
        const queue::FileErrorReport r =
            queue::collectFileErrors({otherCase}, dialogs, platform::noProgress(), QString());
#ifdef Q_OS_WIN
        QCOMPARE(r.lines, QList<FileErrorLine>{});
#else
        QCOMPARE(r.lines, (QList<FileErrorLine>{{otherCase.toUpper(), FileErrorLine::Missing}}));
#endif
    }

    void percentComplete_data() {
        QTest::addColumn<int>("done");
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("text");
        QTest::newRow("thirds") << 1 << 3 << "33% Complete";
        QTest::newRow("no binary fraction") << 57 << 100 << "57% Complete";
        QTest::newRow("half-way down to even") << 1 << 8 << "12% Complete";
        QTest::newRow("half-way up to even") << 3 << 8 << "38% Complete";
        QTest::newRow("all") << 7 << 7 << "100% Complete";
    }
    void percentComplete() {
        QFETCH(int, done);
        QFETCH(int, total);
        QFETCH(QString, text);
        QCOMPARE(queue::percentComplete(done, total), text);
    }
};

QTEST_GUILESS_MAIN(tst_VerifyQueue)
#include "tst_VerifyQueue.moc"
