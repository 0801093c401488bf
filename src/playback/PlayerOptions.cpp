#include "playback/PlayerOptions.h"

#include "platform/FileOwner.h"
#include "settings/AppSettings.h"
#include "snapshot/SnapshotLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vidora {

QStringList buildPlayerOptions(const AppSettings& settings, const QString& tempFolder,
                               const QString& wallpaperFolder) {
    const QString snapshotPath = QStringLiteral("snapshot-path=");
    QString stagingEntry;
    switch (settings.snapshotTarget) {
        case SnapshotTarget::File:
            stagingEntry = snapshotPath + settings.snapshotPath;
            break;
        case SnapshotTarget::Clipboard:
            stagingEntry = snapshotPath + tempFolder;
            break;
        case SnapshotTarget::Wallpaper:
            stagingEntry = snapshotPath + wallpaperFolder;
            break;
        default:
            break;  // an unknown target leaves the entry empty; the list keeps its ten entries
    }
    // Entries 0/1 and 2/4 set the same option twice: the player applies the later one.
    return {
        QStringLiteral("overlay"),
        settings.useOverlay != 0 ? QStringLiteral("overlay") : QStringLiteral("no-overlay"),
        snapshotPath + settings.snapshotPath,
        settings.disableScreenSaver == 1 ? QStringLiteral("disable-screensaver")
                                         : QStringLiteral("no-disable-screensaver"),
        stagingEntry,
        QStringLiteral("no-osd"),
        QStringLiteral("no-snapshot-preview"),
        QStringLiteral("snapshot-sequential"),
        QStringLiteral("snapshot-prefix=IMG_"),
        QStringLiteral("snapshot-format=jpg"),
    };
}

void deleteStagedSnapshots(const QString& folder) {
    // QDir("") would be the current folder, whose files are none of ours.
    if (folder.isEmpty()) return;
    const QStringList names =
        QDir(folder).entryList({QStringLiteral("IMG_*.jpg"), QStringLiteral("IMG_*.png")},
                               QDir::Files | QDir::Hidden | QDir::CaseSensitive, QDir::Name);
    for (const QString& name : names) {
        const QString path = folder + QLatin1Char('/') + name;
        // A shared folder (TEMP=/tmp) holds other users' pictures under the same pattern: they
        // are not ours to delete, and not being able to is no reason to stop.
        const QFileInfo file(path);
        if (file.exists() && !ownedByCurrentUser(file)) {
            qCInfo(lcSnapshot) << "staged snapshot skipped, it belongs to another user:" << path;
            continue;
        }
        if (QFile::remove(path)) continue;
        const QFileInfo left(path);
        if (!left.exists() && !left.isSymLink()) continue;  // gone meanwhile: nothing to delete
        qCInfo(lcSnapshot) << "staged snapshot skipped, it cannot be deleted:" << path;
    }
}

}  // namespace vidora
