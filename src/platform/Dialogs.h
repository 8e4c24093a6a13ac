#pragma once

#include <QString>
#include <optional>

namespace platform {

enum class Icon { None, Information, Warning, Question, Error };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class Answer { Ok, Cancel, Yes, No, Retry };

// One message box or question, described completely so that a test can compare what was shown.
struct Message {
    QString text;
    QString title;
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
    std::optional<Answer> defaultAnswer; // unset: the first button
};

// Every box the program shows goes through here. Logic is handed a Dialogs and never talks to a
// widget; windows use the same object so that window tests can script the answers too.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual Answer show(const Message& message) = 0;

    // A plain box with an OK button.
    void inform(const QString& text, const QString& title, Icon icon = Icon::None);
    // A question; returns the button pressed.
    Answer ask(const QString& text, const QString& title, Buttons buttons, Icon icon,
               std::optional<Answer> defaultAnswer = std::nullopt);
};

// The first button of a button set: what Enter presses when no default is given.
Answer firstButton(Buttons buttons);

// Shows nothing: writes each box to a stream (standard error by default) and answers with the
// box's default button. Used by the command-line companion, which runs without questions.
class StreamDialogs : public Dialogs {
public:
    explicit StreamDialogs(FILE* stream = stderr) : m_stream(stream) {}
    Answer show(const Message& message) override;
    int shown() const { return m_shown; }

private:
    FILE* m_stream;
    int m_shown = 0;
};

} // namespace platform
