#include "scripts/CommandCaptureDialog.h"

#include "scripts/CommandCapture.h"

#include <QClipboard>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace scripts {

static QPlainTextEdit* textBox(const char* name) {
    auto* e = new QPlainTextEdit;
    e->setObjectName(QLatin1String(name));
    e->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    e->setLineWrapMode(QPlainTextEdit::NoWrap);
    e->setTabChangesFocus(true);
    return e;
}

static QPushButton* button(const char* name, const QString& caption) {
    auto* b = new QPushButton(caption);
    b->setObjectName(QLatin1String(name));
    return b;
}

CommandCaptureDialog::CommandCaptureDialog(platform::Dialogs& dialogs, QString workFile, const QString& instructions,
                                           QWidget* parent)
    : QDialog(parent), m_dialogs(dialogs), m_workFile(std::move(workFile)) {
    setObjectName(QStringLiteral("CommandCaptureDialog"));
    setModal(true);

    Label1 = new QLabel(QStringLiteral("Text from AutoCAD \"Text Window\""));
    Label1->setObjectName(QStringLiteral("Label1"));
    Text1 = textBox("Text1");
    Label2 = new QLabel(QStringLiteral("Captured Script Commands"));
    Label2->setObjectName(QStringLiteral("Label2"));
    Text2 = textBox("Text2");
    cmdClear = button("cmdClear", QStringLiteral("&Clear"));
    cmdPastefromClip =
        button("cmdPastefromClip", QStringLiteral("&Get AutoCAD \"Text Window\" commands from Clipboard"));
    cmdParseScr = button("cmdParseScr", QStringLiteral("Capture &AutoCAD Commands --->"));
    cmdCopyToBrixondel = button("cmdCopyToBrixondel", QStringLiteral("Paste in &Brixondel && Exit"));
    // Room for the instructions and a usual prompt line without scrolling.
    const int columns = Text1->fontMetrics().horizontalAdvance(QString(58, QLatin1Char('x')));
    Text1->setMinimumWidth(columns);
    Text2->setMinimumWidth(columns);
    Label1->setBuddy(Text1);
    Label2->setBuddy(Text2);

    auto* g = new QGridLayout(this);
    g->addWidget(Label1, 0, 0);
    g->addWidget(Label2, 0, 2);
    g->addWidget(Text1, 1, 0);
    auto* middle = new QVBoxLayout;
    middle->addStretch(1);
    middle->addWidget(cmdParseScr);
    middle->addStretch(1);
    g->addLayout(middle, 1, 1);
    g->addWidget(Text2, 1, 2);
    auto* left = new QHBoxLayout;
    left->addWidget(cmdPastefromClip, 1);
    left->addWidget(cmdClear);
    g->addLayout(left, 2, 0);
    g->addWidget(cmdCopyToBrixondel, 2, 2);
    g->setColumnStretch(0, 1);
    g->setColumnStretch(2, 1);
    g->setRowStretch(1, 1);
    resize(minimumSizeHint().width(), 560);

    // The window's load: the instructions are kept so that "&Clear" can put them back.
    Text1->setPlainText(instructions);
    m_instructions = Text1->toPlainText();
    setWindowTitle(QStringLiteral("Brixondel Command Capture"));
    cmdParseScr->setEnabled(false);
    cmdCopyToBrixondel->setEnabled(false);

    connect(cmdClear, &QPushButton::clicked, this, &CommandCaptureDialog::cmdClear_Click);
    connect(cmdPastefromClip, &QPushButton::clicked, this, &CommandCaptureDialog::cmdPastefromClip_Click);
    connect(cmdParseScr, &QPushButton::clicked, this, &CommandCaptureDialog::cmdParseScr_Click);
    connect(cmdCopyToBrixondel, &QPushButton::clicked, this, &CommandCaptureDialog::cmdCopyToBrixondel_Click);
}

void CommandCaptureDialog::resetAfterUse() {
    Text2->clear();
    cmdParseScr->setEnabled(false);
    cmdCopyToBrixondel->setEnabled(false);
}

void CommandCaptureDialog::cmdClear_Click() {
    Text1->setPlainText(m_instructions);
    resetAfterUse();
}

void CommandCaptureDialog::cmdPastefromClip_Click() {
    Text1->clear();
    Text1->setPlainText(captureInputFromClipboard(QGuiApplication::clipboard()->text()));
    cmdParseScr->setEnabled(true);
}

void CommandCaptureDialog::cmdParseScr_Click() {
    const CaptureResult r = captureThroughWorkFile(Text1->toPlainText(), m_workFile);
    if (!r.ok()) {
        reportCaptureError(m_dialogs, r.error);
        return;
    }
    Text2->setPlainText(r.script);
    cmdCopyToBrixondel->setEnabled(true);
}

void CommandCaptureDialog::cmdCopyToBrixondel_Click() {
    Q_EMIT pasted(Text2->toPlainText());
    accept();
}

} // namespace scripts
