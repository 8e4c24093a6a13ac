/*
 * Writes the main window's state out so that the next start can bring it back, and wipes stored
 * settings on request. saveSettings copies the window's state into the members first, because the
 * key writes read the members and not the window. It then writes the keys, the active set number
 * and the workspace files, going on after a failure and folding the failures into one result.
 * resetSettingsStore works on the store alone and leaves the members in memory as they are.
 */
#include "base/SettingsSave.h"

#include "base/Services.h"
#include "base/SettingsKeys.h"
#include "base/Snapshot.h"
#include "platform/Dialogs.h"
#include "platform/SettingsStore.h"

#include <cmath>
#include <limits>

namespace base {

// A geometry value as a whole 16-bit number; a value that does not fit is not taken.
static void takeGeometry(qint16& member, double twips) {
    // Rounding comes before the range test, so 32767.4 is stored as 32767, while 32767.6 becomes
    // 32768 and leaves the member as it was. The finite test turns away infinities and NaN, and
    // the range test keeps the cast from overflowing.
    const double r = std::nearbyint(twips);
    if (std::isfinite(r) && r >= std::numeric_limits<qint16>::min() && r <= std::numeric_limits<qint16>::max())
        member = qint16(r);
}

static void takeState(Settings& m, const MainWindowState& st) {
    // While the window is minimized, these four members keep the values they had before the save.
    if (!st.minimized) {
        takeGeometry(m.windowLeftTwips, st.left);
        takeGeometry(m.windowTopTwips, st.top);
        takeGeometry(m.windowWidthTwips, st.width);
        takeGeometry(m.windowHeightTwips, st.height);
    }
    m.selectorStartFolder = st.workspace.folder;
    m.preBatch = st.preBatch;
    m.preScript = st.preScript;
    m.postScript = st.postScript;
    m.postBatch = st.postBatch;
    m.debugComments = st.debugComments;
    m.statusBarProgress = st.statusBarProgress;
    m.testRun = st.testRun;
    m.useDelay = st.useDelay;
    m.saveAs = st.saveAs;
    m.outputPrefix = st.outputPrefix;
    m.outputSuffix = st.outputSuffix;
    m.overwriteExisting = st.overwriteExisting;
    m.outputFormat = st.outputFormat;
    m.saveInDrawingFolder = st.saveInDrawingFolder;
    m.outputFolder = st.outputFolder;
    takeGeometry(m.tabsQueueDividerTwips, st.tabsQueueDivider);
    takeGeometry(m.folderFilesDividerTwips, st.folderFilesDivider);
}

bool saveSettings(Settings& m, const MainWindowState& state, const Services& s) {
    takeState(m, state);

    // Each refused key counts once and the set number can add one more, so two refused keys and a
    // refused number give "3 of the settings" in a single message.
    int refused = settings::writeKeys(m, settings::saveOrder(), *s.store);
    if (!saveUserSetNumber(m.userSet, *s.store))
        ++refused;
    if (refused > 0) {
        // The store already says at start when it cannot be written at all; this catches a
        // store that stopped taking writes during the run.
        s.dialogs->inform(QStringLiteral("%1 of the settings could not be stored; they keep the values of the "
                                         "last successful save.")
                              .arg(refused),
                          QStringLiteral("Brixondel Message"), platform::Icon::Warning);
    }

    bool filesOk = true;
    const WorkspaceFiles f = WorkspaceFiles::of(s);
    const auto report = [&](platform::FileError e, const QString& path) {
        if (e == platform::FileError::None)
            return;
        filesOk = false;
        // A failure that reportExpected does not handle gets the general text instead.
        if (!workspace::reportExpected(e, path, s))
            s.dialogs->inform(workspace::unexpectedText(e, QStringLiteral("SaveSettings of Form frmMain")), QString());
    };
    report(workspace::writeQueue(f.list, state.workspace.queue), f.list);
    report(workspace::writeScript(f.script, state.workspace.script), f.script);
    report(workspace::writeName(f.name, state.workspace.scriptName), f.name);
    return refused == 0 && filesOk;
}

bool resetSettingsStore(platform::SettingsStore& store, platform::Dialogs& dialogs) {
    const platform::Answer a = dialogs.ask(
        QStringLiteral("By Pressing YES, you confirm that you want your Brixondel Registry settings reset."),
        QStringLiteral("Brixondel Message"), platform::Buttons::YesNo, platform::Icon::Warning, platform::Answer::No);
    // Any answer but Yes returns before the first delete. "Face" lies in "Startup", so the stored
    // number of the active user set goes with the rest.
    if (a != platform::Answer::Yes)
        return false;
    // A section that is not there fails to go; that is fine.
    for (const char* section : {"Compatible", "Paths", "Programs", "Startup"})
        store.deleteSection(platform::kAppName, QLatin1String(section));
    dialogs.inform(
        QStringLiteral("Reset Complete.... \r\n Brixondel will NOW SHUTDOWN ... THEN PLEASE RESTART BRIXONDEL!"),
        QStringLiteral("Brixondel Message"), platform::Icon::Warning);
    return true;
}

} // namespace base
