#include "scripts/ScriptBrowsing.h"

#include "batch/PathPieces.h"
#include "platform/Dialogs.h"
#include "queue/TreeScan.h"
#include "scripts/ScriptLibrary.h"

namespace scripts {

std::optional<QString> previewScript(const QString& path) {
    LoadedScript loaded = loadScriptFile(path);
    // Every kind of load failure ends up as the same empty result.
    if (loaded.failure != LoadFailure::None)
        return std::nullopt;
    return std::move(loaded.text);
}

QString scriptNameOf(const QString& path) {
    const QString name = batch::fileNameWithExtension(path);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

int addScriptsBelow(const QString& folder, QStringList& found, platform::Progress& progress) {
    return queue::addTreeToList(folder, QStringLiteral("*.SCR"), found, progress).found;
}

std::optional<ScriptCopy> copyToMain(platform::Dialogs& dialogs, const QString& userScript, const QString& preview,
                                     const QString& previewedPath) {
    if (!userScript.isEmpty() &&
        dialogs.ask(QStringLiteral("Are you sure you want to overwrite the existing script in Brixondel?"),
                    QStringLiteral("Overwrite?"), platform::Buttons::YesNo, platform::Icon::Warning,
                    platform::Answer::No) != platform::Answer::Yes)
        return std::nullopt;
    return ScriptCopy{preview, previewedPath.isEmpty() ? QString() : scriptNameOf(previewedPath)};
}

} // namespace scripts
