/*
 * Builds the settings page with its four command boxes and moves their texts to and from a
 * CommandBlocks value. The boxes themselves hold the text; no second copy is kept here, so
 * blocks() reads what is on screen at that moment. Three buttons overwrite boxes, each after a
 * question that must be answered with Yes. The larger editor isn't opened here: its button only
 * passes a signal on to whoever owns the page.
 */
#include "app/CommandBoxesPage.h"

#include "app/PanelParts.h"
#include "platform/Dialogs.h"
#include "scripts/CommandBoxesEditorDialog.h"
#include "ui/Named.h"
#include "ui/TextBoxes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

namespace app {

// The box is made without a parent and gets one when it is added to a layout of the page, which
// then owns it. Lines don't wrap, so a line on screen is a line of the script, and the Tab key
// moves on to the next control instead of typing a tab.
static QPlainTextEdit* commandBox(const char* name) {
    auto* e = ui::named(new QPlainTextEdit, name);
    e->setLineWrapMode(QPlainTextEdit::NoWrap);
    e->setTabChangesFocus(true);
    // Three lines show what a box holds at the window's least height; the larger editor has room
    // for more.
    const int frame = 2 * e->frameWidth() + 2 * int(e->document()->documentMargin());
    // With a line spacing of 15, a frame of 1 and a document margin of 4, the least height is 3 *
    // 15 + 2 + 8 = 55 pixels.
    e->setMinimumHeight(3 * e->fontMetrics().lineSpacing() + frame);
    return e;
}

CommandBoxesPage::CommandBoxesPage(const base::Services& services, QWidget* parent)
    : QWidget(parent), m_services(services) {
    setObjectName(QStringLiteral("commandBoxesPage"));
    auto* g = new QGridLayout(this);
    tight(g);
    const auto flowLabel = [](const QString& text) {
        auto* l = new QLabel(text);
        l->setStyleSheet(QStringLiteral("font-weight: bold"));
        return l;
    };
    m_ui.preBatchEdit = commandBox("preBatchEdit");
    m_ui.preScriptEdit = commandBox("preScriptEdit");
    m_ui.postScriptEdit = commandBox("postScriptEdit");
    m_ui.postBatchEdit = commandBox("postBatchEdit");

    // The numbers in the captions give the order in which the steps run, not their place in the
    // grid: 1 and 7 stand side by side on top, and 2 to 6 sit in the looped group below.
    g->addWidget(flowLabel(QStringLiteral("1. PreBatch Command")), 0, 0);
    g->addWidget(m_ui.preBatchEdit, 1, 0);
    g->addWidget(flowLabel(QStringLiteral("7. PostBatch Command")), 0, 1);
    g->addWidget(m_ui.postBatchEdit, 1, 1);

    auto* loop = ui::named(new QGroupBox(QStringLiteral("This gets Looped")), "perDrawingGroup");
    auto* lg = new QGridLayout(loop);
    tight(lg);
    lg->addWidget(new QLabel(QStringLiteral("2. OPEN [Filename]")), 0, 0);
    lg->addWidget(flowLabel(QStringLiteral("3. PreUserScript")), 1, 0);
    lg->addWidget(m_ui.preScriptEdit, 2, 0);
    lg->addWidget(new QLabel(QStringLiteral("4. [User Script]")), 0, 1);
    lg->addWidget(new QLabel(QStringLiteral("5. QSAVE (Optional)")), 1, 1, Qt::AlignTop);
    lg->addWidget(flowLabel(QStringLiteral("6. PostUserScript")), 0, 2);
    // Two rows high, so that it reaches down beside the PreUserScript box.
    lg->addWidget(m_ui.postScriptEdit, 1, 2, 2, 1);
    g->addWidget(loop, 2, 0, 1, 2);

    auto* buttons = new QHBoxLayout;
    m_ui.sdiTemplateButton = button("sdiTemplateButton", QStringLiteral("Use SDI on/off"));
    m_ui.closeTemplateButton = button("closeTemplateButton", QStringLiteral("Use _CLOSE"));
    m_ui.clearCommandBoxesButton = button("clearCommandBoxesButton", QStringLiteral("Clear"));
    m_ui.largerEditorButton = button("largerEditorButton", QStringLiteral("Larger Editor"));
    buttons->addWidget(m_ui.sdiTemplateButton);
    buttons->addWidget(m_ui.closeTemplateButton);
    buttons->addWidget(m_ui.clearCommandBoxesButton);
    buttons->addStretch(1);
    buttons->addWidget(m_ui.largerEditorButton);
    g->addLayout(buttons, 3, 0, 1, 2);

    connect(m_ui.sdiTemplateButton, &QPushButton::clicked, this, &CommandBoxesPage::applySdiTemplate);
    connect(m_ui.closeTemplateButton, &QPushButton::clicked, this, &CommandBoxesPage::applyCloseTemplate);
    connect(m_ui.clearCommandBoxesButton, &QPushButton::clicked, this, &CommandBoxesPage::clearCommandBoxes);
    connect(m_ui.largerEditorButton, &QPushButton::clicked, this, &CommandBoxesPage::largerEditorRequested);
}

scripts::CommandBlocks CommandBoxesPage::blocks() const {
    // The fields are filled by position. All four are texts, so a changed order in the struct
    // would still compile and put commands at the wrong stage of the batch.
    return scripts::CommandBlocks{ui::boxText(m_ui.preBatchEdit), ui::boxText(m_ui.preScriptEdit),
                                  ui::boxText(m_ui.postScriptEdit), ui::boxText(m_ui.postBatchEdit)};
}

void CommandBoxesPage::setBlocks(const scripts::CommandBlocks& b) {
    m_ui.preBatchEdit->setPlainText(b.preBatch);
    m_ui.preScriptEdit->setPlainText(b.preScript);
    m_ui.postScriptEdit->setPlainText(b.postScript);
    m_ui.postBatchEdit->setPlainText(b.postBatch);
}

static bool confirmTemplate(platform::Dialogs& dialogs, const QString& text) {
    // Only Yes goes ahead; closing the question or any other answer leaves the boxes as they are.
    return dialogs.ask(text, QStringLiteral("Warning!"), platform::Buttons::YesNo, platform::Icon::Warning) ==
           platform::Answer::Yes;
}

static const QString kTemplateQuestion = QStringLiteral(
    "By continuing, your SETTINGS tab information will be changed to a default setting.\r\n\r\nContinue?");

// Sets all four boxes, so nothing typed before remains. The question comes first because setting
// or clearing a box's text also drops its undo history.
void CommandBoxesPage::applySdiTemplate() {
    if (!confirmTemplate(*m_services.dialogs, kTemplateQuestion))
        return;
    m_ui.preBatchEdit->setPlainText(QStringLiteral("_SDI 1"));
    m_ui.preScriptEdit->clear();
    m_ui.postScriptEdit->clear();
    m_ui.postBatchEdit->setPlainText(QStringLiteral("_SDI 0"));
}

// The command to close goes into the box that runs after the user script on every drawing. Both
// batch boxes are emptied, and the PreUserScript box isn't touched.
void CommandBoxesPage::applyCloseTemplate() {
    if (!confirmTemplate(*m_services.dialogs, kTemplateQuestion))
        return;
    m_ui.preBatchEdit->clear();
    m_ui.postScriptEdit->setPlainText(QStringLiteral("_CLOSE"));
    m_ui.postBatchEdit->clear();
}

void CommandBoxesPage::clearCommandBoxes() {
    if (!confirmTemplate(*m_services.dialogs,
                         QStringLiteral("Are you sure you want to clear the PREBATCH COMMAND, PREUSERSCRIPT, "
                                        "POSTUSERSCRIPT and POSTBATCH Command boxes.")))
        return;
    // Goes over the same four boxes that the question names; a box added to the page belongs in
    // both places.
    for (QPlainTextEdit* box : {m_ui.preBatchEdit, m_ui.preScriptEdit, m_ui.postScriptEdit, m_ui.postBatchEdit})
        box->clear();
}

} // namespace app
