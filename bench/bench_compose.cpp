// Times the composer on a large run: 10,000 drawings (real files, a share of them read-only), a
// 40-line user script full of tags, five active projects, save-as with project tags in the prefix,
// the status line and debug comments. Measures the composer called directly and the whole
// "brixondel-cli compose" (settings, queue and script files read, the script written).
//
//   bench_compose [--drawings N] [--runs N]

#include "base/AppDirs.h"
#include "batch/Composer.h"
#include "cli/Commands.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/FileSystem.h"
#include "platform/IniSettingsStore.h"
#include "platform/SettingsStore.h"
#include "platform/TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// The drawing loop in Setup picks a name with i % 5, so that 5 and the length of this list must
// change together. Each name serves both as a folder under JOBS and as the stem of a .PRJ file.
const char* const kProjects[] = {"HARBOUR", "LIBRARY", "SCHOOL", "STATION", "TOWER"};

// The tags go out unreplaced, since replacing them is part of the work to be timed. No CR LF
// follows the last line: Setup adds one for the script file, while job() passes the text as it is.
QString userScript() {
    // Forty lines as a title-block update and a plot set-up write them: tags on almost every line.
    QStringList l;
    // Four rounds of ten lines make the 40 that main prints as fixed text in its summary.
    for (int i = 0; i < 4; ++i) {
        l << QStringLiteral("-ATTEDIT N N TITLEBLOCK DWGNO * $FILENAME$ $FILENAME$-$SHEET$")
          << QStringLiteral("-ATTEDIT N N TITLEBLOCK PROJECT * * \"$PROJECTTAG1$ - $PROJECTTAG2$\"")
          << QStringLiteral("-ATTEDIT N N TITLEBLOCK CLIENT * * \"$PROJECTTAG3$\"")
          << QStringLiteral("-ATTEDIT N N TITLEBLOCK DATE * * $MM/DD/YY$")
          << QStringLiteral("-ATTEDIT N N TITLEBLOCK REV * * $TAG3$ $TAG4$")
          << QStringLiteral("-ATTEDIT N N TITLEBLOCK DRAWN * * $TAG5$ / $USER$")
          << QStringLiteral("(setq sheet \"$SHEET$\" next \"$FILENAME-NEXT$\" prev \"$FILENAME-PREV$\")")
          << QStringLiteral("-PLOT Y Model \"$PROJECTTAG10$\" $FILEPATH$$FILENAME$.plt N Y")
          << QStringLiteral("(load \"$BRX_PATH$LISP/stamp.lsp\") (stamp \"$COUNTER$ of $FILECOUNTINQUEUE$\")")
          << QStringLiteral("ZOOM E");
    }
    return l.join(QStringLiteral("\r\n"));
}

// A failure is only printed: the caller gets no result and the run goes on.
void write(const QString& path, const QString& text) {
    if (platform::textfile::writeAll(path, text) != platform::FileError::None)
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

// Everything lies below tmp, which removes the folder when Setup is destroyed, so the paths hold
// only as long as this object lives. The settings path is merely named here; main fills that file.
struct Setup {
    QTemporaryDir tmp;
    base::AppDirs dirs;
    QStringList queue;
    QString settings;
    QString listFile;
    QString scriptFile;

    explicit Setup(int drawings) {
        const QString root = tmp.path();
        dirs = base::AppDirs::fromAppDir(root + QStringLiteral("/app"));
        QDir().mkpath(dirs.data());
        QStringList index;
        for (const char* p : kProjects) {
            // The first line is the project's folder, such as <root>/JOBS/TOWER/, and 40 values
            // follow, 41 lines in all. The drawings made further down lie below these same
            // folders.
            QStringList lines{QStringLiteral("%1/JOBS/%2/").arg(root, QLatin1String(p))};
            for (int v = 1; v <= 40; ++v)
                lines << QStringLiteral("%1 value %2").arg(QLatin1String(p)).arg(v);
            write(dirs.dataFile(QLatin1String(p) + QStringLiteral(".PRJ")), lines.join("\r\n") + "\r\n");
            index << QLatin1String(p) + QStringLiteral(".PRJ");
        }
        write(dirs.dataFile(QStringLiteral("PTAGMAN.DAT")), index.join("\r\n") + "\r\n");
        for (int i = 0; i < drawings; ++i) {
            // Project and subfolder both follow from the number. Drawing 27 gives 27 % 5 = 2 and
            // 27 % 20 = 7, so SCHOOL/Arch/A-00027.dwg; drawing 33 gives 3 and 13, so
            // STATION/Struct/A-00033.dwg. Any 20 drawings in a row use all ten folders.
            const QString folder = QStringLiteral("%1/JOBS/%2/%3")
                                       .arg(root, QLatin1String(kProjects[i % 5]))
                                       .arg(i % 20 < 10 ? "Arch" : "Struct");
            QDir().mkpath(folder);
            const QString file = QStringLiteral("%1/A-%2.dwg").arg(folder).arg(i, 5, 10, QLatin1Char('0'));
            // Opening for writing and closing again is enough to make an empty file.
            QFile f(file);
            if (f.open(QIODevice::WriteOnly))
                f.close();
            // One drawing in 50 is read-only, which is 200 of 10,000. A multiple of 50 is also a
            // multiple of 5, so they all belong to the first project.
            if (i % 50 == 0)
                platform::fs::setReadOnly(file, true);
            queue << file;
        }
        listFile = root + QStringLiteral("/queue.lst");
        // The list file repeats the queue in the same order, so the command line works on the same
        // drawings as the direct call.
        write(listFile, queue.join("\r\n") + "\r\n");
        scriptFile = root + QStringLiteral("/script.scr");
        write(scriptFile, userScript() + "\r\n");
        settings = root + QStringLiteral("/settings.ini");
    }
};

// These values repeat the ones main writes to the settings file. Change both together, or the
// direct call and the command line no longer time the same job.
batch::BatchJob job(const Setup& s) {
    batch::BatchJob j;
    j.queue = s.queue;
    j.userScript = userScript();
    j.saveAs = 1;
    j.outputFormat = QStringLiteral("2004");
    j.outputPrefix = QStringLiteral("$PROJECTTAG1$-");
    j.outputSuffix = QStringLiteral("-R$TAG3$");
    j.statusBarProgress = 1;
    j.postScript = QStringLiteral("_CLOSE");
    j.tags.userTags[3] = QStringLiteral("C");
    j.tags.userTags[4] = QStringLiteral("FOR CONSTRUCTION");
    j.tags.userTags[5] = QStringLiteral("J. SMITH");
    j.batchScriptPath = s.tmp.path() + QStringLiteral("/direct.scr");
    return j;
}

double timeIt(const std::function<void()>& f) {
    QElapsedTimer t;
    t.start();
    f();
    return double(t.nsecsElapsed()) / 1e6;
}

// The figures come by value, so sorting leaves the caller's order alone. There must be at least
// one, which main ensures by raising the run count to 1. With an even count the median is the
// upper middle value: of four runs, index 2, the third fastest.
void report(const char* what, std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    std::printf("%-34s best %8.1f ms   median %8.1f ms   worst %8.1f ms\n", what, ms.front(), ms[ms.size() / 2],
                ms.back());
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication qapp(argc, argv);
    int drawings = 10000, runs = 5;
    const QStringList args = QCoreApplication::arguments();
    // Options are read as pairs of name and value, so a last name without a value is passed over.
    // Text that is no number reads as 0, which gives an empty queue for the drawings but one run
    // for the runs.
    for (qsizetype i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--drawings"))
            drawings = args[i + 1].toInt();
        else if (args[i] == QLatin1String("--runs"))
            runs = std::max(1, args[i + 1].toInt());
    }

    Setup s(drawings);
    // The command's arguments below hold no settings path, so the environment variable has to be
    // set before the first run.
    qputenv("BRIXONDEL_SETTINGS", QFile::encodeName(s.settings));
    {
        platform::IniSettingsStore store(s.settings);
        const auto set = [&](const char* section, const char* key, const QString& value) {
            store.writeSetting(platform::kAppName, QLatin1String(section), QLatin1String(key), value);
        };
        set("Startup", "SAVEAS", QStringLiteral("1"));
        set("Startup", "SaveAsType", QStringLiteral("2004"));
        set("Startup", "NamePrefix", QStringLiteral("$PROJECTTAG1$-"));
        set("Startup", "NameSuffix", QStringLiteral("-R$TAG3$"));
        set("Startup", "IncludeStatus", QStringLiteral("1"));
        set("Startup", "PostUserScript", QStringLiteral("_CLOSE"));
        set("UserTags", "TAG3", QStringLiteral("C"));
        set("UserTags", "TAG4", QStringLiteral("FOR CONSTRUCTION"));
        set("UserTags", "TAG5", QStringLiteral("J. SMITH"));
        set("Startup", "ScanForRogueTags", QStringLiteral("0"));
    }

    platform::SystemClock clock;
    platform::StreamDialogs dialogs;
    batch::ComposeHooks hooks;
    const batch::ComposeEnvironment env{clock,     dialogs, s.dirs, QStringLiteral("jsmith"), QStringLiteral("CAD-07"),
                                        QString(), nullptr, {}};
    std::vector<double> direct, cli, writes;
    qint64 bytes = 0;
    for (int r = 0; r < runs; ++r) {
        batch::ComposeResult result;
        // The job is built inside the timed call, so putting together its user script and copying
        // the queue count towards the figure.
        direct.push_back(timeIt([&] { result = batch::compose(job(s), env, hooks); }));
        if (result.runAbandoned)
            return 1;
        // The size is taken after encoding, in bytes rather than characters, and reads 0 if the
        // script can't be encoded. Each run overwrites it, so the summary shows the last one.
        bytes = platform::textfile::encode(result.script).value_or(QByteArray()).size();
        const QString again = s.tmp.path() + QStringLiteral("/again.scr");
        writes.push_back(timeIt([&] { platform::textfile::writeAll(again, result.script); }));
        const QStringList cliArgs{"--appdir", s.dirs.appDir, "--queue", s.listFile,
                                  "--script", s.scriptFile,  "--out",   s.tmp.path() + QStringLiteral("/cli.scr")};
        int code = 0;
        // The command runs inside this process, so its time holds no program start.
        cli.push_back(timeIt([&] { code = cli::composeCommand(cliArgs); }));
        if (code != 0)
            return 1;
    }
    std::printf("%d drawings, 40-line user script, 5 projects: batch script of %.1f MB\n", drawings,
                double(bytes) / 1e6);
    report("composer (Compose)", direct);
    report("brixondel-cli compose", cli);
    report("writing the script file alone", writes);
    for (const QString& f : s.queue)
        platform::fs::setReadOnly(f, false); // so the temporary folder can be removed
    return 0;
}
