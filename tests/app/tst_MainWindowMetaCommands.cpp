#include "AppFixture.h"
#include "MainWindowControls.h"
#include "RecordingShell.h"
#include "app/MainWindow.h"
#include "platform/Clock.h"
#include "tags/UserTagsDialog.h"
#include "ui/FileList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QUrl>
#include <functional>

using app::MainWindow;

namespace {

// Answers every box with OK after running the events a modal box's own loop would run, so that a
// timer firing while a box is up shows what it would do to a scan in progress.
class ModalDialogs : public platform::Dialogs {
public:
    platform::Answer show(const platform::Message& m) override {
        shown.append(m);
        maxDepth = std::max(maxDepth, ++depth);
        if (whileShown)
            std::exchange(whileShown, nullptr)();
        QCoreApplication::processEvents();
        --depth;
        return platform::Answer::Ok;
    }
    QList<platform::Message> shown;
    std::function<void()> whileShown; // once, inside the next box
    int depth = 0;
    int maxDepth = 0;
};

// A main window over a throw-away application directory with meta-commands switched on.
struct Window {
    AppFixture fx;
    RecordingShell shell;
    platform::FixedClock clock{QDateTime(QDate(2003, 12, 21), QTime(10, 15, 32))};
    std::unique_ptr<MainWindow> w;

    explicit Window(platform::Dialogs* dialogs = nullptr, bool simpleMode = false) {
        if (simpleMode)
            fx.store->writeSetting(platform::kAppName, QStringLiteral("Startup"), QStringLiteral("SimpleMode"),
                                   QStringLiteral("1"));
        base::Services s = fx.services();
        s.shell = &shell;
        s.clock = &clock;
        if (dialogs)
            s.dialogs = dialogs;
        w = std::make_unique<MainWindow>(s);
        QVERIFY(w->loadAtStart());
        w->settings().metaCommandsEnabled = 1;
    }
    ~Window() {
        if (fx.dialogs.pending())
            QTest::qFail("an expected message box was never shown", __FILE__, __LINE__);
    }

    // Puts the script into the editor without a live update, whatever the switches say.
    void setScript(const QString& text) {
        const qint16 live = w->settings().metaCommandsLive;
        w->settings().metaCommandsLive = 0;
        userScriptEdit(w)->setPlainText(text);
        w->settings().metaCommandsLive = live;
    }
    QString file(const QString& folder, const QString& name) const {
        return QDir::toNativeSeparators(fx.app.path(folder + QLatin1Char('/') + name));
    }
};

// A template of fifty lines, "<word> 1" to "<word> 50".
QByteArray tagTemplate(const char* word) {
    QByteArray t;
    for (int n = 1; n <= 50; ++n)
        t += QByteArray(word) + ' ' + QByteArray::number(n) + "\r\n";
    return t;
}

} // namespace

class tst_MainWindowMetaCommands : public QObject {
    Q_OBJECT

private slots:
    void addingDrawingsAppliesTheScript_data();
    void addingDrawingsAppliesTheScript();
    void pickingAScriptAppliesItWithItsSorts_data();
    void pickingAScriptAppliesItWithItsSorts();
    void aPickIsReadOnceWithTheLiveUpdateOn();
    void liveUpdateFollowsTheTypingWithoutSorting();
    void aRequestDuringAMessageWaitsForTheScan();
    void templateNameStaysInsideData_data();
    void templateNameStaysInsideData();
};

void tst_MainWindowMetaCommands::addingDrawingsAppliesTheScript_data() {
    QTest::addColumn<QString>("route");
    QTest::addColumn<bool>("live");
    for (const char* route : {"Add All", "Add -->", "+", "file list", "drop"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1, live update on").arg(QLatin1String(route))))
            << QString::fromLatin1(route) << true;
        QTest::newRow(qPrintable(QStringLiteral("%1, live update off").arg(QLatin1String(route))))
            << QString::fromLatin1(route) << false;
    }
}

// Every way of adding drawings reads the script, after the automatic sort, when the live update is
// on; with it off the additions leave the options and the automatic sort's order alone.
void tst_MainWindowMetaCommands::addingDrawingsAppliesTheScript() {
    QFETCH(QString, route);
    QFETCH(bool, live);
    Window win;
    const QStringList names{"b.dwg", "a.dwg", "c.dwg"};
    for (const QString& n : names)
        win.fx.app.write(QStringLiteral("Jobs/") + n, QByteArray());
    win.w->setSelectorFolder(win.fx.app.path(QStringLiteral("Jobs")));
    win.w->settings().autoSort = 1;
    win.w->settings().autoSortKind = base::SortKind::Ascending;
    saveAsCheckBox(win.w)->setChecked(true);
    win.w->settings().metaCommandsLive = live;
    win.setScript(QStringLiteral(";TESTRUN=TRUE\r\n;SORT.DESCENDING\r\n;SAVEAS.PREFIX=\"OLD-\"\r\nREGEN"));

    QStringList paths;
    for (const QString& n : names)
        paths.append(win.file(QStringLiteral("Jobs"), n));
    if (route == QLatin1String("Add All")) {
        QTest::mouseClick(addAllButton(win.w), Qt::LeftButton);
    } else if (route == QLatin1String("Add -->")) {
        for (int i = 0; i < drawingFileList(win.w)->count(); ++i)
            drawingFileList(win.w)->item(i)->setSelected(true);
        QTest::mouseClick(addSelectedButton(win.w), Qt::LeftButton);
    } else if (route == QLatin1String("+")) {
        win.fx.dialogs.expect(QStringLiteral("Scan Complete"), platform::Answer::Ok,
                              QStringLiteral("3 Files Added to Queue."));
        QTest::mouseClick(addFolderTreeButton(win.w), Qt::LeftButton);
    } else if (route == QLatin1String("file list")) {
        win.fx.app.write(QStringLiteral("DATA/alice-jobs.LST"),
                         (paths.join(QLatin1String("\r\n")) + "\r\n").toLocal8Bit());
        QVERIFY(win.w->loadFileList(win.file(QStringLiteral("DATA"), QStringLiteral("alice-jobs.LST")), false));
    } else {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& p : paths)
            urls.append(QUrl::fromLocalFile(p));
        data.setUrls(urls);
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(queueView(win.w)->viewport(), &enter);
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(queueView(win.w)->viewport(), &drop);
        QVERIFY(drop.isAccepted());
    }

    const QStringList ascending{paths[1], paths[0], paths[2]};
    const QStringList descending{paths[2], paths[0], paths[1]};
    QCOMPARE(win.w->queueEntries(), live ? descending : ascending);
    QCOMPARE(testRunCheckBox(win.w)->isChecked(), live);
    QCOMPARE(saveAsCheckBox(win.w)->isChecked(), !live); // Test Run switches SAVEAS off
    QCOMPARE(outputPrefixEdit(win.w)->text(), live ? QStringLiteral("OLD-") : QString());
    QCOMPARE(win.fx.dialogs.pending(), 0);
}

void tst_MainWindowMetaCommands::pickingAScriptAppliesItWithItsSorts_data() {
    QTest::addColumn<bool>("simpleMode");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("append");
    QTest::addColumn<bool>("applied");
    QTest::newRow("library") << false << true << false << true;
    QTest::newRow("library, meta-commands off") << false << false << false << false;
    QTest::newRow("library, appended") << false << true << true << true;
    QTest::newRow("simple mode") << true << true << false << true;
    QTest::newRow("simple mode, meta-commands off") << true << false << false << false;
    QTest::newRow("simple mode, Append ticked") << true << true << true << false;
}

// Picking a script reads it with its sorts, live update or not: from the library also when it is
// appended, from the simple-mode list only when "Append" is off. With meta-commands switched off in
// the options it changes nothing but the editor.
void tst_MainWindowMetaCommands::pickingAScriptAppliesItWithItsSorts() {
    QFETCH(bool, simpleMode);
    QFETCH(bool, enabled);
    QFETCH(bool, append);
    QFETCH(bool, applied);
    Window win(nullptr, simpleMode);
    win.w->settings().metaCommandsEnabled = enabled;
    win.w->settings().metaCommandsLive = 0;
    win.fx.app.write(QStringLiteral("DATA/Client.TAG"), tagTemplate("client"));
    const QByteArray script = ";TESTRUN=TRUE\r\n;DELAY=TRUE\r\n;SAVEAS.OVERWRITE=FALSE\r\n;SMARTSORT.DESCENDING\r\n"
                              ";SAVEAS.THISLOCATION=\"D:\\OUT\\\"\r\n;TAGS.TEMPLATE=\"CLIENT\"\r\n_REGEN\r\n";
    win.fx.app.write(QStringLiteral("SCRIPTS/Meta.scr"), script);
    win.fx.app.write(QStringLiteral("SCRIPTS-SIMPLE/Meta.scr"), script);
    const QStringList q{"C:\\D\\A10.dwg", "C:\\D\\A2.dwg", "C:\\D\\B1.dwg", "C:\\D\\A1.dwg"};
    win.w->setQueueEntries(q);
    sameFolderRadio(win.w)->setChecked(true);
    overwriteExistingCheckBox(win.w)->setChecked(true);
    appendPickedScriptCheckBox(win.w)->setChecked(append);
    const QString tag1 = win.w->settings().userTags[1];

    if (simpleMode) {
        simpleScriptList(win.w)->setPath(win.fx.app.path(QStringLiteral("SCRIPTS-SIMPLE")));
        const QList<QListWidgetItem*> items =
            simpleScriptList(win.w)->findItems(QStringLiteral("Meta.scr"), Qt::MatchExactly);
        QCOMPARE(items.size(), 1);
        items[0]->setSelected(true);
    } else {
        win.w->setScriptListFolder(win.fx.app.path(QStringLiteral("SCRIPTS")));
        const QList<QListWidgetItem*> items =
            scriptLibraryList(win.w)->findItems(QStringLiteral("Meta.scr"), Qt::MatchExactly);
        QCOMPARE(items.size(), 1);
        scriptLibraryList(win.w)->setCurrentItem(items[0]);
        Q_EMIT scriptLibraryList(win.w)->itemClicked(items[0]);
    }
    QVERIFY(userScriptEdit(win.w)->toPlainText().startsWith(QLatin1String(";TESTRUN=TRUE")));

    QCOMPARE(testRunCheckBox(win.w)->isChecked(), applied);
    QCOMPARE(delayCheckBox(win.w)->isChecked(), applied);
    QCOMPARE(overwriteExistingCheckBox(win.w)->isChecked(), !applied);
    QCOMPARE(otherFolderRadio(win.w)->isChecked(), applied);
    QCOMPARE(outputFolderEdit(win.w)->text(), applied ? QStringLiteral("D:\\OUT\\") : QString());
    // Sort descending, smart sort, reverse: the reverse of the smart order A1, A2, B1, A10.
    QCOMPARE(win.w->queueEntries(),
             applied ? QStringList({"C:\\D\\A10.dwg", "C:\\D\\B1.dwg", "C:\\D\\A2.dwg", "C:\\D\\A1.dwg"}) : q);
    QCOMPARE(win.w->settings().userTags[1], applied ? QStringLiteral("client 1") : tag1);
    QCOMPARE(win.w->settings().userTags[50], applied ? QStringLiteral("client 50") : QString());
    if (applied)
        QCOMPARE(win.w->userTagManager()->templateCombo->currentText(), QStringLiteral("CLIENT"));
    QCOMPARE(win.fx.dialogs.shown().size(), 0);
}

// The simple-mode pick puts the script into the editor as an edit, which calls for a live update as
// well; the pick's own scan covers it, so a faulty value is told once, not twice.
void tst_MainWindowMetaCommands::aPickIsReadOnceWithTheLiveUpdateOn() {
    Window win(nullptr, true);
    win.w->settings().metaCommandsLive = 1;
    win.fx.app.write(QStringLiteral("SCRIPTS-SIMPLE/Faulty.scr"), ";SAVEAS.PREFIX=\"OLD-\r\n_REGEN\r\n");
    simpleScriptList(win.w)->setPath(win.fx.app.path(QStringLiteral("SCRIPTS-SIMPLE")));
    const QList<QListWidgetItem*> items =
        simpleScriptList(win.w)->findItems(QStringLiteral("Faulty.scr"), Qt::MatchExactly);
    QCOMPARE(items.size(), 1);
    win.fx.dialogs.expect(QStringLiteral("Brixondel"), platform::Answer::Ok,
                          QStringLiteral("There is an error in saveas.prefix=\""));
    items[0]->setSelected(true);
    QCoreApplication::processEvents();
    QCOMPARE(win.fx.dialogs.shown().size(), 1);
}

// With the live update on, the window follows the script as it is typed; the sort commands wait
// for the next addition of drawings. A value left without its closing quote is told once per edit
// and empties its box.
void tst_MainWindowMetaCommands::liveUpdateFollowsTheTypingWithoutSorting() {
    Window win;
    win.w->settings().metaCommandsLive = 1;
    const QStringList q{"C:\\B.dwg", "C:\\A.dwg"};
    win.w->setQueueEntries(q);
    outputPrefixEdit(win.w)->setText(QStringLiteral("KEEP"));
    saveAsCheckBox(win.w)->setChecked(true);

    QTest::keyClicks(userScriptEdit(win.w), QStringLiteral(";testrun=true"));
    QCoreApplication::processEvents();
    QVERIFY(testRunCheckBox(win.w)->isChecked());
    QVERIFY(!saveAsCheckBox(win.w)->isChecked());

    QTest::keyClick(userScriptEdit(win.w), Qt::Key_Return);
    QTest::keyClicks(userScriptEdit(win.w), QStringLiteral(";SORT.ASCENDING"));
    QCoreApplication::processEvents();
    QCOMPARE(win.w->queueEntries(), q);

    userScriptEdit(win.w)->insertPlainText(QStringLiteral("\r\n;SAVEAS.THISLOCATION=\"D:\\OUT\\\""));
    QCoreApplication::processEvents();
    QVERIFY(otherFolderRadio(win.w)->isChecked());
    QCOMPARE(outputFolderEdit(win.w)->text(), QStringLiteral("D:\\OUT\\"));
    QCOMPARE(outputPrefixEdit(win.w)->text(), QStringLiteral("KEEP"));

    win.fx.dialogs.expect(QStringLiteral("Brixondel"), platform::Answer::Ok,
                          QStringLiteral("There is an error in saveas.prefix=\""));
    userScriptEdit(win.w)->insertPlainText(QStringLiteral("\r\n;SAVEAS.PREFIX=\"OLD-"));
    QCoreApplication::processEvents();
    QCOMPARE(win.fx.dialogs.pending(), 0);
    QCOMPARE(outputPrefixEdit(win.w)->text(), QString());
    userScriptEdit(win.w)->insertPlainText(QStringLiteral("\""));
    QCoreApplication::processEvents();
    QCOMPARE(outputPrefixEdit(win.w)->text(), QStringLiteral("OLD-"));

    // Switched off, typing changes nothing; the next addition still sorts only with it on.
    win.w->settings().metaCommandsLive = 0;
    QTest::keyClick(userScriptEdit(win.w), Qt::Key_Return);
    QTest::keyClicks(userScriptEdit(win.w), QStringLiteral(";DELAY=TRUE"));
    QCoreApplication::processEvents();
    QVERIFY(!delayCheckBox(win.w)->isChecked());
    QCOMPARE(win.fx.dialogs.shown().size(), 1);
}

// A box shown by a scan runs its own event loop. A live update that falls due meanwhile must not
// run inside the first scan, whose remaining commands would then overwrite the newer result with
// the old script's values (or stack a second box on the first); it runs once the first scan is
// through, and only when the script has changed since it was read.
void tst_MainWindowMetaCommands::aRequestDuringAMessageWaitsForTheScan() {
    ModalDialogs dialogs;
    Window win(&dialogs);
    win.w->settings().metaCommandsLive = 1;
    userScriptEdit(win.w)->setPlainText(QStringLiteral(";SAVEAS.SUFFIX=\"-A")); // a live update is due
    userScriptEdit(win.w)->moveCursor(QTextCursor::End);
    // Another one falls due while the box is up, now with the quote closed.
    dialogs.whileShown = [&] { userScriptEdit(win.w)->insertPlainText(QStringLiteral("\"")); };
    win.w->applyMetaCommands(true);
    QCOMPARE(dialogs.maxDepth, 1);
    QCOMPARE(dialogs.shown.size(), 1);
    QCOMPARE(dialogs.shown[0].text, QStringLiteral("There is an error in saveas.suffix=\""));
    QCOMPARE(outputSuffixEdit(win.w)->text(), QStringLiteral("-A"));

    // Nothing changed since: no further scan, no further box.
    userScriptEdit(win.w)->insertPlainText(QStringLiteral("\r\n;SAVEAS.PREFIX=\"P"));
    dialogs.whileShown = [] {};
    QCoreApplication::processEvents();
    QCOMPARE(dialogs.shown.size(), 2);
    QCOMPARE(dialogs.maxDepth, 1);
}

void tst_MainWindowMetaCommands::templateNameStaysInsideData_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("up with a slash") << "../outside";
    QTest::newRow("up with a backslash") << "..\\outside";
    QTest::newRow("into a folder of DATA") << "sub/inner";
}

// A template name from a script names a file of DATA itself, never one elsewhere.
void tst_MainWindowMetaCommands::templateNameStaysInsideData() {
    QFETCH(QString, name);
    Window win;
    win.fx.app.write(QStringLiteral("outside.TAG"), tagTemplate("outside"));
    win.fx.app.write(QStringLiteral("DATA/sub/inner.TAG"), tagTemplate("inner"));
    const QString tag1 = win.w->settings().userTags[1];
    win.setScript(QStringLiteral(";TAGS.TEMPLATE=\"%1\"").arg(name));
    win.w->applyMetaCommands(false);
    QCOMPARE(win.w->settings().userTags[1], tag1);
    QCOMPARE(statusLabel(win.w)->text(), QStringLiteral(".TAG File Not Found"));
    QCOMPARE(win.fx.dialogs.shown().size(), 0);
}

QTEST_MAIN(tst_MainWindowMetaCommands)
#include "tst_MainWindowMetaCommands.moc"
