#include "platform/TextCompare.h"

namespace platform {

namespace {

struct Weight {
    quint8 primary;   // 0: the character is ignored
    quint8 secondary; // the accent, within the primary
    quint8 primary2;  // an expansion's second letter, or 0
    quint8 secondary2;
};

const Weight kTable[0x250] = {
#include "platform/CollationTable.inc"
};

// Primary weights are one of two widths, told apart by their first byte, so that comparing the
// concatenated bytes compares the weights in order: 0x01 and a table weight, or 0x02 + plane and
// two bytes of a code point beyond the table. 0x00 ends the primaries; the secondaries follow.
void appendWeights(char32_t cp, QByteArray& primaries, QByteArray& secondaries) {
    if (cp >= 0x250)
        cp = QChar::toCaseFolded(cp); // "ẞ" is the "ß" of the table
    if (cp < 0x250) {
        const Weight& w = kTable[cp];
        if (w.primary == 0)
            return;
        primaries += char(0x01);
        primaries += char(w.primary);
        secondaries += char(w.secondary);
        if (w.primary2 != 0) {
            primaries += char(0x01);
            primaries += char(w.primary2);
            secondaries += char(w.secondary2);
        }
        return;
    }
    primaries += char(0x02 + (cp >> 16));
    primaries += char((cp >> 8) & 0xFF);
    primaries += char(cp & 0xFF);
    secondaries += char(0);
}

QByteArray keyBytes(QStringView s) {
    QByteArray primaries;
    QByteArray secondaries;
    if (s.isEmpty())
        return primaries;
    // The empty text comes before every other, even one of ignorable characters only.
    primaries.reserve(s.size() * 2 + 2);
    primaries += char(0x01);
    secondaries.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        char32_t cp = s[i].unicode();
        if (QChar::isHighSurrogate(cp) && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
            cp = QChar::surrogateToUcs4(s[i], s[i + 1]);
            ++i;
        }
        appendWeights(cp, primaries, secondaries);
    }
    primaries += char(0x00);
    primaries += secondaries;
    return primaries;
}

} // namespace

int SortKey::compare(const SortKey& other) const {
    const int r = m_bytes.compare(other.m_bytes);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int TextCompare::compare(const QString& a, const QString& b) {
    return sortKey(a).compare(sortKey(b));
}

SortKey TextCompare::sortKey(QStringView s) {
    return SortKey(keyBytes(s));
}

} // namespace platform
