/*
 * Shows one folder as a tree: its chain of ancestors, each nested in the one above, then its
 * sub-folders. Every item carries its full path under kPathRole, and clicks, double-clicks and
 * Enter work from that path, not from the label. Opening another folder runs through setPath,
 * which normalises, checks, rebuilds the tree and then announces the change. m_path is what a
 * rebuild starts from; it is empty until the first setPath that succeeds.
 */
#include "ui/FolderList.h"

#include "platform/FileSystem.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QStyle>

namespace ui {

static constexpr int kPathRole = Qt::UserRole + 1;

FolderList::FolderList(QWidget* parent) : QTreeWidget(parent) {
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(false);
    // The user cannot fold a level away; rebuild opens them all with expandAll, which this setting
    // does not hinder.
    setItemsExpandable(false);
    setExpandsOnDoubleClick(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setIndentation(12);
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item, int) { openItem(item); });
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) { onClicked(item); });
}

QString FolderList::normalise(const QString& folder) {
    if (folder.isEmpty())
        return QString();
    // A relative folder is taken from the current directory, and . and .. are resolved in the text
    // alone: on Linux /a/b/../c/ becomes /a/c.
    QString p = QDir::cleanPath(QFileInfo(QDir::fromNativeSeparators(folder)).absoluteFilePath());
    if (p.size() > 1 && p.endsWith(QLatin1Char('/')) && !platform::path::isRoot(QDir::toNativeSeparators(p)))
        p.chop(1);
    return QDir::toNativeSeparators(p);
}

bool FolderList::setPath(const QString& folder) {
    const QString p = normalise(folder);
    if (p.isEmpty() || !platform::fs::isDirectory(p))
        return false;
    const bool changed = p != m_path;
    m_path = p;
    // The tree is rebuilt even for the same folder, to pick up new sub-folders. pathChanged comes
    // last, so that a slot finds path() and the items already up to date.
    rebuild();
    if (changed)
        emit pathChanged(m_path);
    return true;
}

void FolderList::refresh() {
    if (!m_path.isEmpty())
        rebuild();
}

// The folders from the root down to p: "/", "/a", "/a/b" (Windows: "C:\", "C:\a", "C:\a\b").
static QStringList ancestors(const QString& p) {
    QStringList out;
    qsizetype from = 0;
    if (p.startsWith(QLatin1String("\\\\"))) {
        // A network folder: the share ("\\server\share") is the first level.
        const qsizetype server = platform::path::nextSeparator(p, 2);
        // In \\server\share\jobs the separators are found at 8 and 14, so the levels are
        // \\server\share and \\server\share\jobs. A path that ends at the share is a single level.
        const qsizetype share = server < 0 ? -1 : platform::path::nextSeparator(p, server + 1);
        if (share < 0)
            return {p};
        out.append(p.left(share));
        from = share + 1;
    } else {
        const qsizetype first = platform::path::nextSeparator(p);
        if (first < 0)
            return {p};
        out.append(p.left(first + 1)); // the root keeps its separator
        from = first + 1;
    }
    // For /a/b the root is already in the list and from is 1: the separator at 2 gives /a, then
    // none is left and the whole path closes the list. For a bare root from equals the size and
    // the loop does not run.
    while (from < p.size()) {
        const qsizetype next = platform::path::nextSeparator(p, from);
        out.append(next < 0 ? p : p.left(next));
        if (next < 0)
            break;
        from = next + 1;
    }
    return out;
}

static QString displayName(const QString& folder) {
    const qsizetype cut = platform::path::lastSeparator(folder);
    if (cut < 0 || cut == folder.size() - 1)
        return folder; // a root shows itself
    return folder.mid(cut + 1);
}

void FolderList::rebuild() {
    clear();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    QTreeWidgetItem* parent = nullptr;
    for (const QString& a : ancestors(m_path)) {
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
        item->setText(0, displayName(a));
        item->setData(0, kPathRole, a);
        item->setIcon(0, open);
        item->setToolTip(0, a);
        parent = item;
    }
    // parent is now the last ancestor, the item of m_path itself, so the sub-folders hang beneath
    // it.
    for (const QString& name : platform::fs::listFolders(m_path)) {
        auto* item = new QTreeWidgetItem(parent);
        const QString full = platform::path::join(m_path, name);
        item->setText(0, name);
        item->setData(0, kPathRole, full);
        item->setIcon(0, closed);
        item->setToolTip(0, full);
    }
    expandAll();
    setCurrentItem(parent);
}

QString FolderList::currentItemPath() const {
    const QTreeWidgetItem* item = currentItem();
    return item ? item->data(0, kPathRole).toString() : m_path;
}

void FolderList::openItem(QTreeWidgetItem* item) {
    if (!item)
        return;
    // Copied out before anything else: both branches can rebuild the tree, and its clear() deletes
    // item.
    const QString target = item->data(0, kPathRole).toString();
    if (target == m_path)
        refresh();
    else
        setPath(target);
}

void FolderList::onClicked(QTreeWidgetItem* item) {
    if (item)
        emit folderClicked(item->data(0, kPathRole).toString());
}

void FolderList::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        openItem(currentItem());
        event->accept();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

} // namespace ui
