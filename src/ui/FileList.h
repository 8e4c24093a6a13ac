#pragma once

#include "ui/PickList.h"

#include <QStringList>

namespace ui {

// The file list of the file pickers and of the drawing file selector: the names of the files of
// one folder that match a pattern (several patterns separated by ";"), sorted without regard to
// case, with extended multi-selection. The list reads the folder when its path or pattern is set
// and again on refresh(), never behind the caller's back.
class FileList : public PickList {
    Q_OBJECT

public:
    explicit FileList(QWidget* parent = nullptr);

    QString path() const { return m_path; }
    // Shows the files of folder (re-read even when it is the folder already shown).
    void setPath(const QString& folder);
    QString pattern() const { return m_pattern; }
    void setPattern(const QString& patterns);
    // Reads the folder again.
    void refresh();

    QString fileName(int row) const;
    // The folder, one separator and the name of the file in row.
    QString filePath(int row) const;
    // The names of the selected files, top to bottom.
    QStringList selectedFileNames() const;
    // The file with the focus (empty when none).
    QString focusedFileName() const;

signals:
    // A click on a file (focused is the file clicked).
    void fileClicked(const QString& focused);
    // A double-click on a file, or Enter.
    void fileActivated(const QString& focused);
    // The Insert key.
    void insertPressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString m_path;
    QString m_pattern = QStringLiteral("*");
};

} // namespace ui
