/*
 * Takes three dialogs that keep a stored list of filter texts through one shared scenario, using
 * only their common base StoredFiltersDialog. A data table gives the scenario each dialog's
 * number, its expected names and captions, its list file and its settings key. The scenario is one
 * long chain: every stage starts from the entries, files and settings the stages before it left
 * behind, so a stage cannot be moved or dropped alone. Each table row makes its own TestAppDir and
 * settings file, so rows do not see each other's lists.
 */
#include "queue/DrawingFiltersDialog.h"
#include "scripts/ScriptFiltersDialog.h"
#include "scripts/SimpleScriptFiltersDialog.h"

#include "TestAppDir.h"
#include "WidgetHelpers.h"
#include "platform/IniSettingsStore.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using ui::StoredFiltersDialog;

class tst_ScriptFiltersDialog : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs the two slots by name: the one ending in _data fills the table, then
    // storedFilters runs once per row.
    void storedFilters_data();
    void storedFilters();
};

// The default branch takes 2 and every other number, so a new table row with its own kind needs
// its own case or it would test the drawing dialog. The login "kim" is what the personal file
// names are later checked against.
static std::unique_ptr<StoredFiltersDialog> makeWindow(int kind, platform::SettingsStore& store,
                                                       const base::AppDirs& dirs) {
    switch (kind) {
    case 0:
        return std::make_unique<scripts::ScriptFiltersDialog>(store, dirs, "kim");
    case 1:
        return std::make_unique<scripts::SimpleScriptFiltersDialog>(store, dirs, "kim");
    default:
        return std::make_unique<queue::DrawingFiltersDialog>(store, dirs, "kim");
    }
}

// The rectangle is in viewport coordinates, so the clicks have to go to list->viewport(), not to
// the list itself. The row must exist, as item() gives null outside the list.
static QPoint centreOf(QListWidget* list, int row) {
    return list->visualItemRect(list->item(row)).center();
}

// The two script filter windows and the file selector's, which share their workings.
void tst_ScriptFiltersDialog::storedFilters_data() {
    // The order here is the order of the << values in each row, and the names and types must match
    // the QFETCH lines.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("personalCaption");
    QTest::addColumn<QString>("textBox");
    QTest::addColumn<QString>("startText");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("key");
    QTest::newRow("library list") << 0 << "ScriptFiltersDialog"
                                  << "  Script Filter"
                                  << "Show Personal Filters"
                                  << "filterEdit"
                                  << "*PLOT*"
                                  << "SCRFilter.DAT"
                                  << "SCRFilterPersonal";
    QTest::newRow("simple mode") << 1 << "SimpleScriptFiltersDialog"
                                 << "  Script Filter"
                                 << "Show Personal Settings"
                                 << "filterEdit"
                                 << "*PLOT*"
                                 << "SimpleSCRFilter.DAT"
                                 << "SCRFilterSimplePersonal";
    QTest::newRow("file selector") << 2 << "DrawingFiltersDialog"
                                   << " Manage Filters"
                                   << "Show Personal Filters"
                                   << "tbDWGFilter"
                                   << ""
                                   << "DWGFilter.DAT"
                                   << "DWGFilterPersonal";
}

void tst_ScriptFiltersDialog::storedFilters() {
    QFETCH(int, kind);
    QFETCH(QString, objectName);
    QFETCH(QString, caption);
    QFETCH(QString, personalCaption);
    QFETCH(QString, textBox);
    QFETCH(QString, startText);
    QFETCH(QString, file);
    QFETCH(QString, key);
    TestAppDir app;
    QTemporaryDir storeDir;
    platform::IniSettingsStore store(storeDir.filePath("s.ini"));
    const QString shared = app.path("DATA/" + file);
    // For the first row this is DATA/kim-SCRFilter.DAT, beside the shared DATA/SCRFilter.DAT.
    const QString personal = app.path("DATA/kim-" + file);

    std::unique_ptr<StoredFiltersDialog> w = makeWindow(kind, store, app.dirs());
    QCOMPARE(w->objectName(), objectName);
    QCOMPARE(w->windowTitle(), caption);
    QCOMPARE(w->chkPersonalSettings->text(), personalCaption);
    auto* text = w->findChild<QLineEdit*>(textBox);
    QVERIFY(text);
    QCOMPARE(text->text(), startText);
    QCOMPARE(w->cmdRemove->text(), QStringLiteral("&Remove"));
    QCOMPARE(w->cmdAdd->text(), QStringLiteral("&Add"));

    // The first opening creates the empty shared file.
    w->show();
    QVERIFY(QFile::exists(shared));
    QCOMPARE(app.read("DATA/" + file), QByteArray());
    QCOMPARE(w->List1->count(), 0);
    QVERIFY(!w->cmdRemove->isEnabled());
    text->clear();
    QVERIFY(!w->cmdAdd->isEnabled());

    // Each add saves at once; only the exact same text is refused.
    for (const char* t : {"plot", "PLOT", "PLOT", "A*"}) {
        // The button stays enabled even for the repeated "PLOT", so the refusal happens on the
        // click. Four clicks leave three entries, because "plot" and "PLOT" differ in case.
        text->setText(QLatin1String(t));
        QVERIFY(w->cmdAdd->isEnabled());
        w->cmdAdd->click();
    }
    // "A*" was added last but comes first, so entries are not kept in the order of adding. The
    // file has the list's order, with CR LF after every entry, the last included.
    QCOMPARE(listTexts(w->List1), (QStringList{"A*", "plot", "PLOT"}));
    QCOMPARE(app.read("DATA/" + file), QByteArray("A*\r\nplot\r\nPLOT\r\n"));

    // The personal list is a file of its own, created empty on first use.
    w->chkPersonalSettings->click();
    QCOMPARE(w->List1->count(), 0);
    QVERIFY(QFile::exists(personal));
    text->setText("MINE");
    w->cmdAdd->click();
    QCOMPARE(app.read("DATA/kim-" + file), QByteArray("MINE\r\n"));
    QCOMPARE(app.read("DATA/" + file), QByteArray("A*\r\nplot\r\nPLOT\r\n"));
    w->chkPersonalSettings->click();
    QCOMPARE(listTexts(w->List1), (QStringList{"A*", "plot", "PLOT"}));

    // A click takes the entry into the box and allows "&Remove", which saves at once.
    QTest::mouseClick(w->List1->viewport(), Qt::LeftButton, {}, centreOf(w->List1, 1));
    QCOMPARE(text->text(), QStringLiteral("plot"));
    QVERIFY(w->cmdRemove->isEnabled());
    w->cmdRemove->click();
    QCOMPARE(listTexts(w->List1), (QStringList{"A*", "PLOT"}));
    QCOMPARE(app.read("DATA/" + file), QByteArray("A*\r\nPLOT\r\n"));
    QVERIFY(!w->cmdRemove->isEnabled());

    // A double-click hands the entry on and hides the window, which writes the personal choice.
    store.writeSetting(platform::kAppName, "Startup", key, "1");
    QSignalSpy chosen(w.get(), &StoredFiltersDialog::filterChosen);
    // Row 1 is "PLOT" now that "plot" is gone. The single click and the double-click together must
    // give just one signal.
    QTest::mouseClick(w->List1->viewport(), Qt::LeftButton, {}, centreOf(w->List1, 1));
    QTest::mouseDClick(w->List1->viewport(), Qt::LeftButton, {}, centreOf(w->List1, 1));
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen.first().first().toString(), QStringLiteral("PLOT"));
    QCOMPARE(text->text(), QStringLiteral("PLOT"));
    QVERIFY(!w->isVisible());
    QCOMPARE(store.readSetting(platform::kAppName, "Startup", key), QStringLiteral("0"));

    // Shown again as it was left; closing it stores the personal choice for the next window.
    w->show();
    QCOMPARE(listTexts(w->List1), (QStringList{"A*", "PLOT"}));
    w->chkPersonalSettings->click();
    w->reject();
    QCOMPARE(store.readSetting(platform::kAppName, "Startup", key), QStringLiteral("1"));
    // The first window still exists, hidden; the choice reaches the second one through the store
    // they share.
    std::unique_ptr<StoredFiltersDialog> again = makeWindow(kind, store, app.dirs());
    again->show();
    QVERIFY(again->chkPersonalSettings->isChecked());
    QCOMPARE(listTexts(again->List1), QStringList{"MINE"});
}

// The .moc include below is needed because a Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(tst_ScriptFiltersDialog)
#include "tst_ScriptFiltersDialog.moc"
