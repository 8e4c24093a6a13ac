#pragma once

#include <QTreeWidget>

namespace ui {

// The folder list of the file pickers: the current folder under its ancestors (from the root
// down) and its sub-folders beneath it. A double-click or Enter on an entry opens that folder.
// pathChanged is sent on every change of the folder, by the user or by setPath; folderClicked on a
// single click on an entry.
class FolderList : public QTreeWidget {
    Q_OBJECT

public:
    explicit FolderList(QWidget* parent = nullptr);

    // The folder shown, absolute, without a trailing separator except for a root.
    QString path() const { return m_path; }
    // Opens folder; false, and nothing changes, when it is not an existing folder.
    bool setPath(const QString& folder);
    // Reads the sub-folders again.
    void refresh();
    // The folder of the entry under the cursor (the current folder when none).
    QString currentItemPath() const;

    // folder made absolute, cleaned and in the platform's separators, as path() gives it.
    static QString normalise(const QString& folder);

signals:
    void pathChanged(const QString& path);
    void folderClicked(const QString& path);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void rebuild();
    void openItem(QTreeWidgetItem* item);
    void onClicked(QTreeWidgetItem* item);

    QString m_path;
};

} // namespace ui
