#pragma once

#include "base/Settings.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

namespace platform {
class Dialogs;
class SettingsStore;
} // namespace platform

namespace base {
struct AppDirs;
}

// Every key the program keeps in the settings store, in one table: where it lives, how its text
// converts, its default and the main-window member that holds it during a run. The load, the save,
// the options window, the user tag manager and the command-line companion all work from here.
namespace base::settings {

// How a stored text converts. Number, Flag, Option and Index read as 16-bit integers, Long as a
// 32-bit integer, Count as a double, Truth as a truth value, Text as it stands.
//
// A switch (a bool member) has one truth rule, here and nowhere else: a Flag is on at 1 and off at
// 0, an Option on at -1 and off at 0, and any other number is a bad value; a read-only Number
// switch ("SimpleMode") is on at 1 and off at any other number; a Truth is "True", "False" or a
// number, non-zero meaning true. A switch is written back in its form's own texts.
enum class Form { Number, Long, Count, Flag, Option, Truth, Index, Text };

// Who writes the key.
enum class Writer {
    MainWindowSave, // the main window's save (on close and File > Save Settings Now)
    Options,        // the options window's OK
    UserTags,       // the user tag manager's OK
    OwnWindow,      // the window it belongs to (tips, filters, QuickPick, preview, editor, ...)
    Startup,        // rewritten at every start for outside readers, never read back
    Nobody,         // read at start, never written
};

// One of the fifty user tags, Settings::userTags[number].
struct TagRef {
    int number = 0;
};

using Member =
    std::variant<std::monostate, qint16 Settings::*, qint32 Settings::*, double Settings::*, bool Settings::*,
                 QString Settings::*, OpenMethod Settings::*, SortKind Settings::*, TagRef>;

struct SettingKey {
    QString section;
    QString name; // as it is written
    Form form = Form::Text;
    QString defaultText; // the default, as the store would hold it
    Member member;       // monostate: the key belongs to a window and has no member here
    Writer writer = Writer::MainWindowSave;
    int maxIndex = 0; // Index form: the highest button number of its group
    QString readName; // the spelling the main window's load uses, when it differs
    QString readApp;  // the application name the main window's load uses, when it differs

    bool hasMember() const { return !std::holds_alternative<std::monostate>(member); }
    QString loadName() const { return readName.isEmpty() ? name : readName; }
    QString loadApp() const;
};

// The whole table: "Startup", "Paths", "Programs", "UserTags".
const QList<SettingKey>& keys();
// A key by name, without regard to case; nullptr when there is none.
const SettingKey* findKey(const QString& name);

// The order the main window's load reads the keys in.
const QStringList& loadOrder();
// The order the main window's save writes them in; "Face" comes last, through SaveFace.
const QStringList& saveOrder();
// The options window's OK writes these three groups, each at its own step.
const QStringList& optionsSwitchesOrder(); // check boxes, sort type and file limit
const QStringList& optionsPathsOrder();    // text editor, paths and delay
const QStringList& optionsLoadMethodOrder();
// The user tag manager's OK.
const QStringList& userTagsOrder();

// Conversions of stored text. Blanks around a number are allowed, a fraction rounds to the
// nearest whole number (an exact half to the even one); an empty text, letters, or a value
// outside the member's range are bad values.
std::optional<qint64> parseWhole(const QString& text, qint64 min, qint64 max);
std::optional<double> parseCount(const QString& text);
// "True" / "False" in any case, or a number (0 is false).
std::optional<bool> parseTruth(const QString& text);

// The shortest decimal text that reads back as the same double ("12", "0.1", "1e+21").
QString countText(double value);

// Sets key's member from stored text; false (member untouched) when the text is a bad value.
bool setFromText(Settings& m, const SettingKey& key, const QString& text);
// The member's value as the store holds it.
QString memberText(const Settings& m, const SettingKey& key);
void setZero(Settings& m, const SettingKey& key);

// The message a bad stored value gives, once per value.
QString badValueText();
QString badValueTitle();

// Reads one key into its member. A bad value shows the bad-value message and leaves the member
// at zero (not at the key's default).
void readKey(Settings& m, const SettingKey& key, const platform::SettingsStore& store, platform::Dialogs& dialogs);
// Writes the member's text; false when the store refused.
bool writeKey(const Settings& m, const SettingKey& key, platform::SettingsStore& store);
// Writes the named keys in order; the number of writes the store refused.
int writeKeys(const Settings& m, const QStringList& names, platform::SettingsStore& store);

// Every key of the load order, in that order, into the members; an empty "SCRIPTSPath" gives the
// application's SCRIPTS folder.
void readSettingsKeys(Settings& m, const platform::SettingsStore& store, platform::Dialogs& dialogs,
                      const AppDirs& dirs);
// What a first run loads: every member at its key's default.
void applyDefaults(Settings& m, const AppDirs& dirs);

// Sets the member of a key named without regard to case ("LoadMethod_Open", "SAVEAS", "TAG3")
// from text as the store would hold it. Returns an error text, empty on success; the member is
// untouched on error.
QString applyOverride(Settings& m, const QString& key, const QString& text);

} // namespace base::settings
