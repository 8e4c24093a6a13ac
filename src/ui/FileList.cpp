/*
 * Lists the files of one folder and turns clicks, double-clicks and keys into signals. Items hold
 * bare names; filePath joins one to m_path when a full path is needed. Setting the path or the
 * pattern goes through refresh, which rebuilds the items and so drops the selection and the
 * focused item.
 */
#include "ui/FileList.h"

#include "platform/FileSystem.h"
#include "platform/Paths.h"

#include <QKeyEvent>

namespace ui {

FileList::FileList(QWidget* parent) : PickList(parent) {
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setUniformItemSizes(true);
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (item)
            emit fileClicked(item->text());
    });
    connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        if (item)
            emit fileActivated(item->text());
    });
}

void FileList::setPath(const QString& folder) {
    m_path = folder;
    refresh();
}

void FileList::setPattern(const QString& patterns) {
    m_pattern = patterns;
    refresh();
}

void FileList::refresh() {
    clear();
    // Without a folder the list stays empty, so a pattern can be set first and the disk is read
    // once, when the path arrives.
    if (m_path.isEmpty())
        return;
    addItems(platform::fs::listFiles(m_path, m_pattern));
}

QString FileList::fileName(int row) const {
    const QListWidgetItem* i = item(row);
    return i ? i->text() : QString();
}

QString FileList::filePath(int row) const {
    const QString name = fileName(row);
    // A row outside the list yields an empty name, and this test keeps it from turning into a
    // path.
    return name.isEmpty() ? QString() : platform::path::join(m_path, name);
}

QStringList FileList::selectedFileNames() const {
    QStringList out;
    for (int row = 0; row < count(); ++row) {
        if (item(row)->isSelected())
            out.append(item(row)->text());
    }
    return out;
}

QString FileList::focusedFileName() const {
    const QListWidgetItem* i = currentItem();
    return i ? i->text() : QString();
}

void FileList::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (currentItem())
            emit fileActivated(currentItem()->text());
        // Accepted even on an empty list, so that Enter does not travel on to a parent dialog and
        // press its default button.
        event->accept();
        return;
    case Qt::Key_Insert:
        emit insertPressed();
        event->accept();
        return;
    default:
        break;
    }
    QListWidget::keyPressEvent(event);
}

} // namespace ui
