#include "MainWindowControls.h"
#include "MainWindowFixture.h"
#include "ScriptedDialogs.h"
#include "TestAppDir.h"
#include "app/MainWindow.h"
#include "base/SettingsKeys.h"
#include "platform/FileSystem.h"
#include "platform/IniSettingsStore.h"
#include "tags/UserTagsDialog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTemporaryDir>
#include <QTest>

using tags::UserTagsDialog;

namespace {

const QString kUserTags = QStringLiteral("UserTags");

// The user tag manager over members at their defaults, a throw-away store and application
// directory, and scripted boxes; what it puts on the progress label is kept.
struct Window {
    TestAppDir dir;
    QTemporaryDir storeDir;
    platform::IniSettingsStore store{storeDir.filePath(QStringLiteral("s.ini"))};
    ScriptedDialogs dialogs;
    base::Settings m;
    QString progress;
    std::unique_ptr<UserTagsDialog> w;

    Window() {
        base::settings::applyDefaults(m, dir.dirs());
        base::Services s;
        s.store = &store;
        s.dialogs = &dialogs;
        s.dirs = dir.dirs();
        w = std::make_unique<UserTagsDialog>(m, s, [this](const QString& t) { progress = t; });
        w->loadFromSettings();
    }
    ~Window() {
        if (dialogs.pending())
            QTest::qFail("an expected message box was never shown", __FILE__, __LINE__);
    }

    QString stored(const QString& key) const {
        return store.readSetting(platform::kAppName, kUserTags, key, QStringLiteral("<absent>"));
    }
    QStringList entries() const {
        QStringList out;
        for (int i = 0; i < w->templateCombo->count(); ++i)
            out.append(w->templateCombo->itemText(i));
        return out;
    }
    void pick(const QString& entry) {
        const int i = w->templateCombo->findText(entry);
        QVERIFY(i >= 0);
        w->templateCombo->setCurrentIndex(i);
        emit w->templateCombo->activated(i);
    }
    QString data(const QString& file) const { return dir.path(QStringLiteral("DATA/") + file); }
};

} // namespace

class tst_UserTagsDialog : public QObject {
    Q_OBJECT

private slots:
    void showsMembers();
    void okStoresKeysAndMembers();
    void okRefusesBadValues_data();
    void okRefusesBadValues();
    void leavingCountBox();
    void counterBoxesShowWholeRange();
    void clearAll();
    void padDigitsBar();
    void closeBoxDiscards();
    void templates();
    void lockFromWindow();
    void mainWindowMenuAndMetaLoad();
};

void tst_UserTagsDialog::showsMembers() {
    Window t;
    QCOMPARE(t.w->windowTitle(), QStringLiteral(" User Tags - Configuration"));
    QCOMPARE(t.w->counterStartEdit->text(), QStringLiteral("1"));
    QCOMPARE(t.w->counterStepEdit->text(), QStringLiteral("1"));
    QCOMPARE(t.w->sheetCharsEdit->text(), QStringLiteral("3"));
    QCOMPARE(t.w->firstFileCharsEdit->text(), QStringLiteral("4"));
    QVERIFY(t.w->trimZerosCheckBox->isChecked());
    QVERIFY(!t.w->padCounterCheckBox->isChecked());
    QCOMPARE(t.w->padDigitsEdit->text(), QStringLiteral("2"));
    QCOMPARE(t.w->tagEdits[1]->text(), QStringLiteral("GADGETS && CO."));
    QCOMPARE(t.w->tagEdits[6]->text(), QStringLiteral("R. JOHNSON"));
    QCOMPARE(t.w->tagEdits[50]->text(), QString());
    QVERIFY(t.w->okButton->isDefault());

    // A stored pad count outside 2 to 9 shows as the nearest end of the bar.
    t.m.counterDigits = 12;
    t.w->loadFromSettings();
    QCOMPARE(t.w->padDigitsEdit->text(), QStringLiteral("9"));
    t.m.counterDigits = 0;
    t.w->loadFromSettings();
    QCOMPARE(t.w->padDigitsEdit->text(), QStringLiteral("2"));
}

// OK writes every "UserTags" key and sets the members from the boxes.
void tst_UserTagsDialog::okStoresKeysAndMembers() {
    Window t;
    t.w->counterStartEdit->setText(QStringLiteral(" -5 "));
    t.w->counterStepEdit->setText(QStringLiteral("10"));
    t.w->padCounterCheckBox->setChecked(true);
    t.w->padDigitsBar->setNumber(4);
    t.w->sheetCharsEdit->setText(QStringLiteral("12"));
    t.w->firstFileCharsEdit->setText(QStringLiteral("2x")); // only the first character is looked at
    t.w->trimZerosCheckBox->setChecked(false);
    for (int n = 1; n <= tags::kTemplateTags; ++n)
        t.w->tagEdits[n]->setText(QStringLiteral("value %1").arg(n));
    t.w->tagEdits[7]->clear();
    t.w->tagEdits[8]->setText(QStringLiteral("  A && B  "));

    t.w->okButton->click();

    QCOMPARE(t.w->result(), int(QDialog::Accepted));
    QCOMPARE(t.dialogs.shown().size(), 0);
    QCOMPARE(t.stored(QStringLiteral("FirstFileChars")), QStringLiteral("2x"));
    QCOMPARE(t.stored(QStringLiteral("SheetChars")), QStringLiteral("12"));
    QCOMPARE(t.stored(QStringLiteral("TrimZeros")), QStringLiteral("0"));
    QCOMPARE(t.stored(QStringLiteral("CounterStart")), QStringLiteral("-5"));
    QCOMPARE(t.stored(QStringLiteral("CounterStep")), QStringLiteral("10"));
    QCOMPARE(t.stored(QStringLiteral("PadCounterEnabled")), QStringLiteral("1"));
    QCOMPARE(t.stored(QStringLiteral("PadDigits")), QStringLiteral("4"));
    QCOMPARE(t.stored(QStringLiteral("TAG1")), QStringLiteral("value 1"));
    QCOMPARE(t.stored(QStringLiteral("TAG7")), QString());
    QCOMPARE(t.stored(QStringLiteral("TAG8")), QStringLiteral("  A && B  "));
    QCOMPARE(t.stored(QStringLiteral("TAG50")), QStringLiteral("value 50"));
    for (const QString& key : base::settings::userTagsOrder())
        QVERIFY2(t.stored(key) != QStringLiteral("<absent>"), qPrintable(key));

    QCOMPARE(t.m.firstFileChars, QStringLiteral("2x"));
    QCOMPARE(t.m.sheetChars, QStringLiteral("12"));
    QCOMPARE(t.m.trimSheetZeros, false);
    QCOMPARE(t.m.counterStart, qint32(-5));
    QCOMPARE(t.m.counterStep, qint32(10));
    QCOMPARE(t.m.padCounter, true);
    QCOMPARE(t.m.counterDigits, qint16(4));
    QCOMPARE(t.m.userTags[1], QStringLiteral("value 1"));
    QCOMPARE(t.m.userTags[7], QString());
    QCOMPARE(t.m.userTags[8], QStringLiteral("  A && B  "));
    QCOMPARE(t.m.userTags[50], QStringLiteral("value 50"));
    // The box shows the number as it was taken.
    QCOMPARE(t.w->counterStartEdit->text(), QStringLiteral("-5"));
}

void tst_UserTagsDialog::okRefusesBadValues_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("resetTo");
    const QString startMsg = QStringLiteral("\"Start at\" must be a whole number from -2147483648 to 2147483647.");
    const QString stepMsg = QStringLiteral("\"Step\" must be a whole number from -2147483648 to 2147483647.");
    const QString sheetMsg = QStringLiteral("Value must be greater than \"0\".\r\nResetting to \"1\".");
    const QString firstMsg = QStringLiteral("Value must be greater than \"0\".\r\nResetting to \"4\".");
    QTest::newRow("start empty") << "counterStartEdit"
                                 << ""
                                 << "Brixondel Alert" << startMsg << "";
    QTest::newRow("start fraction") << "counterStartEdit"
                                    << "1.5"
                                    << "Brixondel Alert" << startMsg << "1.5";
    QTest::newRow("start too large") << "counterStartEdit"
                                     << "2147483648"
                                     << "Brixondel Alert" << startMsg << "2147483648";
    QTest::newRow("step letters") << "counterStepEdit"
                                  << "ten"
                                  << "Brixondel Alert" << stepMsg << "ten";
    QTest::newRow("sheet zero") << "sheetCharsEdit"
                                << "0"
                                << "Sheet Value" << sheetMsg << "1";
    QTest::newRow("sheet empty") << "sheetCharsEdit"
                                 << ""
                                 << "Sheet Value" << sheetMsg << "1";
    QTest::newRow("first blank") << "firstFileCharsEdit"
                                 << " 3"
                                 << "Filename Value" << firstMsg << "4";
    QTest::newRow("first minus") << "firstFileCharsEdit"
                                 << "-1"
                                 << "Filename Value" << firstMsg << "4";
}

// A value OK cannot take is reported and nothing at all is stored or set.
void tst_UserTagsDialog::okRefusesBadValues() {
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(QString, message);
    QFETCH(QString, resetTo);
    Window t;
    auto* edit = t.w->findChild<QLineEdit*>(box);
    QVERIFY(edit);
    edit->setText(text);
    t.w->tagEdits[1]->setText(QStringLiteral("changed"));
    t.dialogs.expect(title, platform::Answer::Ok, message);

    t.w->okButton->click();

    QCOMPARE(t.dialogs.shown().size(), 1);
    QCOMPARE(t.dialogs.shown().at(0).icon, platform::Icon::Warning);
    QCOMPARE(edit->text(), resetTo);
    QCOMPARE(t.stored(QStringLiteral("TAG1")), QStringLiteral("<absent>"));
    QCOMPARE(t.stored(QStringLiteral("FirstFileChars")), QStringLiteral("<absent>"));
    QCOMPARE(t.m.userTags[1], QStringLiteral("GADGETS && CO."));
    QCOMPARE(t.m.counterStart, qint32(1));
    QCOMPARE(t.m.sheetChars, QStringLiteral("3"));
}

// Leaving a count box that does not begin with 1 to 9 resets it once the focus has moved on; an
// OK pressed before that does nothing.
void tst_UserTagsDialog::leavingCountBox() {
    Window t;
    t.w->show();
    t.w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(t.w.get()));
    t.w->sheetCharsEdit->setFocus(Qt::OtherFocusReason);
    t.w->sheetCharsEdit->setText(QStringLiteral("0"));
    t.dialogs.expect(QStringLiteral("Sheet Value"), platform::Answer::Ok,
                     QStringLiteral("Value must be greater than \"0\".\r\nResetting to \"1\"."));
    t.w->okButton->setFocus(Qt::MouseFocusReason);
    t.w->storeAndClose();
    QCOMPARE(t.w->sheetCharsEdit->text(), QStringLiteral("0")); // the box was left: its own test comes next
    QCOMPARE(t.stored(QStringLiteral("SheetChars")), QStringLiteral("<absent>"));
    QTRY_COMPARE(t.w->sheetCharsEdit->text(), QStringLiteral("1"));
    QCOMPARE(t.dialogs.pending(), 0);

    // "12" and "1x" pass: only the first character counts.
    t.w->firstFileCharsEdit->setFocus(Qt::OtherFocusReason);
    t.w->firstFileCharsEdit->setText(QStringLiteral("1x"));
    t.w->tagEdits[1]->setFocus(Qt::TabFocusReason);
    QTest::qWait(20);
    QCOMPARE(t.w->firstFileCharsEdit->text(), QStringLiteral("1x"));
    QCOMPARE(t.dialogs.shown().size(), 1);
    t.w->hide();
}

// A box shows all of a value it can take: the counter's start and step over the whole 32-bit range.
void tst_UserTagsDialog::counterBoxesShowWholeRange() {
    Window t;
    t.w->show();
    for (QLineEdit* box : {t.w->counterStartEdit, t.w->counterStepEdit}) {
        for (const QString& value : {QStringLiteral("-2147483648"), QStringLiteral("2147483647")}) {
            box->setText(value);
            QStyleOptionFrame opt;
            opt.initFrom(box);
            opt.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, box);
            // The text area as the box draws it: the style's contents, less its text margins and
            // the two pixels it keeps on either side.
            const QRect text =
                box->style()->subElementRect(QStyle::SE_LineEditContents, &opt, box).marginsRemoved(box->textMargins());
            QVERIFY2(box->fontMetrics().horizontalAdvance(value) <= text.width() - 4,
                     qPrintable(box->objectName() + QLatin1Char(' ') + value));
        }
    }
}

// "Clear All" empties every box on every tab after a Yes; the members wait for OK.
void tst_UserTagsDialog::clearAll() {
    Window t;
    for (int n = 1; n <= tags::kTemplateTags; ++n)
        t.w->tagEdits[n]->setText(QStringLiteral("t%1").arg(n));
    const QString question = QStringLiteral("Are you sure you want to clear the displayed user tags?");

    t.dialogs.expect(QStringLiteral("Clear?"), platform::Answer::No, question);
    t.w->clearAllTagsButton->click();
    QCOMPARE(t.w->tagEdits[1]->text(), QStringLiteral("t1"));
    const platform::Message& asked = t.dialogs.shown().at(0);
    QCOMPARE(asked.buttons, platform::Buttons::YesNo);
    QCOMPARE(asked.icon, platform::Icon::Warning);
    QCOMPARE(asked.defaultAnswer, std::optional<platform::Answer>(platform::Answer::No));

    t.dialogs.expect(QStringLiteral("Clear?"), platform::Answer::Yes, question);
    t.w->clearAllTagsButton->click();
    for (int n = 1; n <= tags::kTemplateTags; ++n)
        QVERIFY2(t.w->tagEdits[n]->text().isEmpty(), qPrintable(QString::number(n)));
    QCOMPARE(t.m.userTags[1], QStringLiteral("GADGETS && CO."));
    QCOMPARE(t.stored(QStringLiteral("TAG1")), QStringLiteral("<absent>"));

    t.w->okButton->click();
    QCOMPARE(t.m.userTags[1], QString());
    QCOMPARE(t.stored(QStringLiteral("TAG1")), QString());
}

// The bar's upper arrow counts up, and the count stays within 2 to 9.
void tst_UserTagsDialog::padDigitsBar() {
    Window t;
    t.w->show();
    QVERIFY(QTest::qWaitForWindowExposed(t.w.get()));
    tags::UpDownBar* bar = t.w->padDigitsBar;
    const QPoint up(bar->width() / 2, 2);
    const QPoint down(bar->width() / 2, bar->height() - 3);
    QTest::mouseClick(bar, Qt::LeftButton, {}, up);
    QCOMPARE(t.w->padDigitsEdit->text(), QStringLiteral("3"));
    for (int i = 0; i < 10; ++i)
        QTest::mouseClick(bar, Qt::LeftButton, {}, up);
    QCOMPARE(t.w->padDigitsEdit->text(), QStringLiteral("9"));
    for (int i = 0; i < 10; ++i)
        QTest::mouseClick(bar, Qt::LeftButton, {}, down);
    QCOMPARE(t.w->padDigitsEdit->text(), QStringLiteral("2"));
    QVERIFY(t.w->padDigitsEdit->isReadOnly());

    // From the keyboard: Tab from "Pad to" reaches the digits box, where the arrow keys count
    // within the same range.
    t.w->activateWindow();
    t.w->padCounterCheckBox->setFocus(Qt::TabFocusReason);
    QTest::keyClick(t.w->padCounterCheckBox, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), t.w->padDigitsEdit);
    QTest::keyClick(t.w->padDigitsEdit, Qt::Key_Up);
    QCOMPARE(t.w->padDigitsEdit->text(), QStringLiteral("3"));
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(t.w->padDigitsEdit, Qt::Key_Down);
    QCOMPARE(t.w->padDigitsEdit->text(), QStringLiteral("2"));
    QCOMPARE(bar->number(), 2);
    t.w->hide();
}

// The close box throws away what was not confirmed: the window shows the members again.
void tst_UserTagsDialog::closeBoxDiscards() {
    Window t;
    t.w->tagEdits[2]->setText(QStringLiteral("unconfirmed"));
    t.w->counterStepEdit->setText(QStringLiteral("7"));
    t.w->close();
    QCOMPARE(t.m.userTags[2], QStringLiteral("DOODAD DIVISION"));
    QCOMPARE(t.stored(QStringLiteral("TAG2")), QStringLiteral("<absent>"));

    // A template loaded into the closed window starts from the members, not from the old boxes.
    t.dir.write(QStringLiteral("DATA/ONE.TAG"), "only the first\r\n");
    t.w->loadTemplate(QStringLiteral("ONE"));
    QCOMPARE(t.w->tagEdits[1]->text(), QStringLiteral("only the first"));
    QCOMPARE(t.w->tagEdits[2]->text(), QStringLiteral("DOODAD DIVISION"));
    QCOMPARE(t.w->counterStepEdit->text(), QStringLiteral("1"));
    QCOMPARE(t.w->templateCombo->currentText(), QStringLiteral("ONE"));
}

// Save, list, pick and delete through the window.
void tst_UserTagsDialog::templates() {
    Window t;
    t.dir.write(QStringLiteral("DATA/zeta.tag"), "z\r\n");
    t.w->refreshTemplateList();
    QCOMPARE(t.entries(), QStringList{QStringLiteral("ZETA")});

    // Saved as typed: shown as typed at once, in capitals from the next refresh.
    for (int n = 1; n <= tags::kTemplateTags; ++n)
        t.w->tagEdits[n]->clear();
    t.w->tagEdits[1]->setText(QStringLiteral("client one"));
    t.w->tagEdits[50]->setText(QStringLiteral("last"));
    t.w->templateCombo->setEditText(QStringLiteral("Client"));
    t.w->saveTemplateButton->click();
    QVERIFY(platform::fs::fileExists(t.data(QStringLiteral("Client.TAG"))));
    QCOMPARE(t.entries(), (QStringList{QStringLiteral("Client"), QStringLiteral("ZETA")}));
    QCOMPARE(t.w->templateCombo->currentText(), QStringLiteral("Client"));
    // The same name again adds nothing; in other case it adds a second entry for the same file.
    t.w->saveTemplateButton->click();
    QCOMPARE(t.entries().size(), 2);
    t.w->templateCombo->setEditText(QStringLiteral("CLIENT"));
    t.w->saveTemplateButton->click();
    QCOMPARE(t.entries(), (QStringList{QStringLiteral("Client"), QStringLiteral("CLIENT"), QStringLiteral("ZETA")}));
    t.w->refreshTemplateList();
    QCOMPARE(t.entries(), (QStringList{QStringLiteral("CLIENT"), QStringLiteral("ZETA")}));
    QCOMPARE(t.w->templateCombo->currentText(), QStringLiteral("CLIENT"));

    // Picking the capitalised entry loads the mixed-case file into boxes and members at once.
    for (int n = 1; n <= tags::kTemplateTags; ++n)
        t.w->tagEdits[n]->setText(QStringLiteral("before"));
    t.pick(QStringLiteral("CLIENT"));
    QCOMPARE(t.w->tagEdits[1]->text(), QStringLiteral("client one"));
    QCOMPARE(t.w->tagEdits[50]->text(), QStringLiteral("last"));
    QCOMPARE(t.m.userTags[1], QStringLiteral("client one"));
    QCOMPARE(t.m.userTags[2], QString());
    QCOMPARE(t.progress, QStringLiteral("CLIENT.TAG Found"));
    QCOMPARE(t.stored(QStringLiteral("TAG1")), QStringLiteral("<absent>"));

    // A name with no file.
    t.w->loadTemplate(QStringLiteral("NOSUCH"));
    QCOMPARE(t.progress, QStringLiteral(".TAG File Not Found"));
    QCOMPARE(t.m.userTags[1], QStringLiteral("client one"));
    t.dialogs.expect(QStringLiteral("Brixondel"), platform::Answer::Ok, QStringLiteral("File not found!!"));
    t.w->deleteTemplateButton->click();
    QCOMPARE(t.entries().size(), 2);

    // An empty name saves ".TAG", listed as an empty entry after the next refresh.
    t.w->templateCombo->setEditText(QString());
    t.w->saveTemplateButton->click();
    QCOMPARE(t.entries().size(), 2);
    t.w->refreshTemplateList();
    QCOMPARE(t.entries(), (QStringList{QString(), QStringLiteral("CLIENT"), QStringLiteral("ZETA")}));

    t.pick(QStringLiteral("CLIENT"));
    t.w->deleteTemplateButton->click();
    QVERIFY(!platform::fs::exists(t.data(QStringLiteral("Client.TAG"))));
    QCOMPARE(t.entries(), (QStringList{QString(), QStringLiteral("ZETA")}));
    QCOMPARE(t.dialogs.pending(), 0);

    // Enter after typing a listed name presses OK; it does not load that template over the boxes.
    t.w->tagEdits[1]->setText(QStringLiteral("mine"));
    t.w->templateCombo->setEditText(QStringLiteral("ZETA"));
    QTest::keyClick(t.w->templateCombo->lineEdit(), Qt::Key_Return);
    QCOMPARE(t.w->tagEdits[1]->text(), QStringLiteral("mine"));
    QCOMPARE(t.m.userTags[1], QStringLiteral("mine"));
    QCOMPARE(t.stored(QStringLiteral("TAG1")), QStringLiteral("mine"));
}

// "Read Only" locks the selected template's file; a locked template cannot be saved or deleted.
void tst_UserTagsDialog::lockFromWindow() {
    Window t;
    const QString path = t.dir.write(QStringLiteral("DATA/Keep.TAG"), "k\r\n");
    t.w->refreshTemplateList();
    t.pick(QStringLiteral("KEEP"));
    QVERIFY(t.w->saveTemplateButton->isEnabled());

    t.w->templateReadOnlyCheckBox->click();
    QVERIFY(platform::fs::attributes(path).attributes & platform::fs::ReadOnly);
    QVERIFY(!t.w->saveTemplateButton->isEnabled());
    QVERIFY(!t.w->deleteTemplateButton->isEnabled());

    // Typing another name follows that name's state; coming back shows the lock again.
    t.w->templateCombo->setEditText(QStringLiteral("other"));
    QVERIFY(t.w->saveTemplateButton->isEnabled());
    QVERIFY(!t.w->templateReadOnlyCheckBox->isChecked());
    t.w->templateCombo->setEditText(QStringLiteral("keep"));
    QVERIFY(t.w->templateReadOnlyCheckBox->isChecked());
    QVERIFY(!t.w->deleteTemplateButton->isEnabled());

    // With no entry of that name only the buttons change.
    t.w->templateCombo->setEditText(QStringLiteral("other"));
    t.w->templateReadOnlyCheckBox->click();
    QVERIFY(!t.w->saveTemplateButton->isEnabled());
    QVERIFY(!platform::fs::exists(t.data(QStringLiteral("other.TAG"))));

    t.pick(QStringLiteral("KEEP"));
    QVERIFY(t.w->templateReadOnlyCheckBox->isChecked());
    t.w->templateReadOnlyCheckBox->click();
    QVERIFY(!(platform::fs::attributes(path).attributes & platform::fs::ReadOnly));
    QVERIFY(t.w->deleteTemplateButton->isEnabled());
    QCOMPARE(t.dialogs.shown().size(), 0);
}

// Tools > "User Tag M&anager" on the main window, and a template loaded by name through it.
void tst_UserTagsDialog::mainWindowMenuAndMetaLoad() {
    MainWindowFixture m;
    app::MainWindow& main = *m.w;

    QAction* item = main.findChild<QAction*>(QStringLiteral("actionUserTagManager"));
    QVERIFY(item);
    QCOMPARE(item->text(), QStringLiteral("User Tag M&anager"));
    QCOMPARE(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
    QVERIFY(menuTools(main)->actions().contains(item));

    m.fx.app.write(QStringLiteral("DATA/Job.TAG"), "job one\r\njob two\r\n");
    main.loadTagTemplate(QStringLiteral("JOB"));
    QCOMPARE(main.settings().userTags[1], QStringLiteral("job one"));
    QCOMPARE(main.settings().userTags[2], QStringLiteral("job two"));
    QCOMPARE(main.settings().userTags[3], QStringLiteral("MODEL-A"));
    QCOMPARE(statusLabel(main)->text(), QStringLiteral("JOB.TAG Found"));
    QCOMPARE(main.userTagManager()->tagEdits[2]->text(), QStringLiteral("job two"));
    QCOMPARE(main.userTagManager()->templateCombo->currentText(), QStringLiteral("JOB"));
    QCOMPARE(m.fx.dialogs.shown().size(), 0);
}

QTEST_MAIN(tst_UserTagsDialog)
#include "tst_UserTagsDialog.moc"
