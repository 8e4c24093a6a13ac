#pragma once

#include <QLatin1String>
#include <QString>

namespace ui {

// The control w with its object name set: the name the program's windows give their controls,
// and the one tests find them by.
template <typename W> W* named(W* w, const QString& name) {
    w->setObjectName(name);
    return w;
}

template <typename W> W* named(W* w, const char* name) {
    return named(w, QLatin1String(name));
}

} // namespace ui
