#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace ui {
class DriveList;
class FileList;
class FolderList;
} // namespace ui

namespace options {
class OptionsHost;

// What the small path pickers of the options window share: a drive list, a folder list and, where
// a file is picked, a file list; "&Ok", "&Cancel" and, where wanted, "&Explorer". A picker is
// created at its first use and afterwards only hidden, so it reopens where it was left.
class PathPickerDialog : public QDialog {
    Q_OBJECT

public:
    enum Part { FolderOnly = 0, WithFiles = 1, WithExplorer = 2 };
    Q_DECLARE_FLAGS(Parts, Part)

    // filePattern: the file list's pattern (WithFiles only).
    PathPickerDialog(OptionsHost& host, const QString& caption, Parts parts, const QString& filePattern,
                     QWidget* parent);

    // Modal over the options window: centred on centreOn (the screen when null) the first time,
    // afterwards where it was left.
    void showPicker(QWidget* centreOn = nullptr);

    ui::DriveList* driveList = nullptr;
    ui::FolderList* folderList = nullptr;
    ui::FileList* fileList = nullptr; // WithFiles only
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* explorerButton = nullptr; // WithExplorer only

protected:
    // The OK button: the picked path goes where the picker was opened for.
    virtual void takePath() = 0;
    // A new folder in the folder list (the file list has followed already).
    virtual void folderChanged() {}

    // Moves the lists to drive, as a pick in the drive list does; a drive that does not answer
    // says so and the lists go back to the system drive.
    void moveToDrive(const QString& drive);
    // A note above the lists.
    void addNote(QLabel* note);
    OptionsHost& host() const { return m_host; }

private:
    void refreshForFolder();
    void exploreFolder();

    OptionsHost& m_host;
    QVBoxLayout* m_layout = nullptr;
    bool m_placed = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(PathPickerDialog::Parts)

} // namespace options
