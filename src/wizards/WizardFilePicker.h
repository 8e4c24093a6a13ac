#pragma once

#include <QDialog>

class QPushButton;

namespace platform {
class Dialogs;
}
namespace ui {
class DriveList;
class FileList;
class FolderList;
} // namespace ui

namespace wizards {

// What the wizards' file pickers share: a drive list, a folder list and a file list of one
// pattern, a button that takes the picked file (the default button, enabled only while a file it
// takes is picked) and "&Cancel", which hides the window. The window is made once and only
// hidden, so it reopens where it was left.
class WizardFilePicker : public QDialog {
    Q_OBJECT

public:
    ~WizardFilePicker() override;

    // Modal; a window that is up already stays as it is.
    void showModal();
    // The lists show folder (and its drive); false, and nothing changes, when it is no folder.
    bool setFolder(const QString& folder);
    // The file picked in the file list (empty when none).
    QString pickedName() const;

    ui::DriveList* driveList = nullptr;
    ui::FolderList* folderList = nullptr;
    ui::FileList* fileList = nullptr;
    QPushButton* cancelButton = nullptr;

protected:
    struct Look {
        const char* objectName;
        QString caption;
        QString pattern;       // of the file list
        const char* takeName;  // the take button's object name
        QString takeCaption;   // and its caption
        QString notResponding; // said when a drive does not answer; empty: nothing is said
    };
    // dialogs: where the not-responding message goes (may be null when look says nothing).
    WizardFilePicker(const Look& look, platform::Dialogs* dialogs, QWidget* parent);

    // Whether the take button takes this file name.
    virtual bool takes(const QString& fileName) const = 0;
    // The take button's click, with the folder and the file picked.
    virtual void take(const QString& folder, const QString& fileName) = 0;

    QPushButton* m_take = nullptr;

private:
    void driveChanged(const QString& drive);
    void folderChanged();
    void filePicked();
    void takePickedFile();

    platform::Dialogs* m_dialogs;
    QString m_notResponding;
};

} // namespace wizards
