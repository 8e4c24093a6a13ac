#pragma once

#include <QString>
#include <QStringList>

class QComboBox;

namespace ui {

// The template selectors: editable combo boxes whose list is refilled from the files while the
// text the user typed stays. Neither call lets a signal of the box go out.

// Replaces the entries with items, keeps the box's text and selects no entry.
void refillKeepingText(QComboBox* box, const QStringList& items);

// Sorts text in among the entries as typed (after every entry the program's text comparison does
// not put after it) and shows it as the box's text.
void insertSorted(QComboBox* box, const QString& text);

} // namespace ui
