#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// A collation key of one text: comparing two keys gives the answer TextCompare::compare gives for
// their texts, at the cost of comparing bytes, for sorting many entries.
class SortKey {
public:
    int compare(const SortKey& other) const;
    bool operator<(const SortKey& other) const { return compare(other) < 0; }
    bool operator==(const SortKey& other) const { return m_bytes == other.m_bytes; }

private:
    friend class TextCompare;
    explicit SortKey(QByteArray bytes) : m_bytes(std::move(bytes)) {}
    QByteArray m_bytes;
};

// The one ordering of text the program uses, without regard to case: English rules, in which
// punctuation such as "_" and "\" sorts before digits, digits before letters, and an accented
// letter right after its plain one. It is the program's own table of weights (CollationTable.inc,
// taken from ICU's English rules), the same on every system, so that a queue sorts the same on
// Windows as on Linux; characters beyond the table sort after its letters by code point.
//
// Equality here is the collation's: it also makes "1" and "¹" or a space and a no-break space the
// same. Whether two entries are the same entry is a question of case alone; that is sameText.
class TextCompare {
public:
    // <0, 0, >0 like strcmp.
    static int compare(const QString& a, const QString& b);
    static bool equal(const QString& a, const QString& b) { return compare(a, b) == 0; }
    static SortKey sortKey(QStringView s);
    // Equal without regard to case, and nothing else: "Ａ1" and "A1", or "x①" and "x1", differ.
    static bool sameText(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }
};

} // namespace platform
