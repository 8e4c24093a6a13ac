#pragma once

#include "base/Settings.h"
#include "base/Workspace.h"

namespace platform {
class SettingsStore;
}

namespace base {
struct Services;

// The five user sets: whole workspaces kept in four files per set and user in DATA
// ("<login>-<n>-list.tmp", "-scr.tmp", "-s.tmp", "-path.tmp"). The active set lives in the main
// window; the files hold the sets that are not active.

// Writes ws into set n's four files: queue, script, name, then drive and folder. A missing DATA
// folder or a protected file gets its message and the save goes on with the next file; any other
// failure is reported and ends the save. SCRChanged becomes 0 once all four were tried.
// False when any file was not written.
bool saveSnapshot(int n, const Workspace& ws, Settings& m, const Services& s);

// Brings set n's files into ws: the queue is emptied and refilled; then the script, the name and
// the drive and folder, in that order. A set never used (no script file) keeps the script, its
// name, drive and folder. Stops without a message at the first failure (a file that cannot be
// read, a drive that does not answer, a folder that is gone), keeping what was loaded so far.
void loadSnapshot(int n, Workspace& ws, const Services& s);

// Stores the active set's number ("Startup" "Face"); false when the store refused.
bool saveUserSetNumber(int n, platform::SettingsStore& store);

// A click on the button of user set n: the active set is stored, set n comes up and becomes active.
// Nothing happens when n is already active. When the active set could not be stored (its
// messages were shown), it stays active as it is, unsaved-script mark included: bringing up set n
// would throw away the only copy of its queue and script. False when no switch took place. The
// active number reaches the store only through the main window's save.
bool switchUserSet(int n, Workspace& ws, Settings& m, const Services& s);

} // namespace base
