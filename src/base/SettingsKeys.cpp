#include "base/SettingsKeys.h"

#include "base/AppDirs.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "platform/SettingsStore.h"
#include "platform/System.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace base::settings {

using M = Settings;

QString SettingKey::loadApp() const {
    return readApp.isEmpty() ? platform::kAppName : readApp;
}

namespace {

const QString kStartup = QStringLiteral("Startup");
const QString kPaths = QStringLiteral("Paths");
const QString kPrograms = QStringLiteral("Programs");
const QString kUserTags = QStringLiteral("UserTags");

// The load reads these two under this spelling of the application name; the store matches names
// without regard to case, so it is the same place.
const QString kLowerCaseApp = QStringLiteral("BrixondelPowertool");

struct TableBuilder {
    QList<SettingKey> out;
    QString section;
    Writer writer = Writer::MainWindowSave;

    SettingKey& add(const char* name, Form form, const QString& def, Member member = {}) {
        SettingKey k;
        k.section = section;
        k.name = QLatin1String(name);
        k.form = form;
        k.defaultText = def;
        k.member = member;
        k.writer = writer;
        out.append(k);
        return out.last();
    }
    SettingKey& add(const char* name, Form form, const char* def, Member member = {}) {
        return add(name, form, QString::fromUtf8(def), member);
    }
    void index(const char* name, const char* def, int maxIndex, Member member) {
        add(name, Form::Index, def, member).maxIndex = maxIndex;
    }
    // A window position the key's own window keeps.
    void position(const char* name, const char* def) { add(name, Form::Number, def); }
};

QList<SettingKey> buildTable() {
    TableBuilder t;

    t.section = kStartup;
    t.writer = Writer::MainWindowSave;
    t.add("Left", Form::Number, "520", &M::windowLeftTwips);
    t.add("Top", Form::Number, "520", &M::windowTopTwips);
    t.add("Height", Form::Number, "10128", &M::windowHeightTwips);
    t.add("Width", Form::Number, "13084", &M::windowWidthTwips);
    t.add("HDividerTop", Form::Number, "3600", &M::tabsQueueDividerTwips);
    t.add("HLeftDividerTop", Form::Number, "3600", &M::folderFilesDividerTwips);
    t.add("DWGPattern", Form::Text, "*.dwg", &M::drawingFilter);
    t.add("SCRPattern", Form::Text, "", &M::scriptFilter);
    t.add("Initialize", Form::Text, "_SDI 1", &M::preBatch);
    t.add("PreUserScript", Form::Text, "ZOOM E", &M::preScript);
    t.add("PostUserScript", Form::Text, "", &M::postScript);
    t.add("Uninitialize", Form::Text, "_SDI 0", &M::postBatch);
    t.index("LoadMethod_Open", "2", 3, &M::openMethod);
    t.add("LoadMethod_Other", Form::Text, "_OPEN", &M::otherOpenCommand);
    t.add("TestRun", Form::Flag, "0", &M::testRun);
    t.add("UseDelay", Form::Flag, "0", &M::useDelay);
    t.add("SAVEAS", Form::Flag, "0", &M::saveAs);
    t.add("NamePrefix", Form::Text, "", &M::outputPrefix);
    t.add("NameSuffix", Form::Text, "", &M::outputSuffix);
    t.add("OverWriteFiles", Form::Flag, "1", &M::overwriteExisting);
    t.add("SaveAsType", Form::Text, "Don't Change", &M::outputFormat);
    t.add("SaveAsOriginalLocation", Form::Option, "-1", &M::saveInDrawingFolder);
    t.add("DebugComments", Form::Flag, "1", &M::debugComments);
    t.add("IncludeStatus", Form::Flag, "0", &M::statusBarProgress);
    t.add("Counter", Form::Count, "0", &M::processedTotal);
    t.add("OutputToDefaultPath", Form::Flag, "1", &M::useDefaultScriptPath);
    t.index("Face", "0", 4, &M::userSet);

    t.writer = Writer::Options;
    t.add("LT", Form::Flag, "0", &M::autoCadLt);
    t.add("AutoLaunchEditor", Form::Flag, "0", &M::openScriptAfterCreate);
    t.add("AutoADDFavorites", Form::Flag, "1", &M::addFolderToFavoritesOnCreate);
    t.add("AutoMinimize", Form::Flag, "0", &M::minimizeAfterCreate);
    t.add("Delay", Form::Text, "2000", &M::delayMs);
    t.add("WarnBlankLine", Form::Flag, "1", &M::warnBlankLine);
    t.add("WarnDoubleSpace", Form::Flag, "1", &M::warnDoubleSpace);
    t.add("WarnLineEndsWithSpace", Form::Flag, "1", &M::warnTrailingSpace);
    t.add("WarnLTLisp", Form::Flag, "1", &M::warnLispOnLt);
    t.add("WarnSpaceInBlank", Form::Flag, "1", &M::warnSpaceInBlank);
    t.add("VerifyFiles", Form::Flag, "1", &M::verifyFilesBeforeRun);
    t.add("WarnFolderNotExist", Form::Flag, "0", &M::warnMissingFolders);
    t.add("METAEnabled", Form::Flag, "0", &M::metaCommandsEnabled);
    t.add("METAImmediate", Form::Flag, "0", &M::metaCommandsLive);
    t.add("ResourceWarning", Form::Flag, "1", &M::warnOpeningMany);
    t.add("ResourceFileLimit", Form::Number, "5", &M::openManyLimit);
    t.add("ScanForRogueTags", Form::Flag, "1", &M::checkUnreplacedProjectTags);
    t.add("EnableLogging", Form::Flag, "0", &M::writeRunLog);
    t.add("DWGPreviewShow", Form::Flag, "1", &M::previewAtStart);
    t.add("AutoSortEnabled", Form::Flag, "0", &M::autoSort);
    t.index("AutoSortType", "0", 3, &M::autoSortKind);

    t.writer = Writer::Nobody;
    t.add("SimpleMode", Form::Number, "0", &M::simpleMode);
    t.add("SimpleScriptPathOverride", Form::Number, "0", &M::simpleModeUsesLibrary);
    t.add("EnableDelay", Form::Number, "1", &M::delayEditable);

    t.writer = Writer::OwnWindow;
    t.add("ShowSCRComplete", Form::Flag, "1", &M::showScriptWrittenMessage);
    t.add("TipsShow", Form::Flag, "1", &M::showTipsAtStart).readApp = kLowerCaseApp;
    t.add("TipNumber", Form::Number, "0");
    t.add("DWGFilterPersonal", Form::Flag, "0");
    t.add("SCRFilterPersonal", Form::Flag, "0");
    t.add("SCRFilterSimplePersonal", Form::Flag, "0");
    t.position("DWGPreviewLeft", "1000");
    t.position("DWGPreviewTop", "1000");
    t.position("QPLeft", "1000");
    t.position("QPTop", "1000");
    t.position("QPWidth", "1890");
    t.position("QPHeight", "4110");
    t.position("QPQueueLeft", "1000");
    t.position("QPQueueTop", "1000");
    t.position("QPQueueWidth", "1890");
    t.position("QPQueueHeight", "4110");
    // The editor passes 200 instead when it places itself on activation.
    t.position("SCREditLeft", "1000");
    t.position("SCREditTop", "1000");
    t.position("SCREditWidth", "11250");
    t.position("SCREditHeight", "8835");

    t.writer = Writer::Startup;
    t.add("Version", Form::Text, "");

    t.section = kPaths;
    t.writer = Writer::MainWindowSave;
    // The root of the system drive: "C:\" on Windows, "/" elsewhere, where a "C:\" would never exist.
    t.add("Source", Form::Text, platform::path::systemDrive(), &M::selectorStartFolder);
    t.add("DWGOutFolder", Form::Text, "", &M::outputFolder).readApp = kLowerCaseApp;
    t.writer = Writer::Options;
    t.add("AutoCADEXE", Form::Text, "", &M::autoCadProgram);
    t.add("Switches", Form::Text, "", &M::autoCadSwitches);
    t.add("OutputNorm", Form::Text, "", &M::defaultBatchScriptPath);
    t.add("OutputAlt", Form::Text, "", &M::otherBatchScriptPath);
    t.add("SCRIPTSPathOption", Form::Truth, "False", &M::useOwnScriptLibraryFolder).readName =
        QStringLiteral("SCRiptsPathOption");
    t.add("SCRIPTSPath", Form::Text, "", &M::scriptLibraryFolder); // empty: the application's SCRIPTS folder
    t.writer = Writer::Startup;
    t.add("Application Path", Form::Text, "");

    t.section = kPrograms;
    t.writer = Writer::Options;
    // notepad.exe on Windows; elsewhere an editor this machine has.
    t.add("TextEditor", Form::Text, platform::defaultTextEditor(), &M::textEditorProgram);

    t.section = kUserTags;
    t.writer = Writer::UserTags;
    t.add("FirstFileChars", Form::Text, "4", &M::firstFileChars);
    t.add("SheetChars", Form::Text, "3", &M::sheetChars);
    t.add("TrimZeros", Form::Flag, "1", &M::trimSheetZeros);
    t.add("CounterStart", Form::Long, "1", &M::counterStart);
    t.add("CounterStep", Form::Long, "1", &M::counterStep);
    t.add("PadCounterEnabled", Form::Flag, "0", &M::padCounter);
    t.add("PadDigits", Form::Number, "2", &M::counterDigits);
    static const char* const tagDefaults[] = {"GADGETS && CO.", "DOODAD DIVISION", "MODEL-A",
                                              "REVISION B",     "J. SMITH",        "R. JOHNSON"};
    for (int n = 1; n <= 50; ++n) {
        const QByteArray name = "TAG" + QByteArray::number(n);
        t.add(name.constData(), Form::Text, n <= 6 ? tagDefaults[n - 1] : "", TagRef{n});
    }
    return t.out;
}

QStringList names(std::initializer_list<const char*> list) {
    QStringList out;
    for (const char* n : list)
        out.append(QLatin1String(n));
    return out;
}

QStringList tagNames() {
    QStringList out;
    for (int n = 1; n <= 50; ++n)
        out.append(QStringLiteral("TAG%1").arg(n));
    return out;
}

// The 16-bit and 32-bit ranges a stored whole number must fit.
constexpr qint64 kMin16 = std::numeric_limits<qint16>::min();
constexpr qint64 kMax16 = std::numeric_limits<qint16>::max();
constexpr qint64 kMin32 = std::numeric_limits<qint32>::min();
constexpr qint64 kMax32 = std::numeric_limits<qint32>::max();

const QRegularExpression& numberPattern() {
    static const QRegularExpression re(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    return re;
}

} // namespace

const QList<SettingKey>& keys() {
    static const QList<SettingKey> table = buildTable();
    return table;
}

const SettingKey* findKey(const QString& name) {
    for (const SettingKey& k : keys()) {
        if (k.name.compare(name, Qt::CaseInsensitive) == 0)
            return &k;
    }
    return nullptr;
}

const QStringList& loadOrder() {
    static const QStringList order = [] {
        QStringList o = names({"Left",
                               "Top",
                               "HDividerTop",
                               "HLeftDividerTop",
                               "SimpleMode",
                               "SimpleScriptPathOverride",
                               "DWGPattern",
                               "SCRPattern",
                               "Initialize",
                               "PreUserScript",
                               "PostUserScript",
                               "Uninitialize",
                               "Counter",
                               "TestRun",
                               "UseDelay",
                               "SAVEAS",
                               "NamePrefix",
                               "NameSuffix",
                               "OverWriteFiles",
                               "SaveAsType",
                               "SaveAsOriginalLocation",
                               "DebugComments",
                               "IncludeStatus",
                               "LT",
                               "AutoLaunchEditor",
                               "AutoADDFavorites",
                               "EnableDelay",
                               "AutoMinimize",
                               "AutoCADEXE",
                               "Switches",
                               "OutputNorm",
                               "OutputAlt",
                               "SCRIPTSPathOption",
                               "SCRIPTSPath",
                               "Face",
                               "OutputToDefaultPath",
                               "Delay",
                               "WarnBlankLine",
                               "WarnDoubleSpace",
                               "WarnLineEndsWithSpace",
                               "WarnLTLisp",
                               "WarnSpaceInBlank",
                               "VerifyFiles",
                               "WarnFolderNotExist",
                               "METAEnabled",
                               "METAImmediate",
                               "ResourceWarning",
                               "ResourceFileLimit",
                               "ScanForRogueTags",
                               "EnableLogging",
                               "Source",
                               "TextEditor",
                               "Height",
                               "Width",
                               "ShowSCRComplete",
                               "DWGPreviewShow",
                               "AutoSortEnabled",
                               "AutoSortType",
                               "TipsShow",
                               "DWGOutFolder",
                               "FirstFileChars",
                               "SheetChars",
                               "TrimZeros",
                               "CounterStart",
                               "CounterStep",
                               "PadCounterEnabled",
                               "PadDigits"});
        o += tagNames();
        o += names({"LoadMethod_Open", "LoadMethod_Other"});
        return o;
    }();
    return order;
}

const QStringList& saveOrder() {
    static const QStringList order = names({"Left",
                                            "Top",
                                            "Height",
                                            "Width",
                                            "HDividerTop",
                                            "HLeftDividerTop",
                                            "DWGPattern",
                                            "SCRPattern",
                                            "Initialize",
                                            "PreUserScript",
                                            "PostUserScript",
                                            "Uninitialize",
                                            "LoadMethod_Open",
                                            "LoadMethod_Other",
                                            "TestRun",
                                            "UseDelay",
                                            "SAVEAS",
                                            "NamePrefix",
                                            "NameSuffix",
                                            "OverWriteFiles",
                                            "SaveAsType",
                                            "SaveAsOriginalLocation",
                                            "DebugComments",
                                            "IncludeStatus",
                                            "Counter",
                                            "Source",
                                            "DWGOutFolder",
                                            "OutputToDefaultPath"});
    return order;
}

const QStringList& optionsSwitchesOrder() {
    static const QStringList order =
        names({"AutoLaunchEditor", "AutoADDFavorites",  "DWGPreviewShow",     "AutoSortEnabled",       "AutoSortType",
               "AutoMinimize",     "WarnBlankLine",     "WarnDoubleSpace",    "WarnLineEndsWithSpace", "WarnLTLisp",
               "WarnSpaceInBlank", "VerifyFiles",       "WarnFolderNotExist", "METAEnabled",           "METAImmediate",
               "ResourceWarning",  "ResourceFileLimit", "ScanForRogueTags",   "EnableLogging",         "LT"});
    return order;
}

const QStringList& optionsPathsOrder() {
    static const QStringList order = names({"TextEditor", "AutoCADEXE", "Switches", "OutputNorm", "OutputAlt",
                                            "SCRIPTSPathOption", "SCRIPTSPath", "Delay"});
    return order;
}

const QStringList& optionsLoadMethodOrder() {
    static const QStringList order = names({"LoadMethod_Open", "LoadMethod_Other"});
    return order;
}

const QStringList& userTagsOrder() {
    static const QStringList order = names({"FirstFileChars", "SheetChars", "TrimZeros", "CounterStart", "CounterStep",
                                            "PadCounterEnabled", "PadDigits"}) +
                                     tagNames();
    return order;
}

std::optional<qint64> parseWhole(const QString& text, qint64 min, qint64 max) {
    const std::optional<double> d = parseCount(text);
    if (!d)
        return std::nullopt;
    // nearbyint rounds an exact half to the even neighbour, as the classic conversion did.
    const double r = std::nearbyint(*d);
    if (r < double(min) || r > double(max))
        return std::nullopt;
    return qint64(r);
}

std::optional<double> parseCount(const QString& text) {
    const QString t = text.trimmed();
    if (!numberPattern().match(t).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double d = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(d))
        return std::nullopt;
    return d;
}

std::optional<bool> parseTruth(const QString& text) {
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    if (const std::optional<double> d = parseCount(t))
        return *d != 0;
    return std::nullopt;
}

QString countText(double value) {
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// The number a switch stores when on, and whether a stored number is one of its form's values.
static qint64 onNumber(Form form) {
    return form == Form::Option ? -1 : 1;
}
static std::optional<bool> switchFromNumber(Form form, qint64 n) {
    if (form == Form::Number)
        return n == 1;
    if (n == onNumber(form))
        return true;
    if (n == 0)
        return false;
    return std::nullopt;
}

template <typename E> static bool setIndex(Settings& m, E Settings::*p, const SettingKey& key, const QString& text) {
    const std::optional<qint64> v = parseWhole(text, 0, key.maxIndex);
    if (v)
        m.*p = E(*v);
    return v.has_value();
}

bool setFromText(Settings& m, const SettingKey& key, const QString& text) {
    struct Visitor {
        Settings& m;
        const SettingKey& key;
        const QString& text;
        bool operator()(std::monostate) const { return false; }
        bool operator()(qint16 M::*p) const {
            const qint64 lo = key.form == Form::Index ? 0 : kMin16;
            const qint64 hi = key.form == Form::Index ? key.maxIndex : kMax16;
            const std::optional<qint64> v = parseWhole(text, lo, hi);
            if (v)
                m.*p = qint16(*v);
            return v.has_value();
        }
        bool operator()(qint32 M::*p) const {
            const std::optional<qint64> v = parseWhole(text, kMin32, kMax32);
            if (v)
                m.*p = qint32(*v);
            return v.has_value();
        }
        bool operator()(double M::*p) const {
            const std::optional<double> v = parseCount(text);
            if (v)
                m.*p = *v;
            return v.has_value();
        }
        bool operator()(bool M::*p) const {
            std::optional<bool> v;
            if (key.form == Form::Truth) {
                v = parseTruth(text);
            } else if (const std::optional<qint64> n = parseWhole(text, kMin16, kMax16)) {
                v = switchFromNumber(key.form, *n);
            }
            if (v)
                m.*p = *v;
            return v.has_value();
        }
        bool operator()(QString M::*p) const {
            m.*p = text;
            return true;
        }
        bool operator()(OpenMethod M::*p) const { return setIndex(m, p, key, text); }
        bool operator()(SortKind M::*p) const { return setIndex(m, p, key, text); }
        bool operator()(TagRef t) const {
            m.userTags[t.number] = text;
            return true;
        }
    };
    return std::visit(Visitor{m, key, text}, key.member);
}

QString memberText(const Settings& m, const SettingKey& key) {
    struct Visitor {
        const Settings& m;
        const SettingKey& key;
        QString operator()(std::monostate) const { return QString(); }
        QString operator()(qint16 M::*p) const { return QString::number(m.*p); }
        QString operator()(qint32 M::*p) const { return QString::number(m.*p); }
        QString operator()(double M::*p) const { return countText(m.*p); }
        QString operator()(bool M::*p) const {
            if (key.form == Form::Truth)
                return m.*p ? QStringLiteral("True") : QStringLiteral("False");
            return QString::number(m.*p ? onNumber(key.form) : 0);
        }
        QString operator()(QString M::*p) const { return m.*p; }
        QString operator()(OpenMethod M::*p) const { return QString::number(int(m.*p)); }
        QString operator()(SortKind M::*p) const { return QString::number(int(m.*p)); }
        QString operator()(TagRef t) const { return m.userTags[t.number]; }
    };
    return std::visit(Visitor{m, key}, key.member);
}

void setZero(Settings& m, const SettingKey& key) {
    struct Visitor {
        Settings& m;
        void operator()(std::monostate) const {}
        void operator()(qint16 M::*p) const { m.*p = 0; }
        void operator()(qint32 M::*p) const { m.*p = 0; }
        void operator()(double M::*p) const { m.*p = 0; }
        void operator()(bool M::*p) const { m.*p = false; }
        void operator()(QString M::*p) const { (m.*p).clear(); }
        void operator()(OpenMethod M::*p) const { m.*p = OpenMethod(0); }
        void operator()(SortKind M::*p) const { m.*p = SortKind(0); }
        void operator()(TagRef t) const { m.userTags[t.number].clear(); }
    };
    std::visit(Visitor{m}, key.member);
}

QString badValueText() {
    return QStringLiteral(" Hey, error #13 - Bad Read Value from Registry\r");
}
QString badValueTitle() {
    return QStringLiteral("Brixondel Message");
}

void readKey(Settings& m, const SettingKey& key, const platform::SettingsStore& store, platform::Dialogs& dialogs) {
    const QString text = store.readSetting(key.loadApp(), key.section, key.loadName(), key.defaultText);
    if (!setFromText(m, key, text)) {
        setZero(m, key);
        dialogs.inform(badValueText(), badValueTitle());
    }
}

bool writeKey(const Settings& m, const SettingKey& key, platform::SettingsStore& store) {
    return store.writeSetting(platform::kAppName, key.section, key.name, memberText(m, key));
}

int writeKeys(const Settings& m, const QStringList& order, platform::SettingsStore& store) {
    int refused = 0;
    for (const QString& name : order) {
        const SettingKey* k = findKey(name);
        Q_ASSERT(k && k->hasMember());
        if (k && !writeKey(m, *k, store))
            ++refused;
    }
    return refused;
}

void readSettingsKeys(Settings& m, const platform::SettingsStore& store, platform::Dialogs& dialogs,
                      const AppDirs& dirs) {
    for (const QString& name : loadOrder()) {
        const SettingKey* k = findKey(name);
        Q_ASSERT(k);
        readKey(m, *k, store, dialogs);
        if (name == QLatin1String("SCRIPTSPath") && m.scriptLibraryFolder.isEmpty())
            m.scriptLibraryFolder = dirs.scripts();
    }
}

void applyDefaults(Settings& m, const AppDirs& dirs) {
    for (const SettingKey& k : keys()) {
        if (k.hasMember())
            setFromText(m, k, k.defaultText);
    }
    if (m.scriptLibraryFolder.isEmpty())
        m.scriptLibraryFolder = dirs.scripts();
}

static QString expected(const SettingKey& k) {
    switch (k.form) {
    case Form::Number:
        return QStringLiteral("a whole number from -32768 to 32767");
    case Form::Long:
        return QStringLiteral("a whole number from -2147483648 to 2147483647");
    case Form::Count:
        return QStringLiteral("a number");
    case Form::Flag:
        return QStringLiteral("1 (on) or 0 (off)");
    case Form::Option:
        return QStringLiteral("-1 (selected) or 0");
    case Form::Truth:
        return QStringLiteral("True or False");
    case Form::Index:
        return QStringLiteral("a button number from 0 to %1").arg(k.maxIndex);
    case Form::Text:
        break;
    }
    return QStringLiteral("text");
}

QString applyOverride(Settings& m, const QString& key, const QString& text) {
    const SettingKey* k = findKey(key.trimmed());
    if (!k)
        return QStringLiteral("unknown setting '%1'").arg(key);
    if (!k->hasMember())
        return QStringLiteral("'%1' belongs to its own window and does not affect the batch").arg(k->name);
    if (!setFromText(m, *k, text))
        return QStringLiteral("bad value '%1' for %2 (%3 expected)").arg(text, k->name, expected(*k));
    return QString();
}

} // namespace base::settings
