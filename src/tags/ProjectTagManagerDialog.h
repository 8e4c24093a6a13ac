#pragma once

#include "base/Services.h"
#include "ui/PickList.h"

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace tags {
class ProjectsFolderDialog;

// " Project Tag Manager": the projects of DATA, active (".PRJ") and inactive (".PRX"), each with
// its associated path and forty values; "&Done" writes the index of the active ones that the
// batch run substitutes from. Created once and only hidden afterwards.
class ProjectTagManagerDialog : public QDialog {
    Q_OBJECT

public:
    // selectorFolder gives the main window's drawing file selector folder, where "&Browse" starts
    // the first time.
    ProjectTagManagerDialog(const base::Services& services, const QString& supportContact,
                            std::function<QString()> selectorFolder, QWidget* parent = nullptr);

    // Reads both lists afresh and shows the window modally.
    void showManager();

    // An edit of the path, a value or the name since the project was loaded or saved.
    bool changed() const { return m_changed; }

    QTabWidget* projectListTabs = nullptr; // "Active", "Inactive"
    ui::PickList* activeProjectsList = nullptr;
    ui::PickList* inactiveProjectsList = nullptr;
    QLineEdit* projectNameEdit = nullptr;
    QPushButton* saveProjectButton = nullptr;
    QPushButton* deleteProjectButton = nullptr;
    QPushButton* toggleActiveButton = nullptr;
    QLineEdit* pathEdit = nullptr;
    QPushButton* browsePathButton = nullptr;
    QLabel* wildcardsLabel = nullptr;
    QTabWidget* tagTabs = nullptr; // "Tags 1-10" to "Tags 31-40"
    QLineEdit* tagEdits[40] = {};
    QPushButton* clearTagsButton = nullptr;
    QPushButton* doneButton = nullptr;

    // The folder window, once "&Browse" has opened it.
    ProjectsFolderDialog* folderWindow() const { return m_folders; }

private:
    QWidget* buildProjects();
    QWidget* buildPath();
    QWidget* buildTags();

    void loadPickedProject(QListWidget* list, int row);
    void switchProjectTab(int tab);
    void projectNameEdited();
    void saveShownProject();
    void deleteShownProject();
    void toggleSelectedProjectActive();
    void clearProjectTags();
    void writeIndexAndClose();
    void browseForPath();

    bool inactiveTab() const;
    QStringList values() const;
    void markChanged();
    // Both lists read again, nothing selected.
    void refreshLists();
    void fillList(QListWidget* list, bool inactive);

    base::Services m_services;
    QString m_supportContact;
    std::function<QString()> m_selectorFolder;
    ProjectsFolderDialog* m_folders = nullptr;
    bool m_changed = false;
    bool m_quiet = false; // the window itself is filling its controls
};

} // namespace tags
