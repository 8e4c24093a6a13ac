#pragma once

#include "platform/Dialogs.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// A Dialogs for tests: every box the code under test may show is queued beforehand with its
// answer. A box that was not expected fails the running test; shown() keeps every box for exact
// assertions on text and title.
class ScriptedDialogs : public platform::Dialogs {
public:
    // Expect the next box to carry this title (and, when given, exactly this text).
    ScriptedDialogs& expect(const QString& title, platform::Answer answer = platform::Answer::Ok,
                            std::optional<QString> text = std::nullopt);
    // Answer every further box with its default button instead of failing (for tests that only
    // look at what was shown).
    void allowAny(bool allow = true) { m_allowAny = allow; }

    platform::Answer show(const platform::Message& message) override;

    const QList<platform::Message>& shown() const { return m_shown; }
    QStringList titles() const;
    // Expectations that no box consumed.
    int pending() const { return int(m_expected.size()); }
    QStringList unexpected() const { return m_unexpected; }
    void clear();

private:
    struct Expectation {
        QString title;
        platform::Answer answer;
        std::optional<QString> text;
    };
    QList<Expectation> m_expected;
    QList<platform::Message> m_shown;
    QStringList m_unexpected;
    bool m_allowAny = false;
};
