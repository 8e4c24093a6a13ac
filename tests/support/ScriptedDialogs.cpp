/*
 * Answers message boxes from a queue: expect() appends an expectation and show() takes the first
 * one, so boxes must come in the order they were queued. Each box is recorded in m_shown before it
 * is checked.
 */
#include "ScriptedDialogs.h"

#include <QTest>

ScriptedDialogs& ScriptedDialogs::expect(const QString& title, platform::Answer answer, std::optional<QString> text) {
    m_expected.append(Expectation{title, answer, std::move(text)});
    return *this;
}

platform::Answer ScriptedDialogs::show(const platform::Message& message) {
    m_shown.append(message);
    if (m_expected.isEmpty()) {
        // Reached only with an empty queue, so allowAny() does not excuse a box that differs from
        // a queued expectation.
        if (m_allowAny)
            return message.defaultAnswer.value_or(platform::firstButton(message.buttons));
        const QString what = QStringLiteral("unexpected box \"%1\": %2").arg(message.title, message.text);
        m_unexpected.append(what);
        QTest::qFail(qPrintable(what), __FILE__, __LINE__);
        return message.defaultAnswer.value_or(platform::firstButton(message.buttons));
    }
    const Expectation e = m_expected.takeFirst();
    if (e.title != message.title || (e.text && *e.text != message.text)) {
        const QString what = QStringLiteral("expected box \"%1\"%2, got \"%3\": %4")
                                 .arg(e.title, e.text ? QStringLiteral(" with text \"%1\"").arg(*e.text) : QString(),
                                      message.title, message.text);
        m_unexpected.append(what);
        QTest::qFail(qPrintable(what), __FILE__, __LINE__);
    }
    // A mismatch still uses up its expectation and returns its answer, since qFail records the
    // failure without leaving this function.
    return e.answer;
}

QStringList ScriptedDialogs::titles() const {
    QStringList out;
    for (const platform::Message& m : m_shown)
        out.append(m.title);
    return out;
}

// m_allowAny keeps its value.
void ScriptedDialogs::clear() {
    m_expected.clear();
    m_shown.clear();
    m_unexpected.clear();
}
