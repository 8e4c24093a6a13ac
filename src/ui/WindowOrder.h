#pragma once

#include <QList>

class QWidget;

// Puts a window above all normal windows, or back among them, without moving or sizing it and
// without hiding it on the way (QWidget::setWindowFlags alone would).
void setAlwaysOnTop(QWidget* window);
void clearAlwaysOnTop(QWidget* window);

// Moves the widgets, in this order, to the end of their window's Tab order. A window whose base
// builds its shared controls before a kind adds its inputs above them would otherwise tab from the
// bottom up.
void moveToEndOfTabOrder(const QList<QWidget*>& widgets);
