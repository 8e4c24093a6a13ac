#pragma once

#include <QString>
#include <QStringList>

namespace platform {
class SettingsStore;
}

// What the large script editor inserts and replaces, and where it keeps its place.
namespace scripts {

// The pick lists, in the order they show their entries.
QStringList dynamicTagPicks();  // the built-in tags
QStringList userTagPicks();     // "$TAG1$" to "$TAG50$"
QStringList projectTagPicks();  // "$PROJECTTAG1$" to "$PROJECTTAG40$"
QStringList metaCommandPicks(); // ";TESTRUN=FALSE", ... as comment lines, value commands with ""

// What a pick puts at the caret: a tag as it stands, a meta-command as a line of its own.
QString pickInsertion(const QString& entry, bool metaCommand);

// "Do it": every occurrence of search replaced, left to right, without looking into what was put
// in; letters compared exactly with matchCase, else without regard to case. An empty search
// changes nothing.
QString replaceAllText(const QString& text, const QString& search, const QString& replacement, bool matchCase);

// The editor's place and size in twips, outer edges, as "Startup" keeps them.
struct EditorPlace {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const EditorPlace&) const = default;
};

// The place the editor gets when none is stored: the main window puts it at 1000, the editor
// itself, when it is activated, at 200.
inline constexpr int kEditorLeftTopFromMain = 1000;
inline constexpr int kEditorLeftTopOnActivate = 200;
inline constexpr int kEditorDefaultWidth = 11250;
inline constexpr int kEditorDefaultHeight = 8835;
// The least outer size; room for the three frames under the text.
inline constexpr int kEditorMinimumWidth = 11250;
inline constexpr int kEditorMinimumHeight = 6620;

// "SCREditLeft", "SCREditTop", "SCREditWidth", "SCREditHeight"; a missing or bad value gives its
// default.
EditorPlace readEditorPlace(const platform::SettingsStore& store, int defaultLeftTop);
// The place alone ("&Ok"), or place and size (when the editor loses the focus). A value that does
// not fit the stored number form is not written.
void writeEditorPosition(platform::SettingsStore& store, int left, int top);
void writeEditorPlace(platform::SettingsStore& store, const EditorPlace& place);

} // namespace scripts
