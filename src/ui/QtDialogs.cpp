/*
 * Turns a Message into a modal QMessageBox and the clicked button back into an Answer. Static
 * helpers translate buttons and icons into Qt's values, and show() builds the box, picks its
 * default and escape buttons, runs it and maps the result back. The call blocks in a nested event
 * loop until the user answers.
 */
#include "ui/QtDialogs.h"

#include <QApplication>
#include <QMessageBox>

namespace ui {

static QMessageBox::StandardButton toButton(Answer a) {
    switch (a) {
    case Answer::Ok:
        return QMessageBox::Ok;
    case Answer::Cancel:
        return QMessageBox::Cancel;
    case Answer::Yes:
        return QMessageBox::Yes;
    case Answer::No:
        return QMessageBox::No;
    case Answer::Retry:
        return QMessageBox::Retry;
    }
    // Reached only by a value outside the enumeration, as are the final returns of the next two
    // helpers.
    return QMessageBox::Ok;
}

static QMessageBox::StandardButtons toButtons(Buttons b) {
    switch (b) {
    case Buttons::Ok:
        return QMessageBox::Ok;
    case Buttons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Buttons::RetryCancel:
        return QMessageBox::Retry | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

static QMessageBox::Icon toIcon(Icon i) {
    switch (i) {
    case Icon::None:
        return QMessageBox::NoIcon;
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::Warning:
        return QMessageBox::Warning;
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::Error:
        return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

Answer QtDialogs::show(const Message& message) {
    // The guarded pointer turns null when the parent window is destroyed, and the active window
    // then takes its place.
    QWidget* parent = m_parent ? m_parent.data() : QApplication::activeWindow();
    // A box without a title of its own carries the program's name, as the classic boxes did.
    const QString title = message.title.isEmpty() ? QApplication::applicationDisplayName() : message.title;
    QMessageBox box(toIcon(message.icon), title, message.text, toButtons(message.buttons), parent);
    // The box already holds its buttons here, which both this and the escape choice need: Qt
    // ignores a button that is not in the box.
    box.setDefaultButton(toButton(message.defaultAnswer.value_or(firstButton(message.buttons))));
    // Escape answers with the "no" button of the set, as the classic boxes did.
    switch (message.buttons) {
    case Buttons::Ok:
        box.setEscapeButton(QMessageBox::Ok);
        break;
    case Buttons::YesNo:
        box.setEscapeButton(QMessageBox::No);
        break;
    default:
        // The sets left over, OkCancel, YesNoCancel and RetryCancel, all contain Cancel.
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    }
    // A box shown in the middle of long work would otherwise carry the hourglass over its buttons.
    const bool busy = QGuiApplication::overrideCursor() != nullptr;
    // Override cursors form a stack, so the arrow is pushed over the busy cursor and popped after
    // exec(). Popping without a matching push would remove the caller's own cursor.
    if (busy)
        QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    const int clicked = box.exec();
    if (busy)
        QGuiApplication::restoreOverrideCursor();
    switch (clicked) {
    case QMessageBox::Ok:
        return Answer::Ok;
    case QMessageBox::Cancel:
        return Answer::Cancel;
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Retry:
        return Answer::Retry;
    default:
        break;
    }
    // Used when exec() returns none of the known buttons; the answer is the declining one.
    return message.buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
}

} // namespace ui
