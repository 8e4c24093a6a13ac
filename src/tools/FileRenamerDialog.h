#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace platform {
class Dialogs;
}

namespace tools {
class RenameDisk;
class UpDown;
class EditProposedNameDialog;

// "File Renamer": the queued files' names ("Before"), the names a rule proposes ("After") and
// "&Finalize It!", which renames the files on disk. Opened modally once per use; the main window
// rebuilds its queue from rebuiltQueue() when it closes.
class FileRenamerDialog : public QDialog {
    Q_OBJECT

public:
    FileRenamerDialog(platform::Dialogs& dialogs, RenameDisk& disk, QWidget* parent = nullptr);

    // The load: tells the user when the verification found no problem file (reportEmpty), then
    // lists the queue entries and their names.
    void loadQueue(const QStringList& queue, bool reportEmpty);

    // The queue as the window leaves it: each entry's folder joined to its name in "Before".
    QStringList rebuiltQueue() const;

    QTabWidget* rulesTabs = nullptr;
    QListWidget* queueEntriesList = nullptr; // hidden: the queue entries as they were at loading
    QListWidget* beforeList = nullptr;       // "Before"
    QListWidget* afterList = nullptr;        // "After"

    QLineEdit* renumberStartEdit = nullptr;
    QLineEdit* renumberStepEdit = nullptr;
    QLineEdit* renumberDigitsEdit = nullptr;
    UpDown* renumberDigitsUpDown = nullptr;
    QRadioButton* renumberOverwriteRadio = nullptr;
    QRadioButton* renumberAppendRadio = nullptr;
    QPushButton* renumberPreviewButton = nullptr;

    QLineEdit* replaceFirstCountEdit = nullptr;
    UpDown* replaceFirstCountUpDown = nullptr;
    QLineEdit* replaceFirstWithEdit = nullptr;
    QPushButton* replaceFirstPreviewButton = nullptr;

    QLineEdit* insertTextEdit = nullptr;
    QLineEdit* insertAtEdit = nullptr;
    UpDown* insertAtUpDown = nullptr;
    QPushButton* insertPreviewButton = nullptr;

    QLineEdit* appendTextEdit = nullptr;
    QPushButton* appendPreviewButton = nullptr;

    QRadioButton* padStartRadio = nullptr;
    QRadioButton* padEndRadio = nullptr;
    QLineEdit* padCharEdit = nullptr;
    QPushButton* padPreviewButton = nullptr;

    QLineEdit* replacerFindEdit = nullptr;
    QLineEdit* replacerWithEdit = nullptr;
    QPushButton* replacerPreviewButton = nullptr;
    QPushButton* compoundButton = nullptr;

    QPushButton* clearPreviewButton = nullptr;
    QPushButton* finalizeButton = nullptr; // "&Finalize It!"

    // " Manual Edit", once a double-click on "After" has opened it.
    EditProposedNameDialog* manualEditWindow() const { return m_manualEdit; }

private:
    QWidget* buildRenumber();
    QWidget* buildReplaceFirst();
    QWidget* buildInsert();
    QWidget* buildAppend();
    QWidget* buildPad();
    QWidget* buildReplacer();

    QStringList names(const QListWidget* list) const;
    QString folderOf(int row) const;
    void setBefore(const QStringList& names);
    void setAfter(const QStringList& names);
    // Shows a preview and enables what it allows.
    void showPreview(const QStringList& names, bool complete);

    void previewRenumbering();
    void previewReplacingFirst();
    void previewInserting();
    void previewAppending();
    void previewPadding();
    void previewReplacing();
    void replaceInProposedNames();
    void clearPreview();
    void finalizeRenames();
    void editProposedName(int row);
    void checkPadCharEdit();
    void resetRuleChoice(int tab);
    void syncScroll(QListWidget* from, int value);

    platform::Dialogs& m_dialogs;
    RenameDisk& m_disk;
    EditProposedNameDialog* m_manualEdit = nullptr;
    bool m_syncing = false;
};

} // namespace tools
