#pragma once

#include "base/Services.h"
#include "base/Settings.h"

#include <QStringList>
#include <QWidget>

class QListView;
class QPushButton;
class QStringListModel;

namespace queue {
enum class CopyItem;
struct QueueRefresh;
} // namespace queue

namespace app {

class QueueContextMenu;
class RunOptionsGroup;

// The queue: the drawings the batch script works through, in order, with the buttons beside it
// (adding from the file selector, removing, the file lists, the run options, the preview) and
// its popup menu. What concerns the queue alone is done here; the rest is asked of the main
// window through signals.
class QueuePanel : public QWidget {
    Q_OBJECT

public:
    QueuePanel(const base::Services& services, const QString& supportContact, base::Settings& settings,
               QWidget* parent = nullptr);

    // The entries, in order.
    QStringList entries() const;
    void setEntries(const QStringList& entries);
    void appendEntries(const QStringList& entries);
    int count() const;
    // Indices of the selected entries, ascending.
    QList<int> selectedRows() const;
    void setSelectedRows(const QList<int>& rows);
    int focusedRow() const;
    // The entry with the focus; empty when none has it.
    QString focusedEntry() const;

    // Adds the named files of folder.
    void addFiles(const QString& folder, const QStringList& names);
    void sort(base::SortKind kind, bool showStatus);
    // The automatic sort after drawings were added.
    void autoSort(base::SortKind kind);
    // Opens the selected drawings, the programs starting in the root of workingFolder.
    void openSelected(const QString& workingFolder);

    RunOptionsGroup* runOptions() const { return m_ui.runOptionsGroup; }
    void applyRefresh(const queue::QueueRefresh& r);
    void setAddAllEnabled(bool on);
    void setAddSelectedEnabled(bool on);
    // A run has cleared the selection: what needs one is disabled.
    void disableSelectionActions();
    // What a loaded file list makes usable at once, before the next refresh.
    void enableForLoadedList();
    // A loaded file list is named on the file lists button and in the queue's tool tip until the
    // queue changes otherwise.
    void markLoadedList(const QString& listFileName);
    void clearLoadedListMark();

signals:
    // The controls that follow the queue are to be brought in step with it.
    void refreshRequested();
    // A click on an entry.
    void entryClicked();
    // A sort's progress for the status line, to be shown at once.
    void statusMessage(const QString& text);
    // Files, folders or lists of paths dropped on the queue.
    void filesDropped(const QStringList& paths);
    void addAllRequested();
    void addFolderTreeRequested();
    void addSelectedRequested();
    void fileListsRequested();
    void previewToggleRequested();
    // A double click, Enter or the popup's Open.
    void openRequested();
    void reportDwgVersionsRequested();
    void goToFolderRequested();
    void verifyFilesRequested();
    void removeDuplicatesRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildButtonColumn();
    void wireContextMenu();
    void showContextMenu(const QPoint& pos);
    void removeSelectedFromQueue();
    void removeUnselectedFromQueue();
    void clearQueue();
    void changeCase(bool upper);
    void moveFocused(int delta);
    void changeTextSize(double delta);
    void copyToClipboard(queue::CopyItem which);
    void skipPastSelected();
    void exploreEntryFolder();
    bool dropOnQueue(QEvent* event);

    base::Services m_services;
    QString m_supportContact;
    base::Settings& m_settings;
    QStringListModel* m_model = nullptr;
    // The controls, each with its name as its object name.
    struct Ui {
        QPushButton* addAllButton = nullptr;
        QPushButton* addFolderTreeButton = nullptr;
        QPushButton* addSelectedButton = nullptr;
        QPushButton* removeSelectedButton = nullptr;
        QPushButton* clearQueueButton = nullptr;
        QPushButton* fileListsButton = nullptr;
        RunOptionsGroup* runOptionsGroup = nullptr;
        QPushButton* previewButton = nullptr;
        QListView* queueView = nullptr;
        QueueContextMenu* queueContextMenu = nullptr;
    } m_ui;
};

} // namespace app
