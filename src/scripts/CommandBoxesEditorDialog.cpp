/*
 * Lays out four command boxes between fixed labels that show the order of a batch run. The texts
 * come from a callback, in copyIn(), when the dialog is built and at each new showing; they go
 * back only through the blocksAccepted signal when "&Ok" is pressed. In between, the boxes hold
 * the only copy of what was typed.
 */
#include "scripts/CommandBoxesEditorDialog.h"

#include "ui/Named.h"
#include "ui/TextBoxes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace scripts {

// Makes a box for script text: without wrapping, one command line stays one line on screen. Tab
// moves to the next control, so it cannot be typed into the text. The type-writer hint lets Qt
// choose another font of that style where Courier New is not installed.
static QPlainTextEdit* commandBox(const char* name, const QString& tip) {
    auto* e = ui::named(new QPlainTextEdit, name);
    e->setLineWrapMode(QPlainTextEdit::NoWrap);
    e->setTabChangesFocus(true);
    e->setToolTip(tip);
    QFont mono(QStringLiteral("Courier New"));
    mono.setStyleHint(QFont::TypeWriter);
    e->setFont(mono);
    return e;
}

// Bold is set on a copy of the label's own font, so family and size stay those of the dialog. An
// empty tip means no tool tip.
static QLabel* heading(const char* name, const QString& text, const QString& tip = QString()) {
    auto* l = ui::named(new QLabel(text), name);
    l->setToolTip(tip);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

static QLabel* step(const char* name, const QString& text) {
    auto* l = ui::named(new QLabel(text), name);
    l->setAlignment(Qt::AlignHCenter);
    return l;
}

CommandBoxesEditorDialog::CommandBoxesEditorDialog(std::function<CommandBlocks()> current, QWidget* parent)
    : QDialog(parent), m_current(std::move(current)) {
    setObjectName(QStringLiteral("CommandBoxesEditorDialog"));
    setWindowTitle(QStringLiteral(" Batch Script Settings"));
    setModal(true);

    // Each tip is used twice, on the heading and on its box, so the two cannot drift apart.
    const QString preBatchTip = QStringLiteral("This happens BEFORE any drawings are openend.");
    const QString preScriptTip =
        QStringLiteral("This is the first thing that happens on every file when it is opened.");
    const QString postScriptTip =
        QStringLiteral("This is the last thing that happens on every file (after it is saved).");
    const QString postBatchTip =
        QStringLiteral("This is the last thing that happens, after all files have been processed.");
    preBatchEdit = commandBox("preBatchEdit", preBatchTip);
    preScriptEdit = commandBox("preScriptEdit", preScriptTip);
    postScriptEdit = commandBox("postScriptEdit", postScriptTip);
    postBatchEdit = commandBox("postBatchEdit", postBatchTip);

    auto* flow = new QGroupBox(QStringLiteral("Batch Script Flow"));
    flow->setObjectName(QStringLiteral("flowGroup"));
    // Column 1 holds the steps from top to bottom in the order they run, and column 0 only the
    // loop mark. A new step means renumbering the rows below it and checking the rows the mark
    // spans.
    auto* g = new QGridLayout(flow);
    g->addWidget(heading("preBatchLabel", QStringLiteral("PreBatch"), preBatchTip), 0, 1);
    g->addWidget(preBatchEdit, 1, 1);
    // The part every drawing goes through, marked as the loop it is.
    auto* loop = new QLabel(QStringLiteral("Loop"));
    loop->setObjectName(QStringLiteral("loopLabel"));
    loop->setAlignment(Qt::AlignCenter);
    loop->setFrameShape(QFrame::Box);
    loop->setMargin(4); // the word would otherwise touch the box on both sides
    loop->setToolTip(QStringLiteral("Repeated for every drawing in the queue"));
    g->addWidget(loop, 2, 0, 6, 1);
    g->addWidget(step("openFileLabel", QStringLiteral("OPEN FILE (File from Queue)")), 2, 1);
    g->addWidget(heading("preScriptLabel", QStringLiteral("PreUserScript"), preScriptTip), 3, 1);
    g->addWidget(preScriptEdit, 4, 1);
    g->addWidget(step("userScriptLabel", QStringLiteral("USER SCRIPT (Specified in User Script Editor)")), 5, 1);
    g->addWidget(step("saveLabel", QStringLiteral("QSAVE (Using \"Save Options)")), 6, 1);
    g->addWidget(heading("postScriptLabel", QStringLiteral("PostUserScript"), postScriptTip), 7, 1);
    g->addWidget(postScriptEdit, 8, 1);
    g->addWidget(heading("postBatchLabel", QStringLiteral("PostBatch"), postBatchTip), 9, 1);
    g->addWidget(postBatchEdit, 10, 1);

    okButton = new QPushButton(QStringLiteral("&Ok"));
    okButton->setObjectName(QStringLiteral("okButton"));
    // Enter inside a command box still starts a new line, since the text box takes the key itself;
    // the default button answers it elsewhere.
    okButton->setDefault(true);
    cancelButton = new QPushButton(QStringLiteral("&Cancel"));
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);

    auto* v = new QVBoxLayout(this);
    v->addWidget(flow, 1);
    v->addLayout(buttons);
    resize(640, 640);

    // The texts go out before the dialog closes, so a directly connected receiver has them by the
    // time accept() reports the end.
    connect(okButton, &QPushButton::clicked, this, [this] {
        emit blocksAccepted(blocks());
        accept();
    });
    // Cancelling sends nothing. The typed text stays in the hidden boxes until the next showing
    // overwrites it.
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // Must follow the creation of the boxes. It lets blocks() return the current texts even before
    // the first showing.
    copyIn();
}

// The values are matched to the fields of CommandBlocks by position. All four are strings, so a
// swapped pair would compile and put commands into the wrong phase of the batch.
CommandBlocks CommandBoxesEditorDialog::blocks() const {
    return {ui::boxText(preBatchEdit), ui::boxText(preScriptEdit), ui::boxText(postScriptEdit),
            ui::boxText(postBatchEdit)};
}

// Each opening starts from what the main window holds now. Only a new showing does this: taking
// the texts again whenever the window regains the focus would throw away what was typed here.
void CommandBoxesEditorDialog::showEvent(QShowEvent* event) {
    // Spontaneous show events come from the window system, for instance when a minimized window is
    // restored; what was typed must survive those.
    if (!event->spontaneous())
        copyIn();
    QDialog::showEvent(event);
}

void CommandBoxesEditorDialog::copyIn() {
    // Calling an empty std::function would throw; without a source the boxes simply keep their
    // contents.
    if (!m_current)
        return;
    // Asked once, so all four boxes show the same state of the source.
    const CommandBlocks b = m_current();
    // setPlainText() also drops the undo history, so undo cannot bring back text from an earlier
    // showing.
    preBatchEdit->setPlainText(b.preBatch);
    preScriptEdit->setPlainText(b.preScript);
    postScriptEdit->setPlainText(b.postScript);
    postBatchEdit->setPlainText(b.postBatch);
}

} // namespace scripts
