#include "queue/QuickPick.h"

#include "batch/PathPieces.h"
#include "platform/Dialogs.h"
#include "platform/FileError.h"
#include "platform/Paths.h"
#include "platform/SettingsStore.h"
#include "platform/Shell.h"
#include "queue/FileSelector.h"
#include "queue/QueueOps.h"

namespace queue {

namespace {

const QString kStartup = QStringLiteral("Startup");

struct PlaceKey {
    const char* name;
    int QuickPickPlace::*field;
};

// In the order they are written.
constexpr PlaceKey kPlaceKeys[] = {
    {"Left", &QuickPickPlace::left},
    {"Top", &QuickPickPlace::top},
    {"Width", &QuickPickPlace::width},
    {"Height", &QuickPickPlace::height},
};

} // namespace

QString placeKeyPrefix(QuickPickKind kind) {
    return kind == QuickPickKind::Files ? QStringLiteral("QP") : QStringLiteral("QPQueue");
}

QuickPickPlace readQuickPickPlace(const platform::SettingsStore& store, QuickPickKind kind) {
    const QuickPickPlace defaults;
    QuickPickPlace place;
    for (const PlaceKey& k : kPlaceKeys) {
        const int def = defaults.*k.field;
        bool ok = false;
        const int v = store
                          .readSetting(platform::kAppName, kStartup, placeKeyPrefix(kind) + QLatin1String(k.name),
                                       QString::number(def))
                          .trimmed()
                          .toInt(&ok);
        place.*k.field = ok ? v : def;
    }
    return place;
}

QList<int> storeQuickPickPlace(platform::SettingsStore& store, QuickPickKind kind, const QuickPickPlace& place) {
    QList<int> refused;
    int step = 0;
    for (const PlaceKey& k : kPlaceKeys) {
        ++step;
        if (!store.writeSetting(platform::kAppName, kStartup, placeKeyPrefix(kind) + QLatin1String(k.name),
                                QString::number(place.*k.field)))
            refused.append(step);
    }
    return refused;
}

QString queueUnloadFailureText(const QString& description, int step) {
    return description + QLatin1String("\r\n") + QLatin1String("in Brixondel.frmQueueQuickPick.Form_Unload ") +
           QLatin1String("at line ") + QString::number(step);
}

bool quickPickFollowsSize(int widthTwips, int heightTwips) {
    return heightTwips > 900 && widthTwips > 1000;
}

QString quickPickPattern(const QString& filterText) {
    return QLatin1Char('*') + filterText + QLatin1Char('*');
}

QueuePickLists queuePickLists(const QStringList& queue) {
    QueuePickLists lists;
    lists.fileNames.reserve(queue.size());
    for (const QString& entry : queue)
        lists.fileNames.append(batch::fileNameWithExtension(entry));
    lists.paths = queue;
    return lists;
}

int openQuickPickFiles(const QString& selectorFolder, const QStringList& selectedNames, int warnOpeningMany,
                       int openManyLimit, platform::Shell& shell, platform::Dialogs& dialogs) {
    QStringList paths;
    paths.reserve(selectedNames.size());
    for (const QString& name : selectedNames)
        paths.append(selectorFilePath(selectorFolder, name));
    const QList<bool> all(paths.size(), true);
    return openSelected(paths, all, selectorFolder, warnOpeningMany, openManyLimit, shell, dialogs);
}

void openQueuePickEntry(const QString& path, const QString& selectorFolder, const QString& supportContact,
                        platform::Shell& shell, platform::Dialogs& dialogs) {
    const platform::FileError e = shell.openDocument(path, platform::path::root(selectorFolder));
    if (e == platform::FileError::NotFound || e == platform::FileError::PathNotFound)
        dialogs.inform(QLatin1String(" Please contact ") + supportContact + QLatin1String(" to report this error.") +
                           QLatin1String("\r\n") + path,
                       QString::number(platform::errorNumber(e)));
}

} // namespace queue
