#include "queue/SkipFile.h"

#include "ScriptedDialogs.h"
#include "TestAppDir.h"

#include <QTest>

class tst_SkipFile : public QObject {
    Q_OBJECT

private slots:
    void skipsPastTheSelectedEntryAndRecordsIt() {
        TestAppDir app;
        const QString list = app.dirs().dataFile(queue::skippedListName(QStringLiteral("ann")));
        QCOMPARE(queue::skippedListName(QStringLiteral("ann")), QStringLiteral("!Skipped_ann.lst"));
        const QStringList five{"/j/A-1.dwg", "/j/A-2.dwg", "/j/A-3.dwg", "/j/A-4.dwg", "/j/A-5.dwg"};

        ScriptedDialogs dialogs;
        dialogs.expect(QStringLiteral("Skip?"), platform::Answer::Yes);
        QStringList q = five;
        QVERIFY(queue::skipPastSelected(q, {4, 2}, list, dialogs)); // the first selected from the top counts
        QCOMPARE(q, (QStringList{"/j/A-4.dwg", "/j/A-5.dwg"}));
        QCOMPARE(dialogs.shown().first().buttons, platform::Buttons::YesNo);
        QCOMPARE(dialogs.shown().first().icon, platform::Icon::Warning);

        // The list is appended to, never rewritten.
        dialogs.expect(QStringLiteral("Skip?"), platform::Answer::Yes);
        QVERIFY(queue::skipPastSelected(q, {0}, list, dialogs));
        QCOMPARE(app.read(QStringLiteral("DATA/!Skipped_ann.lst")), QByteArray("/j/A-3.dwg\r\n/j/A-4.dwg\r\n"));
        QCOMPARE(q, QStringList{"/j/A-5.dwg"});
    }

    void noLeavesEverything() {
        TestAppDir app;
        const QString list = app.dirs().dataFile(queue::skippedListName(QStringLiteral("ann")));
        ScriptedDialogs dialogs;
        dialogs.expect(QStringLiteral("Skip?"), platform::Answer::No);
        QStringList q{"/j/A-1.dwg", "/j/A-2.dwg"};
        QVERIFY(!queue::skipPastSelected(q, {1}, list, dialogs));
        QCOMPARE(q.size(), 2);
        QVERIFY(!QFile::exists(list));
    }
};

QTEST_GUILESS_MAIN(tst_SkipFile)
#include "tst_SkipFile.moc"
