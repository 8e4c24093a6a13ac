#include "scripts/ScriptEditorDialog.h"

#include "scripts/ScriptEditing.h"
#include "ui/Named.h"
#include "ui/TextBoxes.h"
#include "ui/Twips.h"
#include "ui/WindowOrder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

namespace scripts {

namespace {

using ui::named;

QPushButton* button(const char* name, const QString& caption) {
    auto* b = named(new QPushButton(caption), name);
    b->setAutoDefault(false);
    return b;
}

QComboBox* pickList(const char* name, const QStringList& entries) {
    auto* c = named(new QComboBox, name);
    c->addItems(entries);
    c->setCurrentIndex(-1);
    c->setMaxVisibleItems(20);
    c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return c;
}

QLabel* label(const char* name, const QString& caption, QWidget* buddy) {
    auto* l = named(new QLabel(caption), name);
    l->setBuddy(buddy);
    return l;
}

} // namespace

ScriptEditorDialog::ScriptEditorDialog(platform::SettingsStore& store, std::function<bool()> autoCadLt, QWidget* parent)
    : QDialog(parent), m_store(store), m_autoCadLt(std::move(autoCadLt)) {
    setObjectName(QStringLiteral("ScriptEditorDialog"));
    setWindowTitle(QStringLiteral(" Script Editor"));
    setModal(true);
    setSizeGripEnabled(true);

    scriptEdit = new QPlainTextEdit;
    scriptEdit->setObjectName(QStringLiteral("scriptEdit"));
    scriptEdit->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    scriptEdit->setLineWrapMode(QPlainTextEdit::NoWrap);
    // A tab is no script character; Tab moves on to the pick lists.
    scriptEdit->setTabChangesFocus(true);

    // "Click to Insert": the four pick lists, the user tag manager beside the first two.
    insertGroup = named(new QGroupBox(QStringLiteral("Click to Insert")), "insertGroup");
    dynamicTagsCombo = pickList("dynamicTagsCombo", dynamicTagPicks());
    userTagsCombo = pickList("userTagsCombo", userTagPicks());
    projectTagsCombo = pickList("projectTagsCombo", projectTagPicks());
    metaCommandsCombo = pickList("metaCommandsCombo", metaCommandPicks());
    dynamicTagsLabel = label("dynamicTagsLabel", QStringLiteral("Dynamic Tags"), dynamicTagsCombo);
    userTagsLabel = label("userTagsLabel", QStringLiteral("Static User TAGs"), userTagsCombo);
    projectTagsLabel = label("projectTagsLabel", QStringLiteral("Project TAGs"), projectTagsCombo);
    metaCommandsLabel = label("metaCommandsLabel", QStringLiteral("META Commands"), metaCommandsCombo);
    userTagSetupButton = button("userTagSetupButton", QStringLiteral("&Setup"));
    projectTagSetupButton = button("projectTagSetupButton", QStringLiteral("Setu&p"));
    {
        auto* g = new QGridLayout(insertGroup);
        g->addWidget(dynamicTagsLabel, 0, 0);
        g->addWidget(dynamicTagsCombo, 0, 1);
        g->addWidget(userTagsLabel, 1, 0);
        g->addWidget(userTagsCombo, 1, 1);
        g->addWidget(userTagSetupButton, 0, 2, 2, 1);
        g->addWidget(projectTagsLabel, 2, 0);
        g->addWidget(projectTagsCombo, 2, 1);
        g->addWidget(projectTagSetupButton, 2, 2);
        g->addWidget(metaCommandsLabel, 3, 0);
        g->addWidget(metaCommandsCombo, 3, 1, 1, 2);
        g->setColumnStretch(1, 1);
    }

    insertCodeGroup = named(new QGroupBox(QStringLiteral("Click to Insert Code")), "insertCodeGroup");
    loadLispButton = button("loadLispButton", QStringLiteral("&Load Lisp"));
    loadVbaButton = button("loadVbaButton", QStringLiteral("Load &VBA"));
    {
        auto* v = new QVBoxLayout(insertCodeGroup);
        v->addWidget(loadLispButton);
        v->addWidget(loadVbaButton);
        v->addStretch(1);
    }

    searchReplaceGroup = named(new QGroupBox(QStringLiteral("Search and Replace Text")), "searchReplaceGroup");
    searchEdit = new QLineEdit;
    searchEdit->setObjectName(QStringLiteral("searchEdit"));
    replaceEdit = new QLineEdit;
    replaceEdit->setObjectName(QStringLiteral("replaceEdit"));
    matchCaseCheckBox = new QCheckBox(QStringLiteral("Match Case"));
    matchCaseCheckBox->setObjectName(QStringLiteral("matchCaseCheckBox"));
    replaceAllButton = button("replaceAllButton", QStringLiteral("Do it"));
    {
        auto* g = new QGridLayout(searchReplaceGroup);
        g->addWidget(label("searchLabel", QStringLiteral("Search for"), searchEdit), 0, 0);
        g->addWidget(searchEdit, 0, 1, 1, 2);
        g->addWidget(label("replaceLabel", QStringLiteral("Replace with"), replaceEdit), 1, 0);
        g->addWidget(replaceEdit, 1, 1, 1, 2);
        g->addWidget(matchCaseCheckBox, 2, 1);
        g->addWidget(replaceAllButton, 2, 2);
        g->setColumnStretch(1, 1);
        g->setRowStretch(3, 1);
    }

    okButton = button("okButton", QStringLiteral("&Ok"));
    cancelButton = button("cancelButton", QStringLiteral("&Cancel"));

    // The text takes what the window grows by; the frames and buttons keep to the bottom edge.
    auto* v = new QVBoxLayout(this);
    v->addWidget(scriptEdit, 1);
    auto* frames = new QHBoxLayout;
    frames->addWidget(insertGroup);
    frames->addWidget(insertCodeGroup);
    frames->addWidget(searchReplaceGroup, 1);
    v->addLayout(frames);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cancelButton);
    buttons->addWidget(okButton);
    v->addLayout(buttons);

    applyMinimumSize();

    connect(dynamicTagsCombo, &QComboBox::activated, this, [this] { insertPick(dynamicTagsCombo, false); });
    connect(userTagsCombo, &QComboBox::activated, this, [this] { insertPick(userTagsCombo, false); });
    connect(projectTagsCombo, &QComboBox::activated, this, [this] { insertPick(projectTagsCombo, false); });
    connect(metaCommandsCombo, &QComboBox::activated, this, [this] { insertPick(metaCommandsCombo, true); });
    connect(userTagSetupButton, &QPushButton::clicked, this, [this] {
        emit userTagSetupRequested();
        backToText();
    });
    connect(projectTagSetupButton, &QPushButton::clicked, this, [this] {
        emit projectTagSetupRequested();
        backToText();
    });
    connect(loadLispButton, &QPushButton::clicked, this, &ScriptEditorDialog::lispPickerRequested);
    connect(loadVbaButton, &QPushButton::clicked, this, &ScriptEditorDialog::vbaPickerRequested);
    connect(replaceAllButton, &QPushButton::clicked, this, &ScriptEditorDialog::replaceAll);
    connect(okButton, &QPushButton::clicked, this, &ScriptEditorDialog::acceptScript);
    connect(cancelButton, &QPushButton::clicked, this, &ScriptEditorDialog::cancelEditing);

    setCodePickersAvailable(false, false);
    // A value pasted with its line end stays one line.
    ui::keepOneLine(this);
}

// The least outer size, or what the frames need where the fonts make them wider. The frame of the
// window is known once it is shown, so the size is set again then.
void ScriptEditorDialog::applyMinimumSize() {
    const QSize frameSize = ui::frameAllowance(this);
    const QSize needed = layout()->totalMinimumSize();
    setMinimumSize(qMax(ui::twipsToPixels(kEditorMinimumWidth, this) - frameSize.width(), needed.width()),
                   qMax(ui::twipsToPixels(kEditorMinimumHeight, this) - frameSize.height(), needed.height()));
}

void ScriptEditorDialog::setScript(const QString& userScript) {
    scriptEdit->setPlainText(userScript);
}

QString ScriptEditorDialog::script() const {
    return ui::boxText(scriptEdit);
}

void ScriptEditorDialog::placeFromSettings(int defaultLeftTop) {
    const EditorPlace p = readEditorPlace(m_store, defaultLeftTop);
    const QSize frameSize = ui::frameAllowance(this);
    move(ui::twipsToPixels(p.left, this), ui::twipsToPixels(p.top, this));
    resize(qMax(ui::twipsToPixels(p.width, this) - frameSize.width(), minimumWidth()),
           qMax(ui::twipsToPixels(p.height, this) - frameSize.height(), minimumHeight()));
}

void ScriptEditorDialog::setCodePickersAvailable(bool lisp, bool vba) {
    m_lispPicker = lisp;
    m_vbaPicker = vba;
    loadLispButton->setEnabled(lisp && !(m_autoCadLt && m_autoCadLt()));
    loadVbaButton->setEnabled(vba);
}

bool ScriptEditorDialog::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate)
        refreshOnActivation();
    else if (e->type() == QEvent::WindowDeactivate)
        storePlace();
    return QDialog::event(e);
}

// A maximized window keeps its size and the place it had before stays stored.
bool ScriptEditorDialog::normalState() const {
    return !isMaximized() && !isMinimized() && !isFullScreen();
}

void ScriptEditorDialog::refreshOnActivation() {
    applyMinimumSize();
    if (normalState())
        placeFromSettings(kEditorLeftTopOnActivate);
    scriptEdit->setFocus();
    // AutoCAD LT runs no AutoLISP.
    setCodePickersAvailable(m_lispPicker, m_vbaPicker);
}

void ScriptEditorDialog::storePlace() {
    if (!normalState())
        return;
    const QRect outer = frameGeometry();
    writeEditorPlace(m_store, {ui::pixelsToTwips(outer.x(), this), ui::pixelsToTwips(outer.y(), this),
                               ui::pixelsToTwips(outer.width(), this), ui::pixelsToTwips(outer.height(), this)});
}

void ScriptEditorDialog::insertPick(QComboBox* list, bool metaCommand) {
    if (list->currentIndex() < 0)
        return;
    QTextCursor c = scriptEdit->textCursor();
    c.insertText(pickInsertion(list->currentText(), metaCommand));
    scriptEdit->setTextCursor(c);
    backToText();
}

void ScriptEditorDialog::appendLine(const QString& text) {
    QTextCursor c = scriptEdit->textCursor();
    c.movePosition(QTextCursor::End);
    // A script read from a file ends without its last line end; the new line must not run on from
    // the last command.
    const QString old = scriptEdit->toPlainText();
    if (!old.isEmpty() && !old.endsWith(QLatin1Char('\n')))
        c.insertText(QStringLiteral("\r\n") + text);
    else
        c.insertText(text);
    scriptEdit->setTextCursor(c);
    backToText();
}

void ScriptEditorDialog::replaceAll() {
    const QString before = script();
    const QString after =
        replaceAllText(before, searchEdit->text(), replaceEdit->text(), matchCaseCheckBox->isChecked());
    if (after == before)
        return;
    // One edit, so that the text's own undo takes the whole replacement back.
    QTextCursor c(scriptEdit->document());
    c.select(QTextCursor::Document);
    c.insertText(after);
}

void ScriptEditorDialog::acceptScript() {
    if (normalState()) {
        const QRect outer = frameGeometry();
        writeEditorPosition(m_store, ui::pixelsToTwips(outer.x(), this), ui::pixelsToTwips(outer.y(), this));
    }
    emit scriptAccepted(script());
    leave(QDialog::Accepted);
}

void ScriptEditorDialog::cancelEditing() {
    leave(QDialog::Rejected);
}

void ScriptEditorDialog::reject() {
    cancelEditing();
}

void ScriptEditorDialog::leave(int result) {
    clearAlwaysOnTop(this);
    done(result);
    if (QWidget* main = parentWidget()) {
        main->raise();
        main->activateWindow();
    }
}

void ScriptEditorDialog::backToText() {
    scriptEdit->setFocus();
}

} // namespace scripts
