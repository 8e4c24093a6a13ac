/*
 * Keeps the user sets on disk and swaps them with the workspace in memory. switchUserSet saves the
 * active set first and, only if every file was written, loads the chosen set into the same
 * Workspace and moves m.Face. Saving and loading go through the files in the same order, and the
 * loader stops at the first obstacle, so the later parts depend on the earlier ones.
 */
#include "app/Snapshot.h"

#include "app/Services.h"
#include "ui/Dialogs.h"
#include "ui/FileSystem.h"
#include "ui/SettingsStore.h"
#include "ui/TextFile.h"

#include <QFileInfo>

namespace app {

bool SaveSnapshot(int n, const Workspace& ws, MainMembers& m, const Services& s) {
    const WorkspaceFiles f = WorkspaceFiles::of(s, n);
    // The lambda's result says whether to go on; this flag remembers that some file failed. A
    // protected queue file still lets the script be written, yet the function returns false.
    bool allWritten = true;
    // False when the failure ends the save.
    const auto save = [&](ui::FileError e, const QString& path) {
        if (e == ui::FileError::None)
            return true;
        allWritten = false;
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
    // LoadSnapshot reads these two lines by position: drive first, folder second.
    if (!save(ui::textfile::writeLines(f.path, {ws.drive, ws.folder}), f.path))
        return false;
    m.SCRChanged = 0;
    return allWritten;
}

void LoadSnapshot(int n, Workspace& ws, const Services& s) {
    const WorkspaceFiles f = WorkspaceFiles::of(s, n);
    // Emptied before the file is looked for, so a set without a list file comes up with an empty
    // queue, not the former set's.
    ws.queue.clear();
    if (ui::fs::Path_Exists(*s.dialogs, s.dirs.data(), QFileInfo(f.list).fileName())) {
        const std::optional<QStringList> q = workspace::readQueue(f.list);
        if (!q)
            return;
        ws.queue = *q;
    }

    if (!ui::fs::fileExists(f.script))
        return;
    const std::optional<QString> script = workspace::readScript(f.script);
    if (!script)
        return;
    ws.script = *script;

    if (ui::fs::fileExists(f.name)) {
        const std::optional<QString> name = workspace::readName(f.name);
        if (!name)
            return;
        ws.scriptName = *name;
    } else {
        // Without this the former set's name would stay on the newly loaded script.
        ws.scriptName.clear();
    }

    if (!ui::fs::fileExists(f.path))
        return;
    const ui::textfile::LinesResult place = ui::textfile::readLines(f.path);
    if (!place.ok() || place.lines.isEmpty() || !ui::fs::driveReady(place.lines.at(0)))
        return;
    ws.drive = place.lines.at(0);
    if (place.lines.size() < 2 || !ui::fs::isDirectory(place.lines.at(1)))
        return;
    ws.folder = place.lines.at(1);
}

bool SaveFace(int n, ui::SettingsStore& store) {
    return store.WriteSetting(ui::kAppName, QStringLiteral("Startup"), QStringLiteral("Face"), QString::number(n));
}

bool switchUserSet(int n, Workspace& ws, MainMembers& m, const Services& s) {
    if (n == m.Face || n < 0 || n > 4)
        return false;
    // SaveSnapshot clears the mark even when an expected failure makes it return false, so the
    // value has to be copied beforehand.
    const qint16 changed = m.SCRChanged;
    if (!SaveSnapshot(m.Face, ws, m, s)) {
        m.SCRChanged = changed;
        return false;
    }
    LoadSnapshot(n, ws, s);
    m.Face = qint16(n);
    return true;
}

} // namespace app
