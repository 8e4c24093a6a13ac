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
    // Brings the queue's view, counts and buttons up to date after setQueueEntries.
    virtual void refreshQueue() = 0;
    // The main window's stop flag of the version scan: set, it stops the scan.
    virtual bool& versionScanStop() = 0;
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

    // "&Start", "Stop", "C&lear", "&Copy list to Queue": what the buttons do.
    void startScan();
    void stopScan();
    void clearFound();
    void copyToQueue();

    ui::DriveList* driveList = nullptr;
    ui::FolderList* folderList = nullptr;
    QCheckBox* r12CheckBox = nullptr;
    QCheckBox* r13CheckBox = nullptr;
    QCheckBox* r14CheckBox = nullptr;
    QCheckBox* r2000CheckBox = nullptr;
    QCheckBox* r2004CheckBox = nullptr;
    QCheckBox* r2007CheckBox = nullptr;
    QCheckBox* r2010CheckBox = nullptr;
    QPushButton* startButton = nullptr;
    QPushButton* stopButton = nullptr;
    QLabel* statusLabel = nullptr;
    QListWidget* foundList = nullptr;
    QListWidget* problemFilesList = nullptr;
    QPushButton* clearButton = nullptr;
    QPushButton* copyToQueueButton = nullptr;
    QCheckBox* appendToQueueCheckBox = nullptr;
    QPushButton* closeButton = nullptr;

    bool scanning() const { return m_scanning; }

public slots:
    void reject() override;

private:
    void updateStartButton();
    void driveChanged();
    void setScanning(bool on);
    QList<QCheckBox*> releaseBoxes() const;

    DwgRevScanHost& m_host;
    bool m_scanning = false;
    bool m_placed = false;
};

} // namespace queue
