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

void SetAlwaysOnTop(QWidget* window) {
    setStaysOnTop(window, true);
}
void ClearAlwaysOnTop(QWidget* window) {
    setStaysOnTop(window, false);
}
