#pragma once

#include <QCollator>
#include <QString>

namespace platform {

// Locale-aware ordering and equality without regard to case, the one comparison the program
// uses for text. Punctuation such as "_" and "\" sorts before digits and digits before letters.
// When the system locale is C or POSIX (as on build machines) the English rules are used, since
// the C locale orders by code point and would put "_" after the digits.
class TextCompare {
public:
    // <0, 0, >0 like strcmp.
    static int compare(const QString& a, const QString& b);
    static bool equal(const QString& a, const QString& b) { return compare(a, b) == 0; }
    // A key whose comparison gives the same answer as compare(); for sorting many entries.
    static QCollatorSortKey sortKey(const QString& s);
    static const QCollator& collator();
};

} // namespace platform
