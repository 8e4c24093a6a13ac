#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace platform {
class Dialogs;
}

namespace scripts {

// "Brixondel Command Capture": AutoCAD command history taken from the clipboard on the left, the
// captured script lines on the right; the paste button hands them to the main window's user
// script (pasted) and hides the window.
class CommandCaptureDialog : public QDialog {
    Q_OBJECT

public:
    // workFile: the file the input goes through on its way to the capture (temp.tmp in the
    // application directory). instructions: what the input box shows at first and after "&Clear".
    CommandCaptureDialog(platform::Dialogs& dialogs, QString workFile, const QString& instructions,
                         QWidget* parent = nullptr);

    // What the main window does once the modal window is gone: the next opening starts with an
    // empty output and has to take the clipboard again.
    void resetAfterUse();

    QLabel* historyLabel = nullptr;
    QPlainTextEdit* historyEdit = nullptr;
    QLabel* capturedLabel = nullptr;
    QPlainTextEdit* capturedEdit = nullptr;
    QPushButton* clearButton = nullptr;
    QPushButton* pasteFromClipboardButton = nullptr;
    QPushButton* captureButton = nullptr;
    QPushButton* pasteToMainButton = nullptr;

Q_SIGNALS:
    void pasted(const QString& script);

private:
    void clearCapture();
    void pasteFromClipboard();
    void captureCommands();
    void pasteToMainWindow();

    platform::Dialogs& m_dialogs;
    QString m_workFile;
    QString m_instructions;
};

} // namespace scripts
