#include "scripts/ScriptEditorDialog.h"

#include "scripts/ScriptEditing.h"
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

QPushButton* button(const char* name, const QString& caption) {
    auto* b = new QPushButton(caption);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
}

QComboBox* pickList(const char* name, const QStringList& entries) {
    auto* c = new QComboBox;
    c->setObjectName(QLatin1String(name));
    c->addItems(entries);
    c->setCurrentIndex(-1);
    c->setMaxVisibleItems(20);
    c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return c;
}

QLabel* label(const char* name, const QString& caption, QWidget* buddy) {
    auto* l = new QLabel(caption);
    l->setObjectName(QLatin1String(name));
    l->setBuddy(buddy);
    return l;
}

QGroupBox* frame(const char* name, const QString& title) {
    auto* g = new QGroupBox(title);
    g->setObjectName(QLatin1String(name));
    return g;
}

} // namespace

ScriptEditorDialog::ScriptEditorDialog(platform::SettingsStore& store, std::function<bool()> autoCadLt, QWidget* parent)
    : QDialog(parent), m_store(store), m_autoCadLt(std::move(autoCadLt)) {
    setObjectName(QStringLiteral("ScriptEditorDialog"));
    setWindowTitle(QStringLiteral(" Script Editor"));
    setModal(true);
    setSizeGripEnabled(true);

    txtSCREdit = new QPlainTextEdit;
    txtSCREdit->setObjectName(QStringLiteral("txtSCREdit"));
    txtSCREdit->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    txtSCREdit->setLineWrapMode(QPlainTextEdit::NoWrap);
    // A tab is no script character; Tab moves on to the pick lists.
    txtSCREdit->setTabChangesFocus(true);

    // "Click to Insert": the four pick lists, the user tag manager beside the first two.
    fraInsert = frame("fraInsert", QStringLiteral("Click to Insert"));
    cmbDynamicTags = pickList("cmbDynamicTags", dynamicTagPicks());
    Combo1 = pickList("Combo1", userTagPicks());
    cmbProjectTags = pickList("cmbProjectTags", projectTagPicks());
    cmbMeta = pickList("cmbMeta", metaCommandPicks());
    lblDynamicTags = label("lblDynamicTags", QStringLiteral("Dynamic Tags"), cmbDynamicTags);
    lblUserTags = label("lblUserTags", QStringLiteral("Static User TAGs"), Combo1);
    lblProjectTags = label("lblProjectTags", QStringLiteral("Project TAGs"), cmbProjectTags);
    lblMeta = label("lblMeta", QStringLiteral("META Commands"), cmbMeta);
    cmdSetup = button("cmdSetup", QStringLiteral("&Setup"));
    cmdProjectSetup = button("cmdProjectSetup", QStringLiteral("Setu&p"));
    {
        auto* g = new QGridLayout(fraInsert);
        g->addWidget(lblDynamicTags, 0, 0);
        g->addWidget(cmbDynamicTags, 0, 1);
        g->addWidget(lblUserTags, 1, 0);
        g->addWidget(Combo1, 1, 1);
        g->addWidget(cmdSetup, 0, 2, 2, 1);
        g->addWidget(lblProjectTags, 2, 0);
        g->addWidget(cmbProjectTags, 2, 1);
        g->addWidget(cmdProjectSetup, 2, 2);
        g->addWidget(lblMeta, 3, 0);
        g->addWidget(cmbMeta, 3, 1, 1, 2);
        g->setColumnStretch(1, 1);
    }

    fraCode = frame("fraCode", QStringLiteral("Click to Insert Code"));
    cmdLoadLisp = button("cmdLoadLisp", QStringLiteral("&Load Lisp"));
    cmdLoadVBA = button("cmdLoadVBA", QStringLiteral("Load &VBA"));
    {
        auto* v = new QVBoxLayout(fraCode);
        v->addWidget(cmdLoadLisp);
        v->addWidget(cmdLoadVBA);
        v->addStretch(1);
    }

    fraSearch = frame("fraSearch", QStringLiteral("Search and Replace Text"));
    tbSearch = new QLineEdit;
    tbSearch->setObjectName(QStringLiteral("tbSearch"));
    tbReplace = new QLineEdit;
    tbReplace->setObjectName(QStringLiteral("tbReplace"));
    chkCase = new QCheckBox(QStringLiteral("Match Case"));
    chkCase->setObjectName(QStringLiteral("chkCase"));
    cmdDoIt = button("cmdDoIt", QStringLiteral("Do it"));
    {
        auto* g = new QGridLayout(fraSearch);
        g->addWidget(label("lblSearch", QStringLiteral("Search for"), tbSearch), 0, 0);
        g->addWidget(tbSearch, 0, 1, 1, 2);
        g->addWidget(label("lblReplace", QStringLiteral("Replace with"), tbReplace), 1, 0);
        g->addWidget(tbReplace, 1, 1, 1, 2);
        g->addWidget(chkCase, 2, 1);
        g->addWidget(cmdDoIt, 2, 2);
        g->setColumnStretch(1, 1);
        g->setRowStretch(3, 1);
    }

    cmdOk = button("cmdOk", QStringLiteral("&Ok"));
    cmdCancel = button("cmdCancel", QStringLiteral("&Cancel"));

    // The text takes what the window grows by; the frames and buttons keep to the bottom edge.
    auto* v = new QVBoxLayout(this);
    v->addWidget(txtSCREdit, 1);
    auto* frames = new QHBoxLayout;
    frames->addWidget(fraInsert);
    frames->addWidget(fraCode);
    frames->addWidget(fraSearch, 1);
    v->addLayout(frames);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdOk);
    v->addLayout(buttons);

    applyMinimumSize();

    connect(cmbDynamicTags, &QComboBox::activated, this, [this] { pick(cmbDynamicTags, false); });
    connect(Combo1, &QComboBox::activated, this, [this] { pick(Combo1, false); });
    connect(cmbProjectTags, &QComboBox::activated, this, [this] { pick(cmbProjectTags, false); });
    connect(cmbMeta, &QComboBox::activated, this, [this] { pick(cmbMeta, true); });
    connect(cmdSetup, &QPushButton::clicked, this, [this] {
        emit userTagSetupRequested();
        backToText();
    });
    connect(cmdProjectSetup, &QPushButton::clicked, this, [this] {
        emit projectTagSetupRequested();
        backToText();
    });
    connect(cmdLoadLisp, &QPushButton::clicked, this, &ScriptEditorDialog::lispPickerRequested);
    connect(cmdLoadVBA, &QPushButton::clicked, this, &ScriptEditorDialog::vbaPickerRequested);
    connect(cmdDoIt, &QPushButton::clicked, this, &ScriptEditorDialog::cmdDoIt_Click);
    connect(cmdOk, &QPushButton::clicked, this, &ScriptEditorDialog::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &ScriptEditorDialog::cmdCancel_Click);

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
    txtSCREdit->setPlainText(userScript);
}

QString ScriptEditorDialog::script() const {
    return ui::boxText(txtSCREdit);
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
    cmdLoadLisp->setEnabled(lisp && !(m_autoCadLt && m_autoCadLt()));
    cmdLoadVBA->setEnabled(vba);
}

bool ScriptEditorDialog::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate)
        Form_Activate();
    else if (e->type() == QEvent::WindowDeactivate)
        Form_Deactivate();
    return QDialog::event(e);
}

// A maximized window keeps its size and the place it had before stays stored.
bool ScriptEditorDialog::normalState() const {
    return !isMaximized() && !isMinimized() && !isFullScreen();
}

void ScriptEditorDialog::Form_Activate() {
    applyMinimumSize();
    if (normalState())
        placeFromSettings(kEditorLeftTopOnActivate);
    txtSCREdit->setFocus();
    // AutoCAD LT runs no AutoLISP.
    setCodePickersAvailable(m_lispPicker, m_vbaPicker);
}

void ScriptEditorDialog::Form_Deactivate() {
    if (!normalState())
        return;
    const QRect outer = frameGeometry();
    writeEditorPlace(m_store, {ui::pixelsToTwips(outer.x(), this), ui::pixelsToTwips(outer.y(), this),
                               ui::pixelsToTwips(outer.width(), this), ui::pixelsToTwips(outer.height(), this)});
}

void ScriptEditorDialog::pick(QComboBox* list, bool metaCommand) {
    if (list->currentIndex() < 0)
        return;
    QTextCursor c = txtSCREdit->textCursor();
    c.insertText(pickInsertion(list->currentText(), metaCommand));
    txtSCREdit->setTextCursor(c);
    backToText();
}

void ScriptEditorDialog::appendLine(const QString& text) {
    QTextCursor c = txtSCREdit->textCursor();
    c.movePosition(QTextCursor::End);
    // A script read from a file ends without its last line end; the new line must not run on from
    // the last command.
    const QString old = txtSCREdit->toPlainText();
    if (!old.isEmpty() && !old.endsWith(QLatin1Char('\n')))
        c.insertText(QStringLiteral("\r\n") + text);
    else
        c.insertText(text);
    txtSCREdit->setTextCursor(c);
    backToText();
}

void ScriptEditorDialog::cmdDoIt_Click() {
    const QString before = script();
    const QString after = replaceAllText(before, tbSearch->text(), tbReplace->text(), chkCase->isChecked());
    if (after == before)
        return;
    // One edit, so that the text's own undo takes the whole replacement back.
    QTextCursor c(txtSCREdit->document());
    c.select(QTextCursor::Document);
    c.insertText(after);
}

void ScriptEditorDialog::cmdOk_Click() {
    if (normalState()) {
        const QRect outer = frameGeometry();
        writeEditorPosition(m_store, ui::pixelsToTwips(outer.x(), this), ui::pixelsToTwips(outer.y(), this));
    }
    emit scriptAccepted(script());
    leave(QDialog::Accepted);
}

void ScriptEditorDialog::cmdCancel_Click() {
    leave(QDialog::Rejected);
}

void ScriptEditorDialog::reject() {
    cmdCancel_Click();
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
    txtSCREdit->setFocus();
}

} // namespace scripts
