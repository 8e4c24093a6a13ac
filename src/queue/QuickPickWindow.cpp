#include "queue/QuickPickWindow.h"

#include "app/Twips.h"

#include <QWidget>

namespace queue {

void applyQuickPickPlace(QWidget* window, const QuickPickPlace& place) {
    // Placed before it is shown, the position is that of the frame, as it is stored.
    window->move(app::twipsToPixels(place.left, window), app::twipsToPixels(place.top, window));
    window->resize(qMax(1, app::twipsToPixels(place.width - kToolFrameWidthTwips, window)),
                   qMax(1, app::twipsToPixels(place.height - kToolFrameHeightTwips, window)));
}

QuickPickPlace quickPickPlaceOf(const QWidget* window) {
    QuickPickPlace p;
    p.left = app::pixelsToTwips(window->pos().x(), window);
    p.top = app::pixelsToTwips(window->pos().y(), window);
    p.width = app::pixelsToTwips(window->width(), window) + kToolFrameWidthTwips;
    p.height = app::pixelsToTwips(window->height(), window) + kToolFrameHeightTwips;
    return p;
}

} // namespace queue
