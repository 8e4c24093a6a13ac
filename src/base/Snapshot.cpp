/*
 * Parks the active workspace in a user set's files and brings another set's files back into the
 * same Workspace object. switchUserSet ties the two together: it saves the active set, loads the
 * new one over it, and only then changes m.userSet. The load overwrites what the save has just
 * written out, so that order protects the user's queue and script.
 */
#include "base/Snapshot.h"

#include "base/Services.h"
#include "platform/Dialogs.h"
#include "platform/FileSystem.h"
#include "platform/SettingsStore.h"
#include "platform/TextFile.h"

#include <QFileInfo>

namespace base {

bool saveSnapshot(int n, const Workspace& ws, Settings& m, const Services& s) {
    const WorkspaceFiles f = WorkspaceFiles::of(s, n);
    bool allWritten = true;
    // False when the failure ends the save.
    const auto save = [&](platform::FileError e, const QString& path) {
        if (e == platform::FileError::None)
            return true;
        allWritten = false;
        // An expected failure lets the next file be tried, yet allWritten stays false, so the
        // caller still learns that the set is incomplete.
        if (workspace::reportExpected(e, path, s))
            return true;
        // Switching on after a silent failure would lose the set without a word.
        s.dialogs->inform(workspace::unexpectedText(e, QStringLiteral("SaveSnapshot of Module Snapshot")), QString());
        return false;
    };
    if (!save(workspace::writeQueue(f.list, ws.queue), f.list))
        return false;
    if (!save(workspace::writeScript(f.script, ws.script), f.script))
        return false;
    if (!save(workspace::writeName(f.name, ws.scriptName), f.name))
        return false;
    if (!save(platform::textfile::writeLines(f.path, {ws.drive, ws.folder}), f.path))
        return false;
    m.userScriptModified = false;
    return allWritten;
}

void loadSnapshot(int n, Workspace& ws, const Services& s) {
    const WorkspaceFiles f = WorkspaceFiles::of(s, n);
    // Emptied before the list file is looked for, so a set without one does not inherit the
    // previous set's queue.
    ws.queue.clear();
    if (platform::fs::pathExists(*s.dialogs, s.dirs.data(), QFileInfo(f.list).fileName())) {
        const std::optional<QStringList> q = workspace::readQueue(f.list);
        if (!q)
            return;
        ws.queue = *q;
    }

    if (!platform::fs::fileExists(f.script))
        return;
    const std::optional<QString> script = workspace::readScript(f.script);
    if (!script)
        return;
    ws.script = *script;

    if (platform::fs::fileExists(f.name)) {
        const std::optional<QString> name = workspace::readName(f.name);
        if (!name)
            return;
        ws.scriptName = *name;
    } else {
        // A script stored without a name file must not keep the previous set's name.
        ws.scriptName.clear();
    }

    if (!platform::fs::fileExists(f.path))
        return;
    const platform::textfile::LinesResult place = platform::textfile::readLines(f.path);
    // The first line holds the drive and the second the folder, in the order saveSnapshot writes
    // them.
    if (!place.ok() || place.lines.isEmpty() || !platform::fs::driveReady(place.lines.at(0)))
        return;
    ws.drive = place.lines.at(0);
    if (place.lines.size() < 2 || !platform::fs::isDirectory(place.lines.at(1)))
        return;
    ws.folder = place.lines.at(1);
}

bool saveUserSetNumber(int n, platform::SettingsStore& store) {
    return store.writeSetting(platform::kAppName, QStringLiteral("Startup"), QStringLiteral("Face"),
                              QString::number(n));
}

bool switchUserSet(int n, Workspace& ws, Settings& m, const Services& s) {
    if (n == m.userSet || n < 0 || n > 4)
        return false;
    // saveSnapshot clears the mark even when an expected failure makes it return false, so the old
    // value is kept here to be put back.
    const qint16 changed = m.userScriptModified;
    if (!saveSnapshot(m.userSet, ws, m, s)) {
        m.userScriptModified = changed;
        return false;
    }
    loadSnapshot(n, ws, s);
    m.userSet = qint16(n);
    return true;
}

} // namespace base
