#include "app/Twips.h"

#include <QWidget>
#include <cmath>

namespace app {

static int dpi(const QWidget* w) {
    const int d = w ? w->logicalDpiY() : 96;
    // Never zero, since pixelsToTwips divides by it.
    return d > 0 ? d : 96;
}

int twipsToPixels(int twips, const QWidget* w) { return int(std::lround(twips * dpi(w) / 1440.0)); }

int pixelsToTwips(int pixels, const QWidget* w) { return int(std::lround(pixels * 1440.0 / dpi(w))); }

QSize minimumClientSize(const QWidget* w) {
    // A title bar and two borders of a usual desktop frame, in pixels at 96 dpi.
    constexpr int frameWidth = 16;
    constexpr int frameHeight = 39;
    const double scale = dpi(w) / 96.0;
    return QSize(twipsToPixels(kMinimumWidth, w) - int(frameWidth * scale),
                 twipsToPixels(kMinimumHeight, w) - int(frameHeight * scale));
}

} // namespace app
