/*
 * Turns the short calls for messages and questions into one show call, and provides a show that
 * prints the message and answers at once.
 */
#include "platform/Dialogs.h"

#include <QByteArray>
#include <cstdio>

namespace platform {

Answer firstButton(Buttons buttons) {
    switch (buttons) {
    case Buttons::Ok:
    case Buttons::OkCancel:
        return Answer::Ok;
    case Buttons::YesNo:
    case Buttons::YesNoCancel:
        return Answer::Yes;
    case Buttons::RetryCancel:
        return Answer::Retry;
    }
    return Answer::Ok;
}

void Dialogs::inform(const QString& text, const QString& title, Icon icon) {
    show(Message{text, title, Buttons::Ok, icon, std::nullopt});
}

Answer Dialogs::ask(const QString& text, const QString& title, Buttons buttons, Icon icon,
                    std::optional<Answer> defaultAnswer) {
    return show(Message{text, title, buttons, icon, defaultAnswer});
}

Answer StreamDialogs::show(const Message& message) {
    ++m_shown;
    QString text = message.text;
    // The pair is replaced first; taking single \r characters first would turn each \r\n into two
    // line breaks.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QByteArray out = (message.title.trimmed() + QLatin1String(": ") + text.trimmed()).toLocal8Bit();
    std::fprintf(m_stream, "%s\n", out.constData());
    std::fflush(m_stream);
    // The caller's default wins; without one, a YesNoCancel question is answered Yes.
    return message.defaultAnswer.value_or(firstButton(message.buttons));
}

} // namespace platform
