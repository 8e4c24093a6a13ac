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

    QTabWidget* SSTabProjMode = nullptr; // "Active", "Inactive"
    ui::PickList* ProjectList = nullptr;
    ui::PickList* ProjectInactiveList = nullptr;
    QLineEdit* tbProjectName = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdProjMode = nullptr;
    QLineEdit* tbPath = nullptr;
    QPushButton* cmdBrowse = nullptr;
    QLabel* lblWildcards = nullptr;
    QTabWidget* SSTabTags = nullptr; // "Tags 1-10" to "Tags 31-40"
    QLineEdit* tbPD1[40] = {};
    QPushButton* cmdClear = nullptr;
    QPushButton* cmdClose = nullptr;

    // The folder window, once "&Browse" has opened it.
    ProjectsFolderDialog* folderWindow() const { return m_folders; }

private:
    QWidget* buildProjects();
    QWidget* buildPath();
    QWidget* buildTags();

    void manageProjectLists(QListWidget* list, int row);
    void SSTabProjMode_Click(int tab);
    void tbProjectName_Change();
    void cmdSave_Click();
    void cmdDelete_Click();
    void cmdProjMode_Click();
    void cmdClear_Click();
    void cmdClose_Click();
    void cmdBrowse_Click();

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
