#pragma once

#include <QDialog>
#include <QString>
#include <functional>

class QGroupBox;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace platform {
class Dialogs;
}
namespace ui {
class DriveList;
class FileList;
class FolderList;
} // namespace ui

namespace scripts {

// "Script Browser": scripts of any folder previewed, the scripts below a folder listed, and the
// preview copied into the main window (copied). Shown modally and only hidden afterwards, so it
// keeps its folder, its list of found scripts and its preview for the rest of the run.
class ScriptBrowserDialog : public QDialog {
    Q_OBJECT

public:
    // userScript: the main window's user script, asked before a copy would overwrite it.
    ScriptBrowserDialog(platform::Dialogs& dialogs, std::function<QString()> userScript, QWidget* parent = nullptr);

    // Shows the drive and folder (the main window's "&Browse" hands over its file selector's).
    void setFolder(const QString& drive, const QString& folder);

    QGroupBox* scriptSelectorGroup = nullptr; // "Script File Selector"
    ui::DriveList* driveList = nullptr;
    ui::FolderList* folderList = nullptr;
    ui::FileList* scriptFileList = nullptr;
    QPlainTextEdit* previewEdit = nullptr;
    QListWidget* foundScriptsList = nullptr;
    QPushButton* listScriptsBelowButton = nullptr;
    QPushButton* copyToMainButton = nullptr;

Q_SIGNALS:
    // The preview as the new user script (CR LF line ends) and its script name.
    void copied(const QString& script, const QString& name);

private:
    void driveChanged();
    void previewPickedFile();
    void previewFoundScript();
    void preview(const QString& path);
    void listScriptsBelow();
    void copyToMainWindow();

    platform::Dialogs& m_dialogs;
    std::function<QString()> m_userScript;
    QString m_previewed; // the file the preview was last read from
};

} // namespace scripts
