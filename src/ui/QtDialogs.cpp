/*
 * Shows a platform::Message as a modal QMessageBox and returns the button pressed as a
 * platform::Answer. Small switch functions translate answers, button sets and icons to Qt's
 * values; show builds the box from them, runs it and maps the result back. The only state is the
 * parent, a QPointer that turns null when the widget is destroyed, so a stored parent does not
 * dangle.
 */
#include "ui/QtDialogs.h"

#include <QApplication>
#include <QMessageBox>

namespace ui {

static QMessageBox::StandardButton toButton(platform::Answer a) {
    switch (a) {
    case platform::Answer::Ok:
        return QMessageBox::Ok;
    case platform::Answer::Cancel:
        return QMessageBox::Cancel;
    case platform::Answer::Yes:
        return QMessageBox::Yes;
    case platform::Answer::No:
        return QMessageBox::No;
    case platform::Answer::Retry:
        return QMessageBox::Retry;
    }
    // Reached only by a value outside the enum. The switch has no default, so a compiler can warn
    // when a new Answer is not handled.
    return QMessageBox::Ok;
}

static QMessageBox::StandardButtons toButtons(platform::Buttons b) {
    switch (b) {
    case platform::Buttons::Ok:
        return QMessageBox::Ok;
    case platform::Buttons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case platform::Buttons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case platform::Buttons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case platform::Buttons::RetryCancel:
        return QMessageBox::Retry | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

static QMessageBox::Icon toIcon(platform::Icon i) {
    switch (i) {
    case platform::Icon::None:
        return QMessageBox::NoIcon;
    case platform::Icon::Information:
        return QMessageBox::Information;
    case platform::Icon::Warning:
        return QMessageBox::Warning;
    case platform::Icon::Question:
        return QMessageBox::Question;
    case platform::Icon::Error:
        return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

platform::Answer QtDialogs::show(const platform::Message& message) {
    // With no parent set, or one already destroyed, the box attaches to the active window, which
    // may be null.
    QWidget* parent = m_parent ? m_parent.data() : QApplication::activeWindow();
    // A box without a title of its own carries the program's name, as the classic boxes did.
    const QString title = message.title.isEmpty() ? QApplication::applicationDisplayName() : message.title;
    QMessageBox box(toIcon(message.icon), title, message.text, toButtons(message.buttons), parent);
    // defaultAnswer has to name a button of the set to take effect; QMessageBox ignores one it
    // does not hold.
    box.setDefaultButton(toButton(message.defaultAnswer.value_or(platform::firstButton(message.buttons))));
    // Escape answers with the "no" button of the set, as the classic boxes did.
    switch (message.buttons) {
    case platform::Buttons::Ok:
        box.setEscapeButton(QMessageBox::Ok);
        break;
    case platform::Buttons::YesNo:
        box.setEscapeButton(QMessageBox::No);
        break;
    default:
        // Covers OkCancel, YesNoCancel and RetryCancel, which all hold Cancel. A new set without
        // Cancel needs a case of its own.
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    }
    // A box shown in the middle of long work would otherwise carry the hourglass over its buttons.
    const bool busy = QGuiApplication::overrideCursor() != nullptr;
    // Override cursors form a stack, so the arrow lies over the busy cursor and the restore after
    // exec uncovers it. Both steps test the same busy, taken before exec, which keeps the stack
    // balanced.
    if (busy)
        QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    const int clicked = box.exec();
    if (busy)
        QGuiApplication::restoreOverrideCursor();
    switch (clicked) {
    case QMessageBox::Ok:
        return platform::Answer::Ok;
    case QMessageBox::Cancel:
        return platform::Answer::Cancel;
    case QMessageBox::Yes:
        return platform::Answer::Yes;
    case QMessageBox::No:
        return platform::Answer::No;
    case QMessageBox::Retry:
        return platform::Answer::Retry;
    default:
        break;
    }
    // Any other result counts as a refusal: No for YesNo, which has no Cancel, and Cancel
    // otherwise.
    return message.buttons == platform::Buttons::YesNo ? platform::Answer::No : platform::Answer::Cancel;
}

} // namespace ui
