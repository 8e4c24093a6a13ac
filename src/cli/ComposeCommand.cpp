/*
 * Composes a batch script from command-line arguments, stored settings and two workspace files.
 * composeCommand parses the arguments, reads the settings, lays the --set values over them, and
 * only then chooses the output path and builds the job, because both are taken from the finished
 * settings. The queue and user script are loaded into the job before batch::compose runs with
 * CliHooks for its after-steps. One DecliningDialogs object serves settings, composer and hooks,
 * so their boxes are answered without a user. Failures return through fail() with 1 for the run
 * and 2 for the arguments.
 */
#include "cli/Commands.h"

#include "base/AppDirs.h"
#include "base/Links.h"
#include "base/Settings.h"
#include "base/SettingsKeys.h"
#include "base/SettingsLoad.h"
#include "base/Startup.h"
#include "batch/Composer.h"
#include "batch/OutputChecks.h"
#include "batch/RunLog.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/FileSystem.h"
#include "platform/Progress.h"
#include "platform/SettingsStore.h"
#include "platform/System.h"
#include "platform/TextFile.h"

#include <cstdio>

// "compose": the batch script of the main window's "&Create Batch Script", without the window. It
// runs as a Night Run runs: no syntax warnings, no queue check, no questions.

namespace cli {

namespace {

// The exit statuses named at the end are the ones composeCommand returns; scripts may depend on
// them, so text and code must change together.
const char* const kUsage =
    "usage: brixondel-cli compose [--appdir DIR] [--queue FILE] [--script FILE] [--set KEY=VALUE]... [--out FILE]\n"
    "  --appdir DIR    the application directory (default: the program's folder)\n"
    "  --queue FILE    a file list, one drawing a line (default: DATA/<login>-list.tmp)\n"
    "  --script FILE   a user script file (default: DATA/<login>-scr.tmp)\n"
    "  --set KEY=VALUE a setting by its key name, as the settings store holds it\n"
    "                  (for example --set LoadMethod_Open=3 --set SAVEAS=1 --set TAG3=REV-C)\n"
    "  --out FILE      the batch script (default: the stored output path)\n"
    "Settings come from the user's settings store (BRIXONDEL_SETTINGS names a file to use instead).\n"
    "Exit status: 0 when the batch script was written, 1 when the run was abandoned, 2 on bad arguments.\n";

// Returns the code it was given, so a caller can report and leave in one statement.
int fail(const QString& text, int code = 1) {
    std::fprintf(stderr, "brixondel-cli: %s\n", qPrintable(text));
    return code;
}

// Prints every box to standard error like StreamDialogs, and turns down every offer: a question
// is answered No (or Cancel), so nothing happens that a user would have had to agree to.
class DecliningDialogs : public platform::Dialogs {
public:
    platform::Answer show(const platform::Message& message) override {
        // Only the printing is wanted from the stream; its own answer is dropped and replaced by
        // the one chosen below.
        m_stream.show(message);
        switch (message.buttons) {
        case platform::Buttons::Ok:
            return platform::Answer::Ok;
        case platform::Buttons::YesNo:
        case platform::Buttons::YesNoCancel:
            // A box with Yes, No and Cancel gets No, not Cancel.
            return platform::Answer::No;
        case platform::Buttons::OkCancel:
        case platform::Buttons::RetryCancel:
            // Leaves the switch for the Cancel below, which would also answer a button set that
            // has no case here.
            break;
        }
        return platform::Answer::Cancel;
    }

private:
    platform::StreamDialogs m_stream;
};

// The after-steps that mean something without a window: the write failure's message, the run
// log and the two scans of the written file.
class CliHooks : public batch::ComposeHooks {
public:
    // Settings, directories, clock and dialogs are kept by reference and must outlive the hooks;
    // composeCommand declares them first for that reason. The two names are held as the object's
    // own strings.
    CliHooks(const base::Settings& m, const base::AppDirs& dirs, const platform::Clock& clock,
             platform::Dialogs& dialogs, QString user, QString computer)
        : m_m(m), m_dirs(dirs), m_clock(clock), m_dialogs(dialogs), m_user(std::move(user)),
          m_computer(std::move(computer)) {}

    void writeFailed(platform::FileError error, const QString& path) override {
        batch::reportWriteFailure(error, path, m_dialogs);
    }
    void writeRunLog(const batch::BatchJob& job) override {
        // The log entry draws on both the finished job and the settings, so the settings must
        // still be those the job was made from.
        const batch::RunLogInput in = batch::runLogInput(job, m_m, m_user, m_computer);
        batch::appendRunLog(m_dirs.dataFile(batch::kRunLogName), in, m_clock, m_dialogs, platform::noProgress());
    }
    void scanMissingFolders(const QString& path) override { batch::scanForMissingFolders(path, m_dialogs); }
    void scanProjectTags(const QString& path) override { batch::scanForUnreplacedProjectTags(path, m_dialogs); }

private:
    const base::Settings& m_m;
    const base::AppDirs& m_dirs;
    const platform::Clock& m_clock;
    platform::Dialogs& m_dialogs;
    QString m_user;
    QString m_computer;
};

} // namespace

int composeCommand(const QStringList& args) {
    QString appDir, queueFile, scriptFile, outFile;
    QList<QPair<QString, QString>> overrides;
    // Arguments are taken from left to right. A repeated option replaces the earlier value, except
    // --set, which collects. Help ends the command as soon as it is reached, but a bad argument
    // before it wins.
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        const bool takesValue = a == QLatin1String("--appdir") || a == QLatin1String("--queue") ||
                                a == QLatin1String("--script") || a == QLatin1String("--set") ||
                                a == QLatin1String("--out");
        // An unknown word and an option at the very end without its value are treated alike: usage
        // on standard error and status 2.
        if (!takesValue || i + 1 >= args.size()) {
            std::fputs(kUsage, stderr);
            return 2;
        }
        // The next argument is taken whatever it looks like, so in "--queue --help" the second
        // word is the file name.
        const QString& v = args[++i];
        if (a == QLatin1String("--appdir")) {
            appDir = v;
        } else if (a == QLatin1String("--queue")) {
            queueFile = v;
        } else if (a == QLatin1String("--script")) {
            scriptFile = v;
        } else if (a == QLatin1String("--out")) {
            outFile = v;
        } else {
            const qsizetype eq = v.indexOf(QLatin1Char('='));
            // This refuses both a missing equals sign (-1) and an empty key (0). Only the first
            // sign splits: "TAG3=A=B" sets TAG3 to "A=B", and "TAG3=" gives an empty value.
            if (eq <= 0)
                return fail(QStringLiteral("--set needs KEY=VALUE, got '%1'").arg(v), 2);
            overrides.append({v.left(eq), v.mid(eq + 1)});
        }
    }

    const base::AppDirs dirs = base::AppDirs::fromAppDir(appDir.isEmpty() ? base::applicationDirectory() : appDir);
    DecliningDialogs dialogs;
    const std::unique_ptr<platform::SettingsStore> store = platform::openUserSettings();
    // A problem with the store is reported but does not end the run.
    if (!store->problem().isEmpty())
        std::fprintf(stderr, "brixondel-cli: %s\n", qPrintable(store->problem()));

    base::Settings m;
    const base::PlatformNames os = base::platformNames(platform::osVersion());
    m.osPlatform = os.platform;
    m.osName = os.os;
    base::settings::readSettingsKeys(m, *store, dialogs, dirs);
    // The overrides come after the stored keys so that they win, and are applied in the order
    // given. The first one refused ends the command before anything is composed.
    for (const auto& [key, value] : overrides) {
        if (const QString error = base::settings::applyOverride(m, key, value); !error.isEmpty())
            return fail(QStringLiteral("--set %1: %2").arg(key, error), 2);
    }
    // This has to wait for the overrides, since a --set may change any of the three settings read
    // here, and has to precede fromSettings, which builds the job from them. A path given with
    // --out passes them all by.
    m.batchScriptPath = outFile.isEmpty() ? batch::selectOutputPath(m.useDefaultScriptPath, m.defaultBatchScriptPath,
                                                                    m.otherBatchScriptPath)
                                          : outFile;

    const QString login = platform::currentUserName();
    const QString computer = platform::currentComputerName();
    batch::BatchJob job = batch::BatchJob::fromSettings(m);
    job.inNightRun = true;

    // The workspace files are read as the main window's load reads them: each only when it exists.
    const QString listPath = queueFile.isEmpty() ? dirs.userDataFile(login, QStringLiteral("-list.tmp")) : queueFile;
    // A file named by the user is read without asking whether it exists, so a wrong name ends in
    // an error with status 1. The default file may be absent; the job then keeps the queue it got
    // from fromSettings.
    if (!queueFile.isEmpty() || platform::fs::fileExists(listPath)) {
        const platform::textfile::LinesResult list = platform::textfile::readLines(listPath);
        if (!list.ok())
            return fail(QStringLiteral("cannot read %1: %2").arg(listPath, platform::errorDescription(list.error)));
        job.queue = list.lines;
    }
    const QString scriptPath = scriptFile.isEmpty() ? dirs.userDataFile(login, QStringLiteral("-scr.tmp")) : scriptFile;
    // The same rule as for the queue: a missing file is an error only when --script named it.
    if (!scriptFile.isEmpty() || platform::fs::fileExists(scriptPath)) {
        const platform::textfile::ReadResult script = platform::textfile::readStoredText(scriptPath);
        if (!script.ok())
            return fail(QStringLiteral("cannot read %1: %2").arg(scriptPath, platform::errorDescription(script.error)));
        job.userScript = script.text;
    }

    const platform::SystemClock clock;
    const base::Links links = base::Links::load(*store);
    const batch::ComposeEnvironment env{clock, dialogs, dirs, login, computer, links.supportContact, nullptr, {}};
    CliHooks hooks(m, dirs, clock, dialogs, login, computer);
    const batch::ComposeResult r = batch::compose(job, env, hooks);
    // The boxes shown on the way have already gone to standard error, so this line only states the
    // outcome.
    if (r.runAbandoned)
        return fail(QStringLiteral("the batch script was not written"));
    return 0;
}

} // namespace cli
