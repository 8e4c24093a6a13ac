#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace platform {
class Clock;
class Dialogs;
} // namespace platform

namespace wizards {

// What the title-block update wizard holds: one block name and fifty rows of an attribute tag and
// the text (or tag) it is to show.
struct TitleBlockContent {
    QString blockName;
    QStringList attributes = QStringList(50); // rows 1 to 50
    QStringList values = QStringList(50);

    // The 101 fields of a template or state file: the block name, the attributes, the values.
    QStringList toLines() const;
    // Takes fields in that order from lines; fields past the end of lines keep their content.
    void applyLines(const QStringList& lines);
};

// The line that loads the attribute changer into AutoCAD: "(LOAD "<appDir>/LISP/TB_WIZ1.LSP")",
// upper-cased, with forward slashes, as AutoLISP wants them in a string.
QString titleBlockLoadLine(const QString& appDir);

// The user script after "&Create Script": userScript (empty or not), then the load line and one
// TB_WIZ1 call for every row that has an attribute or a value, then REGEN and a closing rule
// without a line end. The block name and the attribute names go out without blanks around them;
// values and tags are written as they stand.
QString titleBlockScript(const QString& userScript, const QString& appDir, const TitleBlockContent& content);

// What a row's output example shows.
struct ExampleContext {
    const platform::Clock& clock;
    platform::Dialogs& dialogs;
    QString programPath; // the application directory with a separator at its end
    int queueCount = 0;
    QString user;
    QString computer;
    std::function<QString(int)> userTag; // the text of $TAG<n>$
};

// The example for a row's text or tag, compared exactly: today's values for the date and time
// tags, a note for the tags that depend on the drawing, the current values of the others; empty for
// a text that does not start with "$". No value (the label keeps what it showed) for any other
// text starting with "$".
std::optional<QString> outputExample(const QString& text, const ExampleContext& context);

} // namespace wizards
