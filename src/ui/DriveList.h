#pragma once

#include <QComboBox>
#include <QStringList>

namespace ui {

// The drive list of the file pickers: drive letters ("C:\") on Windows, the file-system root and
// the mount points elsewhere. driveChanged is sent only when the user picks another drive; the
// caller tests platform::fs::driveReady and handles a drive that does not answer.
class DriveList : public QComboBox {
    Q_OBJECT

public:
    explicit DriveList(QWidget* parent = nullptr);

    // The drive shown.
    QString drive() const;
    // Shows the drive of path: the drive itself, or (elsewhere than Windows) the mount point that
    // holds path. False, and nothing changes, when no listed drive holds it.
    bool setDrive(const QString& path);
    // Reads the drives again (platform::fs::drives()), keeping the drive shown where it still exists.
    void refresh();
    // Shows these drives instead of the system's.
    void setDrives(const QStringList& drives);
    QStringList drives() const;

    // The listed drive that holds path (see setDrive), or empty.
    QString driveOf(const QString& path) const;

signals:
    void driveChanged(const QString& drive);

private:
    void onActivated(int index);
    QString m_shown;
};

} // namespace ui
