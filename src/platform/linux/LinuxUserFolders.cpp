#include "platform/linux/LinuxUserFolders.h"

#include "platform/BaseFolders.h"
#include "platform/linux/DesktopLog.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <sys/stat.h>
#include <unistd.h>

namespace vidora {

namespace {

// The wallpaper work folder inside the desktop's shared backgrounds folder.
const QString kWallpaperSubfolder = QStringLiteral("/backgrounds/Vidora");

// A folder path with no separator at its end (the root stays "/").
QString withoutTrailingSeparator(QString path) {
    while (path.size() > 1 && path.endsWith(QLatin1Char('/'))) path.chop(1);
    return path;
}

// The user's own folder inside the shared system temp folder: made 0700 when missing, and used
// only when it is a real folder of this user (not a link, not another user's).
QString privateFolderIn(const QString& systemTemp) {
    const QString folder = systemTemp + QStringLiteral("/vidora-") + QString::number(::getuid());
    const QByteArray path = QFile::encodeName(folder);
    ::mkdir(path.constData(), 0700);
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        info.st_uid != ::getuid())
        return {};
    if ((info.st_mode & 077) != 0) ::chmod(path.constData(), 0700);
    return folder;
}

// Whether files can be made in `folder`: tried, since a folder on a read-only file system, or
// one the user lost the rights to, looks like any other.
bool canCreateFilesIn(const QString& folder) {
    if (!QFileInfo(folder).isDir()) return false;
    QTemporaryFile probe(folder + QStringLiteral("/.vidora-probe-XXXXXX"));
    return probe.open();
}

// A folder of xdg-user-dirs, as it is found: empty when it does not exist.
QString existingFolder(QStandardPaths::StandardLocation location) {
    const QString folder = QStandardPaths::writableLocation(location);
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) return {};
    return withoutTrailingSeparator(QDir::cleanPath(folder));
}

}  // namespace

QString LinuxUserFolders::desktopFolder() const {
    return existingFolder(QStandardPaths::DesktopLocation);
}

QString LinuxUserFolders::picturesFolder() const {
    return existingFolder(QStandardPaths::PicturesLocation);
}

QString LinuxUserFolders::wallpaperFolder() const {
    const QString folder = QDir::cleanPath(userDataHome() + kWallpaperSubfolder);
    if (!QDir().mkpath(folder)) return {};
    return folder;
}

QString LinuxUserFolders::tempFolder() const {
    const QString temp = qEnvironmentVariable("TEMP");
    if (!temp.isEmpty()) {
        // A TEMP that names no folder the program can write to (gone, a file, read-only) would
        // stop start-up: the private folder below stands in for it.
        if (canCreateFilesIn(temp)) return withoutTrailingSeparator(temp);
        qCWarning(lcDesktop) << "TEMP is no folder to write to, using the private one:" << temp;
    }
    // The system temp folder is shared by every user: the control bar's movie and the staged
    // snapshots go into a folder of this user's own, so that another user's files there can
    // neither block them nor be taken for them.
    QString system = QDir::tempPath();
    // Qt answers nothing when TMPDIR names a folder that does not exist.
    if (system.isEmpty() || !QFileInfo(system).isDir()) system = QStringLiteral("/tmp");
    system = withoutTrailingSeparator(system);
    QString folder = privateFolderIn(system);
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return withoutTrailingSeparator(folder.isEmpty() ? system : folder);
}

}  // namespace vidora
