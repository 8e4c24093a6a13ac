#include "scripts/CommandBoxesEditorDialog.h"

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

static QPlainTextEdit* commandBox(const char* name, const QString& tip) {
    auto* e = new QPlainTextEdit;
    e->setObjectName(QLatin1String(name));
    e->setLineWrapMode(QPlainTextEdit::NoWrap);
    e->setTabChangesFocus(true);
    e->setToolTip(tip);
    QFont mono(QStringLiteral("Courier New"));
    mono.setStyleHint(QFont::TypeWriter);
    e->setFont(mono);
    return e;
}

static QLabel* heading(const char* name, const QString& text, const QString& tip = QString()) {
    auto* l = new QLabel(text);
    l->setObjectName(QLatin1String(name));
    l->setToolTip(tip);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

static QLabel* step(const char* name, const QString& text) {
    auto* l = new QLabel(text);
    l->setObjectName(QLatin1String(name));
    l->setAlignment(Qt::AlignHCenter);
    return l;
}

CommandBoxesEditorDialog::CommandBoxesEditorDialog(std::function<CommandBlocks()> current, QWidget* parent)
    : QDialog(parent), m_current(std::move(current)) {
    setObjectName(QStringLiteral("CommandBoxesEditorDialog"));
    setWindowTitle(QStringLiteral(" Batch Script Settings"));
    setModal(true);

    const QString preBatchTip = QStringLiteral("This happens BEFORE any drawings are openend.");
    const QString preUserTip = QStringLiteral("This is the first thing that happens on every file when it is opened.");
    const QString postUserTip =
        QStringLiteral("This is the last thing that happens on every file (after it is saved).");
    const QString postBatchTip =
        QStringLiteral("This is the last thing that happens, after all files have been processed.");
    tbPreBatch = commandBox("tbPreBatch", preBatchTip);
    tbPreUserScript = commandBox("tbPreUserScript", preUserTip);
    tbPostUserScript = commandBox("tbPostUserScript", postUserTip);
    tbPostBatch = commandBox("tbPostBatch", postBatchTip);

    auto* flow = new QGroupBox(QStringLiteral("Batch Script Flow"));
    flow->setObjectName(QStringLiteral("frameFlow"));
    auto* g = new QGridLayout(flow);
    g->addWidget(heading("lblPreBatch", QStringLiteral("PreBatch"), preBatchTip), 0, 1);
    g->addWidget(tbPreBatch, 1, 1);
    // The part every drawing goes through, marked as the loop it is.
    auto* loop = new QLabel(QStringLiteral("Loop"));
    loop->setObjectName(QStringLiteral("lblLoop"));
    loop->setAlignment(Qt::AlignCenter);
    loop->setFrameShape(QFrame::Box);
    loop->setMargin(4); // the word would otherwise touch the box on both sides
    loop->setToolTip(QStringLiteral("Repeated for every drawing in the queue"));
    g->addWidget(loop, 2, 0, 6, 1);
    g->addWidget(step("lblOpenFile", QStringLiteral("OPEN FILE (File from Queue)")), 2, 1);
    g->addWidget(heading("lblPreUserScript", QStringLiteral("PreUserScript"), preUserTip), 3, 1);
    g->addWidget(tbPreUserScript, 4, 1);
    g->addWidget(step("lblUserScript", QStringLiteral("USER SCRIPT (Specified in User Script Editor)")), 5, 1);
    g->addWidget(step("lblQSave", QStringLiteral("QSAVE (Using \"Save Options)")), 6, 1);
    g->addWidget(heading("lblPostUserScript", QStringLiteral("PostUserScript"), postUserTip), 7, 1);
    g->addWidget(tbPostUserScript, 8, 1);
    g->addWidget(heading("lblPostBatch", QStringLiteral("PostBatch"), postBatchTip), 9, 1);
    g->addWidget(tbPostBatch, 10, 1);

    cmdOk = new QPushButton(QStringLiteral("&Ok"));
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);

    auto* v = new QVBoxLayout(this);
    v->addWidget(flow, 1);
    v->addLayout(buttons);
    resize(640, 640);

    connect(cmdOk, &QPushButton::clicked, this, [this] {
        emit blocksAccepted(blocks());
        accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    copyIn();
}

CommandBlocks CommandBoxesEditorDialog::blocks() const {
    return {ui::boxText(tbPreBatch), ui::boxText(tbPreUserScript), ui::boxText(tbPostUserScript),
            ui::boxText(tbPostBatch)};
}

// Each opening starts from what the main window holds now. Only a new showing does this: taking
// the texts again whenever the window regains the focus would throw away what was typed here.
void CommandBoxesEditorDialog::showEvent(QShowEvent* event) {
    if (!event->spontaneous())
        copyIn();
    QDialog::showEvent(event);
}

void CommandBoxesEditorDialog::copyIn() {
    if (!m_current)
        return;
    const CommandBlocks b = m_current();
    tbPreBatch->setPlainText(b.preBatch);
    tbPreUserScript->setPlainText(b.preUserScript);
    tbPostUserScript->setPlainText(b.postUserScript);
    tbPostBatch->setPlainText(b.postBatch);
}

} // namespace scripts
