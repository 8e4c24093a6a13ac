#include "batch/TagText.h"

#include <algorithm>

namespace batch {

static constexpr QChar kDollar = QLatin1Char('$');

// Case folding as the case-insensitive comparison does it, without a call for the plain ASCII
// that tag names are made of.
static QChar fold(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80)
        return QChar(u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u);
    return c.toCaseFolded();
}

static void findDollars(QStringView text, qsizetype offset, std::vector<qsizetype>& out) {
    for (qsizetype p = text.indexOf(kDollar); p >= 0; p = text.indexOf(kDollar, p + 1))
        out.push_back(offset + p);
}

tagNames::tagNames(const QStringList& tags) : m_tags(tags) {
    for (qsizetype i = 0; i < m_tags.size(); ++i) {
        const QString& t = m_tags[i];
        m_byName.insert(t.mid(1, t.size() - 2).toCaseFolded(), i);
        m_longest = qMax(m_longest, t.size());
    }
}

TagText::TagText(QString text, const tagNames& names)
    : m_names(names), m_text(std::move(text)), m_marks(size_t(names.size()), false) {
    findDollars(m_text, 0, m_dollars);
    scan(0, m_text.size());
}

qsizetype TagText::find(qsizetype id, size_t from) const {
    const QString& tag = m_names.tag(id);
    const qsizetype n = tag.size();
    const QStringView text(m_text);
    // A tag has no dollar sign inside, so its closing dollar sign is the next one after its opening.
    for (size_t k = from; k + 1 < m_dollars.size(); ++k) {
        const qsizetype p = m_dollars[k];
        if (m_dollars[k + 1] == p + n - 1 && text.sliced(p, n).compare(tag, Qt::CaseInsensitive) == 0)
            return qsizetype(k);
    }
    return -1;
}

void TagText::replaceFrom(qsizetype id, qsizetype first, const QString& value) {
    const qsizetype n = m_names.tag(id).size();
    std::vector<qsizetype> inValue;
    findDollars(value, 0, inValue);

    std::vector<qsizetype> spots; // where each copy of the value starts in the new text
    std::vector<qsizetype> dollars;
    dollars.reserve(m_dollars.size() + inValue.size() * 4);
    QString out;
    out.reserve(m_text.size() + qMax<qsizetype>(value.size() - n, 0) * 4);
    qsizetype done = 0;
    size_t k = 0; // the next dollar sign of the old text to carry over
    const auto copyUpTo = [&](qsizetype end) {
        const qsizetype shift = out.size() - done;
        for (; k < m_dollars.size() && m_dollars[k] < end; ++k)
            dollars.push_back(m_dollars[k] + shift);
        out.append(QStringView(m_text).sliced(done, end - done));
    };
    for (qsizetype at = first; at >= 0; at = find(id, k)) {
        const qsizetype p = m_dollars[size_t(at)];
        copyUpTo(p);
        spots.push_back(out.size());
        for (const qsizetype d : inValue)
            dollars.push_back(out.size() + d);
        out.append(value);
        done = p + n;
        k += 2; // the tag's own two dollar signs
    }
    copyUpTo(m_text.size());
    m_text = std::move(out);
    m_dollars = std::move(dollars);
    // A tag can only be new where the text changed: inside a value or across its two edges.
    const qsizetype reach = m_names.longest();
    for (const qsizetype s : spots)
        scan(s - reach, s + value.size() + reach);
}

void TagText::scan(qsizetype from, qsizetype to) {
    const QStringView text(m_text);
    const qsizetype longestName = m_names.longest() - 2;
    auto k = std::lower_bound(m_dollars.begin(), m_dollars.end(), from);
    for (; k != m_dollars.end() && k + 1 != m_dollars.end() && *(k + 1) < to; ++k) {
        const qsizetype p = *k;
        const qsizetype len = *(k + 1) - p - 1;
        if (len <= 0 || len > longestName)
            continue;
        m_fold.resize(len);
        for (qsizetype i = 0; i < len; ++i)
            m_fold[i] = fold(text[p + 1 + i]);
        if (const qsizetype id = m_names.findFolded(m_fold); id >= 0)
            m_marks[size_t(id)] = true;
    }
}

} // namespace batch
