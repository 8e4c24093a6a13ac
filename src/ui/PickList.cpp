/*
 * Routes selection changes and clicks into picked(), with a flag cleared before the base class
 * handles each press so that one click is not announced twice.
 */
#include "ui/PickList.h"

namespace ui {

PickList::PickList(QWidget* parent) : QListWidget(parent) {
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        m_pressSelected = true;
        emit picked();
    });
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (item && !m_pressSelected)
            emit picked();
    });
}

void PickList::mousePressEvent(QMouseEvent* event) {
    m_pressSelected = false;
    QListWidget::mousePressEvent(event);
}

} // namespace ui
