#pragma once

class QWidget;

// Puts a window above all normal windows, or back among them, without moving or sizing it and
// without hiding it on the way (QWidget::setWindowFlags alone would).
void SetAlwaysOnTop(QWidget* window);
void ClearAlwaysOnTop(QWidget* window);
