/*
 * Converts between twips and pixels with a widget's vertical logical resolution, for widths as
 * well as heights, and works out frame and minimum sizes from that; without a widget it counts
 * with 96 dpi.
 */
#include "ui/Twips.h"

#include <QWidget>
#include <cmath>

namespace ui {

static int dpi(const QWidget* w) {
    const int d = w ? w->logicalDpiY() : 96;
    return d > 0 ? d : 96;
}

int twipsToPixels(int twips, const QWidget* w) {
    return int(std::lround(twips * dpi(w) / 1440.0));
}

int pixelsToTwips(int pixels, const QWidget* w) {
    return int(std::lround(pixels * 1440.0 / dpi(w)));
}

QSize frameAllowance(const QWidget* w) {
    // A shown window knows its frame; before that, a usual desktop frame at 96 dpi.
    if (w && w->isVisible()) {
        const QSize f = w->frameGeometry().size() - w->geometry().size();
        if (f.width() > 0 || f.height() > 0)
            return f;
    }
    return nominalFrame(w);
}

QSize nominalFrame(const QWidget* w) {
    const double scale = dpi(w) / 96.0;
    return QSize(int(16 * scale), int(39 * scale));
}

QSize minimumClientSize(const QWidget* w) {
    const QSize frame = nominalFrame(w);
    // At 96 dpi 13083 by 10129 twips give 872 by 675 pixels, less the frame of 16 by 39: 856 by
    // 636.
    return QSize(twipsToPixels(kMinimumWidth, w) - frame.width(), twipsToPixels(kMinimumHeight, w) - frame.height());
}

} // namespace ui
