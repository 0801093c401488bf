#pragma once

#include "platform/DiscDevices.h"

namespace vidora {

// Disc devices as the Linux kernel shows them: a drive is a block device named by its path,
// its status comes from the drive itself, labels from libblkid.
class LinuxDiscDevices : public DiscDevices {
public:
    bool isDrive(const QString& path) override;
    // A block device's path or a link to it (/dev/cdrom) gives its real path; the mount point of
    // a disc in an optical drive (/dev/srN) gives that drive.
    std::optional<QString> driveOf(const QString& path) override;
    DriveStatus status(const QString& path) override;
    std::optional<QString> label(const QString& path) override;
    QString fingerprint(const QString& path) override;
};

}  // namespace vidora
