#include "scripts/ScriptEditing.h"

#include "base/SettingsKeys.h"
#include "batch/MetaCommands.h"
#include "batch/Tags.h"
#include "platform/SettingsStore.h"
#include "tags/ProjectTags.h"

#include <QRegularExpression>
#include <limits>

namespace scripts {

namespace {

const QString kStartup = QStringLiteral("Startup");

bool isUserTag(const QString& tag) {
    // The anchors demand the whole tag: "$TAG7$" matches, "$PROJECTTAG7$" does not.
    static const QRegularExpression re(QStringLiteral("^\\$TAG\\d+\\$$"));
    return re.match(tag).hasMatch();
}

// The folders and drives above the drawing's go nine deep; the pick list offers the first three.
bool isDeepLevel(const QString& tag) {
    // "$FILEPATH-4$" is deep, "$FILEPATH-3$" is not; a tag without a level number does not match
    // and so stays in the list.
    static const QRegularExpression re(QStringLiteral("^\\$FILE(?:PATH-|DRIVE\\+)(\\d+)\\$$"));
    const QRegularExpressionMatch m = re.match(tag);
    return m.hasMatch() && m.captured(1).toInt() > 3;
}

int readNumber(const platform::SettingsStore& store, const char* key, int def) {
    const QString text = store.readSetting(platform::kAppName, kStartup, QLatin1String(key), QString::number(def));
    const std::optional<qint64> v =
        base::settings::parseWhole(text, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max());
    return v ? int(*v) : def;
}

void writeNumber(platform::SettingsStore& store, const char* key, int value) {
    if (value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max())
        return;
    store.writeSetting(platform::kAppName, kStartup, QLatin1String(key), QString::number(value));
}

} // namespace

QStringList dynamicTagPicks() {
    // The replacement order puts the tags of the whole run between the dates and the drawing's own
    // tags; the pick list shows the date first and the run's tags last.
    QStringList dates, drawing, run;
    // Tags go to the current group until a marker tag switches it. The switch comes before the
    // append, so "$COUNTER$" and "$FILENAME$" open their own groups; a tag list in another order
    // would sort tags into the wrong group.
    QStringList* group = &dates;
    for (const QString& tag : batch::tagList()) {
        if (tag == QLatin1String("$COUNTER$"))
            group = &run;
        else if (tag == QLatin1String("$FILENAME$"))
            group = &drawing;
        if (!isUserTag(tag) && !isDeepLevel(tag))
            group->append(tag);
    }
    // The move needs a valid index, so "$DATE$" has to come before both marker tags in the tag
    // list.
    dates.move(dates.indexOf(QLatin1String("$DATE$")), 0);
    return dates + drawing + run;
}

QStringList userTagPicks() {
    // The same test that keeps user tags out of the dynamic list picks them here, so no tag shows
    // up in both.
    QStringList picks;
    for (const QString& tag : batch::tagList()) {
        if (isUserTag(tag))
            picks.append(tag);
    }
    return picks;
}

QStringList projectTagPicks() {
    return tags::projectTagList();
}

QStringList metaCommandPicks() {
    using batch::MetaKind;
    // The order the list shows them in, which is not the order the scan applies them in.
    static const MetaKind order[] = {
        MetaKind::TestRunOff,
        MetaKind::TestRunOn,
        MetaKind::DelayOff,
        MetaKind::DelayOn,
        MetaKind::SaveAsOff,
        MetaKind::SaveAsOn,
        MetaKind::Prefix,
        MetaKind::Suffix,
        MetaKind::SameLocation,
        MetaKind::ThisLocation,
        MetaKind::OverwriteOn,
        MetaKind::OverwriteOff,
        MetaKind::TagTemplate,
        MetaKind::SortAuto,
        MetaKind::SortAscending,
        MetaKind::SortDescending,
        MetaKind::SmartSortAscending,
        MetaKind::SmartSortDescending,
    };
    QStringList picks;
    // A new kind of meta-command appears in the list once it is entered in the order table by
    // hand.
    for (const MetaKind kind : order) {
        QString line = QLatin1Char(';') + QString(batch::metaKeyword(kind)).toUpper();
        if (batch::takesValue(kind))
            line += QLatin1String("\"\"");
        picks.append(line);
    }
    return picks;
}

QString pickInsertion(const QString& entry, bool metaCommand) {
    // The line end leaves the caret on the next line, while a tag can be put in the middle of a
    // command.
    return metaCommand ? entry + QLatin1String("\r\n") : entry;
}

QString replaceAllText(const QString& text, const QString& search, const QString& replacement, bool matchCase) {
    // Without this test QString::replace would put the replacement around every character: "ab"
    // with "x" would become "xaxbx".
    if (search.isEmpty())
        return text;
    QString out = text;
    out.replace(search, replacement, matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive);
    return out;
}

EditorPlace readEditorPlace(const platform::SettingsStore& store, int defaultLeftTop) {
    return {readNumber(store, "SCREditLeft", defaultLeftTop), readNumber(store, "SCREditTop", defaultLeftTop),
            readNumber(store, "SCREditWidth", kEditorDefaultWidth),
            readNumber(store, "SCREditHeight", kEditorDefaultHeight)};
}

void writeEditorPosition(platform::SettingsStore& store, int left, int top) {
    writeNumber(store, "SCREditLeft", left);
    writeNumber(store, "SCREditTop", top);
}

void writeEditorPlace(platform::SettingsStore& store, const EditorPlace& place) {
    writeEditorPosition(store, place.left, place.top);
    writeNumber(store, "SCREditWidth", place.width);
    writeNumber(store, "SCREditHeight", place.height);
}

} // namespace scripts
