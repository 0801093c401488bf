#pragma once

#include "platform/OpticalDrives.h"

namespace vidora {

// The optical drives the kernel lists in sysfs (sr0, sr1, ...), in device number order, each
// named by its device path, with the label of the disc in it read through libblkid.
class LinuxOpticalDrives : public OpticalDrives {
public:
    std::vector<OpticalDrive> list() override;
};

// The label of the disc in the drive `devicePath`; none when the drive cannot be opened, holds
// no disc, its tray is open, it is not ready, or the disc has no readable file system.
std::optional<QString> readDriveLabel(const QString& devicePath);

}  // namespace vidora
