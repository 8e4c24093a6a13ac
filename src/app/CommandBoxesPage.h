#pragma once

#include "base/Services.h"

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

namespace scripts {
struct CommandBlocks;
}

namespace app {

// The settings tab: the four command boxes of the batch script (before the batch, before and
// after the user script on every drawing, after the batch), the flow they take part in, and the
// templates that fill them.
class CommandBoxesPage : public QWidget {
    Q_OBJECT

public:
    explicit CommandBoxesPage(const base::Services& services, QWidget* parent = nullptr);

    // The four boxes, their lines joined by CR LF.
    scripts::CommandBlocks blocks() const;
    void setBlocks(const scripts::CommandBlocks& blocks);

signals:
    // "Larger Editor".
    void largerEditorRequested();

private:
    void applySdiTemplate();
    void applyCloseTemplate();
    void clearCommandBoxes();

    base::Services m_services;
    // The controls, each with its name as its object name.
    struct Ui {
        QPlainTextEdit* preBatchEdit = nullptr;
        QPlainTextEdit* preScriptEdit = nullptr;
        QPlainTextEdit* postScriptEdit = nullptr;
        QPlainTextEdit* postBatchEdit = nullptr;
        QPushButton* sdiTemplateButton = nullptr;
        QPushButton* closeTemplateButton = nullptr;
        QPushButton* clearCommandBoxesButton = nullptr;
        QPushButton* largerEditorButton = nullptr;
    } m_ui;
};

} // namespace app
