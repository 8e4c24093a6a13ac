#include "queue/QuickPickWindow.h"

#include "ui/Twips.h"

#include <QWidget>

namespace queue {

void applyQuickPickPlace(QWidget* window, const QuickPickPlace& place) {
    // Placed before it is shown, the position is that of the frame, as it is stored.
    window->move(ui::twipsToPixels(place.left, window), ui::twipsToPixels(place.top, window));
    window->resize(qMax(1, ui::twipsToPixels(place.width - kToolFrameWidthTwips, window)),
                   qMax(1, ui::twipsToPixels(place.height - kToolFrameHeightTwips, window)));
}

QuickPickPlace quickPickPlaceOf(const QWidget* window) {
    QuickPickPlace p;
    p.left = ui::pixelsToTwips(window->pos().x(), window);
    p.top = ui::pixelsToTwips(window->pos().y(), window);
    p.width = ui::pixelsToTwips(window->width(), window) + kToolFrameWidthTwips;
    p.height = ui::pixelsToTwips(window->height(), window) + kToolFrameHeightTwips;
    return p;
}

} // namespace queue
