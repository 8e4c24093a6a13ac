#include "queue/frmDWGFilter.h"

#include "queue/DwgFilters.h"
#include "ui/SettingsStore.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace queue {

frmDWGFilter::frmDWGFilter(ui::SettingsStore& store, app::AppDirs dirs, QString login, QWidget* parent)
    : QDialog(parent), m_store(store), m_dirs(std::move(dirs)), m_login(std::move(login)) {
    setObjectName(QStringLiteral("frmDWGFilter"));
    setWindowTitle(QStringLiteral(" Manage Filters"));
    setModal(true);
    auto* g = new QGridLayout(this);
    List1 = new QListWidget;
    List1->setObjectName(QStringLiteral("List1"));
    List1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tbDWGFilter = new QLineEdit;
    tbDWGFilter->setObjectName(QStringLiteral("tbDWGFilter"));
    cmdRemove = new QPushButton(QStringLiteral("&Remove"));
    cmdRemove->setObjectName(QStringLiteral("cmdRemove"));
    cmdAdd = new QPushButton(QStringLiteral("&Add"));
    cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    chkPersonalSettings = new QCheckBox(QStringLiteral("Show Personal Filters"));
    chkPersonalSettings->setObjectName(QStringLiteral("chkPersonalSettings"));
    g->addWidget(List1, 0, 0, 1, 2);
    g->addWidget(tbDWGFilter, 1, 0, 1, 2);
    g->addWidget(cmdRemove, 2, 0);
    g->addWidget(cmdAdd, 2, 1);
    g->addWidget(chkPersonalSettings, 3, 0, 1, 2);

    chkPersonalSettings->setChecked(m_store.ReadSetting(ui::kAppName, QStringLiteral("Startup"),
                                                        QStringLiteral("DWGFilterPersonal"),
                                                        QStringLiteral("0")) == QLatin1String("1"));
    cmdRemove->setEnabled(false);

    connect(chkPersonalSettings, &QCheckBox::clicked, this, &frmDWGFilter::reload);
    connect(List1, &QListWidget::itemSelectionChanged, this, &frmDWGFilter::updateButtons);
    connect(tbDWGFilter, &QLineEdit::textChanged, this, &frmDWGFilter::updateButtons);
    connect(List1, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { tbDWGFilter->setText(item->text()); });
    connect(List1, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        tbDWGFilter->setText(item->text());
        Q_EMIT filterChosen(item->text());
        hide();
    });
    connect(cmdAdd, &QPushButton::clicked, this, &frmDWGFilter::add);
    connect(cmdRemove, &QPushButton::clicked, this, &frmDWGFilter::remove);
}

void frmDWGFilter::setFilterText(const QString& text) {
    tbDWGFilter->setText(text);
}

QString frmDWGFilter::file() const {
    return dwgFilterFile(m_dirs, m_login, chkPersonalSettings->isChecked());
}

void frmDWGFilter::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    reload();
}

void frmDWGFilter::hideEvent(QHideEvent* event) {
    m_store.WriteSetting(ui::kAppName, QStringLiteral("Startup"), QStringLiteral("DWGFilterPersonal"),
                         chkPersonalSettings->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    QDialog::hideEvent(event);
}

void frmDWGFilter::reload() {
    m_filters = loadDwgFilters(file());
    List1->clear();
    List1->addItems(m_filters);
    updateButtons();
}

void frmDWGFilter::save() {
    saveDwgFilters(file(), m_filters);
}

void frmDWGFilter::updateButtons() {
    cmdRemove->setEnabled(!List1->selectedItems().isEmpty());
    cmdAdd->setEnabled(!tbDWGFilter->text().isEmpty());
}

void frmDWGFilter::add() {
    if (addDwgFilter(m_filters, tbDWGFilter->text())) {
        List1->clear();
        List1->addItems(m_filters);
    }
    save();
    updateButtons();
}

void frmDWGFilter::remove() {
    for (int i = List1->count() - 1; i >= 0; --i) {
        if (List1->item(i)->isSelected())
            m_filters.removeAt(i);
    }
    List1->clear();
    List1->addItems(m_filters);
    updateButtons();
    save();
}

} // namespace queue
