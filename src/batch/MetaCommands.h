#pragma once

#include <QList>
#include <QString>
#include <QStringView>

namespace batch {

// The meta-commands a user script can carry, in the order they are applied. A later command may
// undo an earlier one: the off form of a switch comes after its on form, so it wins when the
// script holds both.
enum class MetaKind {
    TestRunOn,           // testrun=true
    TestRunOff,          // testrun=false
    DelayOn,             // delay=true
    DelayOff,            // delay=false
    SaveAsOn,            // saveas=true
    SaveAsOff,           // saveas=false
    Prefix,              // saveas.prefix="..."
    Suffix,              // saveas.suffix="..."
    SameLocation,        // saveas.samelocation=true
    ThisLocation,        // saveas.thislocation="..."
    TagTemplate,         // tags.template="..."
    OverwriteOn,         // saveas.overwrite=true
    OverwriteOff,        // saveas.overwrite=false
    SortAuto,            // sort.auto
    SortAscending,       // sort.ascending
    SortDescending,      // sort.descending
    SmartSortAscending,  // smartsort.ascending
    SmartSortDescending, // smartsort.descending
};

// One command found in the script. The four value commands carry the text between the double
// quotes after their keyword, as written. When the keyword has no closing double quote on its
// line, error holds the message for the user and value is empty (the box concerned is emptied).
struct MetaCommand {
    MetaKind kind;
    QString value;
    QString error;

    bool operator==(const MetaCommand&) const = default;
};

// Whether the command reorders the queue (acted on only when the scan includes sorting).
bool isSortCommand(MetaKind kind);

// The keyword the scan looks for, in small letters ("testrun=true", "saveas.prefix=").
QLatin1String metaKeyword(MetaKind kind);
// Whether a quoted value follows the keyword.
bool takesValue(MetaKind kind);

// Every meta-command the script holds, in the order above. A keyword counts wherever it stands,
// in any letter case, inside a longer word or a command line too; only the first occurrence of a
// value keyword counts. A value keyword written without its opening double quote
// (saveas.prefix=OLD-) counts with an empty value. The sort commands are left out unless
// includeSort is set. Note that "smartsort.ascending" also holds "sort.ascending", and so on.
QList<MetaCommand> parseMetaCommands(QStringView script, bool includeSort);

} // namespace batch
