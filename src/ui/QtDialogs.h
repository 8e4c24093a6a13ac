#pragma once

#include "platform/Dialogs.h"

#include <QPointer>
#include <QWidget>

namespace ui {

// Real message boxes, modal over a parent window when one is given.
class QtDialogs : public platform::Dialogs {
public:
    explicit QtDialogs(QWidget* parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget* parent) { m_parent = parent; }
    platform::Answer show(const platform::Message& message) override;

private:
    QPointer<QWidget> m_parent;
};

} // namespace ui
