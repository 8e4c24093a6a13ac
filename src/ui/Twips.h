#pragma once

#include <QSize>

class QWidget;

namespace ui {

// Stored window positions and sizes are in twips (1/1440 inch), as they always were; this is the
// one place that turns them into pixels and back, at the screen's resolution (15 twips a pixel
// at 96 dots per inch).
int twipsToPixels(int twips, const QWidget* w);
int pixelsToTwips(int pixels, const QWidget* w);

// The main window may not be made smaller than this (outer size, frame included).
inline constexpr int kMinimumWidth = 13083;
inline constexpr int kMinimumHeight = 10129;

// What an ordinary window frame (title bar and borders) adds to the client area, in pixels: the
// real frame of a shown window, else nominalFrame().
QSize frameAllowance(const QWidget* w);

// An ordinary window frame at the screen's resolution (16 by 39 pixels at 96 dots per inch). The
// main window's stored outer size counts with this frame both ways, when it is put back and when
// it is taken, so that a window whose real frame is thinner or thicker (another desktop, no window
// manager) comes back at the size it was left at instead of changing a little at every start.
QSize nominalFrame(const QWidget* w);

// The smallest client area that keeps the minimum outer size with the nominal frame.
QSize minimumClientSize(const QWidget* w);

} // namespace ui
