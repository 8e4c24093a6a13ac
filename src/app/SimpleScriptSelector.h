#pragma once

#include <QGroupBox>

class QLineEdit;
class QPushButton;

namespace ui {
class FileList;
}

namespace app {

// "Script Selector": in simple mode it stands where the tabs are. The user picks a prepared script
// from a list that a filter narrows, and runs it; there is nothing to type or save.
class SimpleScriptSelector : public QGroupBox {
    Q_OBJECT

public:
    explicit SimpleScriptSelector(QWidget* parent = nullptr);

    // Lists the scripts of folder.
    void showScriptsOf(const QString& folder);
    // The path of the script picked; empty when none is.
    QString pickedScriptPath() const;
    void setFilterText(const QString& text);

signals:
    // A click on a script, also on the one already picked, which is then read again.
    void scriptPicked();
    // "Filter" in the "Script Selector": the stored filters.
    void filtersRequested();

private:
    void simpleScriptFilterChanged();

    // The controls, each with its name as its object name.
    struct Ui {
        QLineEdit* simpleScriptFilterEdit = nullptr;
        QPushButton* simpleScriptFiltersButton = nullptr;
        ui::FileList* simpleScriptList = nullptr;
    } m_ui;
};

} // namespace app
