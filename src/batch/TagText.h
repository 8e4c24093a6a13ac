#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace batch {

// A family of tags ("$FILENAME$", "$TAG1$", ...), found by name without regard to case.
class tagNames {
public:
    explicit tagNames(const QStringList& tags); // each written with its two dollar signs

    qsizetype size() const { return m_tags.size(); }
    const QString& tag(qsizetype id) const { return m_tags[id]; }
    // The tag whose name (the text between the dollar signs), case-folded, is foldedName; or -1.
    qsizetype findFolded(const QString& foldedName) const { return m_byName.value(foldedName, -1); }
    // The longest tag, dollar signs included.
    qsizetype longest() const { return m_longest; }

private:
    QStringList m_tags;
    QHash<QString, qsizetype> m_byName; // case-folded names
    qsizetype m_longest = 0;
};

// One text on its way through a fixed sequence of tag replacements. Each replacement covers the
// whole text from left to right and does not look again at what it put in, like a plain
// replace-all; a value that brings in a tag replaced later in the sequence gets that tag replaced
// too. The text remembers which tags it may hold, so that tags it does not hold cost nothing.
class TagText {
public:
    TagText(QString text, const tagNames& names);

    // False when the tag is certainly not in the text.
    bool mayHold(qsizetype id) const { return m_marks[size_t(id)]; }

    // Replaces every occurrence of the tag by the value that valueOf() gives. valueOf is called
    // only when the tag occurs, and returns no value when it fails; replace then returns false and
    // leaves the text as it was.
    template <typename ValueOf> bool replace(qsizetype id, ValueOf&& valueOf) {
        if (!mayHold(id))
            return true;
        m_marks[size_t(id)] = false;
        const qsizetype first = find(id, 0);
        if (first < 0)
            return true;
        const std::optional<QString> value = valueOf();
        if (!value)
            return false;
        replaceFrom(id, first, *value);
        return true;
    }

    const QString& text() const { return m_text; }
    QString take() { return std::move(m_text); }

private:
    const tagNames& m_names;
    QString m_text;
    std::vector<qsizetype> m_dollars; // where the dollar signs of the text are, in order
    std::vector<bool> m_marks;
    QString m_fold; // scratch for case-folding names

    // The first occurrence of the tag whose opening dollar sign is m_dollars[from] or later, as an
    // index into m_dollars; -1 when there is none.
    qsizetype find(qsizetype id, size_t from) const;
    void replaceFrom(qsizetype id, qsizetype first, const QString& value);
    // Marks every tag whose dollar signs both lie in [from, to).
    void scan(qsizetype from, qsizetype to);
};

} // namespace batch
