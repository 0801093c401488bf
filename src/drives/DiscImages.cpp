#include "drives/DiscImages.h"

#include "platform/linux/DiscLabel.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QUrl>

#include <sys/stat.h>

#include <algorithm>

namespace vidora {

namespace {

bool isVideoTsName(const QString& name) {
    return name.compare(QLatin1String("VIDEO_TS"), Qt::CaseInsensitive) == 0;
}

bool holdsVideoTs(const QString& folder) {
    const QStringList entries = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    return std::any_of(entries.cbegin(), entries.cend(), isVideoTsName);
}

bool isBlockDevice(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISBLK(info.st_mode);
}

bool isOpticalDevice(const QString& device) {
    static const QRegularExpression optical(QStringLiteral("^/dev/sr[0-9]+$"));
    return optical.match(device).hasMatch();
}

}  // namespace

DiscPathKind classifyDiscPath(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) return DiscPathKind::None;
    if (info.isDir())
        return isVideoTsName(info.fileName()) || holdsVideoTs(path) ? DiscPathKind::DvdFolder
                                                                    : DiscPathKind::None;
    if (isBlockDevice(path)) return DiscPathKind::BlockDevice;
    if (info.isFile()) {
        const QString suffix = info.suffix().toLower();
        if (suffix == QLatin1String("iso") || suffix == QLatin1String("img") ||
            suffix == QLatin1String("udf"))
            return DiscPathKind::ImageFile;
    }
    return DiscPathKind::None;
}

std::optional<QString> discImageLabel(const QString& path) {
    const QFileInfo info(path);
    if (info.isDir()) {
        if (isVideoTsName(info.fileName())) return QFileInfo(info.absolutePath()).fileName();
        return info.fileName();
    }
    return readDiscLabel(path);
}

QString discLocator(const QString& designator) {
    return QStringLiteral("dvd://") +
           QString::fromLatin1(QUrl::toPercentEncoding(designator, QByteArrayLiteral("/")));
}

QString resolveDriveRoot(const QString& text, QStringList& discImages) {
    QString path = text;
    if (text.startsWith(QLatin1String("file://"))) path = QUrl(text).toLocalFile();
    if (path.isEmpty()) return text;
    const QFileInfo info(path);
    if (!info.exists()) return text;
    const QString absolute = QDir::cleanPath(info.absoluteFilePath());

    // The desktop hands over the mount point of an inserted disc.
    if (info.isDir()) {
        const QStorageInfo storage(absolute);
        const QString device = QString::fromLocal8Bit(storage.device());
        if (storage.isValid() && QDir::cleanPath(storage.rootPath()) == absolute &&
            isOpticalDevice(device))
            return device + QLatin1Char('/');
    }
    switch (classifyDiscPath(absolute)) {
        case DiscPathKind::BlockDevice:
            return QFileInfo(absolute).canonicalFilePath() + QLatin1Char('/');
        case DiscPathKind::ImageFile:
        case DiscPathKind::DvdFolder:
            if (!discImages.contains(absolute)) discImages.append(absolute);
            return absolute + QLatin1Char('/');
        case DiscPathKind::None:
            break;
    }
    return text;
}

}  // namespace vidora
