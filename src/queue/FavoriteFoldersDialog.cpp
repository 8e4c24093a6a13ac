#include "queue/FavoriteFoldersDialog.h"

#include "queue/Favorites.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace queue {

FavoriteFoldersDialog::FavoriteFoldersDialog(platform::Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), m_dialogs(dialogs) {
    setObjectName(QStringLiteral("FavoriteFoldersDialog"));
    setWindowTitle(QStringLiteral(" Favorites"));
    setModal(true);
    auto* v = new QVBoxLayout(this);
    DirectoryList = new QListWidget;
    DirectoryList->setObjectName(QStringLiteral("DirectoryList"));
    DirectoryList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    DirectoryList->setToolTip(QStringLiteral("To Select Multiple Files to Remove Use CTRL & Shift."));
    DirectoryList->setMinimumSize(420, 260);
    v->addWidget(DirectoryList, 1);
    auto* h = new QHBoxLayout;
    cmdRemove = new QPushButton(QStringLiteral("&Remove Selected"));
    cmdClean = new QPushButton(QStringLiteral("Clean &Dead Paths"));
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"));
    cmdOk = new QPushButton(QStringLiteral("&Ok"));
    cmdRemove->setObjectName(QStringLiteral("cmdRemove"));
    cmdClean->setObjectName(QStringLiteral("cmdClean"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setDefault(true);
    for (QPushButton* b : {cmdRemove, cmdClean, cmdCancel, cmdOk})
        h->addWidget(b);
    v->addLayout(h);

    connect(cmdOk, &QPushButton::clicked, this, &FavoriteFoldersDialog::ok);
    connect(DirectoryList, &QListWidget::itemDoubleClicked, this, &FavoriteFoldersDialog::ok);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdRemove, &QPushButton::clicked, this, &FavoriteFoldersDialog::removeSelected);
    connect(cmdClean, &QPushButton::clicked, this, &FavoriteFoldersDialog::cleanDeadPaths);
    connect(DirectoryList, &QListWidget::itemClicked, this, [this] { cmdRemove->setEnabled(true); });
}

void FavoriteFoldersDialog::setFavorites(const QStringList& favorites) {
    m_favorites = favorites;
    m_chosen.clear();
    fill();
    cmdRemove->setEnabled(false);
}

void FavoriteFoldersDialog::fill() {
    DirectoryList->clear();
    DirectoryList->addItems(m_favorites);
    updateButtons();
}

void FavoriteFoldersDialog::updateButtons() {
    cmdClean->setEnabled(!m_favorites.isEmpty());
    if (m_favorites.isEmpty())
        cmdRemove->setEnabled(false);
}

QList<bool> FavoriteFoldersDialog::selection() const {
    QList<bool> sel;
    for (int i = 0; i < DirectoryList->count(); ++i)
        sel.append(DirectoryList->item(i)->isSelected());
    return sel;
}

void FavoriteFoldersDialog::ok() {
    const FavoriteChoice c = chooseFavorite(m_favorites, DirectoryList->currentRow(), selection(), m_dialogs);
    if (c.accepted) {
        m_chosen = c.folder;
        accept();
        return;
    }
    fill();
}

void FavoriteFoldersDialog::removeSelected() {
    const QList<bool> sel = selection();
    for (qsizetype i = sel.size() - 1; i >= 0; --i) {
        if (sel[i])
            m_favorites.removeAt(i);
    }
    fill();
}

void FavoriteFoldersDialog::cleanDeadPaths() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    queue::cleanDeadPaths(m_favorites, m_dialogs);
    QGuiApplication::restoreOverrideCursor();
    fill();
}

} // namespace queue
