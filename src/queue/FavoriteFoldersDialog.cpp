/*
 * Builds the favourites window and edits its own copy of the folder list. setFavorites loads that
 * copy; the handlers then change m_favorites and call fill, which rebuilds the rows from it. Row
 * numbers therefore equal list indices, which removing and choosing rely on. The edited list stays
 * readable through favorites() after the window closes, whichever button closed it.
 */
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
    favoritesList = new QListWidget;
    favoritesList->setObjectName(QStringLiteral("favoritesList"));
    favoritesList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    favoritesList->setToolTip(QStringLiteral("To Select Multiple Files to Remove Use CTRL & Shift."));
    favoritesList->setMinimumSize(420, 260);
    v->addWidget(favoritesList, 1);
    auto* h = new QHBoxLayout;
    removeSelectedButton = new QPushButton(QStringLiteral("&Remove Selected"));
    cleanDeadPathsButton = new QPushButton(QStringLiteral("Clean &Dead Paths"));
    cancelButton = new QPushButton(QStringLiteral("&Cancel"));
    okButton = new QPushButton(QStringLiteral("&Ok"));
    removeSelectedButton->setObjectName(QStringLiteral("removeSelectedButton"));
    cleanDeadPathsButton->setObjectName(QStringLiteral("cleanDeadPathsButton"));
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setDefault(true);
    for (QPushButton* b : {removeSelectedButton, cleanDeadPathsButton, cancelButton, okButton})
        h->addWidget(b);
    v->addLayout(h);

    connect(okButton, &QPushButton::clicked, this, &FavoriteFoldersDialog::acceptChoice);
    connect(favoritesList, &QListWidget::itemDoubleClicked, this, &FavoriteFoldersDialog::acceptChoice);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(removeSelectedButton, &QPushButton::clicked, this, &FavoriteFoldersDialog::removeSelected);
    connect(cleanDeadPathsButton, &QPushButton::clicked, this, &FavoriteFoldersDialog::cleanDeadPaths);
    // setFavorites leaves the remove button off; a click on a row turns it on.
    connect(favoritesList, &QListWidget::itemClicked, this, [this] { removeSelectedButton->setEnabled(true); });
}

void FavoriteFoldersDialog::setFavorites(const QStringList& favorites) {
    m_favorites = favorites;
    // Dropping the previous choice keeps chosenFolder() empty until a new one is accepted.
    m_chosen.clear();
    fill();
    removeSelectedButton->setEnabled(false);
}

void FavoriteFoldersDialog::fill() {
    favoritesList->clear();
    favoritesList->addItems(m_favorites);
    updateButtons();
}

void FavoriteFoldersDialog::updateButtons() {
    cleanDeadPathsButton->setEnabled(!m_favorites.isEmpty());
    if (m_favorites.isEmpty())
        removeSelectedButton->setEnabled(false);
}

QList<bool> FavoriteFoldersDialog::selection() const {
    QList<bool> sel;
    // One flag per row from the top, so flag i speaks of m_favorites[i].
    for (int i = 0; i < favoritesList->count(); ++i)
        sel.append(favoritesList->item(i)->isSelected());
    return sel;
}

void FavoriteFoldersDialog::acceptChoice() {
    const FavoriteChoice c = chooseFavorite(m_favorites, favoritesList->currentRow(), selection(), m_dialogs);
    if (c.accepted) {
        m_chosen = c.folder;
        accept();
        return;
    }
    // Nothing was accepted, but chooseFavorite may have removed folders from m_favorites, so the
    // rows are built anew, which also drops the selection.
    fill();
}

void FavoriteFoldersDialog::removeSelected() {
    const QList<bool> sel = selection();
    // From the bottom up, so a removal does not shift the indices still to come: with rows 1 and 3
    // selected, 3 goes first and 1 still names the same folder.
    for (qsizetype i = sel.size() - 1; i >= 0; --i) {
        if (sel[i])
            m_favorites.removeAt(i);
    }
    fill();
}

void FavoriteFoldersDialog::cleanDeadPaths() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // The namespace must be spelled out; the bare name would find this member function, which
    // hides the free one.
    queue::cleanDeadPaths(m_favorites, m_dialogs);
    QGuiApplication::restoreOverrideCursor();
    fill();
}

} // namespace queue
