/*
 * Prepares what the main window shows at start, without touching a widget. loadMainWindow fills
 * the settings members from the store first, since the folders, the caption and the selector's
 * place are all worked out from those members. Settings go into m, the queue, script and selector
 * place into ws, and the rest into the returned outcome. The small functions above it turn a
 * system version into names and a count into a caption, and keep no state.
 */
#include "base/SettingsLoad.h"

#include "base/AppDirs.h"
#include "base/Services.h"
#include "base/SettingsKeys.h"
#include "base/Startup.h"
#include "platform/Dialogs.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/System.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>

namespace base {

PlatformNames platformNames(const platform::OsVersion& v) {
    PlatformNames n;
    switch (v.platformId) {
    case 0:
        n.platform = QStringLiteral("Windows 32");
        break;
    case 1:
        n.platform = QStringLiteral("Windows 95/98/ME");
        break;
    case 2:
        n.platform = QStringLiteral("Windows NT/2K");
        break;
    default:
        break;
    }
    n.os = QStringLiteral("Windows 32");
    // The name set above stands unless a branch below matches, so id 2 with version 5.2 or 6.1
    // stays "Windows 32". An id outside 0 to 2 takes prettyName, and keeps "Windows 32" only when
    // that is empty.
    if (v.platformId == 1 && v.minor == 0)
        n.os = QStringLiteral("Windows 95");
    else if (v.platformId == 1 && v.minor == 10)
        n.os = QStringLiteral("Windows 98");
    else if (v.platformId == 1 && v.minor == 90)
        n.os = QStringLiteral("Windows ME");
    else if (v.platformId == 2 && v.major < 5)
        n.os = QStringLiteral("Windows NT");
    else if (v.platformId == 2 && v.major == 5 && v.minor == 0)
        n.os = QStringLiteral("Windows 2K");
    else if (v.platformId == 2 && v.major == 5 && v.minor == 1)
        n.os = QStringLiteral("Windows XP");
    else if (v.platformId < 0 || v.platformId > 2) {
        // Not Windows at all: a record that said "Windows 32" would mislead whoever reads the log.
        if (!v.prettyName.isEmpty())
            n.os = v.prettyName;
    }
    return n;
}

QStringList outputFormats() {
    return {QStringLiteral("Don't Change"), QStringLiteral("R13"),  QStringLiteral("R14"),
            QStringLiteral("2000"),         QStringLiteral("2002"), QStringLiteral("2004")};
}

QString processedCaption(double count) {
    QString digits;
    // A whole count below 1e15 prints as plain digits, and the bound keeps the cast inside qint64.
    // Other counts get up to 15 significant digits. The sign is added separately at the end, so -3
    // gives "Processed = -3", while 12 gets two blanks before its digits.
    if (std::floor(count) == count && std::fabs(count) < 1e15)
        digits = QString::number(qint64(std::fabs(count)));
    else
        digits = QString::number(std::fabs(count), 'G', 15);
    return QLatin1String("Processed = ") + (count < 0 ? QLatin1Char('-') : QLatin1Char(' ')) + digits;
}

static QString sourceMissingText(const QString& folder) {
    return QLatin1String(" The previously saved working-path is unavailable (possibly renamed)...") + folder +
           QLatin1String("\r Defaulting to current path.");
}

// The workspace files between runs, each only when the DATA listing finds it. A file that cannot
// be read is passed over.
static void loadWorkspaceFiles(Workspace& ws, const Services& s) {
    const WorkspaceFiles f = WorkspaceFiles::of(s);
    const QString data = s.dirs.data();
    const auto found = [&](const QString& path) {
        return platform::fs::pathExists(*s.dialogs, data, QFileInfo(path).fileName());
    };
    if (found(f.list)) {
        if (const std::optional<QStringList> q = workspace::readQueue(f.list))
            ws.queue += *q;
    }
    if (found(f.script)) {
        if (const std::optional<QString> t = workspace::readScript(f.script))
            ws.script = *t;
    }
    if (found(f.name)) {
        if (const std::optional<QString> n = workspace::readName(f.name))
            ws.scriptName = *n;
    }
}

LoadOutcome loadMainWindow(Settings& m, Workspace& ws, const Services& s) {
    LoadOutcome out;

    const PlatformNames names = platformNames(platform::osVersion());
    m.osPlatform = names.platform;
    m.osName = names.os;

    settings::readSettingsKeys(m, *s.store, *s.dialogs, s.dirs);

    out.scriptsFolder = m.useOwnScriptLibraryFolder ? m.scriptLibraryFolder : s.dirs.scripts();
    // A refusal returns with scriptsFolder set but ws, the caption and batchScriptPath not yet
    // filled, so the caller has to check proceed before using them.
    if (!acceptApplicationDirectory(s.dirs.appDir, *s.dialogs)) {
        out.proceed = false;
        return out;
    }

    out.simpleScriptsFolder = m.simpleModeUsesLibrary ? s.dirs.scripts() : s.dirs.scriptsSimple();

    loadWorkspaceFiles(ws, s);

    // A folder that is gone, on a drive that does not answer, or given without its root all mean
    // the same to the selector: it cannot go there.
    if (QDir::isAbsolutePath(m.selectorStartFolder) && platform::fs::isDirectory(m.selectorStartFolder)) {
        ws.drive = platform::path::root(m.selectorStartFolder);
        ws.folder = m.selectorStartFolder;
    } else {
        s.dialogs->inform(sourceMissingText(m.selectorStartFolder), QStringLiteral(" No big deal..."));
        // The folder comes first because the drive is taken from it. m.selectorStartFolder keeps
        // the unavailable path until a save replaces it with the window's folder.
        ws.folder = platform::fs::currentDirectory();
        ws.drive = platform::path::root(ws.folder);
    }
    out.processedCaption = processedCaption(m.processedTotal);

    out.outputFormats = outputFormats();

    // Chosen from two members, so this has to follow the reading of the keys.
    m.batchScriptPath = m.useDefaultScriptPath ? m.defaultBatchScriptPath : m.otherBatchScriptPath;
    m.userScriptModified = false;
    return out;
}

} // namespace base
