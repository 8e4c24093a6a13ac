#pragma once

#include "app/AppDirs.h"

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace ui {
class SettingsStore;
}

namespace queue {

// " Manage Filters": the stored file-selector filters, shared or personal. A double-click hands a
// filter to the file selector.
class frmDWGFilter : public QDialog {
    Q_OBJECT

public:
    frmDWGFilter(ui::SettingsStore& store, app::AppDirs dirs, QString login, QWidget* parent = nullptr);
    void setFilterText(const QString& text);

    QListWidget* List1 = nullptr;
    QLineEdit* tbDWGFilter = nullptr;
    QPushButton* cmdRemove = nullptr;
    QPushButton* cmdAdd = nullptr;
    QCheckBox* chkPersonalSettings = nullptr;

Q_SIGNALS:
    void filterChosen(const QString& filter);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QString file() const;
    void reload();
    void save();
    void updateButtons();
    void add();
    void remove();

    ui::SettingsStore& m_store;
    app::AppDirs m_dirs;
    QString m_login;
    QStringList m_filters;
};

} // namespace queue
