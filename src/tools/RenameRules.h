#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace platform {
class Dialogs;
}

// The file renamer's rules: each turns the list of current file names ("Before") into the list
// of proposed names ("After"). Names are file names only (extension included); the folder of an
// entry never changes.
namespace tools {

// A name cut at its last ".": the base before it and the extension from it (dot included).
// A name without a dot is all base.
struct NameParts {
    QString base;
    QString ext;
    bool hasDot = false;
};
NameParts splitName(const QString& name);

// The proposed names. complete is false when the rule stopped at an entry after telling the
// user why; names then holds the entries before that one, so the window shows how far it got.
struct Preview {
    QStringList names;
    bool complete = true;
};

// The renumber rule's number: start + step x index taken to the nearest whole number, written
// with at least digits digits (leading zeros; a minus sign goes in front of them).
QString renumberText(qint64 number, int digits);

// Renumber: the entry at index i gets start + step x i. Append puts the number after the base;
// Overwrite puts it over as many characters at the end of the base as it has. A name without a
// "." or a base too short to overwrite gives "String Length Error."; a start, step or digits that
// is not a number gives "You must use number, not letters." (both stop the preview there).
Preview previewRenumber(const QStringList& names, const QString& startAt, const QString& step, const QString& digits,
                        bool append, platform::Dialogs& dialogs);

// Rep.First: with followed by the name less its first count characters. A name shorter than
// count reports the failing cut and becomes with alone; the others are previewed as usual.
Preview previewReplaceFirst(const QStringList& names, int count, const QString& with, platform::Dialogs& dialogs);

// Insert: text put after the first at characters of each name (0: in front). A name shorter
// than at reports the failing cut and ends the preview.
Preview previewInsert(const QStringList& names, const QString& text, int at, platform::Dialogs& dialogs);

// Append: text put between the base and the extension (at the end of a name without a dot).
Preview previewAppend(const QStringList& names, const QString& text);

// Pad: every name made as long as the longest with padChar, in front of the name or between the
// base and the extension. No value, after telling the user, when all names are already the same
// length. An empty padChar leaves the names as they are.
std::optional<Preview> previewPad(const QStringList& names, const QString& padChar, bool atStart,
                                  platform::Dialogs& dialogs);

// Replacer (and Compound, which applies it to the proposed names): every occurrence of find,
// matched without regard to case, replaced by with. An empty find changes nothing.
Preview previewReplace(const QStringList& names, const QString& find, const QString& with);

// The pad character box holds at most one character: for a longer text, tells the user and
// gives the text to put back ("0"); no value when the text is acceptable.
std::optional<QString> checkPadChar(const QString& text, platform::Dialogs& dialogs);

} // namespace tools
