#include "snapshot/SnapshotFolders.h"

#include "platform/UserFolders.h"
#include "snapshot/SnapshotLog.h"

#include <QDir>
#include <QFileInfo>

namespace vidora {

QString defaultSnapshotFolder(const UserFolders& folders) {
    const QString desktop = folders.desktopFolder();
    if (!desktop.isEmpty() && QFileInfo(desktop).isDir()) return desktop;
    // A fresh account, or a desktop without the folder: snapshots still need a home.
    const QString pictures = folders.picturesFolder();
    const QString folder =
        !pictures.isEmpty() && QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
    qCInfo(lcSnapshot) << "there is no desktop folder; snapshots go to" << folder;
    return folder;
}

}  // namespace vidora
