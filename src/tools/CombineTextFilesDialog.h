#pragma once

#include <QDialog>
#include <QStringList>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace platform {
class Dialogs;
class Shell;
} // namespace platform
namespace ui {
class DriveList;
class FolderList;
} // namespace ui

namespace tools {

// "Combine Text Files": the folder and name of the output file, and "&Go", which joins every
// queued file into it. Created once and only hidden afterwards, so the name typed stays.
class CombineTextFilesDialog : public QDialog {
    Q_OBJECT

public:
    CombineTextFilesDialog(platform::Dialogs& dialogs, platform::Shell& shell, QWidget* parent = nullptr);

    // Shows the window modally over queue, starting in folder (the drawing file selector's).
    void showFor(const QStringList& queue, const QString& folder);

    ui::DriveList* Drive1 = nullptr;
    ui::FolderList* Dir1 = nullptr;
    QLineEdit* tbFileName = nullptr;
    QPlainTextEdit* txtInfo = nullptr;
    QPushButton* cmdCombine = nullptr; // "&Go"

private:
    void Drive1_Change(const QString& drive);
    void cmdCombine_Click();

    platform::Dialogs& m_dialogs;
    platform::Shell& m_shell;
    QStringList m_queue;
};

} // namespace tools
