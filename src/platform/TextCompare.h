#pragma once

#include <QByteArray>
#include <QCollator>
#include <QString>

namespace platform {

// A collation key of one text: comparing two keys gives the answer TextCompare::compare gives for
// their texts, at the cost of comparing bytes, for sorting many entries. On Windows it holds the
// bytes of the system's own sort key (LCMapStringEx), because Qt 6.4's QCollatorSortKey there packs
// them into a string of twice the size and compares them wrongly; elsewhere ICU's key through Qt.
class SortKey {
public:
    int compare(const SortKey& other) const;
    bool operator<(const SortKey& other) const { return compare(other) < 0; }

private:
    friend class TextCompare;
#ifdef Q_OS_WIN
    explicit SortKey(QByteArray bytes) : m_bytes(std::move(bytes)) {}
    QByteArray m_bytes;
#else
    explicit SortKey(QCollatorSortKey key) : m_key(std::move(key)) {}
    QCollatorSortKey m_key;
#endif
};

// Locale-aware ordering and equality without regard to case, the one comparison the program
// uses for ordering text. Punctuation such as "_" and "\" sorts before digits and digits before
// letters. When the system locale is C or POSIX (as on build machines) the English rules are used,
// since the C locale orders by code point and would put "_" after the digits.
//
// Equality here is the collation's: it also folds differences of width, kana and compatibility
// forms. Whether two entries are the same entry is a question of case alone; that is sameText.
class TextCompare {
public:
    // <0, 0, >0 like strcmp.
    static int compare(const QString& a, const QString& b);
    static bool equal(const QString& a, const QString& b) { return compare(a, b) == 0; }
    static SortKey sortKey(const QString& s);
    // Equal without regard to case, and nothing else: "Ａ1" and "A1", or "x①" and "x1", differ.
    static bool sameText(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

private:
    static const QCollator& collator();
};

} // namespace platform
