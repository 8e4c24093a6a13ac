/*
 * Fills a combo box with the system's drives and maps paths onto them. m_shown remembers the drive
 * last shown, so that a refill can restore it and a user's choice can be told from a repeat. Only
 * onActivated emits driveChanged; setDrive and setDrives update the box and m_shown without it.
 */
#include "ui/DriveList.h"

#include "platform/FileSystem.h"
#include "platform/Paths.h"

namespace ui {

DriveList::DriveList(QWidget* parent) : QComboBox(parent) {
    setEditable(false);
    connect(this, &QComboBox::activated, this, &DriveList::onActivated);
    refresh();
}

QString DriveList::drive() const {
    return currentText();
}

QStringList DriveList::drives() const {
    QStringList out;
    for (int i = 0; i < count(); ++i)
        out.append(itemText(i));
    return out;
}

QString DriveList::driveOf(const QString& path) const {
    QString best;
    for (const QString& d : drives()) {
#ifdef Q_OS_WIN
        // "c:", "C:\" and "c:\jobs\a.dwg" all name drive C.
        if (path.size() >= 2 && d.left(2).compare(path.left(2), Qt::CaseInsensitive) == 0)
            return d;
#else
        // The longest mount point that holds the path; the root holds every absolute path.
        const bool holds = platform::path::isRoot(d) ? path.startsWith(QLatin1Char('/'))
                                                     : (path == d || path.startsWith(platform::path::withSeparator(d)));
        // With / and /media/usb listed, /media/usb/a.dwg matches both, and the longer one wins.
        if (holds && d.size() > best.size())
            best = d;
#endif
    }
    return best;
}

bool DriveList::setDrive(const QString& path) {
    const QString d = driveOf(path);
    if (d.isEmpty())
        return false;
    setCurrentIndex(findText(d, Qt::MatchExactly));
    m_shown = d;
    return true;
}

void DriveList::setDrives(const QStringList& list) {
    const QString keep = m_shown;
    // clear and addItems move the current index; blocked, these interim states reach no listener.
    QSignalBlocker block(this);
    clear();
    addItems(list);
    const int i = keep.isEmpty() ? -1 : findText(keep, Qt::MatchExactly);
    // A drive that has gone gives way to the first entry, and an empty list to -1.
    setCurrentIndex(i >= 0 ? i : (count() ? 0 : -1));
    m_shown = currentText();
}

void DriveList::refresh() {
    setDrives(platform::fs::drives());
}

void DriveList::onActivated(int index) {
    const QString d = itemText(index);
    // activated also fires when the user picks the entry already shown.
    if (d == m_shown)
        return;
    m_shown = d;
    emit driveChanged(d);
}

} // namespace ui
