#include "batch/TagText.h"

namespace batch {

static constexpr QChar kDollar = QLatin1Char('$');

TagNames::TagNames(const QStringList& tags) : m_tags(tags) {
    for (qsizetype i = 0; i < m_tags.size(); ++i) {
        const QString& t = m_tags[i];
        m_byName.insert(t.mid(1, t.size() - 2).toCaseFolded(), i);
        m_longest = qMax(m_longest, t.size());
    }
}

TagText::TagText(QString text, const TagNames& names)
    : m_names(names), m_text(std::move(text)), m_marks(size_t(names.size()), false) {
    scan(0, m_text.size());
}

qsizetype TagText::find(qsizetype id, qsizetype from) const {
    const QString& tag = m_names.tag(id);
    const qsizetype n = tag.size();
    const QStringView text(m_text);
    // Every tag starts and ends with a dollar sign, so only the dollar signs need a closer look.
    for (qsizetype p = text.indexOf(kDollar, from); p >= 0 && p + n <= text.size(); p = text.indexOf(kDollar, p + 1)) {
        if (text[p + n - 1] == kDollar && text.sliced(p, n).compare(tag, Qt::CaseInsensitive) == 0)
            return p;
    }
    return -1;
}

void TagText::replaceFrom(qsizetype id, qsizetype first, const QString& value) {
    const qsizetype n = m_names.tag(id).size();
    std::vector<qsizetype> spots; // where each copy of the value starts in the new text
    QString out;
    out.reserve(m_text.size() + qMax<qsizetype>(value.size() - n, 0) * 4);
    qsizetype done = 0;
    for (qsizetype p = first; p >= 0; p = find(id, done)) {
        out.append(QStringView(m_text).sliced(done, p - done));
        spots.push_back(out.size());
        out.append(value);
        done = p + n;
    }
    out.append(QStringView(m_text).sliced(done));
    m_text = std::move(out);
    // A tag can only be new where the text changed: inside a value or across its two edges.
    const qsizetype reach = m_names.longest();
    for (const qsizetype s : spots)
        scan(s - reach, s + value.size() + reach);
}

void TagText::scan(qsizetype from, qsizetype to) {
    const QStringView text(m_text);
    from = qMax<qsizetype>(from, 0);
    to = qMin(to, text.size());
    const qsizetype longestName = m_names.longest() - 2;
    qsizetype p = from < to ? text.indexOf(kDollar, from) : -1;
    while (p >= 0 && p < to) {
        const qsizetype q = text.indexOf(kDollar, p + 1);
        if (q < 0 || q >= to)
            break;
        const qsizetype len = q - p - 1;
        if (len > 0 && len <= longestName) {
            m_fold.resize(len);
            for (qsizetype i = 0; i < len; ++i)
                m_fold[i] = text[p + 1 + i].toCaseFolded();
            if (const qsizetype id = m_names.findFolded(m_fold); id >= 0)
                m_marks[size_t(id)] = true;
        }
        p = q;
    }
}

} // namespace batch
