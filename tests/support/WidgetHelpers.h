#pragma once

// Small pieces the window tests share.

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QListWidget>
#include <QPointer>
#include <QSpontaneKeyEvent>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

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

// Ends a modal window without an answer: a dialog (a message box too) is rejected, another window
// closed.
inline void endModalWindow(QWidget* w) {
    if (auto* dialog = qobject_cast<QDialog*>(w))
        dialog->reject();
    else if (w)
        w->close();
}

// Runs act on the first modal window of type W that comes up (other windows may come and go
// first). When act fails a check (a QVERIFY returns from it) and leaves the window open, the window
// is ended, so that the test goes on to report the failure instead of waiting for ever; when no such
// window comes within giveUpMs, the test fails and whatever modal window is up is ended too.
template <typename W = QWidget>
void whenModalShown(QObject* context, std::function<void(W*)> act, int giveUpMs = 10000) {
    auto* timer = new QTimer(context);
    const QDeadlineTimer deadline(giveUpMs);
    QObject::connect(timer, &QTimer::timeout, context, [timer, act, deadline] {
        QWidget* modal = QApplication::activeModalWidget();
        if (W* w = qobject_cast<W*>(modal)) {
            timer->stop();
            timer->deleteLater();
            const QPointer<QWidget> window(w);
            act(w);
            if (QTest::currentTestFailed() && window && window->isVisible())
                endModalWindow(window);
            return;
        }
        if (deadline.hasExpired()) {
            timer->stop();
            timer->deleteLater();
            endModalWindow(modal);
            QTest::qFail("the modal window the test waited for did not come up", __FILE__, __LINE__);
        }
    });
    timer->start(5);
}
