#include "drives/DiscImages.h"

#include "platform/DiscDevices.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>

namespace vidora {

namespace {

bool isVideoTsName(const QString& name) {
    // Case does not matter: "video_ts" matches.
    return name.compare(QLatin1String("VIDEO_TS"), Qt::CaseInsensitive) == 0;
}

bool holdsVideoTs(const QString& folder) {
    // Only the folder's direct subfolders are looked at, not deeper ones.
    const QStringList entries = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    return std::any_of(entries.cbegin(), entries.cend(), isVideoTsName);
}

}  // namespace

DiscPathKind classifyDiscPath(const QString& path, DiscDevices& devices) {
    const QFileInfo info(path);
    if (!info.exists()) return DiscPathKind::None;
    // A directory never reaches the drive check; it counts only when it is VIDEO_TS itself or
    // directly holds one.
    if (info.isDir())
        return isVideoTsName(info.fileName()) || holdsVideoTs(path) ? DiscPathKind::DvdFolder
                                                                    : DiscPathKind::None;
    // The drive check comes before the suffix, so a device path ending in ".iso" is still a
    // BlockDevice.
    if (devices.isDrive(path)) return DiscPathKind::BlockDevice;
    if (info.isFile()) {
        // The text after the last dot, lowercased: "Film.ISO" gives "iso".
        const QString suffix = info.suffix().toLower();
        if (suffix == QLatin1String("iso") || suffix == QLatin1String("img") ||
            suffix == QLatin1String("udf"))
            return DiscPathKind::ImageFile;
    }
    return DiscPathKind::None;
}

std::optional<QString> discImageLabel(const QString& path, DiscDevices& devices) {
    const QFileInfo info(path);
    if (info.isDir()) {
        // "/media/u/FILM/VIDEO_TS" gives "FILM". A folder path always gets a label, without any
        // read.
        if (isVideoTsName(info.fileName())) return QFileInfo(info.absolutePath()).fileName();
        return info.fileName();
    }
    return devices.label(path);
}

QString discLocator(const QString& designator) {
    return QStringLiteral("dvd://") +
           QString::fromLatin1(QUrl::toPercentEncoding(designator, QByteArrayLiteral("/")));
}

QString resolveDriveRoot(const QString& text, QStringList& discImages, DiscDevices& devices) {
    QString path = text;
    if (text.startsWith(QLatin1String("file://"))) path = QUrl(text).toLocalFile();
    // A URI with no local path falls back to the text as given.
    if (path.isEmpty()) return text;
    const QFileInfo info(path);
    if (!info.exists()) return text;
    // cleanPath drops "..", doubled slashes and a trailing slash, so the same place always gives
    // the same list entry and root.
    const QString absolute = QDir::cleanPath(info.absoluteFilePath());

    // A drive, another name of it, or the mount point of its disc (as the desktop hands it over).
    if (const std::optional<QString> drive = devices.driveOf(absolute))
        return *drive + QLatin1Char('/');
    // The drive test runs first, so a disc's mount point resolves to its drive and is never added
    // to `discImages`.
    switch (classifyDiscPath(absolute, devices)) {
        case DiscPathKind::BlockDevice:
            return absolute + QLatin1Char('/');
        case DiscPathKind::ImageFile:
        case DiscPathKind::DvdFolder:
            // Exact string match: the same clean path given twice is listed once.
            if (!discImages.contains(absolute)) discImages.append(absolute);
            return absolute + QLatin1Char('/');
        case DiscPathKind::None:
            break;
    }
    // Anything unrecognised is returned as given.
    return text;
}

}  // namespace vidora
