#include "scripts/CommandCaptureDialog.h"

#include "scripts/CommandCapture.h"

#include "ui/Named.h"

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
    auto* e = ui::named(new QPlainTextEdit, name);
    e->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    e->setLineWrapMode(QPlainTextEdit::NoWrap);
    e->setTabChangesFocus(true);
    return e;
}

CommandCaptureDialog::CommandCaptureDialog(platform::Dialogs& dialogs, QString workFile, const QString& instructions,
                                           QWidget* parent)
    : QDialog(parent), m_dialogs(dialogs), m_workFile(std::move(workFile)) {
    setObjectName(QStringLiteral("CommandCaptureDialog"));
    setModal(true);

    historyLabel = new QLabel(QStringLiteral("Text from AutoCAD \"Text Window\""));
    historyLabel->setObjectName(QStringLiteral("historyLabel"));
    historyEdit = textBox("historyEdit");
    capturedLabel = new QLabel(QStringLiteral("Captured Script Commands"));
    capturedLabel->setObjectName(QStringLiteral("capturedLabel"));
    capturedEdit = textBox("capturedEdit");
    clearButton = ui::named(new QPushButton(QStringLiteral("&Clear")), "clearButton");
    pasteFromClipboardButton =
        ui::named(new QPushButton(QStringLiteral("&Get AutoCAD \"Text Window\" commands from Clipboard")),
                  "pasteFromClipboardButton");
    captureButton = ui::named(new QPushButton(QStringLiteral("Capture &AutoCAD Commands --->")), "captureButton");
    pasteToMainButton = ui::named(new QPushButton(QStringLiteral("Paste in &Brixondel && Exit")), "pasteToMainButton");
    // Room for the instructions and a usual prompt line without scrolling.
    const int columns = historyEdit->fontMetrics().horizontalAdvance(QString(58, QLatin1Char('x')));
    historyEdit->setMinimumWidth(columns);
    capturedEdit->setMinimumWidth(columns);
    historyLabel->setBuddy(historyEdit);
    capturedLabel->setBuddy(capturedEdit);

    auto* g = new QGridLayout(this);
    g->addWidget(historyLabel, 0, 0);
    g->addWidget(capturedLabel, 0, 2);
    g->addWidget(historyEdit, 1, 0);
    auto* middle = new QVBoxLayout;
    middle->addStretch(1);
    middle->addWidget(captureButton);
    middle->addStretch(1);
    g->addLayout(middle, 1, 1);
    g->addWidget(capturedEdit, 1, 2);
    auto* left = new QHBoxLayout;
    left->addWidget(pasteFromClipboardButton, 1);
    left->addWidget(clearButton);
    g->addLayout(left, 2, 0);
    g->addWidget(pasteToMainButton, 2, 2);
    g->setColumnStretch(0, 1);
    g->setColumnStretch(2, 1);
    g->setRowStretch(1, 1);
    resize(minimumSizeHint().width(), 560);

    // The window's load: the instructions are kept so that "&Clear" can put them back.
    historyEdit->setPlainText(instructions);
    m_instructions = historyEdit->toPlainText();
    setWindowTitle(QStringLiteral("Brixondel Command Capture"));
    captureButton->setEnabled(false);
    pasteToMainButton->setEnabled(false);

    connect(clearButton, &QPushButton::clicked, this, &CommandCaptureDialog::clearCapture);
    connect(pasteFromClipboardButton, &QPushButton::clicked, this, &CommandCaptureDialog::pasteFromClipboard);
    connect(captureButton, &QPushButton::clicked, this, &CommandCaptureDialog::captureCommands);
    connect(pasteToMainButton, &QPushButton::clicked, this, &CommandCaptureDialog::pasteToMainWindow);
}

void CommandCaptureDialog::resetAfterUse() {
    capturedEdit->clear();
    captureButton->setEnabled(false);
    pasteToMainButton->setEnabled(false);
}

void CommandCaptureDialog::clearCapture() {
    historyEdit->setPlainText(m_instructions);
    resetAfterUse();
}

void CommandCaptureDialog::pasteFromClipboard() {
    historyEdit->clear();
    historyEdit->setPlainText(captureInputFromClipboard(QGuiApplication::clipboard()->text()));
    captureButton->setEnabled(true);
}

void CommandCaptureDialog::captureCommands() {
    const CaptureResult r = captureThroughWorkFile(historyEdit->toPlainText(), m_workFile);
    if (!r.ok()) {
        reportCaptureError(m_dialogs, r.error);
        return;
    }
    capturedEdit->setPlainText(r.script);
    pasteToMainButton->setEnabled(true);
}

void CommandCaptureDialog::pasteToMainWindow() {
    Q_EMIT pasted(capturedEdit->toPlainText());
    accept();
}

} // namespace scripts
