#include "platform/linux/LinuxTrayControl.h"

#include "drives/DrivesLog.h"
#include "platform/linux/DriveProbes.h"
#include "platform/linux/UniqueFd.h"

#include <QFile>

// <linux/cdrom.h> uses INT_MAX without including <limits.h>.
#include <limits.h>
#include <linux/cdrom.h>

#include <fcntl.h>
#include <sys/ioctl.h>

#include <cerrno>
#include <cstring>

namespace vidora {

namespace {

void sendDoorCommand(int fd, unsigned long request, const char* name, const QString& drive) {
    if (::ioctl(fd, request, 0) != 0)
        qCInfo(lcDrives) << drive << "refused" << name << std::strerror(errno);
}

}  // namespace

void LinuxTrayControl::setDoorState(const QString& drive, bool open) {
    // The drive's root path ("/dev/sr0/") names the same drive as its designator.
    QString device = drive;
    while (device.size() > 1 && device.endsWith(u'/')) device.chop(1);
    if (device.isEmpty()) return;

    if (!isBlockDevice(device)) {
        qCDebug(lcDrives) << device << "is no drive, its tray stays as it is";
        return;
    }
    const UniqueFd fd(
        ::open(QFile::encodeName(device).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!fd) {
        qCInfo(lcDrives) << "cannot open" << device << std::strerror(errno);
        return;
    }
    if (open) {
        // udev locks the door while a disc is in; unlocking may be refused to a user while
        // others hold the drive open, and the eject may still work, so it is tried anyway.
        sendDoorCommand(fd.get(), CDROM_LOCKDOOR, "unlocking the door", device);
        sendDoorCommand(fd.get(), CDROMEJECT, "opening the tray", device);
    } else {
        sendDoorCommand(fd.get(), CDROMCLOSETRAY, "closing the tray", device);
    }
}

}  // namespace vidora
