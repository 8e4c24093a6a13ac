/*
 * Edits a list of stored filters kept in one of two files, picked by the check box. Showing the
 * window or clicking the box runs reload(), which reads the picked file into m_filters and fills
 * the list widget from it; add() and remove() then change both together and write m_filters back
 * through save(). The row numbers of the widget serve as indexes into m_filters, so the two must
 * keep the same order.
 */
#include "ui/StoredFiltersDialog.h"
#include "ui/TextBoxes.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace ui {

StoredFiltersDialog::StoredFiltersDialog(const Setup& setup, platform::SettingsStore& store, base::AppDirs dirs,
                                         QString login, QWidget* parent)
    : QDialog(parent), m_store(store), m_dirs(std::move(dirs)), m_login(std::move(login)), m_files(setup.files) {
    setObjectName(setup.objectName);
    setWindowTitle(setup.caption);
    setModal(true);
    auto* g = new QGridLayout(this);
    filterList = new QListWidget;
    filterList->setObjectName(QStringLiteral("filterList"));
    filterList->setSelectionMode(setup.multiSelect ? QAbstractItemView::ExtendedSelection
                                                   : QAbstractItemView::SingleSelection);
    filterEdit = new QLineEdit;
    filterEdit->setObjectName(QStringLiteral("filterEdit"));
    removeButton = new QPushButton(QStringLiteral("&Remove"));
    removeButton->setObjectName(QStringLiteral("removeButton"));
    addButton = new QPushButton(QStringLiteral("&Add"));
    addButton->setObjectName(QStringLiteral("addButton"));
    personalCheckBox = new QCheckBox(setup.personalCaption);
    personalCheckBox->setObjectName(QStringLiteral("personalCheckBox"));
    g->addWidget(filterList, 0, 0, 1, 2);
    g->addWidget(filterEdit, 1, 0, 1, 2);
    g->addWidget(removeButton, 2, 0);
    g->addWidget(addButton, 2, 1);
    g->addWidget(personalCheckBox, 3, 0, 1, 2);

    // setChecked() does not emit clicked, so no list is read here; the first one comes with
    // showEvent().
    personalCheckBox->setChecked(base::storedFilterPersonal(m_store, m_files.settingKey));
    removeButton->setEnabled(false);

    connect(personalCheckBox, &QCheckBox::clicked, this, &StoredFiltersDialog::reload);
    connect(filterList, &QListWidget::itemSelectionChanged, this, &StoredFiltersDialog::updateButtons);
    connect(filterEdit, &QLineEdit::textChanged, this, &StoredFiltersDialog::updateButtons);
    connect(filterList, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        filterEdit->setText(item->text());
        updateButtons();
    });
    connect(filterList, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        filterEdit->setText(item->text());
        Q_EMIT filterChosen(item->text());
        // Hiding also runs hideEvent(), which stores the state of the check box.
        hide();
    });
    connect(addButton, &QPushButton::clicked, this, &StoredFiltersDialog::add);
    connect(removeButton, &QPushButton::clicked, this, &StoredFiltersDialog::remove);
    // A value pasted with its line end stays one line.
    ui::keepOneLine(this);
}

void StoredFiltersDialog::setFilterText(const QString& text) {
    filterEdit->setText(text);
}

// The path follows the check box at the moment of the call. After a change of the box m_filters
// must be read again before save(), or one list would overwrite the other's file.
QString StoredFiltersDialog::file() const {
    return base::storedFilterFile(m_dirs, m_login, m_files.fileName, personalCheckBox->isChecked());
}

// Each activation reads the list again, so that a change by another user of the shared file shows.
void StoredFiltersDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    reload();
}

void StoredFiltersDialog::hideEvent(QHideEvent* event) {
    base::setStoredFilterPersonal(m_store, m_files.settingKey, personalCheckBox->isChecked());
    QDialog::hideEvent(event);
}

void StoredFiltersDialog::reload() {
    m_filters = base::loadStoredFilters(file());
    filterList->clear();
    filterList->addItems(m_filters);
    // clear() has dropped the selection too, so "&Remove" stays disabled until a row is picked.
    updateButtons();
}

void StoredFiltersDialog::save() {
    base::saveStoredFilters(file(), m_filters);
}

void StoredFiltersDialog::updateButtons() {
    removeButton->setEnabled(!filterList->selectedItems().isEmpty());
    addButton->setEnabled(!filterEdit->text().isEmpty());
}

void StoredFiltersDialog::add() {
    const int at = base::addStoredFilter(m_filters, filterEdit->text());
    // A negative index means there is no new row to show.
    if (at >= 0)
        filterList->insertItem(at, m_filters.at(at));
    save();
    updateButtons();
}

void StoredFiltersDialog::remove() {
    // Runs from the bottom up because each removal shifts the rows below it: with rows 1 and 3
    // selected, 3 goes first and 1 still names the right filter.
    for (int i = filterList->count() - 1; i >= 0; --i) {
        if (filterList->item(i)->isSelected()) {
            m_filters.removeAt(i);
            // takeItem() hands the item over to the caller, which has to delete it.
            delete filterList->takeItem(i);
        }
    }
    // Nothing stays selected, as after any removal from a list box.
    filterList->clearSelection();
    updateButtons();
    save();
}

} // namespace ui
