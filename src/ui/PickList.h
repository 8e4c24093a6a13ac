#pragma once

#include <QListWidget>

namespace ui {

// A list whose entry the user picks with a click or the arrow keys. picked() comes once for each
// change of the selection and for a click that left the selection as it was (on the entry already
// selected): the moments a window shows or loads what was picked. Qt alone reports only changes,
// so a second click on the same entry would do nothing.
class PickList : public QListWidget {
    Q_OBJECT

public:
    explicit PickList(QWidget* parent = nullptr);

signals:
    void picked();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool m_pressSelected = false; // the press in hand changed the selection (and so was told)
};

} // namespace ui
