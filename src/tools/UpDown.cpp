/*
 * Keeps a whole number within a range and lets two arrow buttons or the Up and Down keys of a
 * buddy box change it by one. Every change after construction passes through setValue, which
 * bounds it and announces it. Writing the value into the box is left to whoever listens to
 * valueChanged.
 */
#include "tools/UpDown.h"

#include "ui/Named.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace tools {

UpDown::UpDown(int minimum, int maximum, QWidget* parent)
    : QWidget(parent), m_minimum(minimum), m_maximum(maximum), m_value(minimum) {
    const auto arrow = [this](Qt::ArrowType type, const char* name) {
        auto* b = ui::named(new QToolButton(this), name);
        b->setArrowType(type);
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setFixedSize(16, 11);
        return b;
    };
    upButton = arrow(Qt::UpArrow, "upButton");
    downButton = arrow(Qt::DownArrow, "downButton");
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    v->addWidget(upButton);
    v->addWidget(downButton);
    connect(upButton, &QToolButton::clicked, this, [this] { setValue(m_value + 1); });
    connect(downButton, &QToolButton::clicked, this, [this] { setValue(m_value - 1); });
}

void UpDown::setValue(int value) {
    value = qBound(m_minimum, value, m_maximum);
    // A step beyond either end is bounded back to the current value and stops here, as does a
    // listener setting the same value again.
    if (value == m_value)
        return;
    m_value = value;
    emit valueChanged(m_value);
}

void UpDown::setBuddy(QLineEdit* box) {
    m_buddy = box;
    box->installEventFilter(this);
}

bool UpDown::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_buddy && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            setValue(m_value + (key == Qt::Key_Up ? 1 : -1));
            // Consumes the key even at the end of the range, so the box never sees it.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace tools
