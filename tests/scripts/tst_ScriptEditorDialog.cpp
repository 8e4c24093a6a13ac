#include "platform/IniSettingsStore.h"
#include "scripts/ScriptEditorDialog.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using scripts::ScriptEditorDialog;

namespace {

struct Editor {
    QTemporaryDir dir;
    platform::IniSettingsStore store{dir.filePath(QStringLiteral("s.ini"))};
    bool lt = false;
    ScriptEditorDialog w{store, [this] { return lt; }};

    QString stored(const char* key) const {
        return store.readSetting(platform::kAppName, QStringLiteral("Startup"), QLatin1String(key),
                                 QStringLiteral("absent"));
    }
    void store4(int left, int top, int width, int height) {
        const std::pair<const char*, int> values[] = {
            {"SCREditLeft", left}, {"SCREditTop", top}, {"SCREditWidth", width}, {"SCREditHeight", height}};
        for (const auto& [key, v] : values)
            store.writeSetting(platform::kAppName, QStringLiteral("Startup"), QLatin1String(key), QString::number(v));
    }
    // Shown and active, as the modal opening leaves it.
    void open() {
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
    }
};

int px(int twips, const QWidget* w) {
    return ui::twipsToPixels(twips, w);
}

} // namespace

class tst_ScriptEditorDialog : public QObject {
    Q_OBJECT

private slots:
    void controls();
    void pick_data();
    void pick();
    void searchAndReplace();
    void codePickerLines();
    void lispOffForAutoCadLt();
    void placeAndSize();
    void okAndCancel();
};

void tst_ScriptEditorDialog::controls() {
    Editor e;
    ScriptEditorDialog& w = e.w;
    QCOMPARE(w.windowTitle(), QStringLiteral(" Script Editor"));
    QCOMPARE(w.insertGroup->title(), QStringLiteral("Click to Insert"));
    QCOMPARE(w.insertCodeGroup->title(), QStringLiteral("Click to Insert Code"));
    QCOMPARE(w.searchReplaceGroup->title(), QStringLiteral("Search and Replace Text"));
    const std::pair<QLabel*, QString> labels[] = {{w.dynamicTagsLabel, "Dynamic Tags"},
                                                  {w.userTagsLabel, "Static User TAGs"},
                                                  {w.projectTagsLabel, "Project TAGs"},
                                                  {w.metaCommandsLabel, "META Commands"}};
    for (const auto& [label, text] : labels)
        QCOMPARE(label->text(), text);
    QCOMPARE(w.dynamicTagsCombo->count(), 33);
    QCOMPARE(w.userTagsCombo->count(), 50);
    QCOMPARE(w.projectTagsCombo->count(), 40);
    QCOMPARE(w.metaCommandsCombo->count(), 18);
    for (QComboBox* c : {w.dynamicTagsCombo, w.userTagsCombo, w.projectTagsCombo, w.metaCommandsCombo})
        QCOMPARE(c->currentIndex(), -1);
    const std::pair<QPushButton*, QString> buttons[] = {
        {w.userTagSetupButton, "&Setup"}, {w.projectTagSetupButton, "Setu&p"}, {w.loadLispButton, "&Load Lisp"},
        {w.loadVbaButton, "Load &VBA"},   {w.replaceAllButton, "Do it"},       {w.okButton, "&Ok"},
        {w.cancelButton, "&Cancel"}};
    for (const auto& [b, text] : buttons)
        QCOMPARE(b->text(), text);
    QCOMPARE(w.matchCaseCheckBox->text(), QStringLiteral("Match Case"));
    QCOMPARE(w.scriptEdit->font().family(), QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
    // Without their pickers the code buttons cannot be used.
    QVERIFY(!w.loadLispButton->isEnabled() && !w.loadVbaButton->isEnabled());
}

void tst_ScriptEditorDialog::pick_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("from"); // the selection, in the text with bare line feeds
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("caret");

    // "ZOOM E\n-PURGE\nQSAVE"
    QTest::newRow("tag at the caret") << "dynamicTagsCombo" << 13 << 5 << 0 << "ZOOM $FILENAME$E\n-PURGE\nQSAVE" << 15;
    QTest::newRow("tag over the selection") << "dynamicTagsCombo" << 0 << 5 << 1 << "ZOOM $DATE$\n-PURGE\nQSAVE" << 11;
    QTest::newRow("user tag") << "userTagsCombo" << 49 << 0 << 0 << "$TAG50$ZOOM E\n-PURGE\nQSAVE" << 7;
    QTest::newRow("project tag") << "projectTagsCombo" << 6 << 14 << 5 << "ZOOM E\n-PURGE\n$PROJECTTAG7$" << 27;
    QTest::newRow("meta-command as a line")
        << "metaCommandsCombo" << 6 << 7 << 0 << "ZOOM E\n;SAVEAS.PREFIX=\"\"\n-PURGE\nQSAVE" << 25;
    QTest::newRow("meta-command over the selection")
        << "metaCommandsCombo" << 13 << 7 << 7 << "ZOOM E\n;SORT.AUTO\nQSAVE" << 18;
}

// A pick goes in at the caret over any selection, the caret after it, a meta-command with its
// line end, and the text has the focus again.
void tst_ScriptEditorDialog::pick() {
    QFETCH(QString, list);
    QFETCH(int, entry);
    QFETCH(int, from);
    QFETCH(int, length);
    QFETCH(QString, expected);
    QFETCH(int, caret);

    Editor e;
    e.open();
    e.w.setScript(QStringLiteral("ZOOM E\r\n-PURGE\r\nQSAVE"));
    QTextCursor c = e.w.scriptEdit->textCursor();
    c.setPosition(from);
    c.setPosition(from + length, QTextCursor::KeepAnchor);
    e.w.scriptEdit->setTextCursor(c);

    auto* box = e.w.findChild<QComboBox*>(list);
    QVERIFY(box);
    box->setFocus();
    box->setCurrentIndex(entry);
    emit box->activated(entry);
    QCOMPARE(e.w.scriptEdit->toPlainText(), expected);
    QCOMPARE(e.w.script(), QString(expected).replace("\n", "\r\n"));
    QCOMPARE(e.w.scriptEdit->textCursor().position(), caret);
    QVERIFY(!e.w.scriptEdit->textCursor().hasSelection());
    QCOMPARE(QApplication::focusWidget(), e.w.scriptEdit);
}

void tst_ScriptEditorDialog::searchAndReplace() {
    Editor e;
    ScriptEditorDialog& w = e.w;
    const QString script = QStringLiteral("ZOOM E\r\n-LAYER S 0\r\n\r\nzoom e");
    w.setScript(script);

    w.replaceAllButton->click(); // nothing to search for
    QCOMPARE(w.script(), script);

    w.searchEdit->setText("zoom");
    w.replaceEdit->setText("_ZOOM");
    w.matchCaseCheckBox->setChecked(true);
    w.replaceAllButton->click();
    QCOMPARE(w.script(), QStringLiteral("ZOOM E\r\n-LAYER S 0\r\n\r\n_ZOOM e"));
    w.matchCaseCheckBox->setChecked(false);
    w.replaceAllButton->click();
    QCOMPARE(w.script(), QStringLiteral("_ZOOM E\r\n-LAYER S 0\r\n\r\n__ZOOM e"));
    // One step of the text's own undo takes a whole replacement back.
    w.scriptEdit->undo();
    QCOMPARE(w.script(), QStringLiteral("ZOOM E\r\n-LAYER S 0\r\n\r\n_ZOOM e"));
}

// A picker's line goes at the end of the text, on a line of its own, and the focus into the text.
void tst_ScriptEditorDialog::codePickerLines() {
    Editor e;
    e.open();
    ScriptEditorDialog& w = e.w;
    const QString load = QStringLiteral("(LOAD \"C:/LISP/UTIL.LSP\")\r\n");
    w.setScript(QStringLiteral("ZOOM E"));
    QTextCursor c = w.scriptEdit->textCursor();
    c.setPosition(2);
    w.scriptEdit->setTextCursor(c);
    w.searchEdit->setFocus();
    w.appendLine(load);
    QCOMPARE(w.script(), QStringLiteral("ZOOM E\r\n") + load);
    QCOMPARE(QApplication::focusWidget(), w.scriptEdit);
    QCOMPARE(w.scriptEdit->textCursor().position(), w.scriptEdit->document()->characterCount() - 1);

    w.appendLine(load); // the text ends with a line end now
    QCOMPARE(w.script(), QStringLiteral("ZOOM E\r\n") + load + load);
    w.setScript(QString());
    w.appendLine(load);
    QCOMPARE(w.script(), load);
}

void tst_ScriptEditorDialog::lispOffForAutoCadLt() {
    Editor e;
    ScriptEditorDialog& w = e.w;
    w.setCodePickersAvailable(true, true);
    QSignalSpy lisp(&w, &ScriptEditorDialog::lispPickerRequested);
    QSignalSpy vba(&w, &ScriptEditorDialog::vbaPickerRequested);
    e.open();
    QVERIFY(w.loadLispButton->isEnabled() && w.loadVbaButton->isEnabled());
    w.loadLispButton->click();
    w.loadVbaButton->click();
    QCOMPARE(lisp.size(), 1);
    QCOMPARE(vba.size(), 1);

    // Switched on while the editor is away: off at the next activation, and each one after it.
    e.lt = true;
    w.hide();
    for (int round = 0; round < 2; ++round) {
        w.loadLispButton->setEnabled(true);
        e.open();
        QVERIFY(!w.loadLispButton->isEnabled());
        QVERIFY(w.loadVbaButton->isEnabled());
        w.hide();
    }
    e.lt = false;
    e.open();
    QVERIFY(w.loadLispButton->isEnabled());
}

// The stored place and size on activation (200 where none is stored), all four written when the
// editor loses the focus, the place alone by "&Ok".
void tst_ScriptEditorDialog::placeAndSize() {
    Editor e;
    ScriptEditorDialog& w = e.w;
    e.open();
    QCOMPARE(w.frameGeometry().topLeft(), QPoint(px(200, &w), px(200, &w)));
    QCOMPARE(w.frameGeometry().width(), qMax(px(11250, &w), w.minimumWidth() + w.frameGeometry().width() - w.width()));
    QVERIFY(qAbs(w.frameGeometry().height() - px(8835, &w)) <= 1);
    w.hide();

    e.store4(1500, 1200, 18000, 10500);
    e.open();
    QCOMPARE(w.frameGeometry().topLeft(), QPoint(px(1500, &w), px(1200, &w)));
    // Wider than the least width where the fonts make that wider (Windows' offscreen fonts do).
    const int frameWidth = w.frameGeometry().width() - w.width();
    QVERIFY(qAbs(w.frameGeometry().width() - qMax(px(18000, &w), w.minimumWidth() + frameWidth)) <= 1);
    QVERIFY(qAbs(w.frameGeometry().height() - px(10500, &w)) <= 1);

    // Too small a size is raised to the least one.
    w.hide();
    e.store4(0, 0, 3000, 2000);
    e.open();
    QCOMPARE(w.frameGeometry().topLeft(), QPoint(0, 0));
    QVERIFY(w.frameGeometry().width() >= px(11250, &w));
    QVERIFY(qAbs(w.frameGeometry().height() - px(6620, &w)) <= 1);
    QCOMPARE(w.size(), w.minimumSize());

    // Moved and sized by the user, then another window takes the focus.
    w.move(px(3000, &w), px(1500, &w));
    w.resize(w.minimumWidth() + 100, w.minimumHeight() + 50);
    QWidget other(&w, Qt::Window); // a window the modal editor lets take the focus
    other.show();
    QApplication::setActiveWindow(&other);
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QCOMPARE(e.stored("SCREditLeft"), QString::number(ui::pixelsToTwips(w.frameGeometry().x(), &w)));
    QCOMPARE(e.stored("SCREditTop"), QString::number(ui::pixelsToTwips(w.frameGeometry().y(), &w)));
    QCOMPARE(e.stored("SCREditWidth"), QString::number(ui::pixelsToTwips(w.frameGeometry().width(), &w)));
    QCOMPARE(e.stored("SCREditHeight"), QString::number(ui::pixelsToTwips(w.frameGeometry().height(), &w)));
    const QRect before = w.frameGeometry();
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(w.frameGeometry(), before);

    // Maximized, it stays so and leaves the stored place and size as they are.
    w.showMaximized();
    QTRY_VERIFY(w.isMaximized());
    const QRect maximized = w.frameGeometry();
    e.store4(1500, 1200, 18000, 10500);
    QApplication::setActiveWindow(&other);
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QCOMPARE(e.stored("SCREditLeft"), QStringLiteral("1500"));
    QCOMPARE(e.stored("SCREditWidth"), QStringLiteral("18000"));
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QVERIFY(w.isMaximized());
    QCOMPARE(w.frameGeometry(), maximized);
    w.showNormal();
    QTRY_VERIFY(!w.isMaximized());

    // "&Ok" stores where the window stands.
    e.store4(1, 2, 16000, 9000);
    w.move(px(600, &w), px(450, &w));
    QTRY_COMPARE(w.frameGeometry().topLeft(), QPoint(px(600, &w), px(450, &w)));
    w.okButton->click();
    QVERIFY(!w.isVisible());
    QCOMPARE(e.stored("SCREditLeft"), QString::number(ui::pixelsToTwips(w.frameGeometry().x(), &w)));
    QCOMPARE(e.stored("SCREditTop"), QString::number(ui::pixelsToTwips(w.frameGeometry().y(), &w)));
}

void tst_ScriptEditorDialog::okAndCancel() {
    Editor e;
    ScriptEditorDialog& w = e.w;
    QSignalSpy accepted(&w, &ScriptEditorDialog::scriptAccepted);
    const auto run = [&](const std::function<void()>& leave) {
        QTimer::singleShot(0, &w, [&] {
            w.scriptEdit->setFocus();
            QTest::keyClicks(w.scriptEdit, "X");
            leave();
            if (w.isVisible())
                w.done(-1); // the way out did not close it: end it all the same, as a result of its own
        });
        w.setScript(QStringLiteral("ZOOM E\r\n-PURGE"));
        const int result = w.exec();
        return w.isVisible() ? -1 : result;
    };

    // Tab leaves the text for the next control and puts no tab into the script.
    QCOMPARE(run([&] {
                 QTest::keyClick(w.scriptEdit, Qt::Key_Tab);
                 w.okButton->click();
             }),
             int(QDialog::Accepted));
    QCOMPARE(accepted.size(), 1);
    QCOMPARE(accepted.first().first().toString(), QStringLiteral("XZOOM E\r\n-PURGE"));

    QCOMPARE(run([&] { w.cancelButton->click(); }), int(QDialog::Rejected));
    QCOMPARE(run([&] { QTest::keyClick(&w, Qt::Key_Escape); }), int(QDialog::Rejected));
    QCOMPARE(run([&] { w.close(); }), int(QDialog::Rejected));
    QCOMPARE(accepted.size(), 1);
    // The next opening starts from the script it is given.
    w.setScript(QStringLiteral("QSAVE"));
    QCOMPARE(w.script(), QStringLiteral("QSAVE"));
}

QTEST_MAIN(tst_ScriptEditorDialog)
#include "tst_ScriptEditorDialog.moc"
