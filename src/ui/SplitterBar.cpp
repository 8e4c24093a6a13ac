/*
 * Provides a splitter whose bar follows the mouse alone, drawn black, while the panes keep their
 * sizes until the button is released. The handle takes over the press, move and release events
 * completely, and SplitterBar supplies it through createHandle().
 */
#include "ui/SplitterBar.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSplitterHandle>

namespace ui {

namespace {

class BarHandle : public QSplitterHandle {
public:
    BarHandle(Qt::Orientation orientation, QSplitter* parent) : QSplitterHandle(orientation, parent) {}

protected:
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton)
            return;
        m_pressed = true;
        // Remembers where within the bar it was grabbed, so that it does not jump to put its edge
        // under the pointer.
        m_grip = along(e->position().toPoint());
        m_home = pos();
        // Lifts the bar above the panes, which it passes over during the drag.
        raise();
        update();
    }

    void mouseMoveEvent(QMouseEvent* e) override {
        if (!m_pressed || !(e->buttons() & Qt::LeftButton))
            return;
        const int at = wanted(e);
        move(orientation() == Qt::Horizontal ? QPoint(at, y()) : QPoint(x(), at));
    }

    void mouseReleaseEvent(QMouseEvent* e) override {
        if (!m_pressed || e->button() != Qt::LeftButton)
            return;
        m_pressed = false;
        const int at = wanted(e);
        // The drag moved only the handle widget. It goes back to its starting place, and
        // moveSplitter() then resizes the panes and positions the bar through the layout.
        move(m_home);
        update();
        moveSplitter(at);
    }

    void paintEvent(QPaintEvent* e) override {
        if (!m_pressed) {
            QSplitterHandle::paintEvent(e);
            return;
        }
        QPainter(this).fillRect(rect(), Qt::black);
    }

private:
    int along(const QPoint& p) const { return orientation() == Qt::Horizontal ? p.x() : p.y(); }

    // Where the bar's near edge goes for the pointer of e, within what the panes allow.
    int wanted(const QMouseEvent* e) {
        // Measured in the splitter's coordinates because the handle itself moves. A pointer at 150
        // with a grip of 2 asks for 148, which is then limited to a legal position.
        const QPoint inSplitter = splitter()->mapFromGlobal(e->globalPosition().toPoint());
        return closestLegalPosition(along(inSplitter) - m_grip);
    }

    bool m_pressed = false;
    int m_grip = 0;
    QPoint m_home;
};

} // namespace

SplitterBar::SplitterBar(Qt::Orientation orientation, QWidget* parent) : QSplitter(orientation, parent) {
    setOpaqueResize(false);
}

QSplitterHandle* SplitterBar::createHandle() {
    return new BarHandle(orientation(), this);
}

} // namespace ui
