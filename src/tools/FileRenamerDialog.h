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
    void Form_Load(const QStringList& queue, bool reportEmpty);

    // The queue as the window leaves it: each entry's folder joined to its name in "Before".
    QStringList rebuiltQueue() const;

    QTabWidget* tabRules = nullptr;
    QListWidget* lstMainList = nullptr;    // hidden: the queue entries as they were at loading
    QListWidget* lstSource = nullptr;      // "Before"
    QListWidget* lstDestination = nullptr; // "After"

    QLineEdit* tbStartAt = nullptr;
    QLineEdit* tbStep = nullptr;
    QLineEdit* tbRenumberDigits = nullptr;
    UpDown* vsRenumberPad = nullptr;
    QRadioButton* optOverwrite = nullptr;
    QRadioButton* optAppend = nullptr;
    QPushButton* cmdRenumberPreview = nullptr;

    QLineEdit* tbReplaceChar = nullptr;
    UpDown* vsReplaceChar = nullptr;
    QLineEdit* tbReplaceWith = nullptr;
    QPushButton* cmdReplaceFirstPreview = nullptr;

    QLineEdit* tbInsertText = nullptr;
    QLineEdit* tbInsertAtChar = nullptr;
    UpDown* vsInsertAtChar = nullptr;
    QPushButton* cmdInsertPreview = nullptr;

    QLineEdit* tbAppend = nullptr;
    QPushButton* cmdAppendPreview = nullptr;

    QRadioButton* optPadFromStart = nullptr;
    QRadioButton* optPadFromEnd = nullptr;
    QLineEdit* tbPadChar = nullptr;
    QPushButton* cmdPadPreview = nullptr;

    QLineEdit* tbReplace2Replace = nullptr;
    QLineEdit* tbReplace2ReplaceWith = nullptr;
    QPushButton* cmdReplacerPreview = nullptr;
    QPushButton* cmdCompound = nullptr;

    QPushButton* cmdClear = nullptr;
    QPushButton* cmdDoIt = nullptr; // "&Finalize It!"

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

    void cmdRenumberPreview_Click();
    void cmdReplaceFirstPreview_Click();
    void cmdInsertPreview_Click();
    void cmdAppendPreview_Click();
    void cmdPadPreview_Click();
    void cmdReplacerPreview_Click();
    void cmdCompound_Click();
    void cmdClear_Click();
    void cmdDoIt_Click();
    void lstDestination_DblClick(int row);
    void tbPadChar_Change();
    void tabRules_Click(int tab);
    void syncScroll(QListWidget* from, int value);

    platform::Dialogs& m_dialogs;
    RenameDisk& m_disk;
    EditProposedNameDialog* m_manualEdit = nullptr;
    bool m_syncing = false;
};

} // namespace tools
