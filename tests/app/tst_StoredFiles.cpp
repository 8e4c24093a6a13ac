#include "MainWindowControls.h"
#include "MainWindowFixture.h"
#include "base/Version.h"
#include "platform/IniSettingsStore.h"
#include "platform/Paths.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

// What one fixed session leaves on disk: the settings file, the workspace and user-set files and
// the batch script. Other programs, older installs and the user's own tools read these, so they
// must come out byte for byte as the files under stored/ say, whatever the code inside is called.
// Paths under the throw-away application directory read as @ROOT@, its drive as @DRIVE@ and the
// program version as @VERSION@ (see normalised()), so that one set of files holds on every system.
// BRIXONDEL_WRITE_STORED=<folder> writes what the session left there instead of comparing, for a
// deliberate change of a stored form.

namespace {

const char* const kStoredDir = BRIXONDEL_STORED_DIR;

// A session's settings: most keys away from their defaults, the odd read spellings included.
void storeSettings(AppFixture& fx, const QString& root) {
    auto put = [&](const char* section, const char* key, const QString& value) {
        fx.store->writeSetting(QStringLiteral("BrixondelPowerTool"), QLatin1String(section), QLatin1String(key), value);
    };
    const QString sep = QDir::separator();
    put("Startup", "Left", "600");
    put("Startup", "Top", "700");
    put("Startup", "Height", "10200");
    put("Startup", "Width", "13200");
    put("Startup", "HDividerTop", "3700");
    put("Startup", "HLeftDividerTop", "3500");
    put("Startup", "DWGPattern", "*.dwg");
    put("Startup", "SCRPattern", "");
    put("Startup", "Initialize", "_SDI 1\r\nFILEDIA 0");
    put("Startup", "PreUserScript", "ZOOM E");
    put("Startup", "PostUserScript", "_.REGENALL");
    put("Startup", "Uninitialize", "FILEDIA 1\r\n_SDI 0");
    put("Startup", "LoadMethod_Open", "0");
    put("Startup", "LoadMethod_Other", "_OPEN");
    put("Startup", "TestRun", "0");
    put("Startup", "UseDelay", "0");
    put("Startup", "SAVEAS", "1");
    put("Startup", "NamePrefix", "NEW-");
    put("Startup", "NameSuffix", "-R1");
    put("Startup", "OverWriteFiles", "1");
    put("Startup", "SaveAsType", "Don't Change");
    put("Startup", "SaveAsOriginalLocation", "-1");
    put("Startup", "DebugComments", "1");
    put("Startup", "IncludeStatus", "1");
    put("Startup", "Counter", "41");
    put("Startup", "OutputToDefaultPath", "1");
    put("Startup", "Face", "0");
    put("Startup", "LT", "0");
    put("Startup", "AutoLaunchEditor", "0");
    put("Startup", "AutoADDFavorites", "0");
    put("Startup", "AutoMinimize", "0");
    put("Startup", "Delay", "1500");
    put("Startup", "VerifyFiles", "0");
    put("Startup", "WarnFolderNotExist", "0");
    put("Startup", "EnableLogging", "0");
    put("Startup", "ShowSCRComplete", "0");
    put("Startup", "DWGPreviewShow", "0");
    put("Startup", "AutoSortEnabled", "1");
    put("Startup", "AutoSortType", "2");
    put("Startup", "TipsShow", "0");
    put("Paths", "Source", root + sep + "Jobs");
    put("Paths", "DWGOutFolder", "");
    put("Paths", "OutputNorm", root + sep + "out" + sep + "brixondel.scr");
    put("Paths", "OutputAlt", root + sep + "alt" + sep + "brixondel.scr");
    put("Paths", "SCRiptsPathOption", "False");
    put("Paths", "SCRIPTSPath", "");
    put("Paths", "AutoCADEXE", "C:\\Program Files\\CAD\\acad.exe");
    put("Paths", "Switches", "/nologo /p \"Batch\"");
    put("Programs", "TextEditor", "notepad.exe");
    put("UserTags", "FirstFileChars", "3");
    put("UserTags", "SheetChars", "2");
    put("UserTags", "TrimZeros", "1");
    put("UserTags", "CounterStart", "10");
    put("UserTags", "CounterStep", "5");
    put("UserTags", "PadCounterEnabled", "1");
    put("UserTags", "PadDigits", "3");
    put("UserTags", "TAG1", "ACME && SONS");
    put("UserTags", "TAG2", "North wing");
}

// The workspace the session starts from: a queue of three drawings, a tagged script and its name.
void storeWorkspace(AppFixture& fx, const QString& root) {
    const QString sep = QDir::separator();
    QStringList queue;
    for (const char* name : {"A-101.dwg", "A-102.dwg", "B 201.dwg"}) {
        fx.app.write(QStringLiteral("Jobs/") + QLatin1String(name), QByteArray());
        queue << root + sep + "Jobs" + sep + QLatin1String(name);
    }
    QDir().mkpath(fx.app.path(QStringLiteral("out")));
    fx.app.write(QStringLiteral("DATA/alice-list.tmp"), (queue.join(QStringLiteral("\r\n")) + "\r\n").toUtf8());
    fx.app.write(QStringLiteral("DATA/alice-scr.tmp"),
                 "; $FILENAME$ of $FILECOUNTINQUEUE$\r\n-ATTEDIT N N TITLE REV * $TAG1$\r\n"
                 "_.TEXT 0,0 2.5 0 $COUNTER$ $SHEET$ $FIRSTFILECHARS$ $DATE$ $USER$\r\n\r\n");
    fx.app.write(QStringLiteral("DATA/alice-s.tmp"), "Title update\r\n");
}

// The session's bytes with what depends on the system and the run put in words: a path under the
// application directory reads as @ROOT@ with "/" for the system's separator in the rest of it, so
// that "C:\Temp\x\Jobs\A-101.dwg" and "/tmp/x/Jobs/A-101.dwg" both read "@ROOT@/Jobs/A-101.dwg" (a
// Windows path that holds a "/" stays as it is and fails the comparison); a line that is only the
// drive of the application directory ("C:\", "/") reads as @DRIVE@; the program version reads as
// @VERSION@. inIni: the bytes are the settings file, where every backslash of a value is doubled.
QByteArray normalised(const QByteArray& bytes, const QString& root, bool inIni) {
    const auto stored = [inIni](const QString& text) {
        return (inIni ? platform::IniSettingsStore::escape(text) : text).toUtf8();
    };
    const QByteArray rootBytes = stored(root);
    const QByteArray separator = stored(platform::path::separator());
    QByteArray out;
    qsizetype at = 0;
    for (qsizetype found = bytes.indexOf(rootBytes); found >= 0; found = bytes.indexOf(rootBytes, at)) {
        out += bytes.mid(at, found - at) + "@ROOT@";
        // The rest of the path runs to the end of its line or its closing quote.
        const qsizetype from = found + rootBytes.size();
        qsizetype end = from;
        while (end < bytes.size() && !QByteArrayView("\r\n\"").contains(bytes[end]))
            ++end;
        QByteArray rest = bytes.mid(from, end - from);
        if (!rest.contains('/'))
            rest.replace(separator, "/");
        out += rest;
        at = end;
    }
    out += bytes.mid(at);
    QList<QByteArray> lines = out.split('\n');
    const QByteArray drive = stored(platform::path::root(root));
    for (QByteArray& line : lines) {
        if (line == drive || line == drive + '\r')
            line.replace(0, drive.size(), "@DRIVE@");
    }
    return lines.join('\n').replace(base::programVersion().toUtf8(), "@VERSION@");
}

// Every file the session left: the settings file and each file under DATA and out, by a name
// relative to the application directory ("DATA/alice-list.tmp").
QMap<QString, QByteArray> filesLeft(const AppFixture& fx) {
    QMap<QString, QByteArray> out;
    const QString root = fx.app.root();
    for (const char* sub : {"DATA", "out"}) {
        QDirIterator it(fx.app.path(QLatin1String(sub)), QDir::Files);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile f(path);
            if (f.open(QIODevice::ReadOnly))
                out.insert(QLatin1String(sub) + QLatin1Char('/') + it.fileName(), normalised(f.readAll(), root, false));
        }
    }
    QFile ini(fx.storeDir.filePath(QStringLiteral("s.ini")));
    if (ini.open(QIODevice::ReadOnly))
        out.insert(QStringLiteral("settings.ini"), normalised(ini.readAll(), root, true));
    return out;
}

// Runs open, which shows a modal window, and presses the button with caption there.
void pressInModal(const QString& caption, const std::function<void()>& open) {
    bool pressed = false;
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        for (QPushButton* b : modal->findChildren<QPushButton*>()) {
            if (b->text() == caption && !pressed) {
                pressed = true;
                b->click();
            }
        }
        if (modal->isVisible())
            modal->close();
    });
    open();
    QVERIFY2(pressed, qPrintable(caption));
}

} // namespace

class tst_StoredFiles : public QObject {
    Q_OBJECT

private slots:
    void sessionLeavesTheStoredForms();
};

void tst_StoredFiles::sessionLeavesTheStoredForms() {
    QString root;
    MainWindowFixture win([&](AppFixture& fx) {
        root = fx.app.root();
        storeSettings(fx, root);
        storeWorkspace(fx, root);
    });
    // The session: a visit to user set 2 and back, a batch script, then the close's save.
    userSetRadio(win.w, 1)->click();
    userSetRadio(win.w, 0)->click();
    win.fx.dialogs.allowAny();
    win.w->createBatchScript();
    // The options window's and the user tag manager's OK each write their own keys.
    pressInModal("&OK", [&] { win.w->showOptions(); });
    pressInModal("&Ok", [&] { win.w->showUserTagManager(); });
    win.w->saveSettings();

    const QMap<QString, QByteArray> left = filesLeft(win.fx);
    const QString writeTo = qEnvironmentVariable("BRIXONDEL_WRITE_STORED");
    if (!writeTo.isEmpty()) {
        for (auto it = left.cbegin(); it != left.cend(); ++it) {
            const QString path = writeTo + QLatin1Char('/') + it.key();
            QDir().mkpath(QFileInfo(path).absolutePath());
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(it.value());
        }
        QSKIP("wrote the session's files instead of comparing them");
    }

    QStringList expected;
    QDirIterator it(QLatin1String(kStoredDir), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        expected << QDir(QLatin1String(kStoredDir)).relativeFilePath(it.next());
    expected.sort();
    QCOMPARE(QStringList(left.keys()), expected);
    for (const QString& name : expected) {
        QFile f(QLatin1String(kStoredDir) + QLatin1Char('/') + name);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray want = f.readAll();
        QVERIFY2(left.value(name) == want,
                 qPrintable(QStringLiteral("%1 differs:\n%2").arg(name, QString::fromUtf8(left.value(name)))));
    }
}

QTEST_MAIN(tst_StoredFiles)
#include "tst_StoredFiles.moc"
