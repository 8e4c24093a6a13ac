#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;
class QPushButton;

namespace platform {
class Dialogs;
}

namespace queue {

// " Favorites": the favourite folders, to jump to one, remove some or clean out dead ones.
// Accepted when the user chose a folder that exists; the caller then saves the list and moves the
// file selector there.
class FavoriteFoldersDialog : public QDialog {
    Q_OBJECT

public:
    FavoriteFoldersDialog(platform::Dialogs& dialogs, QWidget* parent = nullptr);

    void setFavorites(const QStringList& favorites);
    QStringList favorites() const { return m_favorites; }
    QString chosenFolder() const { return m_chosen; }

    QListWidget* favoritesList = nullptr;
    QPushButton* removeSelectedButton = nullptr;
    QPushButton* cleanDeadPathsButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* okButton = nullptr;

private:
    void fill();
    void updateButtons();
    void acceptChoice();
    void removeSelected();
    void cleanDeadPaths();
    QList<bool> selection() const;

    platform::Dialogs& m_dialogs;
    QStringList m_favorites;
    QString m_chosen;
};

} // namespace queue
