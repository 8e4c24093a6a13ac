#include "platform/Like.h"

namespace platform {

LikePattern::LikePattern(QStringView pattern, Qt::CaseSensitivity cs) : m_cs(cs) {
    const qsizetype n = pattern.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = pattern[i];
        Token t{Token::Literal, c, false, {}};
        if (c == QLatin1Char('*')) {
            if (!m_tokens.empty() && m_tokens.back().kind == Token::AnyRun)
                continue; // "**" is one run
            t.kind = Token::AnyRun;
        } else if (c == QLatin1Char('?')) {
            t.kind = Token::AnyOne;
        } else if (c == QLatin1Char('#')) {
            t.kind = Token::Digit;
        } else if (c == QLatin1Char('[')) {
            const qsizetype close = pattern.indexOf(QLatin1Char(']'), i + 1);
            if (close < 0) {
                t.kind = Token::Literal; // an unclosed bracket stands for itself
            } else {
                QStringView body = pattern.sliced(i + 1, close - i - 1);
                i = close;
                if (body.isEmpty())
                    continue; // "[]" matches the empty text
                t.kind = Token::Set;
                if (body.front() == QLatin1Char('!')) {
                    t.negated = true;
                    body = body.sliced(1);
                }
                for (qsizetype k = 0; k < body.size(); ++k) {
                    if (k + 2 < body.size() && body[k + 1] == QLatin1Char('-')) {
                        QChar lo = body[k], hi = body[k + 2];
                        if (hi < lo)
                            std::swap(lo, hi);
                        t.ranges.emplace_back(lo, hi);
                        k += 2;
                    } else {
                        t.ranges.emplace_back(body[k], body[k]);
                    }
                }
            }
        }
        m_tokens.push_back(std::move(t));
    }
}

static bool inRanges(const std::vector<std::pair<QChar, QChar>>& ranges, QChar c) {
    for (const auto& [lo, hi] : ranges) {
        if (c >= lo && c <= hi)
            return true;
    }
    return false;
}

bool LikePattern::matchChar(const Token& t, QChar c) const {
    switch (t.kind) {
    case Token::Literal:
        return m_cs == Qt::CaseSensitive ? c == t.ch : c.toCaseFolded() == t.ch.toCaseFolded();
    case Token::AnyOne:
        return true;
    case Token::Digit:
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    case Token::Set: {
        bool in = inRanges(t.ranges, c);
        if (!in && m_cs == Qt::CaseInsensitive)
            in = inRanges(t.ranges, c.toLower()) || inRanges(t.ranges, c.toUpper());
        return in != t.negated;
    }
    case Token::AnyRun:
        break;
    }
    return false;
}

bool LikePattern::matches(QStringView text) const {
    // Two cursors with one backtrack point at the last "*": enough, since "*" is the only token
    // that spans a variable number of characters.
    const size_t nt = m_tokens.size();
    qsizetype ti = 0;
    size_t pi = 0;
    size_t starToken = SIZE_MAX;
    qsizetype starText = 0;
    while (ti < text.size()) {
        if (pi < nt && m_tokens[pi].kind == Token::AnyRun) {
            starToken = pi++;
            starText = ti;
        } else if (pi < nt && matchChar(m_tokens[pi], text[ti])) {
            ++pi;
            ++ti;
        } else if (starToken != SIZE_MAX) {
            pi = starToken + 1;
            ti = ++starText;
        } else {
            return false;
        }
    }
    while (pi < nt && m_tokens[pi].kind == Token::AnyRun)
        ++pi;
    return pi == nt;
}

bool Like(QStringView text, QStringView pattern, Qt::CaseSensitivity cs) {
    return LikePattern(pattern, cs).matches(text);
}

} // namespace platform
