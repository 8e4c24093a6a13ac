/*
 * Centres windows by shifting the frame rectangle onto the target's centre and passing its top
 * left to move(), which for a top-level window places the frame.
 */
#include "ui/Placement.h"

#include <QScreen>
#include <QWidget>

namespace ui {

void centreOnScreen(QWidget* window, const QScreen* screen) {
    if (!screen)
        return;
    QRect r = window->frameGeometry();
    r.moveCenter(screen->availableGeometry().center());
    window->move(r.topLeft());
}

void centreOver(QWidget* window, const QWidget* other) {
    QRect r = window->frameGeometry();
    r.moveCenter(other->frameGeometry().center());
    window->move(r.topLeft());
}

} // namespace ui
