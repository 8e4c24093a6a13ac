#pragma once

#include <QString>
#include <QStringView>
#include <vector>

namespace platform {

// The wildcard match used for filters, drops, meta-commands and file kinds: "*" any run of
// characters (none and separators included), "?" any one character, "#" one digit, "[abc]" or
// "[a-z]" one character of the list, "[!...]" one character not in it; everything else matches
// itself. Letters match without regard to case unless asked otherwise.
bool Like(QStringView text, QStringView pattern, Qt::CaseSensitivity cs = Qt::CaseInsensitive);

// A pattern parsed once for matching many texts (folder scans test every file of a tree).
class LikePattern {
public:
    explicit LikePattern(QStringView pattern, Qt::CaseSensitivity cs = Qt::CaseInsensitive);
    bool matches(QStringView text) const;

private:
    struct Token;
    std::vector<Token> m_tokens;
    Qt::CaseSensitivity m_cs;
    bool matchChar(const Token& t, QChar c) const;
};

struct LikePattern::Token {
    enum Kind { Literal, AnyRun, AnyOne, Digit, Set } kind;
    QChar ch;                                    // Literal
    bool negated = false;                        // Set
    std::vector<std::pair<QChar, QChar>> ranges; // Set: inclusive ranges (single chars as c..c)
};

} // namespace platform
