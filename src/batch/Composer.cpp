#include "batch/Composer.h"

#include "base/Version.h"
#include "batch/PathPieces.h"
#include "batch/Tags.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/FileSystem.h"
#include "platform/Progress.h"
#include "platform/TextCodec.h"
#include "platform/TextFile.h"
#include "queue/FileChecks.h"
#include "tags/ProjectTags.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <limits>

namespace batch {

namespace {

const QString CRLF = QStringLiteral("\r\n");
const QString kStars = QStringLiteral("; ***************************************************************");

// DBMOD is non-zero while the current drawing has unsaved changes. The command then asks whether
// to discard them, and the extra _Y answers that; without changes the question does not come.
const QString kOpenForm = QStringLiteral(R"((if (/= (getvar "DBMOD") 0)(command "_.OPEN" "_Y")(command "_.OPEN")))");
const QString kRecoverForm =
    QStringLiteral(R"((if (/= (getvar "DBMOD") 0)(command "_.RECOVER" "_Y")(command "_.RECOVER")))");
const QString kTsOpenForm =
    QStringLiteral(R"((if (/= (getvar "DBMOD") 0)(command "_TSOPEN" "_Y")(command "_TSOPEN")))");
const QString kTsOpenLockedForm =
    QStringLiteral(R"((if (/= (getvar "DBMOD") 0)(command "_TSOPEN")(command "_TSOPEN")))");
// Holds tags itself, so it has to be joined to the pre-userscript text before that text is
// substituted.
const QString kStatusLine = QStringLiteral(R"((SETVAR "MODEMACRO" "Drawing $COUNTER$ of $FILECOUNTINQUEUE$"))");

// A queue entry that a file name could use to put its own lines into the script.
bool unsafeEntry(const QString& entry) {
    // Paths are mostly written between double quotes, where a quote would end the path early, and
    // a line break in a script acts as Enter.
    return entry.contains(QLatin1Char('"')) || entry.contains(QLatin1Char('\r')) || entry.contains(QLatin1Char('\n'));
}

QString refusalText(const QStringList& entries) {
    QStringList shown;
    // Taken by value because replace works in place. The visible marks keep each drawing on one
    // line of the message.
    for (QString e : entries)
        shown.append(
            e.replace(QLatin1Char('\r'), QLatin1String("<CR>")).replace(QLatin1Char('\n'), QLatin1String("<LF>")));
    return QStringLiteral("The batch script was not created.") + CRLF +
           QStringLiteral("These drawings in the queue have a double quote or a line break in their names, which "
                          "would change the commands of the batch script:") +
           CRLF + CRLF + shown.join(CRLF) + CRLF + CRLF +
           QStringLiteral("Please rename these drawings or remove them from the queue.");
}

// The batch script goes out in the system's encoding (Windows: the ANSI code page), which AutoCAD
// reads it in; a character that encoding cannot hold would reach AutoCAD as another one ("?") and
// name a drawing or a folder that is not there.
QString unfitText(const QString& line) {
    return QStringLiteral("The batch script was not created.") + CRLF +
           QStringLiteral("This line of the batch script has characters that the system's code page cannot "
                          "hold, so AutoCAD would read other characters in their place:") +
           CRLF + CRLF + line + CRLF + CRLF +
           QStringLiteral("Please rename these drawings or folders, or change the text that holds them.");
}

// One run of the composer: the script grows in memory and is written once at the end.
class Run {
public:
    // The project tags are loaded once per run. A drawing check supplied by the environment takes
    // precedence over the one that looks at the files.
    Run(BatchJob& job, const ComposeEnvironment& env, ComposeResult& result)
        : m_job(job), m_env(env), m_result(result),
          m_projects(tags::ProjectTagSet::load(env.dirs)), m_ctx{env.clock,       env.dialogs, job.queue,   job.tags,
                                                                 env.dirs.appDir, env.user,    env.computer},
          m_state(env.drawingState ? env.drawingState : fileDrawingState(env.dialogs, env.supportContact)) {}

    // The header, the pre-batch section and every drawing; false when the run had to end.
    bool compose();
    // Belongs after a compose that returned true, since it appends to the same text.
    void postBatch();
    const QString& script() const { return m_out; }

private:
    BatchJob& m_job;
    const ComposeEnvironment& m_env;
    ComposeResult& m_result;
    const tags::ProjectTagSet m_projects;
    const TagContext m_ctx;
    const DrawingStateCheck m_state;
    QString m_out;
    bool m_lockedSeen = false;               // the Tessel load's locked-file flag
    QHash<QString, QSet<QString>> m_folders; // case-folded file names of the save-as folders seen

    bool targetExists(const QString& folder, const QString& name);

    void write(const QString& text) {
        m_out += text;
        m_out += CRLF;
    }
    QString substitute(const QString& text, qint32 counter, const QString& path, int number) const {
        return substituteTags(m_ctx, text, counter, path, number);
    }
    void setCaption(const QString& caption) {
        m_result.statusText = caption;
        if (m_env.progress)
            m_env.progress->setStatus(caption);
    }
    void pump() {
        if (m_env.progress)
            m_env.progress->pump();
    }
    void drawing(const QString& p, qint32 counter, int number);
    QString openBlock(const QString& p, bool normal);
    QString saveAsLine(const QString& p, qint32 counter, int number);
};

bool Run::compose() {
    const QDateTime now = m_env.clock.now();
    m_out.reserve(qsizetype(m_job.queue.size()) * (m_job.userScript.size() + 256) + 1024);
    write(kStars);
    write(QStringLiteral(";  BRIXONDEL ") + base::programVersion() + QStringLiteral(" - SCRIPT CREATED ") +
          m_env.clock.shortDate(now.date()) + QStringLiteral(" : ") + m_env.clock.longTime(now.time()));
    write(kStars);

    if (!m_job.preBatch.isEmpty()) {
        const QString t = substitute(m_job.preBatch, 0, kInvalidFileName, 0);
        if (m_job.debugComments) {
            write(QStringLiteral("; << START OF PRE-BATCH COMMANDS >>"));
            write(t);
            write(QStringLiteral("; << END OF PRE-BATCH COMMANDS >>"));
        } else {
            write(t);
        }
    }

    qint64 counter = m_job.counterStart;
    const qsizetype entries = m_job.queue.size();
    for (qsizetype i = 0; i < entries; ++i) {
        setCaption(progressCaption(counter, entries));
        pump();
        drawing(m_job.queue[i], qint32(counter), int(i + 1));
        // The counter is a 32-bit number; a step past its range ends the run.
        counter += m_job.counterStep;
        if (counter < std::numeric_limits<qint32>::min() || counter > std::numeric_limits<qint32>::max())
            return false;
    }
    return true;
}

void Run::drawing(const QString& p, qint32 counter, int number) {
    const QString s =
        substitute(m_projects.substituteProjectTags(m_env.dialogs, m_job.userScript, counter, p), counter, p, number);
    const DrawingState state = m_state(p);
    ++m_result.processed;

    QString pre = m_job.preScript;
    if (m_job.statusBarProgress)
        pre = pre.isEmpty() ? kStatusLine : kStatusLine + CRLF + pre;
    QString u;
    if (!pre.isEmpty()) {
        pre = substitute(pre, counter, p, number);
        if (m_job.debugComments)
            u = QStringLiteral("; << START OF PRE-USERSCRIPT COMMANDS >>") + CRLF + pre + CRLF +
                QStringLiteral("; << START OF USER SCRIPT >>") + CRLF + s;
        else
            u = pre + CRLF + s;
    } else {
        u = s;
    }

    QString b = openBlock(p, state.normal());
    b += u;
    if (m_job.useDelay)
        b += CRLF + QStringLiteral("_DELAY ") + m_job.delayMs;
    if (!m_job.saveAs) {
        if (state.normal() && (m_job.autoCadLt || !m_job.testRun))
            b += CRLF + QStringLiteral("_QSAVE");
        write(b);
    } else {
        write(b);
        if (state.available)
            write(saveAsLine(p, counter, number));
    }

    if (!m_job.postScript.isEmpty()) {
        const QString post = substitute(m_job.postScript, counter, p, number);
        if (m_job.debugComments)
            write(QStringLiteral("; << END OF USER SCRIPT >>") + CRLF +
                  QStringLiteral("; << START OF POST-USERSCRIPT COMMANDS >>") + CRLF + post + CRLF +
                  QStringLiteral("; << END OF POST-USERSCRIPT COMMANDS >>"));
        else
            write(post);
    }
}

QString Run::openBlock(const QString& p, bool normal) {
    const QString quoted = QLatin1Char('"') + p + QLatin1Char('"');
    const QString yes = normal ? QString() : QStringLiteral(" Y");
    const bool lt = m_job.autoCadLt;
    switch (m_job.openMethod) {
    case base::OpenMethod::Open:
        if (lt)
            return QStringLiteral("_OPEN ") + quoted + CRLF + (normal ? QString() : QStringLiteral("Y") + CRLF);
        return kOpenForm + CRLF + quoted + yes + CRLF;
    case base::OpenMethod::Recover:
        if (lt)
            return QStringLiteral("_RECOVER ") + quoted + yes + CRLF + CRLF;
        return kRecoverForm + CRLF + quoted + yes + CRLF + CRLF;
    case base::OpenMethod::Other:
        return m_job.otherOpenCommand + CRLF + quoted + yes + CRLF;
    case base::OpenMethod::Tessel:
        if (normal)
            return QStringLiteral(";NORMAL FILE LOAD") + CRLF + kTsOpenForm + CRLF + p + CRLF;
        if (!m_lockedSeen) {
            m_lockedSeen = true;
            return QStringLiteral(";LOCKED FILE") + CRLF + kTsOpenLockedForm + CRLF + p + CRLF;
        }
        return QStringLiteral(";*** PREVIOUS LOCKED FILE") + CRLF + kTsOpenLockedForm + CRLF + p + CRLF +
               QStringLiteral("_Y") + CRLF;
    }
    return QString();
}

QString Run::saveAsLine(const QString& p, qint32 counter, int number) {
    QString format = m_job.outputFormat;
    if (format.compare(QLatin1String("Don't Change"), Qt::CaseInsensitive) == 0)
        format.clear();
    const QString prefix =
        m_projects.substituteProjectTagsInText(m_ctx, substitute(m_job.outputPrefix, counter, p, number), counter, p);
    const QString suffix =
        m_projects.substituteProjectTagsInText(m_ctx, substitute(m_job.outputSuffix, counter, p, number), counter, p);
    QString name = prefix + fileBaseName(p) + suffix + p.right(4);
    name.replace(QLatin1String(".dxf"), QLatin1String(".DWG"), Qt::CaseInsensitive);
    // "This Location" is used exactly as typed: its folder browser always ends it with a separator.
    const QString folder = m_job.saveInDrawingFolder ? folderOf(p) : substitute(m_job.outputFolder, counter, p, number);
    QString line = QStringLiteral("_SAVEAS ") + format + QStringLiteral(" \"") + folder + name + QLatin1Char('"');
    if (m_job.overwriteExisting && targetExists(folder, name))
        line += QStringLiteral(" Y");
    return line;
}

// Path_Exists for every drawing of a run, with each folder listed once: the save-as targets of a
// large run lie in a few folders of many files, and nothing is written to them while composing.
bool Run::targetExists(const QString& folder, const QString& name) {
    auto it = m_folders.constFind(folder);
    if (it == m_folders.constEnd()) {
        QSet<QString> names;
        const platform::FileError e = platform::fs::forEachEntry(folder, [&](const platform::fs::DirEntry& entry) {
            if (!entry.isDirectory)
                names.insert(entry.name.toCaseFolded());
            return true;
        });
        if (e != platform::FileError::None && e != platform::FileError::NotFound)
            return platform::fs::pathExists(m_env.dialogs, folder, name); // reports the failing listing
        it = m_folders.insert(folder, names);
    }
    return it->contains(name.toCaseFolded());
}

void Run::postBatch() {
    if (!m_job.postBatch.isEmpty())
        write(substitute(m_job.postBatch, 0, kInvalidFileName, int(m_job.queue.size())));
}

} // namespace

DrawingStateCheck fileDrawingState(platform::Dialogs& dialogs, const QString& supportContact) {
    return [&dialogs, supportContact](const QString& path) {
        DrawingState s;
        s.available = !queue::isLocked(path);
        s.readOnly = queue::isReadOnly(path, dialogs, supportContact);
        return s;
    };
}

QString shortestNumber(double value) {
    // Adding 0.0 turns a negative zero into plain zero. Fifteen significant digits print 12.0 as
    // 12 and hide binary remainders such as that of 0.1 + 0.2.
    return QString::number(value + 0.0, 'g', 15);
}

QString progressCaption(qint64 counter, qsizetype entries) {
    // In whole numbers: in binary 23 / 40 falls just short of 0.575 and would round down.
    const qint64 n = entries;
    // entries must not be zero. 23 of 40 gives 57 with rest 20, exactly half, and goes up to 58; 1
    // of 40 gives 2 with rest 20 and stays at 2. The correction below makes the rest positive for
    // negative counters: -1 of 40 becomes -3 with rest 20 and ends at -2.
    qint64 share = counter * 100 / n;
    qint64 rest = counter * 100 % n;
    if (rest < 0) {
        rest += n;
        --share;
    }
    if (2 * rest > n || (2 * rest == n && share % 2 != 0)) // a half goes to the even number
        ++share;
    return QStringLiteral("Progress = ") + QString::number(share) + QLatin1Char('%');
}

ComposeResult compose(BatchJob job, const ComposeEnvironment& env, ComposeHooks& hooks) {
    ComposeResult result;
    result.processedTotal = job.processedBefore;
    result.inNightRun = job.inNightRun;

    if (!job.simpleMode && !job.inNightRun)
        hooks.syntaxWarnings(job);
    if (job.simpleMode)
        hooks.reloadSimpleScript(job);
    if (job.verifyFilesBeforeRun && !job.inNightRun && !hooks.verifyQueue(job)) {
        result.runAbandoned = true;
        return result;
    }

    QStringList unsafe;
    for (const QString& e : job.queue) {
        if (unsafeEntry(e))
            unsafe.append(e);
    }
    if (!unsafe.isEmpty()) {
        env.dialogs.inform(refusalText(unsafe), QStringLiteral("Brixondel Alert"), platform::Icon::Warning);
        result.runAbandoned = true;
        return result;
    }

    const QString& path = job.batchScriptPath;
    const auto abandon = [&](platform::FileError error) {
        hooks.setBusy(false);
        if (error != platform::FileError::None)
            hooks.writeFailed(error, path);
        result.runAbandoned = true;
        result.processed = 0;
        result.script.clear();
        return result;
    };

    hooks.setBusy(true);
    // Find out before any work whether the file can be replaced, as creating it first would.
    if (const platform::FileError e = platform::textfile::checkReplaceable(path); e != platform::FileError::None)
        return abandon(e);

    Run run(job, env, result);
    if (!run.compose())
        return abandon(platform::FileError::None); // ends without a message
    run.postBatch();
    if (const platform::textcodec::Encoded encoded = platform::textcodec::encodeSystem(run.script()); !encoded.ok()) {
        env.dialogs.inform(unfitText(*encoded.unfit), QStringLiteral("Brixondel Alert"), platform::Icon::Warning);
        return abandon(platform::FileError::None);
    }
    if (const platform::FileError e = platform::textfile::writeAll(path, run.script()); e != platform::FileError::None)
        return abandon(e);
    result.script = run.script();

    if (job.writeRunLog)
        hooks.writeRunLog(job);
    if (job.addFolderToFavoritesOnCreate)
        hooks.addFavorite();
    if (!job.testRun) {
        result.processedTotal += result.processed;
        result.processedCaption = QStringLiteral("Processed = ") + shortestNumber(result.processedTotal);
        hooks.filesProcessed(result.processedTotal, *result.processedCaption);
    }
    hooks.disableSelectionActions();
    if (job.warnMissingFolders)
        hooks.scanMissingFolders(path);
    if (job.checkUnreplacedProjectTags)
        hooks.scanProjectTags(path);
    hooks.setBusy(false);
    result.statusText = QStringLiteral("Ready");
    if (env.progress) {
        env.progress->setStatus(result.statusText);
        env.progress->pump();
    }
    if (job.openScriptAfterCreate)
        hooks.openInEditor(path);
    if (job.showScriptWrittenMessage)
        hooks.showComplete(path);
    if (job.minimizeAfterCreate)
        hooks.minimize();
    result.inNightRun = false;
    return result;
}

std::optional<QString> saveAsExample(const BatchJob& job, const ComposeEnvironment& env) {
    if (job.queue.isEmpty())
        return std::nullopt;
    const TagContext ctx{env.clock, env.dialogs, job.queue, job.tags, env.dirs.appDir, env.user, env.computer};
    const QString base = fileBaseName(job.queue.first());
    return substituteTags(ctx, job.outputPrefix, 1, base, 0) + base +
           substituteTags(ctx, job.outputSuffix, 1, base, 0) + QStringLiteral(".DWG");
}

} // namespace batch
