#include "platform/player/TargetLocator.h"

#include "platform/player/PlayerError.h"

#include <QByteArray>
#include <QFile>
#include <QUrl>

// <linux/cdrom.h> uses INT_MAX without including <limits.h>.
#include <limits.h>

#include <fcntl.h>
#include <linux/cdrom.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace vidora {

namespace {

struct FileDescriptor {
    int fd;
    ~FileDescriptor() {
        if (fd >= 0) ::close(fd);
    }
};

// Schemes whose location is a path on this machine (optical discs and plain files).
constexpr std::array kLocalSchemes{"dvd", "dvdsimple", "dvdnav", "dvdread",
                                   "vcd", "cdda",      "bluray", "file"};

bool isLocalScheme(const QString& scheme) {
    for (const char* local : kLocalSchemes) {
        if (scheme.compare(QLatin1String(local), Qt::CaseInsensitive) == 0) return true;
    }
    return false;
}

}  // namespace

std::optional<QString> localPathOfTarget(const QString& uri) {
    const qsizetype separator = uri.indexOf(u"://");
    if (separator < 0) {
        if (uri.isEmpty()) return std::nullopt;
        return uri;
    }
    const QString scheme = uri.left(separator);
    if (!isLocalScheme(scheme)) return std::nullopt;
    QString location = uri.mid(separator + 3);
    // After '#' come the title and chapter to start at, not part of the path.
    const qsizetype anchor = location.indexOf(u'#');
    if (anchor >= 0) location.truncate(anchor);
    if (scheme.compare(u"file", Qt::CaseInsensitive) == 0) {
        // file://host/path: the path starts at the first '/' after the host.
        const qsizetype slash = location.indexOf(u'/');
        location = slash < 0 ? QString() : location.mid(slash);
    }
    if (location.isEmpty()) return std::nullopt;
    return QUrl::fromPercentEncoding(location.toUtf8());
}

std::optional<QString> targetUnreadableReason(const QString& uri) {
    const std::optional<QString> path = localPathOfTarget(uri);
    if (!path) return std::nullopt;
    // A drive without a medium fails here with ENOMEDIUM; O_NONBLOCK keeps a tray from closing.
    const QByteArray native = QFile::encodeName(*path);
    const FileDescriptor file{::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (file.fd < 0) {
        const int error = errno;
        return QStringLiteral("Cannot open %1: %2")
            .arg(*path, QString::fromLocal8Bit(std::strerror(error)));
    }
    // An optical drive opens without a disc; ask it. Images, loop devices and disks answer
    // ENOTTY or EINVAL and pass, and so does a drive still reading a disc just put in.
    struct stat info {};
    if (::stat(native.constData(), &info) == 0 && S_ISBLK(info.st_mode)) {
        const int status = ::ioctl(file.fd, CDROM_DRIVE_STATUS, CDSL_CURRENT);
        if (status == CDS_NO_DISC || status == CDS_TRAY_OPEN)
            return QStringLiteral("No disc in %1").arg(*path);
    }
    return std::nullopt;
}

void ensureTargetReadable(const QString& uri) {
    if (const std::optional<QString> reason = targetUnreadableReason(uri))
        throw PlayerError(reason->toStdString());
}

}  // namespace vidora
