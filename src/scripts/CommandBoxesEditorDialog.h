#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace scripts {

// The four command blocks of a batch script, in the order they run.
struct CommandBlocks {
    QString preBatch;
    QString preScript;
    QString postScript;
    QString postBatch;
    bool operator==(const CommandBlocks&) const = default;
};

// " Batch Script Settings": the main window's four command boxes shown large, between the steps of
// the batch flow. The texts come in each time the window is shown; "&Ok" hands them back.
class CommandBoxesEditorDialog : public QDialog {
    Q_OBJECT

public:
    explicit CommandBoxesEditorDialog(std::function<CommandBlocks()> current, QWidget* parent = nullptr);

    CommandBlocks blocks() const;

    QPlainTextEdit* preBatchEdit = nullptr;
    QPlainTextEdit* preScriptEdit = nullptr;
    QPlainTextEdit* postScriptEdit = nullptr;
    QPlainTextEdit* postBatchEdit = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;

signals:
    void blocksAccepted(const scripts::CommandBlocks& blocks);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void copyIn();

    std::function<CommandBlocks()> m_current;
};

} // namespace scripts
