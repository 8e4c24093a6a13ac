#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace platform {
class Dialogs;
}

namespace queue {

// "Rename FileList": the old name (read-only) and the new one for a list of the file-list window.
class RenameFileListDialog : public QDialog {
    Q_OBJECT

public:
    explicit RenameFileListDialog(platform::Dialogs& dialogs, QWidget* parent = nullptr);

    // Both boxes get the list's file name; folder is where it lies.
    void setList(const QString& folder, const QString& fileName);

    QLineEdit* oldNameEdit = nullptr;
    QLineEdit* newNameEdit = nullptr;
    QPushButton* okButton = nullptr;

Q_SIGNALS:
    // The list was renamed (the dialog hides right after).
    void renamed();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void renameList();

    platform::Dialogs& m_dialogs;
    QString m_folder;
};

} // namespace queue
