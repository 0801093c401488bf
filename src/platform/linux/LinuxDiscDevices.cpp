#include "platform/linux/LinuxDiscDevices.h"

#include "drives/DrivesLog.h"
#include "platform/linux/DiscFingerprint.h"
#include "platform/linux/DiscLabel.h"
#include "platform/linux/DriveProbes.h"
#include "platform/linux/LinuxOpticalDrives.h"
#include "platform/linux/UniqueFd.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStorageInfo>

#include <fcntl.h>

#include <cerrno>
#include <cstring>

namespace vidora {

namespace {

bool isOpticalDevice(const QString& device) {
    static const QRegularExpression optical(QStringLiteral("^/dev/sr[0-9]+$"));
    return optical.match(device).hasMatch();
}

}  // namespace

bool LinuxDiscDevices::isDrive(const QString& path) {
    return isBlockDevice(path);
}

std::optional<QString> LinuxDiscDevices::driveOf(const QString& path) {
    const QFileInfo info(path);
    if (isBlockDevice(path)) return info.canonicalFilePath();
    if (!info.isDir()) return std::nullopt;
    // The desktop hands over the mount point of an inserted disc.
    const QString folder = QDir::cleanPath(info.absoluteFilePath());
    const QStorageInfo storage(folder);
    const QString device = QString::fromLocal8Bit(storage.device());
    if (storage.isValid() && QDir::cleanPath(storage.rootPath()) == folder &&
        isOpticalDevice(device))
        return device;
    return std::nullopt;
}

DriveStatus LinuxDiscDevices::status(const QString& path) {
    // A drive without a medium fails here with ENOMEDIUM; O_NONBLOCK keeps a tray from closing.
    const UniqueFd fd(
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!fd) {
        qCDebug(lcDrives) << "cannot open" << path << std::strerror(errno);
        return DriveStatus::Unreadable;
    }
    if (!isBlockDevice(path)) return DriveStatus::NotADrive;
    const DriveStatus status = probeDriveStatus(fd.get());
    qCDebug(lcDrives) << path << driveStatusName(status);
    return status;
}

std::optional<QString> LinuxDiscDevices::label(const QString& path) {
    return isBlockDevice(path) ? readDriveLabel(path) : readDiscLabel(path);
}

QString LinuxDiscDevices::fingerprint(const QString& path) {
    // A drive is read only with a disc in it and its tray shut.
    if (isBlockDevice(path) && status(path) != DriveStatus::DiscOk) return {};
    return discFingerprint(path);
}

}  // namespace vidora
