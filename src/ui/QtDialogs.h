#pragma once

#include "ui/Dialogs.h"

#include <QPointer>
#include <QWidget>

namespace ui {

// Real message boxes, modal over a parent window when one is given.
class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget* parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget* parent) { m_parent = parent; }
    Answer show(const Message& message) override;

private:
    QPointer<QWidget> m_parent;
};

} // namespace ui
