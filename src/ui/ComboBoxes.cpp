/*
 * Changes the list of an editable combo box while controlling the text it shows.
 */
#include "ui/ComboBoxes.h"

#include "platform/TextCompare.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace ui {

void refillKeepingText(QComboBox* box, const QStringList& items) {
    // Read before clear(), which empties the edit line too.
    const QString text = box->currentText();
    const QSignalBlocker block(box);
    box->clear();
    box->addItems(items);
    box->setCurrentIndex(-1);
    box->setEditText(text);
}

void insertSorted(QComboBox* box, const QString& text) {
    int at = 0;
    // Relies on entries already being in order; equal ones stay ahead of the new text.
    while (at < box->count() && platform::TextCompare::compare(box->itemText(at), text) <= 0)
        ++at;
    const QSignalBlocker block(box);
    box->insertItem(at, text);
    box->setEditText(text);
}

} // namespace ui
