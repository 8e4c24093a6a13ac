#include "batch/MetaCommands.h"

namespace batch {

namespace {

struct Keyword {
    MetaKind kind;
    QLatin1String word; // what the script must contain, in small letters
    // For a value command: the keyword with its opening double quote, as the error message names
    // it; empty otherwise.
    QLatin1String valued;
};

// In the order of application.
const Keyword kKeywords[] = {
    {MetaKind::TestRunOn, QLatin1String("testrun=true"), {}},
    {MetaKind::TestRunOff, QLatin1String("testrun=false"), {}},
    {MetaKind::DelayOn, QLatin1String("delay=true"), {}},
    {MetaKind::DelayOff, QLatin1String("delay=false"), {}},
    {MetaKind::SaveAsOn, QLatin1String("saveas=true"), {}},
    {MetaKind::SaveAsOff, QLatin1String("saveas=false"), {}},
    {MetaKind::Prefix, QLatin1String("saveas.prefix="), QLatin1String("saveas.prefix=\"")},
    {MetaKind::Suffix, QLatin1String("saveas.suffix="), QLatin1String("saveas.suffix=\"")},
    {MetaKind::SameLocation, QLatin1String("saveas.samelocation=true"), {}},
    {MetaKind::ThisLocation, QLatin1String("saveas.thislocation="), QLatin1String("saveas.thislocation=\"")},
    {MetaKind::TagTemplate, QLatin1String("tags.template="), QLatin1String("TAGs.template=\"")},
    {MetaKind::OverwriteOn, QLatin1String("saveas.overwrite=true"), {}},
    {MetaKind::OverwriteOff, QLatin1String("saveas.overwrite=false"), {}},
    {MetaKind::SortAuto, QLatin1String("sort.auto"), {}},
    {MetaKind::SortAscending, QLatin1String("sort.ascending"), {}},
    {MetaKind::SortDescending, QLatin1String("sort.descending"), {}},
    {MetaKind::SmartSortAscending, QLatin1String("smartsort.ascending"), {}},
    {MetaKind::SmartSortDescending, QLatin1String("smartsort.descending"), {}},
};

// The script with its capitals A to Z made small and every character in its place. The keywords
// are plain ASCII, and the live update scans the whole script after every keystroke: one pass
// here lets each keyword search run as an exact search.
QString foldAscii(QStringView script) {
    QString folded(script.size(), Qt::Uninitialized);
    QChar* out = folded.data();
    for (const QChar c : script)
        *out++ = (c >= u'A' && c <= u'Z') ? QChar(c.unicode() + 0x20) : c;
    return folded;
}

// The text between the double quotes after the first occurrence of the keyword, as written. The
// value must close on the keyword's own line: a quote missing there would otherwise take the
// following script lines into the prefix or the folder box, and from there into the save line
// written for every drawing.
MetaCommand valueCommand(QStringView script, QStringView folded, const Keyword& k) {
    MetaCommand c{k.kind, {}, {}};
    const qsizetype at = folded.indexOf(k.word + u'"');
    if (at < 0)
        return c;
    const qsizetype from = at + k.word.size() + 1;
    qsizetype end = from;
    while (end < script.size() && script[end] != u'"' && script[end] != u'\r' && script[end] != u'\n')
        ++end;
    if (end < script.size() && script[end] == u'"')
        c.value = script.sliced(from, end - from).toString();
    else
        c.error = QLatin1String("There is an error in ") + k.valued;
    return c;
}

} // namespace

bool isSortCommand(MetaKind kind) {
    return kind >= MetaKind::SortAuto;
}

static const Keyword& keyword(MetaKind kind) {
    for (const Keyword& k : kKeywords) {
        if (k.kind == kind)
            return k;
    }
    Q_UNREACHABLE();
}

QLatin1String metaKeyword(MetaKind kind) {
    return keyword(kind).word;
}

bool takesValue(MetaKind kind) {
    return !keyword(kind).valued.isEmpty();
}

QList<MetaCommand> parseMetaCommands(QStringView script, bool includeSort) {
    QList<MetaCommand> found;
    const QString folded = foldAscii(script);
    for (const Keyword& k : kKeywords) {
        if (isSortCommand(k.kind) && !includeSort)
            continue;
        if (!folded.contains(k.word))
            continue;
        found.append(k.valued.isEmpty() ? MetaCommand{k.kind, {}, {}} : valueCommand(script, folded, k));
    }
    return found;
}

} // namespace batch
