#pragma once

#include <QDialog>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace platform {
class Dialogs;
class Shell;
} // namespace platform

namespace batch {

// " Create Script in Another Location": writes one batch script into a chosen folder under a
// chosen name, leaving the normal output path as it was.
class CreateScriptElsewhereDialog : public QDialog {
    Q_OBJECT

public:
    // Runs the composer writing target instead of the usual batch script path for this one run (see
    // composeInAnotherLocation); false when the run was abandoned.
    using ComposeFn = std::function<bool(const QString& target)>;

    CreateScriptElsewhereDialog(platform::Dialogs& dialogs, platform::Shell& shell, QString supportContact,
                                ComposeFn compose, QWidget* parent = nullptr);

    // Shows the dialog modally, its lists on folder (the folder the main window's drawing file
    // selector shows).
    void showModal(const QString& folder);

    // The folder the lists show.
    QString folder() const { return m_folder; }
    void setFolder(const QString& folder);

    // Plain stand-ins for the drive, folder and file lists of the file selector.
    QComboBox* driveCombo = nullptr;
    QLabel* folderLabel = nullptr;
    QListWidget* folderList = nullptr;
    QLineEdit* patternEdit = nullptr;
    QListWidget* fileList = nullptr;
    QLineEdit* fileNameEdit = nullptr;
    QPushButton* createButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* deleteButton = nullptr;

private:
    void setDrive(const QString& drive);
    void refreshFolders();
    void refreshFiles();
    void openFile(QListWidgetItem* item);
    void enterFolder(QListWidgetItem* item);
    void deleteSelectedFile();
    void createScript();
    QString selectedFile() const;

    platform::Dialogs& m_dialogs;
    platform::Shell& m_shell;
    QString m_supportContact;
    ComposeFn m_compose;
    QString m_folder;
};

} // namespace batch
