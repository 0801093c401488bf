/*
 * Small Linux probes for disc drives: stat for block devices, the CDROM_DRIVE_STATUS ioctl mapped
 * onto DriveStatus, and log names for each status.
 */
#include "platform/linux/DriveProbes.h"

#include <QFile>

// <linux/cdrom.h> uses INT_MAX without including <limits.h>.
#include <limits.h>
#include <linux/cdrom.h>

#include <sys/ioctl.h>
#include <sys/stat.h>

namespace vidora {

bool isBlockDevice(const QString& path) {
    struct stat info {};
    // stat follows symbolic links, so a link to a block device counts as one.
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISBLK(info.st_mode);
}

DriveStatus probeDriveStatus(int fd) {
    // Disks, images and loop devices answer ENOTTY or EINVAL.
    switch (::ioctl(fd, CDROM_DRIVE_STATUS, CDSL_CURRENT)) {
        case CDS_NO_DISC:
            return DriveStatus::NoDisc;
        case CDS_TRAY_OPEN:
            return DriveStatus::TrayOpen;
        case CDS_DRIVE_NOT_READY:
            return DriveStatus::NotReady;
        case CDS_DISC_OK:
            return DriveStatus::DiscOk;
        default:
            return DriveStatus::Unknown;
    }
}

const char* driveStatusName(DriveStatus status) {
    switch (status) {
        case DriveStatus::Unreadable:
            return "unreadable";
        case DriveStatus::NotADrive:
            return "no drive";
        case DriveStatus::Unknown:
            return "no information";
        case DriveStatus::NoDisc:
            return "no disc";
        case DriveStatus::TrayOpen:
            return "tray open";
        case DriveStatus::NotReady:
            return "not ready";
        case DriveStatus::DiscOk:
            return "disc ok";
    }
    // Reached only for a value outside the enumerators, such as one cast from an integer.
    return "unknown status";
}

}  // namespace vidora
