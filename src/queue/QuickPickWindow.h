#pragma once

#include "queue/QuickPick.h"

class QWidget;

// What the two QuickPick windows share: their place on the screen as the settings hold it.
namespace queue {

// Puts a window (not yet shown) at place: its frame's corner at left and top, its outer size
// width by height, all in twips.
void applyQuickPickPlace(QWidget* window, const QuickPickPlace& place);
// The window's place as applyQuickPickPlace takes it.
QuickPickPlace quickPickPlaceOf(const QWidget* window);

} // namespace queue
