#include "ScriptedDialogs.h"
#include "TestAppDir.h"
#include "platform/FileSystem.h"
#include "platform/TextCodec.h"
#include "tags/TagTemplates.h"

#include <QDir>
#include <QTest>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

using namespace tags;

namespace {

// An application directory whose DATA holds the templates, and the boxes they may show.
struct Fixture {
    TestAppDir dir;
    ScriptedDialogs dialogs;
    // Built from dir, so it has to be declared after it: members are initialised in the order of
    // declaration.
    TagTemplates templates{dir.dirs().data()};

    // Writes the bytes as given, past SaveTAG, so that tests can set up short, long or oddly named
    // files. The full path is returned for checks on the file itself.
    QString write(const QString& file, const QByteArray& bytes) {
        return dir.write(QStringLiteral("DATA/") + file, bytes);
    }
    QByteArray read(const QString& file) const { return dir.read(QStringLiteral("DATA/") + file); }
    // Hidden files are included because on Unix a name beginning with a dot would otherwise be
    // left out.
    QStringList dataFiles() const { return QDir(dir.dirs().data()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
};

// A template's fifty lines as a new file holds them: in the system's encoding (Windows: the ANSI
// code page, UTF-8 elsewhere), each ended by CR LF.
QByteArray fiftyLines(const QStringList& values) {
    QByteArray bytes;
    for (int n = 0; n < kTemplateTags; ++n)
        bytes += platform::textcodec::encodeSystem(values.value(n)).bytes + "\r\n";
    return bytes;
}

#ifdef Q_OS_WIN
// Holds a file open with no sharing while it lives, as a program that keeps others out does: no
// other open of it succeeds, for reading or writing.
class HeldUnshared {
public:
    explicit HeldUnshared(const QString& path)
        : m_handle(CreateFileW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(path).utf16()), GENERIC_READ,
                               0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)) {}
    ~HeldUnshared() {
        if (ok())
            CloseHandle(m_handle);
    }
    HeldUnshared(const HeldUnshared&) = delete;
    HeldUnshared& operator=(const HeldUnshared&) = delete;
    bool ok() const { return m_handle != INVALID_HANDLE_VALUE; }

private:
    HANDLE m_handle;
};
#endif

// Counts from 1 while the list counts from 0, so numbered("t", 50) holds "t50" at index 49.
QStringList numbered(const QString& prefix, int count) {
    QStringList out;
    for (int n = 1; n <= count; ++n)
        out.append(prefix + QString::number(n));
    return out;
}

} // namespace

class tst_TagTemplates : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void lineEndInValue();
    void shortAndLongFiles();
    void namesAndLookup();
    void saveOverOtherCase();
    void lock();
    void messages();
    void unreadable();
    void nameWithSeparator();
};

void tst_TagTemplates::roundTrip_data() {
    QTest::addColumn<QStringList>("values");
    // Only six of the fifty values are given; saving has to fill up the rest with empty lines. The
    // doubled ampersand must reach the file as it stands.
    QTest::newRow("the defaults") << QStringList{QStringLiteral("GADGETS && CO."), QStringLiteral("DOODAD DIVISION"),
                                                 QStringLiteral("MODEL-A"),        QStringLiteral("REVISION B"),
                                                 QStringLiteral("J. SMITH"),       QStringLiteral("R. JOHNSON")};
    QTest::newRow("all empty") << QStringList();
    // Blanks, tabs, quotes and separators must come back untrimmed and without added quoting, tag
    // names inside a value must not be replaced, and the umlauts must be stored as UTF-8.
    QTest::newRow("odd texts") << QStringList{QStringLiteral("  blanks around  "),
                                              QStringLiteral("\ttab\t"),
                                              QString(),
                                              QStringLiteral("\"quoted\", with; commas"),
                                              QStringLiteral("$TAG2$ and $FILENAME$"),
                                              QStringLiteral("Ölwerk Straße 7"),
                                              QStringLiteral(" "),
                                              QStringLiteral("C:\\Jobs\\"),
                                              QStringLiteral("=\"x\"")};
    QStringList full = numbered(QStringLiteral("value "), kTemplateTags);
    full[kTemplateTags - 1].clear(); // an empty last line must still be a line of its own
    QTest::newRow("fifty, the last empty") << full;
}

// Saved, loaded and saved again, a template is byte-identical: fifty lines, each with CR LF.
void tst_TagTemplates::roundTrip() {
    QFETCH(QStringList, values);
    Fixture f;
    QCOMPARE(f.templates.saveFile(f.dialogs, QStringLiteral("Job.TAG"), values), platform::FileError::None);
    const QByteArray first = f.read(QStringLiteral("Job.TAG"));
    QCOMPARE(first, fiftyLines(values));
    QCOMPARE(first.count("\r\n"), kTemplateTags);

    const TemplateLoad load = f.templates.loadFile(f.dialogs, QStringLiteral("Job.TAG"));
    QVERIFY(load.found);
    QCOMPARE(load.lines.size(), kTemplateTags);
    for (int n = 0; n < kTemplateTags; ++n)
        QCOMPARE(load.lines.at(n), values.value(n));
    QCOMPARE(load.status, QStringLiteral("Job.TAG Found"));

    QCOMPARE(f.templates.saveFile(f.dialogs, QStringLiteral("Job.TAG"), load.lines), platform::FileError::None);
    QCOMPARE(f.read(QStringLiteral("Job.TAG")), first);
    QCOMPARE(f.dialogs.shown().size(), 0);
}

// A value holding a line end would shift every later tag by a line; it is written as a blank.
void tst_TagTemplates::lineEndInValue() {
    Fixture f;
    QStringList values = numbered(QStringLiteral("t"), kTemplateTags);
    values[0] = QStringLiteral("ZOOM\r\nE");
    values[1] = QStringLiteral("a\nb\rc");
    QCOMPARE(f.templates.saveFile(f.dialogs, QStringLiteral("x.TAG"), values), platform::FileError::None);
    const TemplateLoad load = f.templates.loadFile(f.dialogs, QStringLiteral("x.TAG"));
    QCOMPARE(load.lines.size(), kTemplateTags);
    QCOMPARE(load.lines.at(0), QStringLiteral("ZOOM E"));
    QCOMPARE(load.lines.at(1), QStringLiteral("a b c"));
    QCOMPARE(load.lines.at(49), QStringLiteral("t50"));
}

// A short file fills the tags it has lines for, the rest keep their texts; a long one gives fifty.
void tst_TagTemplates::shortAndLongFiles() {
    Fixture f;
    f.write(QStringLiteral("SHORT.TAG"), "one\r\n\r\nthree\r\n");
    f.write(QStringLiteral("LONG.TAG"), fiftyLines(numbered(QStringLiteral("L"), kTemplateTags)) + "extra\r\nmore\r\n");

    std::array<QString, kTemplateTags + 1> tags;
    for (int n = 1; n <= kTemplateTags; ++n)
        tags[n] = QStringLiteral("old%1").arg(n);

    TemplateLoad r = loadNamedTemplate(f.dialogs, f.templates.dataDir(), QStringLiteral("short"), tags);
    QVERIFY(r.found);
    QCOMPARE(r.status, QStringLiteral("short.TAG Found"));
    QCOMPARE(tags[1], QStringLiteral("one"));
    QCOMPARE(tags[2], QString());
    QCOMPARE(tags[3], QStringLiteral("three"));
    QCOMPARE(tags[4], QStringLiteral("old4"));
    QCOMPARE(tags[50], QStringLiteral("old50"));
    QCOMPARE(tags[0], QString());

    r = loadNamedTemplate(f.dialogs, f.templates.dataDir(), QStringLiteral("LONG"), tags);
    QCOMPARE(r.lines.size(), kTemplateTags);
    QCOMPARE(tags[50], QStringLiteral("L50"));
    QCOMPARE(tags[0], QString());

    // A name that names no template leaves every tag as it was and says so on the progress label.
    r = loadNamedTemplate(f.dialogs, f.templates.dataDir(), QStringLiteral("nothing"), tags);
    QVERIFY(!r.found);
    QCOMPARE(r.status, QStringLiteral(".TAG File Not Found"));
    QCOMPARE(tags[1], QStringLiteral("L1"));
    QCOMPARE(f.dialogs.shown().size(), 0);
}

// Names show in capitals, sorted, once each; a listed name finds its file whatever its case.
void tst_TagTemplates::namesAndLookup() {
    Fixture f;
    f.write(QStringLiteral("Client.TAG"), fiftyLines({QStringLiteral("from Client")}));
    f.write(QStringLiteral("alpha.tag"), fiftyLines({QStringLiteral("from alpha")}));
    f.write(QStringLiteral("ZETA.Tag"), fiftyLines({}));
    f.write(QStringLiteral("_under.TAG"), fiftyLines({}));
    f.write(QStringLiteral("9lives.TAG"), fiftyLines({}));
    f.write(QStringLiteral(".TAG"), fiftyLines({QStringLiteral("nameless")}));
    f.write(QStringLiteral("notes.txt"), "x");
    f.write(QStringLiteral("TAG"), "x");
    QDir().mkpath(f.dir.path(QStringLiteral("DATA/FOLDER.TAG")));

    QCOMPARE(f.templates.names(),
             (QStringList{QString(), QStringLiteral("_UNDER"), QStringLiteral("9LIVES"), QStringLiteral("ALPHA"),
                          QStringLiteral("CLIENT"), QStringLiteral("ZETA")}));

    QCOMPARE(f.templates.loadFile(f.dialogs, QStringLiteral("CLIENT.TAG")).lines.value(0),
             QStringLiteral("from Client"));
    QCOMPARE(f.templates.loadFile(f.dialogs, QStringLiteral("ALPHA.TAG")).lines.value(0), QStringLiteral("from alpha"));
    QCOMPARE(f.templates.loadFile(f.dialogs, QStringLiteral(".TAG")).lines.value(0), QStringLiteral("nameless"));
    QVERIFY(!f.templates.loadFile(f.dialogs, QStringLiteral("FOLDER.TAG")).found);

    f.write(QStringLiteral("CLIENT.TAG"), fiftyLines({QStringLiteral("from CLIENT")}));
    QCOMPARE(f.templates.names().count(QStringLiteral("CLIENT")), 1);
    QCOMPARE(f.templates.loadFile(f.dialogs, QStringLiteral("CLIENT.TAG")).lines.value(0),
             QStringLiteral("from CLIENT"));
#ifdef Q_OS_WIN
    // Names differing only in case are one file here: writing the other spelling replaced it.
    QCOMPARE(f.templates.loadFile(f.dialogs, QStringLiteral("Client.TAG")).lines.value(0),
             QStringLiteral("from CLIENT"));
#else
    // Where two files differ only in case the exactly named one wins, and the list shows it once.
    QCOMPARE(f.templates.loadFile(f.dialogs, QStringLiteral("Client.TAG")).lines.value(0),
             QStringLiteral("from Client"));
#endif

    QCOMPARE(TagTemplates(f.dir.path(QStringLiteral("missing"))).names(), QStringList());
}

// Saving under a name in other letter case replaces the existing file instead of adding a second.
void tst_TagTemplates::saveOverOtherCase() {
    Fixture f;
    f.write(QStringLiteral("Client.TAG"), fiftyLines({QStringLiteral("old")}));
    QCOMPARE(f.templates.saveFile(f.dialogs, QStringLiteral("CLIENT.TAG"), {QStringLiteral("new")}),
             platform::FileError::None);
    QCOMPARE(f.dataFiles(), QStringList{QStringLiteral("Client.TAG")});
    QCOMPARE(f.read(QStringLiteral("Client.TAG")), fiftyLines({QStringLiteral("new")}));

    // A new name is created as typed.
    QCOMPARE(f.templates.saveFile(f.dialogs, QStringLiteral("MixedCase.TAG"), {}), platform::FileError::None);
    QVERIFY(f.dataFiles().contains(QStringLiteral("MixedCase.TAG")));
}

// A read-only template loads but can be neither saved over nor deleted; unlocked it can be both.
void tst_TagTemplates::lock() {
    Fixture f;
    const QByteArray original = fiftyLines({QStringLiteral("keep me")});
    const QString path = f.write(QStringLiteral("Locked.TAG"), original);
    QVERIFY(!f.templates.isLocked(QStringLiteral("LOCKED.TAG")));
    QCOMPARE(f.templates.setLocked(QStringLiteral("LOCKED.TAG"), true), platform::FileError::None);
    QVERIFY(f.templates.isLocked(QStringLiteral("LOCKED.TAG")));
    QVERIFY(platform::fs::attributes(path).attributes & platform::fs::ReadOnly);
    QVERIFY(!f.templates.isLocked(QStringLiteral("NOSUCH.TAG")));

    QVERIFY(f.templates.loadFile(f.dialogs, QStringLiteral("LOCKED.TAG")).found);

    f.dialogs.expect(QStringLiteral("Brixondel"), platform::Answer::Ok,
                     QStringLiteral("Error 75 (Path/File access error) in procedure SaveTAG of Form frmVARSetup"));
    QCOMPARE(f.templates.saveFile(f.dialogs, QStringLiteral("LOCKED.TAG"), {QStringLiteral("overwrite")}),
             platform::FileError::AccessDenied);
    QCOMPARE(f.read(QStringLiteral("Locked.TAG")), original);

    QCOMPARE(f.templates.deleteTemplate(f.dialogs, QStringLiteral("LOCKED.TAG")), DeleteOutcome::Locked);
    QVERIFY(platform::fs::fileExists(path));
    QCOMPARE(f.dialogs.pending(), 0);
    QCOMPARE(f.dialogs.shown().size(), 1);

    QCOMPARE(f.templates.setLocked(QStringLiteral("locked.tag"), false), platform::FileError::None);
    QVERIFY(!f.templates.isLocked(QStringLiteral("LOCKED.TAG")));
    QCOMPARE(f.templates.saveFile(f.dialogs, QStringLiteral("LOCKED.TAG"), {QStringLiteral("new")}),
             platform::FileError::None);
    QCOMPARE(f.templates.deleteTemplate(f.dialogs, QStringLiteral("LOCKED.TAG")), DeleteOutcome::Deleted);
    QVERIFY(!platform::fs::exists(path));
    QCOMPARE(f.templates.setLocked(QStringLiteral("LOCKED.TAG"), true), platform::FileError::NotFound);
}

void tst_TagTemplates::messages() {
    Fixture f;
    // Deleting what is not there.
    f.dialogs.expect(QStringLiteral("Brixondel"), platform::Answer::Ok, QStringLiteral("File not found!!"));
    QCOMPARE(f.templates.deleteTemplate(f.dialogs, QStringLiteral("GONE.TAG")), DeleteOutcome::NotFound);
    QCOMPARE(f.dialogs.shown().last().icon, platform::Icon::Warning);

    // Loading what is not there shows no box.
    QCOMPARE(f.templates.loadFile(f.dialogs, QStringLiteral("GONE.TAG")).status, QStringLiteral(".TAG File Not Found"));
    QCOMPARE(f.dialogs.shown().size(), 1);

    // Saving with no DATA directory.
    QVERIFY(QDir(f.dir.dirs().data()).removeRecursively());
    f.dialogs.expect(QStringLiteral("Brixondel"), platform::Answer::Ok,
                     QStringLiteral("/DATA/ directory does not exist in the Brixondel directory...\r\n"
                                    " Please create it, and try saving again."));
    QCOMPARE(f.templates.saveFile(f.dialogs, QStringLiteral("New.TAG"), {}), platform::FileError::PathNotFound);
    QCOMPARE(f.dialogs.pending(), 0);
}

// A template that is there but cannot be read is reported, not taken for a missing one. On Windows
// that is a file another program holds open sharing nothing; elsewhere one without the read right.
void tst_TagTemplates::unreadable() {
    Fixture f;
    const QString path = f.write(QStringLiteral("Secret.TAG"), fiftyLines({}));
#ifdef Q_OS_WIN
    const HeldUnshared held(path);
    QVERIFY(held.ok());
#else
    QFile::setPermissions(path, QFileDevice::WriteOwner);
#endif
    if (QFile(path).open(QIODevice::ReadOnly)) {
#ifdef Q_OS_WIN
        QSKIP("a file held open unshared can still be read here");
#else
        QSKIP("this user reads every file");
#endif
    }
#ifdef Q_OS_WIN
    // Held by another program: in use, as a read kept out by a share mode is reported there.
    const QString error = QStringLiteral("Error 70 (Permission denied)");
#else
    const QString error = QStringLiteral("Error 75 (Path/File access error)");
#endif
    f.dialogs.expect(QStringLiteral("Brixondel"), platform::Answer::Ok,
                     error + QStringLiteral(" in procedure LoadTAG of Form frmVARSetup"));
    const TemplateLoad r = f.templates.loadFile(f.dialogs, QStringLiteral("SECRET.TAG"));
    QVERIFY(!r.found);
    QCOMPARE(r.status, QStringLiteral(".TAG File Not Found"));
    QCOMPARE(f.dialogs.pending(), 0);
}

// A template lives in DATA: a name reaching into another folder names no file.
void tst_TagTemplates::nameWithSeparator() {
    Fixture f;
    f.dir.write(QStringLiteral("Outside.TAG"), fiftyLines({QStringLiteral("outside")}));
    QVERIFY(!f.templates.loadFile(f.dialogs, QStringLiteral("../Outside.TAG")).found);
    f.dialogs.expect(QStringLiteral("Brixondel"), platform::Answer::Ok,
                     QStringLiteral("Error 52 (Bad file name or number) in procedure SaveTAG of Form frmVARSetup"));
    QCOMPARE(f.templates.saveFile(f.dialogs, QStringLiteral("../Outside.TAG"), {}), platform::FileError::Other);
    QCOMPARE(f.dir.read(QStringLiteral("Outside.TAG")), fiftyLines({QStringLiteral("outside")}));
    f.dialogs.expect(QStringLiteral("Brixondel"), platform::Answer::Ok, QStringLiteral("File not found!!"));
    QCOMPARE(f.templates.deleteTemplate(f.dialogs, QStringLiteral("..\\Outside.TAG")), DeleteOutcome::NotFound);
    QCOMPARE(f.dialogs.pending(), 0);
}

// The templates need files and scripted boxes but no widgets, so the test runs without a display.
QTEST_GUILESS_MAIN(tst_TagTemplates)
#include "tst_TagTemplates.moc"
