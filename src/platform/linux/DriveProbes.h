#pragma once

#include "platform/DiscDevices.h"

#include <QString>

namespace vidora {

// True when `path` names a block device (an optical drive, a disk, a loop device).
bool isBlockDevice(const QString& path);

// What the optical drive open on `fd` says about its disc (CDROM_DRIVE_STATUS). Devices that are
// no optical drive, and drives that cannot tell, answer Unknown.
DriveStatus probeDriveStatus(int fd);

// A short name of a status for the log.
const char* driveStatusName(DriveStatus status);

}  // namespace vidora
