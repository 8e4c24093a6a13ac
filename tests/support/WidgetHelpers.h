#pragma once

// Small pieces the window tests share.

#include <QCloseEvent>
#include <QCoreApplication>
#include <QListWidget>
#include <QSpontaneKeyEvent>
#include <QStringList>
#include <QWindow>

// The texts of a list box's entries, top to bottom.
inline QStringList listTexts(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out.append(list->item(i)->text());
    return out;
}

// The close box, as the window system delivers it: to the native window, which closes the widget.
inline void closeByUser(QWidget* w) {
    QCloseEvent byUser;
    QSpontaneKeyEvent::setSpontaneous(&byUser);
    QCoreApplication::instance()->notify(w->windowHandle(), &byUser);
}
