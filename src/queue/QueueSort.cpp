#include "queue/QueueSort.h"

#include "batch/PathPieces.h"
#include "platform/TextCompare.h"

#include <algorithm>
#include <numeric>

namespace queue {

namespace {

// Answers "which position holds the greatest rank, the leftmost of several" over the positions
// not yet finished, in logarithmic time. A finished position holds rank -1 and never wins.
class LeftmostMaxTree {
public:
    explicit LeftmostMaxTree(const std::vector<int>& rankAt) : m_rank(rankAt) {
        m_size = 1;
        while (m_size < rankAt.size())
            m_size <<= 1;
        m_rank.resize(m_size, -1);
        m_node.assign(2 * m_size, 0);
        for (size_t p = 0; p < m_size; ++p)
            m_node[m_size + p] = int(p);
        for (size_t i = m_size - 1; i >= 1; --i)
            m_node[i] = better(m_node[2 * i], m_node[2 * i + 1]);
    }

    int best() const { return m_node[1]; }
    int rank(int p) const { return m_rank[size_t(p)]; }

    void set(int p, int rank) {
        m_rank[size_t(p)] = rank;
        for (size_t i = (m_size + size_t(p)) / 2; i >= 1; i /= 2)
            m_node[i] = better(m_node[2 * i], m_node[2 * i + 1]);
    }

private:
    int better(int a, int b) const {
        const int ra = m_rank[size_t(a)], rb = m_rank[size_t(b)];
        if (ra != rb)
            return ra > rb ? a : b;
        return a < b ? a : b;
    }

    std::vector<int> m_rank;
    std::vector<int> m_node;
    size_t m_size = 1;
};

} // namespace

std::vector<int> selectionOrder(const std::vector<int>& ranks) {
    // The procedure, for u from the last position down: the kept element at u is a[u] itself when
    // it is a greatest of a[0..u], else the first greatest from the left, which swaps places with
    // a[u]. Only the two swapped positions change, so the tree is updated at those two alone.
    const int n = int(ranks.size());
    std::vector<int> at(ranks.size());
    std::iota(at.begin(), at.end(), 0);
    if (n < 2)
        return at;
    LeftmostMaxTree tree(ranks);
    for (int u = n - 1; u >= 0; --u) {
        const int p = tree.best();
        if (tree.rank(p) != tree.rank(u)) {
            std::swap(at[size_t(p)], at[size_t(u)]);
            tree.set(p, ranks[size_t(at[size_t(p)])]);
        }
        tree.set(u, -1);
    }
    return at;
}

std::vector<int> textRanks(const QStringList& texts) {
    // The comparison puts the empty text before every other text, even one whose collation key
    // is empty too (made of ignorable characters only); so do the ranks.
    const qsizetype n = texts.size();
    std::vector<platform::SortKey> keys;
    keys.reserve(size_t(n));
    std::vector<int> byKey;
    byKey.reserve(size_t(n));
    for (qsizetype i = 0; i < n; ++i) {
        keys.push_back(platform::TextCompare::sortKey(texts[i]));
        if (!texts[i].isEmpty())
            byKey.push_back(int(i));
    }
    std::sort(byKey.begin(), byKey.end(), [&](int a, int b) { return keys[size_t(a)].compare(keys[size_t(b)]) < 0; });
    std::vector<int> ranks(static_cast<size_t>(n), 0);
    int rank = 0;
    for (size_t i = 0; i < byKey.size(); ++i) {
        if (i == 0 || keys[size_t(byKey[i - 1])].compare(keys[size_t(byKey[i])]) != 0)
            ++rank;
        ranks[size_t(byKey[i])] = rank;
    }
    return ranks;
}

static QStringList inOrder(const QStringList& items, const std::vector<int>& order) {
    QStringList out;
    out.reserve(qsizetype(order.size()));
    for (int i : order)
        out.append(items[i]);
    return out;
}

static void report(const StatusFn& status, const QString& text) {
    if (status)
        status(text);
}

QStringList sortAscending(const QStringList& queue, const StatusFn& status) {
    report(status, QStringLiteral("Sorting"));
    QStringList out = inOrder(queue, selectionOrder(textRanks(queue)));
    report(status, QStringLiteral("Ready"));
    return out;
}

QStringList sortDescending(const QStringList& queue, const StatusFn& status) {
    return reversed(sortAscending(queue, status));
}

QStringList smartSortKeys(const QStringList& queue) {
    qsizetype longest = 0;
    for (const QString& e : queue)
        longest = std::max(longest, batch::fileBaseName(e).size());
    QStringList keys;
    keys.reserve(queue.size());
    for (const QString& e : queue) {
        const qsizetype pad = longest - batch::fileBaseName(e).size();
        keys.append(batch::folderOf(e) + QString(pad, QLatin1Char('_')) + batch::fileNameWithExtension(e));
    }
    return keys;
}

QStringList smartSort(const QStringList& queue) {
    // One extra pair with an empty key is sorted along and dropped from the front: nothing sorts
    // before the empty key, and what ties with it is an empty entry itself.
    QStringList keys = smartSortKeys(queue);
    keys.append(QString());
    const std::vector<int> order = selectionOrder(textRanks(keys));
    QStringList entries = queue;
    entries.append(QString());
    QStringList out;
    out.reserve(queue.size());
    for (size_t i = 1; i < order.size(); ++i)
        out.append(entries[order[i]]);
    return out;
}

QStringList reversed(const QStringList& queue) {
    QStringList out(queue.crbegin(), queue.crend());
    return out;
}

QStringList autoSorted(const QStringList& queue, base::SortKind kind, const StatusFn& status) {
    report(status, QStringLiteral("Performing AutoSort"));
    QStringList out = queue;
    switch (kind) {
    case base::SortKind::Ascending:
        out = sortAscending(queue, status);
        break;
    case base::SortKind::Descending:
        out = sortDescending(queue, status);
        break;
    case base::SortKind::Smart:
        out = smartSort(queue);
        break;
    case base::SortKind::Reverse:
        out = reversed(smartSort(queue));
        break;
    }
    report(status, QStringLiteral("Ready"));
    return out;
}

} // namespace queue
