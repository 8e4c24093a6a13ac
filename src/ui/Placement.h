#pragma once

class QScreen;
class QWidget;

namespace ui {

// Moves window so that its frame stands in the middle of the screen's free area (what task bars
// and docks leave); without a screen nothing moves.
void centreOnScreen(QWidget* window, const QScreen* screen);

// Moves window so that its frame stands in the middle of other's frame.
void centreOver(QWidget* window, const QWidget* other);

} // namespace ui
