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

    ui::DriveList* driveList = nullptr;
    ui::FolderList* folderList = nullptr;
    QLineEdit* outputNameEdit = nullptr;
    QPlainTextEdit* explanationEdit = nullptr;
    QPushButton* combineButton = nullptr; // "&Go"

private:
    void driveChanged(const QString& drive);
    void combineQueue();

    platform::Dialogs& m_dialogs;
    platform::Shell& m_shell;
    QStringList m_queue;
};

} // namespace tools
