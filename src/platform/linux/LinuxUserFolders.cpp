#include "platform/linux/LinuxUserFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace vidora {

namespace {

// The wallpaper work folder inside the desktop's shared backgrounds folder.
const QString kWallpaperSubfolder = QStringLiteral("/backgrounds/Vidora");

// A folder path with no separator at its end (the root stays "/").
QString withoutTrailingSeparator(QString path) {
    while (path.size() > 1 && path.endsWith(QLatin1Char('/'))) path.chop(1);
    return path;
}

}  // namespace

QString LinuxUserFolders::desktopFolder() const {
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (desktop.isEmpty() || !QFileInfo(desktop).isDir()) return {};
    return withoutTrailingSeparator(QDir::cleanPath(desktop));
}

QString LinuxUserFolders::wallpaperFolder() const {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty()) return {};
    const QString folder = QDir::cleanPath(data + kWallpaperSubfolder);
    if (!QDir().mkpath(folder)) return {};
    return folder;
}

QString LinuxUserFolders::tempFolder() const {
    QString temp = qEnvironmentVariable("TEMP");
    if (temp.isEmpty()) temp = QDir::tempPath();
    // Qt answers nothing when TMPDIR names a folder that does not exist.
    if (temp.isEmpty()) temp = QStringLiteral("/tmp");
    return withoutTrailingSeparator(temp);
}

}  // namespace vidora
