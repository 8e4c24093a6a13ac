#include "ui/WindowOrder.h"

#include <QWidget>
#include <QWindow>

static void setStaysOnTop(QWidget* w, bool on) {
    if (!w)
        return;
    w = w->window();
    const Qt::WindowFlags flags = w->windowFlags();
    if (flags.testFlag(Qt::WindowStaysOnTopHint) == on)
        return;
    const Qt::WindowFlags wanted = on ? (flags | Qt::WindowStaysOnTopHint) : (flags & ~Qt::WindowStaysOnTopHint);
    const QRect geometry = w->geometry();
    QWindow* handle = w->windowHandle();
    if (w->isVisible() && handle) {
        // Change the flag on the live window in place (Windows: SetWindowPos with HWND_TOPMOST and
        // no move or size; X11: the "above" state), and tell the widget without re-creating it.
        w->overrideWindowFlags(wanted);
        handle->setFlags(wanted);
    } else {
        w->setWindowFlags(wanted); // not shown: nothing to move or hide
    }
    if (w->geometry() != geometry)
        w->setGeometry(geometry);
}

void setAlwaysOnTop(QWidget* window) {
    setStaysOnTop(window, true);
}
void clearAlwaysOnTop(QWidget* window) {
    setStaysOnTop(window, false);
}

void moveToEndOfTabOrder(const QList<QWidget*>& widgets) {
    if (widgets.isEmpty() || !widgets.first())
        return;
    QWidget* window = widgets.first()->window();
    const auto moved = [&](QWidget* w) {
        for (QWidget* m : widgets)
            if (m && (m == w || m->isAncestorOf(w)))
                return true;
        return false;
    };
    // The last widget that takes the focus and stays where it is: Qt orders only those.
    QWidget* anchor = window->previousInFocusChain();
    while (anchor != window && (anchor->focusPolicy() == Qt::NoFocus || moved(anchor)))
        anchor = anchor->previousInFocusChain();
    if (anchor == window)
        return;
    // Each goes in right behind the anchor, so the last one first. Qt sees the chain as a ring and
    // would take the first widget of the window as already standing behind the last one.
    for (auto it = widgets.crbegin(); it != widgets.crend(); ++it)
        if (*it)
            QWidget::setTabOrder(anchor, *it);
}
