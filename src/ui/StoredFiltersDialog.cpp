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
    List1 = new QListWidget;
    List1->setObjectName(QStringLiteral("List1"));
    List1->setSelectionMode(setup.multiSelect ? QAbstractItemView::ExtendedSelection
                                              : QAbstractItemView::SingleSelection);
    m_text = new QLineEdit;
    m_text->setObjectName(setup.textBoxName);
    cmdRemove = new QPushButton(QStringLiteral("&Remove"));
    cmdRemove->setObjectName(QStringLiteral("cmdRemove"));
    cmdAdd = new QPushButton(QStringLiteral("&Add"));
    cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    chkPersonalSettings = new QCheckBox(setup.personalCaption);
    chkPersonalSettings->setObjectName(QStringLiteral("chkPersonalSettings"));
    g->addWidget(List1, 0, 0, 1, 2);
    g->addWidget(m_text, 1, 0, 1, 2);
    g->addWidget(cmdRemove, 2, 0);
    g->addWidget(cmdAdd, 2, 1);
    g->addWidget(chkPersonalSettings, 3, 0, 1, 2);

    chkPersonalSettings->setChecked(base::storedFilterPersonal(m_store, m_files.settingKey));
    cmdRemove->setEnabled(false);

    connect(chkPersonalSettings, &QCheckBox::clicked, this, &StoredFiltersDialog::reload);
    connect(List1, &QListWidget::itemSelectionChanged, this, &StoredFiltersDialog::updateButtons);
    connect(m_text, &QLineEdit::textChanged, this, &StoredFiltersDialog::updateButtons);
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        m_text->setText(item->text());
        updateButtons();
    });
    connect(List1, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        m_text->setText(item->text());
        Q_EMIT filterChosen(item->text());
        hide();
    });
    connect(cmdAdd, &QPushButton::clicked, this, &StoredFiltersDialog::add);
    connect(cmdRemove, &QPushButton::clicked, this, &StoredFiltersDialog::remove);
    // A value pasted with its line end stays one line.
    ui::keepOneLine(this);
}

void StoredFiltersDialog::setFilterText(const QString& text) {
    m_text->setText(text);
}

QString StoredFiltersDialog::file() const {
    return base::storedFilterFile(m_dirs, m_login, m_files.fileName, chkPersonalSettings->isChecked());
}

// Each activation reads the list again, so that a change by another user of the shared file shows.
void StoredFiltersDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    reload();
}

void StoredFiltersDialog::hideEvent(QHideEvent* event) {
    base::setStoredFilterPersonal(m_store, m_files.settingKey, chkPersonalSettings->isChecked());
    QDialog::hideEvent(event);
}

void StoredFiltersDialog::reload() {
    m_filters = base::loadStoredFilters(file());
    List1->clear();
    List1->addItems(m_filters);
    updateButtons();
}

void StoredFiltersDialog::save() {
    base::saveStoredFilters(file(), m_filters);
}

void StoredFiltersDialog::updateButtons() {
    cmdRemove->setEnabled(!List1->selectedItems().isEmpty());
    cmdAdd->setEnabled(!m_text->text().isEmpty());
}

void StoredFiltersDialog::add() {
    const int at = base::addStoredFilter(m_filters, m_text->text());
    if (at >= 0)
        List1->insertItem(at, m_filters.at(at));
    save();
    updateButtons();
}

void StoredFiltersDialog::remove() {
    for (int i = List1->count() - 1; i >= 0; --i) {
        if (List1->item(i)->isSelected()) {
            m_filters.removeAt(i);
            delete List1->takeItem(i);
        }
    }
    // Nothing stays selected, as after any removal from a list box.
    List1->clearSelection();
    updateButtons();
    save();
}

} // namespace ui
