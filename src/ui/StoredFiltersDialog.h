#pragma once

#include "base/AppDirs.h"
#include "base/StoredFilterList.h"

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace platform {
class SettingsStore;
}

namespace ui {

// What the stored-filter windows of the file selector and the script lists share: a sorted list of
// stored filters, a text box, "&Remove", "&Add" and a box that switches between the shared and the
// personal list. Every change is saved at once. A double-click hands a filter on (filterChosen)
// and hides the window, which keeps its state for the next opening.
class StoredFiltersDialog : public QDialog {
    Q_OBJECT

public:
    struct Setup {
        QString objectName;
        QString caption;
        base::StoredFilterFiles files;
        QString personalCaption;  // the caption of the box that shows the personal list
        bool multiSelect = false; // "&Remove" takes every selected filter
    };

    StoredFiltersDialog(const Setup& setup, platform::SettingsStore& store, base::AppDirs dirs, QString login,
                        QWidget* parent = nullptr);

    void setFilterText(const QString& text);
    // The file the list comes from now.
    QString file() const;

    QListWidget* filterList = nullptr;
    QLineEdit* filterEdit = nullptr; // the filter to add, or the one last clicked
    QPushButton* removeButton = nullptr;
    QPushButton* addButton = nullptr;
    QCheckBox* personalCheckBox = nullptr;

Q_SIGNALS:
    void filterChosen(const QString& filter);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void reload();
    void save();
    void updateButtons();
    void add();
    void remove();

    platform::SettingsStore& m_store;
    base::AppDirs m_dirs;
    QString m_login;
    base::StoredFilterFiles m_files;
    QStringList m_filters;
};

} // namespace ui
