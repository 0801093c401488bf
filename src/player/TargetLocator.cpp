#include "player/TargetLocator.h"

#include "platform/DiscDevices.h"
#include "player/PlayerError.h"

#include <QUrl>

#include <array>

namespace vidora {

namespace {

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

std::optional<QString> targetUnreadableReason(const QString& uri, DiscDevices& devices) {
    const std::optional<QString> path = localPathOfTarget(uri);
    if (!path) return std::nullopt;
    // A drive still reading a disc just put in, or one that cannot tell, passes: the engine
    // finds out for itself.
    switch (devices.status(*path)) {
        case DriveStatus::Unreadable:
            return QStringLiteral("Cannot open %1").arg(*path);
        case DriveStatus::NoDisc:
        case DriveStatus::TrayOpen:
            return QStringLiteral("No disc in %1").arg(*path);
        case DriveStatus::NotADrive:
        case DriveStatus::Unknown:
        case DriveStatus::NotReady:
        case DriveStatus::DiscOk:
            break;
    }
    return std::nullopt;
}

void ensureTargetReadable(const QString& uri, DiscDevices& devices) {
    if (const std::optional<QString> reason = targetUnreadableReason(uri, devices))
        throw PlayerError(reason->toStdString());
}

}  // namespace vidora
