#pragma once

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace platform {
class Dialogs;
}
namespace ui {
class DriveList;
class FolderList;
} // namespace ui

namespace queue {

// What the version scan needs of the main window.
class DwgRevScanHost {
public:
    virtual ~DwgRevScanHost() = default;
    virtual platform::Dialogs& dialogs() = 0;
    // The drawing file selector's drive and folder.
    virtual QString selectorDrive() const = 0;
    virtual QString selectorFolder() const = 0;
    virtual QStringList queueEntries() const = 0;
    virtual void setQueueEntries(const QStringList& entries) = 0;
    // The queue refresh (subUpdate_Queue).
    virtual void refreshQueue() = 0;
    // The main window's stop flag of the version scan: -1 stops it.
    virtual qint16& StopNow() = 0;
};

// " Find files by DWG Version": searches a folder tree for the drawings saved by the checked
// releases and copies the paths found into the queue. Made once, on first use, and hidden by
// "C&lose", so its lists stay between uses.
class FindByDwgVersionDialog : public QDialog {
    Q_OBJECT

public:
    explicit FindByDwgVersionDialog(DwgRevScanHost& host, QWidget* parent = nullptr);

    // Modal over the main window; centred on the screen the first time.
    void showModal();

    // "&Start", "Stop", "C&lear", "&Copy list to Queue" (also reached by their buttons).
    void cmdStart_Click();
    void cmdStop_Click();
    void cmdClear_Click();
    void cmdCopyToQueue_Click();

    ui::DriveList* Drive1 = nullptr;
    ui::FolderList* Dir1 = nullptr;
    QCheckBox* chkR12 = nullptr;
    QCheckBox* chkR13 = nullptr;
    QCheckBox* chkR14 = nullptr;
    QCheckBox* chkR2000 = nullptr;
    QCheckBox* chkR2004 = nullptr;
    QCheckBox* chkR2007 = nullptr;
    QCheckBox* chkR2010 = nullptr;
    QPushButton* cmdStart = nullptr;
    QPushButton* cmdStop = nullptr;
    QLabel* lblStatus = nullptr;
    QListWidget* List1 = nullptr;
    QListWidget* lstProblemFiles = nullptr;
    QPushButton* cmdClear = nullptr;
    QPushButton* cmdCopyToQueue = nullptr;
    QCheckBox* chkAppend = nullptr;
    QPushButton* cmdClose = nullptr;

    bool scanning() const { return m_scanning; }

public slots:
    void reject() override;

private:
    void releaseBox_Click();
    void Drive1_Change();
    void setScanning(bool on);
    QList<QCheckBox*> releaseBoxes() const;

    DwgRevScanHost& m_host;
    bool m_scanning = false;
    bool m_placed = false;
};

} // namespace queue
